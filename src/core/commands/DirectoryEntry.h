#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace pelko {

// One script command the command directory offers: a shipped example or an entry of the online
// index. Its identity in lists is its `url`.
struct DirectoryEntry {
    QString name{};
    std::optional<QString> keyword{};
    std::optional<QString> subtitle{};
    std::optional<QString> icon{}; // a symbol name
    // The script's file name, possibly behind folder names ("commands/ports"); only the last
    // component counts, as the name the script gets in the commands folder.
    QString file{};
    // https for online entries, file: for the shipped examples.
    QString url{};
    // "requires": the outside tools the script needs.
    std::optional<QStringList> requirements{};

    bool operator==(const DirectoryEntry&) const = default;

    // The last path component of `file`.
    QString fileName() const;
    // Whether fileName() can name a file of the commands folder: not empty, no leading dot
    // (so neither "." nor ".."), and no NUL anywhere in `file`.
    bool hasUsableFileName() const;

    // The index's JSON form: an array of objects with "name", "file" and "url" (strings) and the
    // optional "keyword", "subtitle", "icon" (strings) and "requires" (array of strings); a null
    // counts as absent and other keys are ignored. Strict: any element that breaks these rules,
    // or text that is not well-formed JSON, makes the whole document unreadable (absent).
    static std::optional<std::vector<DirectoryEntry>> listFromJson(QByteArrayView bytes);
    // The same form; absent fields are left out, never written as null.
    static QByteArray listToJson(const std::vector<DirectoryEntry>& entries);

    // The list the directory shows: every bundled entry in its order, then the remote entries
    // that stay, in theirs. A remote entry stays when its file name is usable, no bundled entry
    // has the same file name (the example wins), and its url is an https URL, the scheme written
    // in lower case. Remote entries that share a file name with each other all stay.
    static std::vector<DirectoryEntry> merge(const std::vector<DirectoryEntry>& bundled,
                                             const std::vector<DirectoryEntry>& remote);
};

} // namespace pelko
