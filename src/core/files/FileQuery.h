#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace pelko {

// What the typed file query asks the index for, in the index's own terms: the name and content
// texts to find (contained, ignoring case and accents), the kind as MIME types or a file-name
// extension, and whether launcher entries (.desktop files) are left out. Backends turn it into
// their own request, always with the typed values as bound parameters or arguments.
struct IndexMatch {
    QString name{};                   // may be empty
    std::optional<QString> content{}; // words inside the files
    QStringList mimeTypes{};          // a known kind: any of these types (or one inheriting from it)
    std::optional<QString> extension{}; // an unknown kind word: names ending in "." + it, ignoring case
    bool excludeApps = true;        // leave out application/x-desktop
    bool operator==(const IndexMatch&) const = default;
};

// The typed language of file search: plain words match file names; "content:" words are looked
// for inside files, "kind:" narrows to a kind, "in:" to a folder, and "-word" drops paths that
// contain the word.
struct FileQuery {
    QString name{};                   // the plain words in their typed case, joined by single spaces
    std::optional<QString> content{}; // the content words, joined by single spaces
    std::optional<QString> kind{};    // lower-cased
    QStringList excludes{};           // lower-cased, in typed order
    std::optional<QString> folder{};  // absolute path of the one folder to search in

    bool operator==(const FileQuery&) const = default;

    using FolderTest = std::function<bool(const QString& path)>;

    // Never fails: unknown kinds become extension matches, folder words that name no existing
    // folder become content words, a lone "kind:" or "-" is a plain word. Without a folder test
    // a folder counts when a directory exists at the path.
    static FileQuery parse(const QString& text, const QString& home, const FolderTest& folderExists = {});
    // The absolute folder a word after "in:" names (a named folder, "~", "~/...", "/..."), when the
    // test accepts it.
    static std::optional<QString> folderPath(const QString& word, const QString& home, const FolderTest& exists);

    // The MIME types of a kind word, empty for a word the kinds table does not hold.
    static QStringList kindMimeTypes(const QString& kind);
    static const QStringList& kindWords();

    // What to ask the index; none when there are neither name words, content words nor a kind.
    std::optional<IndexMatch> indexMatch() const;
    // False when the lower-cased path contains one of `excludes`.
    bool allows(const QString& path) const;
    bool hasOperators() const { return content || kind || folder || !excludes.isEmpty(); }
};

} // namespace pelko
