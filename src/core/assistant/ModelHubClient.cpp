/*
 * Downloads one hub repository's matching files into a cache snapshot, one Job per download.
 * download() checks the identifier, answers from a complete cached snapshot, refuses a non-https
 * base, and otherwise requests the listing. readListing vets the hub's answer; onListing opens the
 * snapshot of the listed commit and sums the sizes. fetchNext, onData and onFileEnd then stream
 * each file into a Part, check its size and hash, commit it and move on, publishing refs/main
 * after the last file. The HubDownload handle keeps the job alive, every HTTP callback holds only
 * a weak reference, and finish reports at most one result.
 */
#include "core/assistant/ModelHubClient.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QObject>
#include <QTimer>

#include <fnmatch.h>

#include <algorithm>
#include <set>

namespace pelko {

namespace {

// The listing's idle timeout, shorter than the kIdleTimeoutMs allowed while a file streams.
constexpr int kListTimeoutMs = 30000;
// Far beyond any model file; it keeps the sum of a whole list's sizes within range.
constexpr double kMaxFileBytes = 1e14;

struct HubFile {
    QString name;
    qint64 size = 0;
    // Lowercase hex; empty when the hub lists none.
    QByteArray sha256;
};

// fnmatch with flags 0 lets '*' cross '/', so "*.gguf" also matches "sub/model.gguf"; an empty
// pattern list matches no file.
bool matchesAny(const QString& name, const QStringList& patterns)
{
    const QByteArray bytes = name.toUtf8();
    for (const QString& pattern : patterns)
        if (::fnmatch(pattern.toUtf8().constData(), bytes.constData(), 0) == 0)
            return true;
    return false;
}

// Trailing slashes are stripped before joining: a base path "/hub/" and "api/x" give "/hub/api/x".
// DecodedMode keeps a '%' in a name literal rather than reading it as an escape.
QUrl below(const QUrl& base, const QString& path)
{
    QUrl url = base;
    QString joined = base.path();
    while (joined.endsWith(u'/'))
        joined.chop(1);
    url.setPath(joined + u'/' + path, QUrl::DecodedMode);
    return url;
}

QString badStatusText(int status)
{
    return QStringLiteral("The model hub answered with HTTP %1.").arg(status);
}

QString mismatchText(const QString& name)
{
    return QStringLiteral("%1 from the model hub is not the file the hub announced.").arg(name);
}

struct Listing {
    QString commit;
    std::vector<HubFile> files;
};

// The revision's commit and the files of it that match `patterns`, or none when the answer is
// not one the client can trust.
std::optional<Listing> readListing(const QByteArray& body, const QStringList& patterns)
{
    const QJsonDocument document = QJsonDocument::fromJson(body);
    if (!document.isObject())
        return std::nullopt;
    const QJsonObject object = document.object();
    const QString commit = object.value(QLatin1String("sha")).toString();
    // The commit names a snapshot folder, so anything but 40 hex digits rejects the answer.
    if (!ModelHubCache::isCommit(commit))
        return std::nullopt;
    const QJsonValue siblings = object.value(QLatin1String("siblings"));
    // The entry count is checked before any entry is read.
    if (!siblings.isArray() || siblings.toArray().size() > ModelHubClient::kMaxFiles)
        return std::nullopt;
    // Lowercased so a commit always gives one folder name, whatever case the hub used.
    Listing listing{commit.toLower(), {}};
    std::set<QString> seen;
    for (const QJsonValue& entry : siblings.toArray()) {
        const QJsonObject file = entry.toObject();
        const QJsonValue name = file.value(QLatin1String("rfilename"));
        // One name the client may not use spoils the whole answer: nothing of it is written.
        if (!name.isString() || !ModelHubCache::isSafeFileName(name.toString()) || !seen.insert(name.toString()).second)
            return std::nullopt;
        // A name that matches no pattern has still been checked for safety and duplicates before
        // it is skipped.
        if (!matchesAny(name.toString(), patterns))
            continue;
        const QJsonValue size = file.value(QLatin1String("size"));
        // The size must be a whole number from 0 to kMaxFileBytes: 1.5 becomes 1 as qint64, 1 !=
        // 1.5, and the answer is rejected.
        if (!size.isDouble() || size.toDouble() < 0 || size.toDouble() > kMaxFileBytes
            || size.toDouble() != double(qint64(size.toDouble())))
            return std::nullopt;
        HubFile wanted{name.toString(), qint64(size.toDouble()), {}};
        const QJsonValue lfs = file.value(QLatin1String("lfs"));
        // Without an "lfs" object the sha256 stays empty and only the size is checked later.
        if (lfs.isObject()) {
            const QString sha = lfs.toObject().value(QLatin1String("sha256")).toString();
            if (!ModelHubCache::isHexDigits(sha, 64))
                return std::nullopt;
            wanted.sha256 = sha.toLower().toLatin1();
        }
        listing.files.push_back(std::move(wanted));
    }
    return listing;
}

} // namespace

// Shared so that callbacks and deferred results can hold weak references and do nothing once the
// job is gone.
struct ModelHubClient::Job : std::enable_shared_from_this<Job> {
    Job(StreamingHttp& http, const ModelHubCache& cache, QUrl base) : http(http), cache(cache), base(std::move(base)) {}

    StreamingHttp& http;
    // A copy of the cache, which holds only the folder path; the HTTP layer is held by reference.
    ModelHubCache cache;
    QUrl base;
    QString id;
    QStringList patterns;
    QStringList required;
    Progress progress;
    std::function<void(const Result&)> done;
    // Owns the deferred answers: they go with the job.
    QObject context;
    std::unique_ptr<HttpCall> call;

    // status, body and tooLong gather the listing answer.
    int status = 0;
    QByteArray body;
    bool tooLong = false;

    QString commit;
    std::vector<HubFile> files;
    // Index into files of the one being fetched; equal to files.size() once all are in place.
    std::size_t next = 0;
    std::unique_ptr<ModelHubCache::Snapshot> snapshot;
    std::unique_ptr<ModelHubCache::Snapshot::Part> part;
    QCryptographicHash hash{QCryptographicHash::Sha256};
    qint64 written = 0;
    qint64 total = 0;
    // written counts bytes of the current file, fetched bytes of files already in place; their sum
    // drives progress.
    qint64 fetched = 0;
    // -1 so the first report, even at 0, always goes out.
    qint64 reportedPermille = -1;

    void later(Result result)
    {
        // The timer belongs to context, so it dies with the job, and the weak lock skips a job
        // already gone. done is thus never called before download() returns.
        QTimer::singleShot(0, &context, [weak = weak_from_this(), result = std::move(result)] {
            if (const std::shared_ptr<Job> job = weak.lock())
                job->finish(result);
        });
    }

    // Resetting part drops any unfinished temporary file. The exchange runs done at most once,
    // even when finish is reached again.
    void finish(const Result& result)
    {
        call.reset();
        part.reset();
        snapshot.reset();
        progress = nullptr;
        if (std::function<void(const Result&)> report = std::exchange(done, nullptr))
            report(result);
    }

    void cancel()
    {
        // done is cleared first so a cancelled download reports nothing.
        done = nullptr;
        progress = nullptr;
        call.reset();
        part.reset();
    }

    // Reports each tenth of a percent once: a large file arrives in many thousand pieces.
    void reportProgress()
    {
        if (!progress || total <= 0)
            return;
        // With total 2,000,000 and 1,234,567 bytes in, permille is 617; further chunks that leave
        // it at 617 are not reported.
        const qint64 permille = (fetched + written) * 1000 / total;
        if (permille == reportedPermille)
            return;
        reportedPermille = permille;
        progress(double(fetched + written) / double(total));
    }

    void askForListing()
    {
        HttpRequest request;
        // The listing is asked for the revision "main" by name; the files are later fetched by the
        // commit it resolves to.
        request.url = below(base, QStringLiteral("api/models/") + id + QStringLiteral("/revision/main"));
        request.url.setQuery(QStringLiteral("blobs=true"));
        request.idleTimeoutMs = kListTimeoutMs;
        request.followHttpsRedirects = true;
        const std::weak_ptr<Job> weak = weak_from_this();
        call = http.send(request, StreamingHttp::Receiver{
            .head = [weak](int code) {
                // The status is only stored here; onListing judges it once the answer has ended.
                if (const std::shared_ptr<Job> job = weak.lock())
                    job->status = code;
            },
            .data = [weak](QByteArrayView bytes) {
                const std::shared_ptr<Job> job = weak.lock();
                if (!job || job->tooLong)
                    return;
                job->body += bytes;
                // Past kMaxListBytes the body is dropped and later data ignored; onListing then
                // treats the answer as unreadable.
                if (job->body.size() > kMaxListBytes) {
                    job->tooLong = true;
                    job->body.clear();
                }
            },
            .end = [weak](const std::optional<HttpFailure>& failure) {
                if (const std::shared_ptr<Job> job = weak.lock())
                    job->onListing(failure);
            }});
    }

    void onListing(const std::optional<HttpFailure>& failure)
    {
        if (failure)
            return finish(AssistantError::transportFailure(*failure));
        if (status == 404)
            return finish(AssistantError::failure(QStringLiteral("The model hub has no model %1.").arg(id)));
        if (status != 200)
            return finish(AssistantError::failure(badStatusText(status)));
        // A required file must be among those the patterns matched, so a required file outside the
        // patterns fails too.
        std::optional<Listing> listing = tooLong ? std::nullopt : readListing(body, patterns);
        // Frees the listing body, which may take up to kMaxListBytes.
        body.clear();
        if (!listing)
            return finish(AssistantError::failure(unreadableText()));
        for (const QString& file : required) {
            const bool listed = std::any_of(listing->files.begin(), listing->files.end(),
                                            [&file](const HubFile& f) { return f.name == file; });
            if (!listed)
                return finish(AssistantError::failure(QStringLiteral("The model %1 on the hub has no %2.").arg(id, file)));
        }
        std::variant<std::unique_ptr<ModelHubCache::Snapshot>, QString> opened = cache.openSnapshot(id, listing->commit);
        if (const QString* error = std::get_if<QString>(&opened))
            return finish(AssistantError::failure(*error));
        snapshot = std::move(std::get<0>(opened));
        commit = listing->commit;
        files = std::move(listing->files);
        for (const HubFile& file : files)
            total += file.size;
        // Sends the first report, at 0 unless nothing has been fetched yet.
        reportProgress();
        fetchNext();
    }

    void fetchNext()
    {
        // Files a former attempt put in place were checked then; they count as fetched.
        while (next < files.size() && snapshot->holds(files[next].name, files[next].size))
            fetched += files[next++].size;
        // With no matching files this publishes an empty snapshot at once. Progress reaches 1.0
        // only after refs/main points at the snapshot.
        if (next == files.size()) {
            const QString error = snapshot->publish();
            if (!error.isEmpty())
                return finish(AssistantError::failure(
                    QStringLiteral("Could not write into the models folder %1: %2").arg(cache.folder(), error)));
            if (progress)
                progress(1.0);
            return finish(snapshot->path());
        }
        const HubFile& file = files[next];
        std::variant<std::unique_ptr<ModelHubCache::Snapshot::Part>, QString> created = snapshot->create(file.name);
        if (const QString* error = std::get_if<QString>(&created))
            return finish(AssistantError::failure(*error));
        part = std::move(std::get<0>(created));
        // The hash and byte count restart for each file.
        hash.reset();
        written = 0;
        status = 0;

        HttpRequest request;
        // Fetched by commit rather than by "main", so every file comes from the listed revision
        // even if main moves meanwhile.
        request.url = below(base, id + QStringLiteral("/resolve/") + commit + u'/' + file.name);
        request.idleTimeoutMs = kIdleTimeoutMs;
        request.followHttpsRedirects = true;
        const std::weak_ptr<Job> weak = weak_from_this();
        call = http.send(request, StreamingHttp::Receiver{
            .head = [weak](int code) {
                const std::shared_ptr<Job> job = weak.lock();
                // A non-200 head ends the job; finish drops part, so later data and end callbacks
                // return early.
                if (job && code != 200)
                    job->finish(AssistantError::failure(badStatusText(code)));
            },
            .data = [weak](QByteArrayView bytes) {
                if (const std::shared_ptr<Job> job = weak.lock())
                    job->onData(bytes);
            },
            .end = [weak](const std::optional<HttpFailure>& failure) {
                if (const std::shared_ptr<Job> job = weak.lock())
                    job->onFileEnd(failure);
            }});
    }

    void onData(QByteArrayView bytes)
    {
        if (!part)
            return;
        const HubFile& file = files[next];
        // Checked before writing: with size 100, 90 bytes written and a 20-byte chunk, 110 > 100
        // fails without writing the chunk.
        if (written + bytes.size() > file.size)
            return finish(AssistantError::failure(mismatchText(file.name)));
        const QString error = part->write(bytes);
        if (!error.isEmpty())
            return finish(AssistantError::failure(QStringLiteral("Could not write %1: %2").arg(file.name, error)));
        // Only files with a listed SHA-256 are hashed.
        if (!file.sha256.isEmpty())
            hash.addData(bytes);
        written += bytes.size();
        reportProgress();
    }

    void onFileEnd(const std::optional<HttpFailure>& failure)
    {
        if (!part)
            return;
        if (failure)
            return finish(AssistantError::transportFailure(*failure));
        const HubFile& file = files[next];
        // Qt's toHex gives lowercase, matching the lowercased sha256 from the listing.
        if (written != file.size || (!file.sha256.isEmpty() && hash.result().toHex() != file.sha256))
            return finish(AssistantError::failure(mismatchText(file.name)));
        const QString error = part->commit();
        // The Part is released whether or not the rename succeeded.
        part.reset();
        if (!error.isEmpty())
            return finish(AssistantError::failure(QStringLiteral("Could not write %1: %2").arg(file.name, error)));
        fetched += file.size;
        written = 0;
        // Each completed file starts the next fetch, until fetchNext publishes.
        ++next;
        fetchNext();
    }
};

namespace {

// The caller's handle: the job's only lasting owner, since callbacks keep weak references.
// Dropping it cancels the job and then destroys it.
class HubDownload final : public ModelDownload {
public:
    explicit HubDownload(std::shared_ptr<ModelHubClient::Job> job) : m_job(std::move(job)) {}
    ~HubDownload() override { m_job->cancel(); }

private:
    std::shared_ptr<ModelHubClient::Job> m_job;
};

} // namespace

ModelHubClient::ModelHubClient(StreamingHttp& http, QString modelsFolder, QUrl base)
    : m_http(http), m_cache(std::move(modelsFolder)), m_base(std::move(base))
{
}

QString ModelHubClient::unreadableText()
{
    return QStringLiteral("The model hub's answer could not be read.");
}

QString ModelHubClient::invalidIdText(const QString& id)
{
    return QStringLiteral("“%1” is not a valid model identifier.").arg(id);
}

// The identifier is checked before the folder is touched, and a complete cached snapshot is
// answered even when the base is not https. Every early result goes through later(), never
// straight to done.
std::unique_ptr<ModelDownload> ModelHubClient::download(const QString& id, const QStringList& patterns,
                                                        const QStringList& requiredFiles, Progress progress,
                                                        std::function<void(const Result&)> done)
{
    auto job = std::make_shared<Job>(m_http, m_cache, m_base);
    job->id = id;
    job->patterns = patterns;
    job->required = requiredFiles;
    job->progress = std::move(progress);
    job->done = std::move(done);
    if (!ModelHubCache::isValidRepositoryId(id)) {
        job->later(AssistantError::failure(invalidIdText(id)));
    } else if (const std::optional<QString> ready = m_cache.completeSnapshot(id, requiredFiles)) {
        job->later(*ready);
    } else if (m_base.scheme() != QLatin1String("https")) {
        job->later(AssistantError::failure(QStringLiteral("The model hub's address %1 is not https.").arg(m_base.toString())));
    } else {
        job->askForListing();
    }
    return std::make_unique<HubDownload>(std::move(job));
}

} // namespace pelko
