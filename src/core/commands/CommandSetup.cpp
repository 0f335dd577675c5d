/*
 * Keeps each script's stored setting values in its folder's shared configuration file and turns
 * them into the environment a run gets. Reading goes through readConfiguration, which tells a
 * missing file apart from an unreadable one, and decodeConfiguration, which accepts only an object
 * of objects of strings. values(), save(), environment() and setAside() each start from that pair
 * and read the file anew. save() rebuilds the whole file through writeAtomically, keeping every
 * other script's member. issues() reads no file: it checks the given environment against the
 * manifest.
 */
#include "core/commands/CommandSetup.h"

#include "core/process/ScriptRunner.h"
#include "core/util/Paths.h"
#include "core/util/StrictJson.h"
#include "core/util/WriteFully.h"

#include <QFile>
#include <QJsonObject>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace pelko::CommandSetup {

namespace {

using AllValues = std::map<QString, Values>;

// One fixed name per folder, so every script of a folder shares one file, with members keyed by
// script file name.
const QLatin1String kConfigurationName(".configuration.json");

// Everything before the last slash: "/cmds/ports.sh" gives "/cmds", so the file lands beside the
// scripts.
QString folderOf(const ScriptCommand& command)
{
    return command.path.left(command.path.lastIndexOf(QLatin1Char('/')));
}

// The system's text for an errno value, used in every error message here.
QString errorText(int error)
{
    return qt_error_string(error);
}

QString unreadable(const QString& path, const QString& reason)
{
    return QStringLiteral("The setup values in %1 cannot be read: %2").arg(path, reason);
}

// The file's bytes; absent without an error when there is no file.
Result<QByteArray> readConfiguration(const QString& path, bool* exists)
{
    // lstat rather than stat, so a symbolic link at the path is reported as not a regular file
    // instead of being followed.
    const QByteArray native = QFile::encodeName(path);
    struct stat st {};
    *exists = ::lstat(native.constData(), &st) == 0;
    // Only ENOENT means "no file"; any other lstat failure is an error, so save() never writes
    // over a file it could not inspect.
    if (!*exists) {
        if (errno == ENOENT)
            return {QByteArray(), QString()};
        return Result<QByteArray>::failure(unreadable(path, errorText(errno)));
    }
    if (!S_ISREG(st.st_mode))
        return Result<QByteArray>::failure(unreadable(path, QStringLiteral("it is not a regular file")));
    // O_NOFOLLOW refuses a link found at open time even after the lstat check, and O_NONBLOCK
    // keeps the open and reads from waiting.
    const int fd = ::open(native.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return Result<QByteArray>::failure(unreadable(path, errorText(errno)));
    QByteArray bytes;
    char buffer[65536];
    // Reads to end of file in 64 KiB pieces; EINTR retries the call, and errno is saved before
    // close() can change it.
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            const int error = errno;
            ::close(fd);
            return Result<QByteArray>::failure(unreadable(path, errorText(error)));
        }
        if (n == 0)
            break;
        bytes.append(buffer, n);
    }
    ::close(fd);
    return {bytes, QString()};
}

// Strict as a whole: one member that is not an object of strings makes the file unreadable.
Result<AllValues> decodeConfiguration(const QByteArray& bytes, const QString& path)
{
    // One message serves every kind of malformation: not JSON, not an object, a member that is not
    // an object, or a value that is not a string.
    const std::optional<QJsonDocument> document = StrictJson::parse(bytes);
    const QString malformed = unreadable(path, QStringLiteral("it must be one JSON object with an object of texts per script"));
    if (!document || !document->isObject())
        return Result<AllValues>::failure(malformed);
    AllValues all;
    const QJsonObject root = document->object();
    // A single bad member rejects the whole file, which is why values() fails for every script of
    // the folder, not just the one whose member is bad.
    for (auto member = root.begin(); member != root.end(); ++member) {
        if (!member.value().isObject())
            return Result<AllValues>::failure(malformed);
        Values values;
        const QJsonObject object = member.value().toObject();
        for (auto it = object.begin(); it != object.end(); ++it) {
            if (!it.value().isString())
                return Result<AllValues>::failure(malformed);
            values[it.key()] = it.value().toString();
        }
        all[member.key()] = std::move(values);
    }
    return {std::move(all), QString()};
}

Result<AllValues> readAllValues(const QString& path)
{
    bool exists = false;
    Result<QByteArray> bytes = readConfiguration(path, &exists);
    if (!bytes.ok())
        return Result<AllValues>::failure(bytes.error);
    // No file reads as no members at all, so the first save() creates the file.
    if (!exists)
        return {AllValues(), QString()};
    return decodeConfiguration(*bytes.value, path);
}

// Replaces `path` with `bytes`: a hidden temporary file beside it, mode 0600 from its creation,
// written and flushed, then renamed over the old file.
std::optional<QString> writeAtomically(const QString& path, const QByteArray& bytes)
{
    // The template starts with the target's own name, so the temporary file is also hidden and
    // sits in the same folder, which lets rename() replace the target in one step.
    QByteArray temporary = QFile::encodeName(path) + ".XXXXXX";
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    const auto failed = [&path](int error) {
        return QStringLiteral("The setup values could not be saved to %1: %2").arg(path, errorText(error));
    };
    if (fd < 0)
        return failed(errno);
    // fchmod sets 0600 before any byte is written, and fsync makes the bytes durable before the
    // rename publishes them. errno is taken before close() and unlink() can change it, and the
    // temporary file is removed on each failure.
    if (::fchmod(fd, 0600) != 0 || !writeFully(fd, bytes) || ::fsync(fd) != 0) {
        const int error = errno;
        ::close(fd);
        ::unlink(temporary.constData());
        return failed(error);
    }
    // close() is checked too, since it can report a failed write; the rename happens only after it
    // succeeds.
    if (::close(fd) != 0 || ::rename(temporary.constData(), QFile::encodeName(path).constData()) != 0) {
        const int error = errno;
        ::unlink(temporary.constData());
        return failed(error);
    }
    return std::nullopt;
}

bool isAsciiLetter(QChar c)
{
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

// An executable regular file: the absolute path itself, or the name in a folder of PATH.
bool toolFound(const QString& entry, const ChildEnvironment& environment)
{
    // An absolute entry is split at its last slash and searched as a one-folder search path:
    // "/usr/bin/jq" looks for "jq" in "/usr/bin", and "/jq" looks in "/".
    if (entry.startsWith(QLatin1Char('/'))) {
        const qsizetype slash = entry.lastIndexOf(QLatin1Char('/'));
        return !findInSearchPath(entry.mid(slash + 1), slash == 0 ? QStringLiteral("/") : entry.left(slash)).isEmpty();
    }
    // Other entries are searched along the PATH of the given environment, not the app's own; when
    // it has no PATH, the search path is empty.
    return !findInSearchPath(entry, environment.value(QStringLiteral("PATH")).value_or(QString())).isEmpty();
}

} // namespace

QString configurationPath(const ScriptCommand& command)
{
    return folderOf(command) + QLatin1Char('/') + kConfigurationName;
}

Result<Values> values(const ScriptCommand& command)
{
    Result<AllValues> all = readAllValues(configurationPath(command));
    if (!all.ok())
        return Result<Values>::failure(all.error);
    // Members are keyed by the script's file name, extension included; a missing member is no
    // error and gives empty values.
    const auto member = all.value->find(command.fileName());
    return {member == all.value->end() ? Values() : member->second, QString()};
}

std::optional<QString> save(const Values& values, const ScriptCommand& command)
{
    const QString path = configurationPath(command);
    Result<AllValues> all = readAllValues(path);
    if (!all.ok())
        return all.error;
    // Pairs with an invalid key or an empty value are dropped: {"TOKEN": "abc", "1X": "y", "NOTE":
    // ""} keeps only TOKEN. When nothing is kept, the script's member is still written, as an
    // empty object.
    Values kept;
    for (const auto& [key, value] : values) {
        if (validKey(key) && !value.isEmpty())
            kept[key] = value;
    }
    (*all.value)[command.fileName()] = kept;
    // The whole file is rebuilt from the maps and written as compact JSON, so every member is
    // rewritten, not just this script's.
    QJsonObject root;
    for (const auto& [script, members] : *all.value) {
        QJsonObject object;
        for (const auto& [key, value] : members)
            object.insert(key, value);
        root.insert(script, object);
    }
    return writeAtomically(path, QJsonDocument(root).toJson(QJsonDocument::Compact));
}

bool validKey(const QString& key)
{
    // Worked cases: "API_KEY" and "_x1" pass; "1X", "my-key" and "" fail.
    if (key.isEmpty() || !(isAsciiLetter(key.front()) || key.front() == u'_'))
        return false;
    for (const QChar c : key) {
        if (!(isAsciiLetter(c) || (c >= u'0' && c <= u'9') || c == u'_'))
            return false;
    }
    // Exact names only; prefixed names such as "LD_PRELOAD" or "PELKO_QUERY_X" are caught by the
    // startsWith checks below.
    static const QStringList kProtected = {QStringLiteral("PATH"), QStringLiteral("HOME"), QStringLiteral("SHELL"),
                                           QStringLiteral("TMPDIR")};
    // The dynamic loaders read "DYLD_" and "LD_" variables before the script's first line runs.
    return !kProtected.contains(key) && !key.startsWith(QLatin1String("PELKO_QUERY"))
           && !key.startsWith(QLatin1String("DYLD_")) && !key.startsWith(QLatin1String("LD_"));
}

Result<ChildEnvironment> environment(const ScriptCommand& command, const QString& query)
{
    Result<Values> stored = values(command);
    if (!stored.ok())
        return Result<ChildEnvironment>::failure(stored.error);
    // Starts from the runner's standard environment for the query; only keys the manifest declares
    // are changed, so stored values for undeclared keys never reach the script.
    ChildEnvironment environment = ScriptRunner::environment(query);
    const CommandManifest& manifest = command.manifest;
    if (!manifest.configuration)
        return {std::move(environment), QString()};
    for (const auto& [key, label] : *manifest.configuration) {
        if (!validKey(key))
            continue;
        // A default fills a key only when it is still empty at this point, with "~" expanded, so a
        // value the standard environment already carries stays in place.
        if (manifest.configurationOptions) {
            const auto option = manifest.configurationOptions->find(key);
            if (option != manifest.configurationOptions->end() && option->second.defaultValue
                && environment.value(key).value_or(QString()).isEmpty())
                environment.set(key, expandTilde(*option->second.defaultValue));
        }
        // The stored value is set last and wins over both; an empty stored value leaves the
        // default or inherited value in place.
        if (const auto value = stored.value->find(key); value != stored.value->end() && !value->second.isEmpty())
            environment.set(key, value->second);
    }
    return {std::move(environment), QString()};
}

QStringList issues(const ScriptCommand& command, const ChildEnvironment& environment)
{
    QStringList out;
    const CommandManifest& manifest = command.manifest;
    // An empty tool name is never looked up and is always reported as missing.
    for (const QString& entry : manifest.requirements.value_or(QStringList())) {
        if (entry.isEmpty() || !toolFound(entry, environment))
            out << QStringLiteral("Install ") + entry + QStringLiteral(" and reload commands.");
    }
    if (!manifest.configuration)
        return out;
    for (const auto& [key, label] : *manifest.configuration) {
        // environment() skips invalid keys, so they are reported here instead of silently lacking
        // a value.
        if (!validKey(key)) {
            out << QStringLiteral("Unsupported configuration key: ") + key + QLatin1Char('.');
            continue;
        }
        // A key is skipped only when its option's required compares equal to false; a key with no
        // option entry counts as required.
        if (manifest.configurationOptions) {
            const auto option = manifest.configurationOptions->find(key);
            if (option != manifest.configurationOptions->end() && option->second.required == false)
                continue;
        }
        // The message names the setting by its manifest label, not by its key.
        if (environment.value(key).value_or(QString()).isEmpty())
            out << QStringLiteral("Set ") + label + QStringLiteral(" in Settings › Commands.");
    }
    return out;
}

Result<QString> setAside(const ScriptCommand& command, const QDateTime& now)
{
    const QString path = configurationPath(command);
    bool exists = false;
    // The read result decides the case: no file means nothing to set aside, a readable and
    // well-formed file is refused, and a read error, a non-regular file or malformed content goes
    // on to the rename.
    Result<QByteArray> bytes = readConfiguration(path, &exists);
    if (bytes.ok() && !exists)
        return Result<QString>::failure(QStringLiteral("There is no setup file to set aside in %1.").arg(folderOf(command)));
    if (bytes.ok() && decodeConfiguration(*bytes.value, path).ok())
        return Result<QString>::failure(QStringLiteral("The setup values in %1 can be read, so they stay in place.").arg(path));
    const QByteArray from = QFile::encodeName(path);
    // Names tried are base, then base-2, base-3 up to base-999, where base is the path plus
    // ".set-aside-" and the time to the second.
    const QString base = path + QStringLiteral(".set-aside-") + now.toString(QStringLiteral("yyyyMMdd-HHmmss"));
    for (int n = 1; n < 1000; ++n) {
        const QString candidate = n == 1 ? base : base + QLatin1Char('-') + QString::number(n);
        const QByteArray to = QFile::encodeName(candidate);
        // Never replaces a file that is already there.
        if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
            return {candidate, QString()};
        // link() also fails with EEXIST on a taken name, so this path never replaces a file
        // either; the original name is removed only after the link exists.
        if (errno == EINVAL && ::link(from.constData(), to.constData()) == 0) { // a file system without renameat2
            ::unlink(from.constData());
            return {candidate, QString()};
        }
        // EEXIST moves on to the next number; any other errno, from renameat2 or link, ends the
        // attempt.
        if (errno != EEXIST)
            return Result<QString>::failure(QStringLiteral("The setup file %1 could not be set aside: %2").arg(path, errorText(errno)));
    }
    return Result<QString>::failure(QStringLiteral("The setup file %1 could not be set aside: every name is taken").arg(path));
}

} // namespace pelko::CommandSetup
