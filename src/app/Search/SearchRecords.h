#pragma once

#include "core/clipboard/ClipboardEntry.h"
#include "core/quicklinks/Quicklinks.h"
#include "core/snippets/Snippet.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace pelko {

// The records that the search rows read from the indexes and stores of other subsystems. Each
// holds only the fields the rows need; the owning subsystem fills them from its own model.

// An installed app (its .desktop file).
struct AppEntry {
    QString name{};
    QString path{};      // the .desktop file
    QString desktopId{}; // without ".desktop"; empty when unknown
    QStringList alternateNames{};
    // "app:" and the desktop-file id, or the path when there is none.
    QString usageKey() const;
    bool operator==(const AppEntry&) const = default;
};

struct Bookmark {
    QString id{};
    QString title{};
    QString url{};
    QString browser{}; // the browser's display name
    std::optional<QString> folder{};
    // The URL's host, without a leading "www.", empty when it has none.
    QString host() const;
    bool operator==(const Bookmark&) const = default;
};

struct NoteEntry {
    QString id{};
    QString title{};
    bool operator==(const NoteEntry&) const = default;
};

// One of the user's own shortcuts (automation workflows).
struct UserShortcut {
    QString id{};
    QString name{};
    bool operator==(const UserShortcut&) const = default;
};

// An action another app publishes (a desktop action of its .desktop file).
struct AppShortcutEntry {
    QString key{}; // "appshortcut:" + app id or path + ":" + action id
    QString title{};
    QString appName{};
    QString appPath{};
    bool operator==(const AppShortcutEntry&) const = default;
};

} // namespace pelko
