/*
 * Copies the bundled example scripts from a source folder into the user's commands folder, leaving
 * copies the user changed alone. A Pass loads a version file that maps each example name to the
 * SHA-256 digest last written, then walks the source folder's regular files in sorted name order.
 * For each file it compares the digests of the source, the current copy and the recorded version
 * to choose between installing, updating, skipping and preserving. For the examples named projects
 * and kill-process, listed legacy digests allow an old copy to be replaced after it is backed up.
 * The version file is rewritten only when the walk reaches its end, and each file's failure is
 * counted without stopping the walk.
 */
#include "app/Commands/ExampleCommands.h"

#include "core/prefs/Preferences.h"
#include "core/util/Log.h"
#include "core/util/StrictJson.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonObject>
#include <QSaveFile>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <map>
#include <memory>
#include <vector>

#include <dirent.h>
#include <sys/stat.h>

namespace pelko::ExampleCommands {

namespace {

constexpr int kBuildTreeLevels = 6; // the executable's folder and five parents
// rwxr-xr-x, so the copied scripts can be run.
constexpr mode_t kScriptMode = 0755;

QString systemError(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

std::optional<QByteArray> readAll(const QString& path, QString* error)
{
    // Callers must pass a non-null error, since every failure path writes it.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return std::nullopt;
    }
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        *error = file.errorString();
        return std::nullopt;
    }
    return bytes;
}

std::optional<QString> writeAtomically(const QString& path, const QByteArray& bytes)
{
    // QSaveFile writes to a temporary file and renames it on commit, so a failed or short write
    // leaves the old file intact.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return file.errorString();
    return std::nullopt;
}

// The recorded digests by example name; an empty map when there is no version file yet.
std::optional<std::map<QString, QString>> readVersions(const QString& path, QString* error)
{
    std::map<QString, QString> versions;
    struct stat st {};
    // A missing version file (ENOENT) gives an empty map, but any other stat failure stops the
    // pass.
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0) {
        if (errno == ENOENT)
            return versions;
        *error = path + QStringLiteral(": ") + systemError(errno);
        return std::nullopt;
    }
    const std::optional<QByteArray> bytes = readAll(path, error);
    if (!bytes) {
        *error = path + QStringLiteral(": ") + *error;
        return std::nullopt;
    }
    const std::optional<QJsonDocument> document = StrictJson::parse(*bytes);
    if (!document || !document->isObject()) {
        *error = path + QStringLiteral(" is not a JSON object.");
        return std::nullopt;
    }
    const QJsonObject object = document->object();
    for (auto it = object.begin(); it != object.end(); ++it) {
        // One value that is not text rejects the whole file instead of being skipped.
        if (!it.value().isString()) {
            *error = path + QStringLiteral(": the entry “") + it.key() + QStringLiteral("” is not text.");
            return std::nullopt;
        }
        versions[it.key()] = it.value().toString();
    }
    return versions;
}

// The visible entries of the source folder, by name so that every pass takes them alike.
std::optional<std::vector<QByteArray>> visibleSourceEntries(const QString& source, QString* error)
{
    DIR* dir = ::opendir(QFile::encodeName(source).constData());
    if (!dir) {
        *error = source + QStringLiteral(": ") + systemError(errno);
        return std::nullopt;
    }
    std::vector<QByteArray> names;
    // readdir returns null both at the end and on error, so errno is cleared before each call and
    // read once the loop is over.
    errno = 0;
    while (const dirent* entry = ::readdir(dir)) {
        // Skips every name starting with a dot, including "." and "..".
        if (entry->d_name[0] != '.')
            names.emplace_back(entry->d_name);
        errno = 0;
    }
    const int failure = errno;
    ::closedir(dir);
    if (failure != 0) {
        *error = source + QStringLiteral(": ") + systemError(failure);
        return std::nullopt;
    }
    // Sorted byte-wise on the encoded names, so the order does not depend on what the file system
    // returns.
    std::sort(names.begin(), names.end());
    return names;
}

// One update: the counts, the version map as it grows, and what the user removed.
class Pass {
public:
    Pass(QString destination, const Preferences& prefs, const LegacyDigests& legacy)
        : m_destination(std::move(destination)), m_legacy(legacy),
          m_removed(prefs.stringListValue(QString::fromLatin1(kRemovedPreference)).value_or(QStringList()))
    {
    }

    UpdateSummary run(const QString& source)
    {
        if (const std::optional<QString> error = runSteps(source)) {
            // A stop counts as one failure, added to any failures already counted for single
            // files.
            ++m_summary.failed;
            qCWarning(pelkoLog, "Could not update bundled commands: %s", qUtf8Printable(*error));
        }
        return m_summary;
    }

private:
    // The reason the pass stopped, if it did. A stop before the end leaves the version file as
    // it was.
    std::optional<QString> runSteps(const QString& source)
    {
        if (!QDir().mkpath(m_destination))
            return QStringLiteral("The folder %1 could not be created.").arg(m_destination);
        QString error;
        std::optional<std::map<QString, QString>> versions = readVersions(versionFile(), &error);
        if (!versions)
            return error;
        m_versions = std::move(*versions);
        const std::optional<std::vector<QByteArray>> names = visibleSourceEntries(source, &error);
        if (!names)
            return error;
        for (const QByteArray& entry : *names) {
            const QString name = QFile::decodeName(entry);
            if (name == QLatin1String("README.md"))
                continue;
            const QString from = source + QLatin1Char('/') + name;
            struct stat st {};
            if (::lstat(QFile::encodeName(from).constData(), &st) != 0)
                return from + QStringLiteral(": ") + systemError(errno);
            // lstat does not follow links, so a link or a folder in the source is skipped.
            if (!S_ISREG(st.st_mode))
                continue;
            if (const std::optional<QString> failure = handle(from, name)) {
                // A failure on one file is logged and counted, and the walk goes on.
                ++m_summary.failed;
                qCWarning(pelkoLog, "Could not update example %s: %s", qUtf8Printable(name), qUtf8Printable(*failure));
            }
        }
        // The version file is written even when some files failed. Names no longer in the source
        // keep their entries, because the map started from the old file.
        if (const std::optional<QString> failure =
                writeAtomically(versionFile(), QJsonDocument(versionObject()).toJson(QJsonDocument::Compact)))
            return versionFile() + QStringLiteral(": ") + *failure;
        return std::nullopt;
    }

    QString versionFile() const { return m_destination + QLatin1Char('/') + QLatin1String(kVersionFile); }

    QJsonObject versionObject() const
    {
        QJsonObject object;
        for (const auto& [name, value] : m_versions)
            object.insert(name, value);
        return object;
    }

    // One regular file of the source; the reason it could not be handled, if any.
    std::optional<QString> handle(const QString& from, const QString& name)
    {
        QString error;
        const std::optional<QByteArray> bytes = readAll(from, &error);
        if (!bytes)
            return error;
        const QString sourceDigest = digest(*bytes);
        const QString target = m_destination + QLatin1Char('/') + name;

        struct stat st {};
        if (::lstat(QFile::encodeName(target).constData(), &st) != 0) {
            if (errno != ENOENT)
                return systemError(errno);
            // The user removed this example on purpose: it stays away until installed again.
            if (m_removed.contains(name))
                return std::nullopt;
            return write(target, name, *bytes, sourceDigest, false);
        }
        // A link is the user's arrangement, whether it points anywhere or not.
        if (S_ISLNK(st.st_mode)) {
            ++m_summary.preserved;
            return std::nullopt;
        }

        const std::optional<QByteArray> current = readAll(target, &error);
        if (!current)
            return error;
        const QString currentDigest = digest(*current);
        // A copy identical to the source has its digest recorded, even if it was untracked, and
        // adds to no counter.
        if (currentDigest == sourceDigest) {
            m_versions[name] = sourceDigest;
            return std::nullopt;
        }
        const auto recorded = m_versions.find(name);
        // The copy matches the digest last written, so the user has not edited it: it is replaced
        // and counted as updated.
        if (recorded != m_versions.end() && recorded->second == currentDigest)
            return write(target, name, *bytes, sourceDigest, true);
        const bool legacy = (name == QLatin1String("projects") && m_legacy.projects.contains(currentDigest))
                            || (name == QLatin1String("kill-process") && m_legacy.killProcess.contains(currentDigest));
        // For example, recorded A, current B, source C: B is not C, A is not B, and B is not a
        // legacy digest, so the copy is preserved.
        if (!legacy) {
            ++m_summary.preserved;
            return std::nullopt;
        }
        if (std::optional<QString> failure = backUp(name, *current, currentDigest))
            return failure;
        return write(target, name, *bytes, sourceDigest, true);
    }

    // Keeps an old shipped copy as ".migration-backups/<name>.<digest>"; an existing backup of
    // the same content stays as it is.
    std::optional<QString> backUp(const QString& name, const QByteArray& current, const QString& currentDigest)
    {
        const QString folder = m_destination + QLatin1Char('/') + QLatin1String(kBackupFolder);
        if (!QDir().mkpath(folder))
            return QStringLiteral("The folder %1 could not be created.").arg(folder);
        const QString backup = folder + QLatin1Char('/') + name + QLatin1Char('.') + currentDigest;
        struct stat st {};
        // The backup name includes the digest, so an existing file already holds the same content
        // and is kept.
        if (::lstat(QFile::encodeName(backup).constData(), &st) == 0)
            return std::nullopt;
        return writeAtomically(backup, current);
    }

    std::optional<QString> write(const QString& target, const QString& name, const QByteArray& bytes,
                                 const QString& sourceDigest, bool existed)
    {
        if (std::optional<QString> failure = writeAtomically(target, bytes))
            return failure;
        if (::chmod(QFile::encodeName(target).constData(), kScriptMode) != 0)
            return systemError(errno);
        m_versions[name] = sourceDigest;
        ++(existed ? m_summary.updated : m_summary.installed);
        return std::nullopt;
    }

    QString m_destination;
    const LegacyDigests& m_legacy;
    QStringList m_removed;
    std::map<QString, QString> m_versions;
    UpdateSummary m_summary;
};

} // namespace

QString UpdateSummary::description() const
{
    // For example: "2 installed, 1 updated, 0 edited or untracked preserved, 1 failed"; the failed
    // part appears only when failed is above 0.
    QString text = QString::number(installed) + QStringLiteral(" installed, ") + QString::number(updated)
                   + QStringLiteral(" updated, ") + QString::number(preserved)
                   + QStringLiteral(" edited or untracked preserved");
    if (failed > 0)
        text += QStringLiteral(", ") + QString::number(failed) + QStringLiteral(" failed");
    return text;
}

std::optional<QString> sourceDirectory()
{
    return sourceDirectory(QCoreApplication::applicationDirPath());
}

std::optional<QString> sourceDirectory(const QString& executableFolder)
{
    if (executableFolder.isEmpty())
        return std::nullopt;
    // An installed layout keeps the examples in the share folder beside the executable's parent
    // folder.
    const QFileInfo installed(executableFolder + QStringLiteral("/../share/pelko/commands"));
    if (installed.isDir())
        return QDir::cleanPath(installed.absoluteFilePath());
    QDir folder(executableFolder);
    // A data/commands folder counts only if it holds an entry named gh-repos. cdUp fails at the
    // root, and the search stops there.
    for (int level = 0; level < kBuildTreeLevels; ++level) {
        const QString commands = folder.absoluteFilePath(QStringLiteral("data/commands"));
        struct stat st {};
        if (::lstat(QFile::encodeName(commands + QStringLiteral("/gh-repos")).constData(), &st) == 0)
            return QDir::cleanPath(commands);
        if (!folder.cdUp())
            break;
    }
    return std::nullopt;
}

UpdateSummary update(const QString& destination, const std::optional<QString>& source, const Preferences& prefs,
                     const LegacyDigests& legacy)
{
    // Without a source nothing is touched, and the summary reports one failure.
    if (!source)
        return UpdateSummary{.installed = 0, .updated = 0, .preserved = 0, .failed = 1};
    return Pass(destination, prefs, legacy).run(*source);
}

QString digest(const QByteArray& bytes)
{
    // Lowercase hex, 64 characters long.
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

} // namespace pelko::ExampleCommands
