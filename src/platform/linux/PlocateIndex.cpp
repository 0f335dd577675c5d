/*
 * Answers file searches from the plocate database by running the plocate program through the
 * ProcessRunner and filtering what it prints. query turns the match into pattern arguments and
 * checks that the database file exists, then read runs plocate with a limit, splits its
 * NUL-separated output, and keeps the paths inside the request's scope that pass the request's
 * accept test and matchesLocally, up to the cap. When a short first run was cut at its limit
 * before the cap filled, the items are cleared and read runs again with a larger limit.
 * indexingState reports from the database file's modification time.
 */
#include "platform/linux/PlocateIndex.h"

#include "core/files/FileSearch.h"
#include "core/i18n/Localization.h"
#include "core/util/Clock.h"
#include "core/util/Log.h"
#include "platform/ProcessRunner.h"

#include <QDateTime>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QRegularExpression>
#include <QSet>

namespace pelko {
namespace {

// plocate reads a pattern with *, ? or [ as a glob over the whole name; others as a substring.
QString literalPattern(const QString& text)
{
    // Matches any one of *, ?, [ or a backslash.
    static const QRegularExpression glob(QStringLiteral("[*?\\[\\\\]"));
    if (!text.contains(glob))
        return text;
    QString escaped;
    for (QChar c : text) {
        if (c == u'*' || c == u'?' || c == u'[' || c == u'\\')
            escaped += u'\\';
        escaped += c;
    }
    // Once escaped the text is a glob over the whole name, so wrapping it in * keeps a substring
    // match: "a*b" becomes "*a\*b*".
    return u'*' + escaped + u'*';
}

// The file-name extensions of the MIME types (and of the types under a "type/" prefix).
QStringList extensionsOf(const QStringList& mimeTypes)
{
    static const QMimeDatabase database;
    QSet<QString> seen;
    QStringList extensions;
    // Suffixes are lowercased and kept once each, in the order first seen.
    auto add = [&](const QMimeType& type) {
        for (const QString& suffix : type.suffixes())
            if (!seen.contains(suffix.toLower())) {
                seen.insert(suffix.toLower());
                extensions << suffix.toLower();
            }
    };
    for (const QString& name : mimeTypes) {
        // A prefix such as "image/" adds every known type whose name starts with it.
        if (name.endsWith(u'/')) {
            for (const QMimeType& type : database.allMimeTypes())
                if (type.name().startsWith(name))
                    add(type);
        } else {
            add(database.mimeTypeForName(name));
        }
    }
    return extensions;
}

QString lastComponent(const QString& path)
{
    // With no slash lastIndexOf gives -1, so the whole string is returned; a trailing slash gives
    // an empty name.
    return path.mid(path.lastIndexOf(u'/') + 1);
}

} // namespace

PlocateIndex::PlocateIndex(ProcessRunner& runner, const Clock& clock, QString database, QString program)
    : m_runner(runner), m_clock(clock), m_database(std::move(database)), m_program(std::move(program))
{
}

QStringList PlocateIndex::patternArguments(const IndexMatch& match)
{
    QStringList arguments{QStringLiteral("--basename"), QStringLiteral("--ignore-case")};
    // A name wins over an extension, and an extension over MIME types; only one of them reaches
    // plocate.
    if (!match.name.isEmpty())
        return arguments << QStringLiteral("--") << literalPattern(match.name);
    if (match.extension)
        return arguments << QStringLiteral("--") << literalPattern(u'.' + *match.extension) ;
    QStringList alternatives;
    for (const QString& extension : extensionsOf(match.mimeTypes))
        alternatives << QRegularExpression::escape(extension);
    if (alternatives.isEmpty())
        return {};
    return arguments << QStringLiteral("--regex") << QStringLiteral("--")
                     << QStringLiteral("\\.(") + alternatives.join(u'|') + QStringLiteral(")$");
}

IndexAnswer PlocateIndex::query(const IndexRequest& request, const CancellationToken& token)
{
    IndexAnswer answer;
    const IndexMatch& match = request.match;
    if (match.content)
        answer.unsupported << QStringLiteral("content:");
    if (match.name.isEmpty() && !match.extension && match.mimeTypes.isEmpty())
        return answer;
    const bool folders = match.mimeTypes.contains(QStringLiteral("inode/directory"));
    // With the folder kind and no name the arguments stay empty, even when an extension is given,
    // so the kind is reported unsupported.
    QStringList arguments = folders && match.name.isEmpty() ? QStringList{} : patternArguments(match);
    if (arguments.isEmpty()) {
        answer.unsupported << QStringLiteral("kind:");
        return answer;
    }
    if (!QFileInfo::exists(m_database)) {
        answer.status = IndexAnswer::Status::failed;
        answer.detail = QStringLiteral("no plocate database at ") + m_database;
        return answer;
    }
    // Bounds the output read on a huge index: paths the accept test refuses (hidden and
    // ignored folders) rarely outnumber the searchable ones tenfold.
    const int cap = std::max(1, request.cap);
    // Example: cap 50 gives a first limit of 100 and, when cut short, a second of 500. The second
    // run lists from the first path again, so the first run's items are cleared to keep each once.
    if (read(arguments, cap * kFirstReadFactor, request, folders, token, answer) == Read::cutShort) {
        answer.items.clear();
        read(arguments, cap * kReadFactor, request, folders, token, answer);
    }
    // Any status other than ok drops items gathered before the failure or cancellation.
    if (answer.status != IndexAnswer::Status::ok)
        answer.items.clear();
    return answer;
}

PlocateIndex::Read PlocateIndex::read(const QStringList& pattern, int limit, const IndexRequest& request, bool folders,
                                      const CancellationToken& token, IndexAnswer& answer)
{
    ScriptRunner::Request run;
    run.program = m_program;
    run.arguments = QStringList{QStringLiteral("--null"), QStringLiteral("--database"), m_database,
                                QStringLiteral("--limit"), QString::number(limit)}
                    + pattern;
    run.timeout = 20.0;
    const ScriptRunner::Result result = m_runner.execute(run, token);
    // Checked before the result, so a cancellation during the run reports cancelled whatever the
    // run returned.
    if (token.isCancelled()) {
        answer.status = IndexAnswer::Status::cancelled;
        return Read::complete;
    }
    if (const ScriptRunner::Failure* failure = result.failureIf()) {
        answer.status = failure->kind == ScriptRunner::Failure::Kind::cancelled ? IndexAnswer::Status::cancelled
                                                                                 : IndexAnswer::Status::failed;
        answer.detail = failure->description();
        return Read::complete;
    }
    const ScriptRunner::Output& output = result.output();
    // plocate ends with 1 when nothing matched; anything else than 0 or 1 is a failure.
    if (output.status != 0 && output.status != 1) {
        answer.status = IndexAnswer::Status::failed;
        answer.detail = output.standardError.trimmed();
        qCInfo(pelkoLog, "plocate failed: %s", qPrintable(answer.detail));
        return Read::complete;
    }
    const IndexMatch& match = request.match;
    const int cap = std::max(1, request.cap);
    int listed = 0;
    // SkipEmptyParts drops the empty piece after the final NUL.
    for (QStringView line : QStringView(output.standardOutput).split(u'\0', Qt::SkipEmptyParts)) {
        if (token.isCancelled()) {
            answer.status = IndexAnswer::Status::cancelled;
            return Read::complete;
        }
        // Counts every path plocate printed, refused ones too, because the comparison with the
        // limit tells whether plocate stopped early.
        ++listed;
        const QString path = line.toString();
        if (!FileSearch::coveringRoot(path, request.scope))
            continue;
        if (request.accept && !request.accept(path))
            continue;
        const QString name = lastComponent(path);
        // The disk is only asked whether the path is a folder when folders are searched.
        const bool isDirectory = folders && QFileInfo(path).isDir();
        if (!matchesLocally(match, path, name, isDirectory))
            continue;
        answer.items.push_back(IndexItem{.path = path, .name = name});
        if (int(answer.items.size()) >= cap)
            return Read::complete;
    }
    // Example: limit 100, 100 paths listed, 30 accepted under cap 50: cutShort.
    return listed >= limit ? Read::cutShort : Read::complete;
}

IndexingState PlocateIndex::indexingState(const QString& folder)
{
    (void)folder;
    // The folder is ignored: one database covers the whole computer.
    const QFileInfo info(m_database);
    if (!info.exists())
        return IndexingState{false, Localization::string(QStringLiteral(
                                        "The plocate database is missing, so no file can be found. Run updatedb as "
                                        "root to build it."))};
    const QDateTime updated = info.lastModified().toTimeZone(m_clock.timeZone());
    const QString when = updated.toString(QStringLiteral("yyyy-MM-dd HH:mm"));
    // daysTo counts date changes in the clock's time zone, so a database updated on day 1 is stale
    // on day 4 (3 > 2) whatever the hours.
    if (updated.daysTo(m_clock.now().toTimeZone(m_clock.timeZone())) > kStaleDays)
        return IndexingState{true, Localization::string(QStringLiteral(
                                       "The plocate database is stale: it was last updated %@. Files added since then "
                                       "appear after updatedb runs again."))
                                       .replace(QStringLiteral("%@"), when)};
    return IndexingState{true, Localization::string(QStringLiteral(
                                   "plocate indexes this computer; its database was updated %@. New files appear "
                                   "after the next updatedb run."))
                                   .replace(QStringLiteral("%@"), when)};
}

bool PlocateIndex::hasItem(const QString& path)
{
    ScriptRunner::Request run;
    run.program = m_program;
    run.arguments = {QStringLiteral("--null"), QStringLiteral("--database"), m_database, QStringLiteral("--basename"),
                     QStringLiteral("--"), literalPattern(lastComponent(path))};
    run.timeout = 10.0;
    const ScriptRunner::Result result = m_runner.execute(run);
    if (!result.isOutput())
        return false;
    // A failed or timed-out run counts as not indexed; otherwise only an exact, whole-path entry
    // counts.
    return result.output().standardOutput.split(u'\0').contains(path);
}

} // namespace pelko
