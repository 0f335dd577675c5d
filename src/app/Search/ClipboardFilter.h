#pragma once

#include "app/Search/SearchRecords.h"

#include <QString>

#include <optional>

namespace pelko {

// The small query language of the clipboard list: "pinned", "kind:<kind>" and "from:<app>"
// tokens narrow the entries; the other words are searched for.
struct ClipboardFilter {
    QString text{};
    std::optional<QString> kind{};   // "image", "text", "link", "file", or whatever was typed
    bool pinnedOnly = false;
    std::optional<QString> source{}; // lower case

    static ClipboardFilter parse(const QString& query);
    bool narrows() const { return kind || source || pinnedOnly; }
    bool allows(ClipboardEntry::Kind entryKind, const QString& content, bool pinned,
                const std::optional<QString>& sourceApp) const;
    bool operator==(const ClipboardFilter&) const = default;
};

} // namespace pelko
