#include "app/Commands/CommandDirectory.h"

#include "app/App/WebFetch.h"
#include "core/commands/CommandManifest.h"
#include "core/commands/CommandRegistry.h"
#include "core/prefs/Preferences.h"
#include "core/util/Async.h"
#include "core/util/Clock.h"
#include "core/util/Log.h"
#include "core/util/Paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QSaveFile>

#include <algorithm>

namespace pelko {

namespace {

// The cache is read only when it is a regular file no larger than an index may be.
std::vector<DirectoryEntry> readDirectoryCache(const std::optional<QString>& cacheFile)
{
    if (!cacheFile)
        return {};
    const QFileInfo info(*cacheFile);
    if (!info.exists())
        return {};
    if (!info.isFile() || info.isSymLink() || info.size() > CommandDirectory::kMaxIndexBytes) {
        qCWarning(pelkoLog, "The command directory's cache %s is not a file it can read; it is ignored",
                  qPrintable(*cacheFile));
        return {};
    }
    QFile file(*cacheFile);
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(pelkoLog, "Could not read the command directory's cache %s: %s", qPrintable(*cacheFile),
                  qPrintable(file.errorString()));
        return {};
    }
    std::optional<std::vector<DirectoryEntry>> cached = DirectoryEntry::listFromJson(file.read(CommandDirectory::kMaxIndexBytes));
    if (!cached) {
        qCWarning(pelkoLog, "The command directory's cache %s is not a readable list; it is ignored", qPrintable(*cacheFile));
        return {};
    }
    return std::move(*cached);
}

// Nothing else depends on the cache: a failed write is logged and otherwise ignored.
void writeDirectoryCache(const QString& cacheFile, const std::vector<DirectoryEntry>& online)
{
    const QString folder = QFileInfo(cacheFile).absolutePath();
    QSaveFile file(cacheFile);
    if (!QDir().mkpath(folder) || !file.open(QIODevice::WriteOnly)) {
        qCWarning(pelkoLog, "Could not save the command directory's cache %s: %s", qPrintable(cacheFile),
                  qPrintable(file.errorString()));
        return;
    }
    file.write(DirectoryEntry::listToJson(online));
    if (!file.commit())
        qCWarning(pelkoLog, "Could not save the command directory's cache %s: %s", qPrintable(cacheFile),
                  qPrintable(file.errorString()));
}

} // namespace

// What the background part of a refresh hands back: the online list, absent when the body was
// not a readable index, and the entries it makes with the examples.
struct CommandDirectory::Refresh {
    std::optional<std::vector<DirectoryEntry>> online;
    std::vector<DirectoryEntry> merged;
};

CommandDirectory::CommandDirectory(std::optional<QString> source, std::optional<QString> cacheFile,
                                   const Preferences& preferences, Clock& clock)
    : m_preferences(preferences), m_clock(clock), m_cacheFile(std::move(cacheFile)), m_bundled(bundledEntries(source))
{
    m_entries = DirectoryEntry::merge(m_bundled, readDirectoryCache(m_cacheFile));
}

CommandDirectory::~CommandDirectory() = default;

std::optional<QString> CommandDirectory::defaultCacheFile(const Paths& paths)
{
    if (paths.caches.isEmpty())
        return std::nullopt;
    return paths.caches + QStringLiteral("/command-directory.json");
}

std::optional<QUrl> CommandDirectory::indexURL() const
{
    const QString text = m_preferences.stringValue(QString::fromLatin1(kIndexURLPreference)).value_or(QString());
    if (text.isEmpty())
        return std::nullopt;
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid() || url.scheme() != QLatin1String("https") || url.host().isEmpty()
        || !url.path().endsWith(QLatin1String(kIndexPath))) {
        qCWarning(pelkoLog, "The preference %s is not an https address ending in %s; the command directory stays offline",
                  kIndexURLPreference, kIndexPath);
        return std::nullopt;
    }
    return url;
}

void CommandDirectory::loadIfStale(std::chrono::seconds maxAge, WebFetch& fetch, std::function<void()> finished)
{
    const QDateTime now = m_clock.now();
    // A clock set back makes the last attempt look like the future: that counts as stale too,
    // or the directory would not refresh until the clock caught up.
    if (m_lastLoad) {
        const qint64 age = m_lastLoad->msecsTo(now);
        if (age >= 0 && age < qint64(maxAge.count()) * 1000) {
            if (finished)
                finished();
            return;
        }
    }
    const std::optional<QUrl> url = indexURL();
    if (!url) {
        fail(QStringLiteral("no usable index address"));
        if (finished)
            finished();
        return;
    }
    WebFetchRequest request;
    request.url = *url;
    request.maxBytes = kMaxIndexBytes;
    fetch.get(request, [this, alive = QPointer<QObject>(&m_receiver), finished = std::move(finished),
                        bundled = m_bundled](const WebFetchReply& reply) {
        if (!alive)
            return;
        if (reply.outcome != WebFetchReply::Outcome::answered || reply.status != 200) {
            fail(reply.outcome == WebFetchReply::Outcome::tooLarge ? QStringLiteral("the index is too large")
                 : reply.outcome == WebFetchReply::Outcome::failed ? reply.error
                                                                    : QStringLiteral("HTTP status %1").arg(reply.status));
            if (finished)
                finished();
            return;
        }
        // Reading, merging and saving a large index takes a while: off the main thread.
        runAsync(
            &m_receiver, CancellationToken(),
            [body = reply.body, bundled, cacheFile = m_cacheFile](const CancellationToken&) {
                Refresh refresh{DirectoryEntry::listFromJson(body), {}};
                if (refresh.online) {
                    refresh.merged = DirectoryEntry::merge(bundled, *refresh.online);
                    if (cacheFile)
                        writeDirectoryCache(*cacheFile, *refresh.online);
                }
                return refresh;
            },
            [this, finished](Refresh refresh) {
                apply(std::move(refresh));
                if (finished)
                    finished();
            });
    });
}

void CommandDirectory::apply(Refresh refresh)
{
    if (!refresh.online) {
        fail(QStringLiteral("the index is not a readable list"));
        return;
    }
    m_entries = std::move(refresh.merged);
    m_lastError.reset();
    m_lastLoad = m_clock.now();
}

void CommandDirectory::fail(const QString& why)
{
    qCInfo(pelkoLog, "The command directory could not refresh: %s", qPrintable(why));
    m_lastError = QString::fromLatin1(m_entries.empty() ? kCouldNotLoad : kOnlineUnavailable);
    m_lastLoad = m_clock.now();
}

std::vector<DirectoryEntry> CommandDirectory::bundledEntries(const std::optional<QString>& folder)
{
    if (!folder)
        return {};
    const QDir dir(*folder);
    if (!dir.exists())
        return {};
    // Hidden files are left out by the filter; symbolic links are refused by readHead.
    QStringList names = dir.entryList(QDir::Files | QDir::NoSymLinks, QDir::Unsorted);
    std::sort(names.begin(), names.end());
    std::vector<DirectoryEntry> entries;
    for (const QString& name : names) {
        const QString path = dir.absoluteFilePath(name);
        const std::optional<QString> head = CommandRegistry::readHead(path, CommandRegistry::kHeadBytes);
        if (!head)
            continue;
        std::optional<CommandManifest> manifest = CommandManifest::parse(*head, name);
        if (!manifest)
            continue;
        entries.push_back(DirectoryEntry{.name = manifest->name,
                                         .keyword = manifest->keyword,
                                         .subtitle = manifest->subtitle,
                                         .icon = manifest->icon,
                                         .file = QStringLiteral("commands/") + name,
                                         .url = QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded),
                                         .requirements = manifest->requirements});
    }
    return entries;
}

} // namespace pelko
