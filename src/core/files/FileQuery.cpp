/*
 * Parses the typed file query language into a FileQuery and turns that into the IndexMatch that
 * index backends take. Two fixed tables drive it: kind words mapped to MIME types, and folder
 * words mapped to paths under the home folder or to absolute paths. parse makes one pass over the
 * whitespace-separated tokens. A content mode, switched on by "content:" or by an "in:" whose
 * folder is not accepted, sends later plain words to the content text until "kind:" or a resolved
 * "in:" switches it off. indexMatch and allows then apply the parsed query.
 */
#include "core/files/FileQuery.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <utility>
#include <vector>

namespace pelko {
namespace {

// One kind word and its MIME types. Several words share one list, such as "image", "images",
// "photo" and "picture".
struct Kind {
    const char* word;
    QStringList mimeTypes; // a type ending in "/" stands for every type under it
};

// Built once on first use. Lookups scan this table in order, and kindWords lists its words in the
// same order.
const std::vector<Kind>& kinds()
{
    static const QStringList images{QStringLiteral("image/")};
    static const QStringList videos{QStringLiteral("video/")};
    static const QStringList sounds{QStringLiteral("audio/")};
    static const QStringList folders{QStringLiteral("inode/directory")};
    static const QStringList word{QStringLiteral("application/vnd.openxmlformats-officedocument.wordprocessingml.document")};
    static const QStringList sheet{QStringLiteral("application/vnd.openxmlformats-officedocument.spreadsheetml.sheet")};
    static const QStringList slides{QStringLiteral("application/vnd.openxmlformats-officedocument.presentationml.presentation")};
    static const std::vector<Kind> table{
        {"pdf", {QStringLiteral("application/pdf")}},
        {"image", images}, {"images", images}, {"photo", images}, {"picture", images},
        {"video", videos}, {"movie", videos},
        {"audio", sounds}, {"music", sounds},
        {"folder", folders}, {"folders", folders},
        {"text", {QStringLiteral("text/plain")}},
        {"code", {QStringLiteral("text/x-csrc"), QStringLiteral("text/x-chdr"), QStringLiteral("text/x-c++src"),
                  QStringLiteral("text/x-c++hdr"), QStringLiteral("text/x-python"), QStringLiteral("text/x-python3"),
                  QStringLiteral("text/x-java"), QStringLiteral("text/javascript"), QStringLiteral("application/javascript"),
                  QStringLiteral("text/x-go"), QStringLiteral("text/rust"), QStringLiteral("application/x-shellscript"),
                  QStringLiteral("application/x-ruby"), QStringLiteral("text/x-csharp"), QStringLiteral("text/x-kotlin"),
                  QStringLiteral("application/typescript"), QStringLiteral("text/x-cmake")}},
        {"doc", {QStringLiteral("application/msword")}},
        {"word", word}, {"docx", word},
        {"sheet", sheet}, {"excel", sheet}, {"xlsx", sheet},
        {"presentation", slides}, {"pptx", slides},
        {"keynote", {QStringLiteral("application/vnd.apple.keynote")}},
        {"pages", {QStringLiteral("application/vnd.apple.pages")}},
        {"numbers", {QStringLiteral("application/vnd.apple.numbers")}},
        {"archive", {QStringLiteral("application/zip"), QStringLiteral("application/x-tar"),
                     QStringLiteral("application/gzip"), QStringLiteral("application/x-compressed-tar"),
                     QStringLiteral("application/x-7z-compressed"), QStringLiteral("application/vnd.rar"),
                     QStringLiteral("application/x-xz"), QStringLiteral("application/x-bzip2"),
                     QStringLiteral("application/zstd")}},
        {"zip", {QStringLiteral("application/zip")}},
        {"app", {QStringLiteral("application/x-desktop")}},
        {"markdown", {QStringLiteral("text/markdown")}},
    };
    return table;
}

// The folder words and where they point: relative to the home folder unless absolute; empty is
// the home folder itself.
const std::vector<std::pair<const char*, const char*>>& namedFolders()
{
    static const std::vector<std::pair<const char*, const char*>> table{
        {"downloads", "Downloads"}, {"desktop", "Desktop"},   {"documents", "Documents"}, {"docs", "Documents"},
        {"pictures", "Pictures"},   {"photos", "Pictures"},   {"movies", "Videos"},       {"music", "Music"},
        {"home", ""},               {"library", "Library"},   {"applications", "/usr/share/applications"},
        {"apps", "/usr/share/applications"},                  {"public", "Public"},       {"sites", "Sites"},
        {"developer", "Developer"}, {"development", "Development"}, {"projects", "Projects"}, {"code", "Code"},
    };
    return table;
}

bool isDirectory(const QString& path)
{
    return QFileInfo(path).isDir();
}

} // namespace

const QStringList& FileQuery::kindWords()
{
    // Built once from the kinds table, keeping its order, including synonyms such as "image" and
    // "images".
    static const QStringList words = [] {
        QStringList all;
        for (const Kind& kind : kinds())
            all << QString::fromLatin1(kind.word);
        return all;
    }();
    return words;
}

QStringList FileQuery::kindMimeTypes(const QString& kind)
{
    // An exact, case-sensitive match, so the caller passes the lower-cased word that parse stores.
    // A word missing from the table gives an empty list, which indexMatch turns into a file
    // extension.
    for (const Kind& entry : kinds())
        if (kind == QLatin1String(entry.word))
            return entry.mimeTypes;
    return {};
}

std::optional<QString> FileQuery::folderPath(const QString& word, const QString& home, const FolderTest& exists)
{
    // Folder words match ignoring case; the paths they lead to keep their case.
    const QString lowered = word.toLower();
    std::optional<QString> path;
    for (const auto& [key, value] : namedFolders()) {
        if (lowered != QLatin1String(key))
            continue;
        const QString target = QString::fromLatin1(value);
        // Absolute table entries are used as they are. Relative ones are joined to home with
        // exactly one slash: home "/home/u/" and "Downloads" give "/home/u/Downloads".
        if (target.startsWith(u'/'))
            path = target;
        else if (target.isEmpty())
            path = home;
        else
            path = (home.endsWith(u'/') ? home : home + u'/') + target;
        break;
    }
    if (!path) {
        // When no folder word matches, "~" and "~/..." expand against home ("~/src" with home
        // "/home/u" gives "/home/u/src"), and absolute paths are taken as typed. Anything else
        // names no folder.
        if (word == QLatin1String("~") || word.startsWith(QLatin1String("~/")))
            path = home + word.mid(1);
        else if (word.startsWith(u'/'))
            path = word;
        else
            return std::nullopt;
    }
    // Drops one trailing slash, except on the root "/" itself, so "/tmp/" becomes "/tmp".
    if (path->size() > 1 && path->endsWith(u'/'))
        path->chop(1);
    // A given test replaces the directory check on disk.
    const bool accepted = exists ? exists(*path) : isDirectory(*path);
    return accepted ? path : std::nullopt;
}

FileQuery FileQuery::parse(const QString& text, const QString& home, const FolderTest& folderExists)
{
    // Static, so the pattern is built once for all calls.
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    QStringList names;
    QStringList contents;
    FileQuery query;
    bool contentMode = false;
    for (const QString& token : text.split(blanks, Qt::SkipEmptyParts)) {
        const QString lowered = token.toLower();
        // At least one character must follow "kind:"; a lone "kind:" falls through to a plain
        // word. The kind is stored lower-cased and ends content mode.
        if (lowered.startsWith(QLatin1String("kind:")) && lowered.size() >= 6) {
            query.kind = lowered.mid(5);
            contentMode = false;
            continue;
        }
        // At least one character must follow "in:". A later accepted "in:" replaces an earlier
        // folder.
        if (lowered.startsWith(QLatin1String("in:")) && token.size() >= 4) {
            if (auto folder = folderPath(token.mid(3), home, folderExists)) {
                query.folder = folder;
                contentMode = false;
                continue;
            }
        }
        // Both "content:" tokens and "in:" tokens whose folder was not accepted land here. The
        // rest keeps its typed case; 3 and 8 are the prefix lengths. An empty rest still turns on
        // content mode, so a bare "content:" makes the following plain words content words.
        if (lowered.startsWith(QLatin1String("content:")) || lowered.startsWith(QLatin1String("in:"))) {
            const QString rest = token.mid(lowered.startsWith(QLatin1String("in:")) ? 3 : 8);
            if (!rest.isEmpty())
                contents << rest;
            contentMode = true;
            continue;
        }
        // A "-" with at least one more character is an exclusion; a bare "-" falls through to a
        // plain word.
        if (lowered.startsWith(u'-') && lowered.size() >= 2) {
            query.excludes << lowered.mid(1);
            continue;
        }
        (contentMode ? contents : names) << token;
    }
    query.name = names.join(u' ');
    // content stays unset unless at least one content word was collected.
    if (!contents.isEmpty())
        query.content = contents.join(u' ');
    return query;
}

std::optional<IndexMatch> FileQuery::indexMatch() const
{
    const bool hasContent = content && !content->isEmpty();
    // With no kind, no name and no content words there is nothing to ask the index.
    if (!kind && name.isEmpty() && !hasContent)
        return std::nullopt;
    IndexMatch match;
    match.name = name;
    if (hasContent)
        match.content = content;
    if (kind) {
        match.mimeTypes = kindMimeTypes(*kind);
        // An unknown kind word becomes an extension: "kind:rs" asks for names ending in ".rs".
        if (match.mimeTypes.isEmpty())
            match.extension = *kind;
        // Launcher entries are excluded unless the kind's types equal those of "app". Without any
        // kind, the default of excluding them stays.
        match.excludeApps = match.mimeTypes != kindMimeTypes(QStringLiteral("app"));
    }
    return match;
}

bool FileQuery::allows(const QString& path) const
{
    // The excludes are already lower-cased, so lowering the path makes this a case-insensitive
    // substring test: "-test" also drops "/src/Tests/a.cpp".
    const QString lowered = path.toLower();
    for (const QString& word : excludes)
        if (lowered.contains(word))
            return false;
    return true;
}

} // namespace pelko
