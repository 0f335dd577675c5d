#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

namespace pelko {

// One clipboard history entry, as one row of the clipboard table.
struct ClipboardEntry {
    // The raw names ("text", "image", "files") are what the table's kind column stores.
    enum class Kind { text, image, files };
    qint64 id = 0;
    Kind kind = Kind::text;
    QString content{}; // the text, the image's file name, or a JSON array of file paths
    QString preview{}; // one line, at most 500 characters
    QDateTime createdAt{}; // the latest copy of this content
    std::optional<QString> sourceApp{};
    qint64 byteCount = 0;
    bool pinned = false;
    std::optional<QString> imageText{}; // text recognised in an image
    bool operator==(const ClipboardEntry&) const = default;

    static QString kindName(Kind kind);
    // `text` for anything unknown.
    static Kind kindFromName(const QString& name);
};

} // namespace pelko
