/*
 * Tracks cloud-drive downloads of single files and turns them into connection rows. download asks
 * the provider to fetch a file and records a Transfer, and watch adopts downloads the provider
 * already reports as running. Progress arrives two ways: per-file subscription callbacks, posted
 * to the application's thread and applied by update, and a polling timer whose check reads each
 * unfinished file's status and finishes it as complete or failed. Transfers are matched by
 * cleaned, NFC-normalized path, and each change calls onChange.
 */
#include "app/Files/CloudTransfers.h"

#include "app/Model/PrivacyMode.h"
#include "core/i18n/Localization.h"
#include "core/util/Clock.h"
#include "platform/CloudProvider.h"

#include <QCoreApplication>
#include <QDir>

#include <algorithm>
#include <cmath>

namespace pelko {
namespace {

QString standardized(const QString& path)
{
    return QDir::cleanPath(path);
}

// Paths name one file when their texts are equal up to Unicode canonical equivalence.
QString canonical(const QString& path)
{
    // An "é" stored as one code point and one stored as "e" plus a combining accent give the same
    // key, so find and the subscriber map treat them as one file.
    return standardized(path).normalized(QString::NormalizationForm_C);
}

QString lastComponent(const QString& path)
{
    // Returns the text after the last slash: "a/b/c.txt" gives "c.txt".
    return path.section(u'/', -1);
}

} // namespace

CloudTransfers::CloudTransfers(CloudProvider& cloud, const Clock& clock, Preferences& prefs)
    : m_cloud(cloud), m_clock(clock), m_prefs(prefs), m_self(std::make_shared<CloudTransfers*>(this))
{
    m_poll.setInterval(kPollIntervalMs);
    m_poll.setTimerType(Qt::PreciseTimer);
    // The timer runs only while some transfer is unfinished: startPolling starts it and check
    // stops it.
    QObject::connect(&m_poll, &QTimer::timeout, [this] { check(); });
}

CloudTransfers::~CloudTransfers()
{
    // Resetting m_self first makes the lock in every callback still queued fail, so none reaches
    // update after destruction; then each subscription is cancelled.
    m_self.reset();
    for (const auto& [path, token] : m_subscribers)
        m_cloud.unsubscribe(token);
}

CloudTransfers::Transfer* CloudTransfers::find(const QString& path)
{
    // A linear scan that normalizes every stored path on each lookup; the first match wins, and
    // upsert keeps at most one transfer per key.
    const QString key = canonical(path);
    for (Transfer& transfer : m_transfers)
        if (canonical(transfer.path) == key)
            return &transfer;
    return nullptr;
}

const CloudTransfers::Transfer* CloudTransfers::find(const QString& path) const
{
    // The const lookup reuses the non-const search, which changes nothing.
    return const_cast<CloudTransfers*>(this)->find(path);
}

QString CloudTransfers::label(const Transfer& transfer)
{
    switch (transfer.state) {
    case State::waiting:
        return QStringLiteral("Cloud · Waiting to download");
    case State::downloading:
        // Without a fraction the label has no percentage; 0.456 rounds to "Downloading 46%".
        if (!transfer.fraction)
            return QStringLiteral("Cloud · Downloading");
        return QStringLiteral("Cloud · Downloading ") + QString::number(qint64(std::round(*transfer.fraction * 100)))
               + u'%';
    case State::complete:
        return QStringLiteral("Cloud · Downloaded");
    case State::failed:
        return QStringLiteral("Cloud · Download failed · ") + transfer.failure;
    }
    return {};
}

std::optional<QString> CloudTransfers::status(const QString& path) const
{
    const Transfer* transfer = find(path);
    return transfer ? std::optional<QString>(label(*transfer)) : std::nullopt;
}

CloudTransfers::Error CloudTransfers::download(const QString& path)
{
    const QString file = standardized(path);
    // Checked first, so without a cloud drive the provider is never asked for the file's status.
    if (!m_cloud.folder())
        return Localization::string(QStringLiteral("There is no cloud drive on this computer."));
    QString error;
    const std::optional<CloudProvider::Status> values = m_cloud.status(file, &error);
    // When the status cannot be read, the provider's error text is returned unchanged.
    if (!values)
        return error;
    if (!values->isCloudItem)
        return Localization::string(QStringLiteral("%@ is not stored in the cloud drive.")).replace(QStringLiteral("%@"), lastComponent(file));
    const QDateTime now = m_clock.now();
    // A file already current is recorded as complete, started and finished now, with no request,
    // subscription or polling.
    if (values->download == CloudProvider::Download::current) {
        upsert(Transfer{.path = file, .fraction = 1.0, .state = State::complete, .started = now, .finished = now});
        return std::nullopt;
    }
    // A refusal returns the message with the provider's reason appended and records no transfer.
    if (const std::optional<QString> refusal = m_cloud.startDownload(file))
        return Localization::string(QStringLiteral("The cloud drive did not accept the download request for %@. "))
                   .replace(QStringLiteral("%@"), lastComponent(file))
               + *refusal;
    // upsert replaces any earlier transfer of the file, so Retry turns a failed row back to
    // waiting. wantsNewest is set for a file that is downloaded but not current, so check waits
    // for current rather than finishing on downloaded.
    upsert(Transfer{.path = file,
                    .state = State::waiting,
                    .started = now,
                    .wantsNewest = values->download == CloudProvider::Download::downloaded});
    subscribe(file);
    startPolling();
    return std::nullopt;
}

void CloudTransfers::watch(const QStringList& paths)
{
    for (const QString& path : paths) {
        const QString file = standardized(path);
        // Files already tracked are left as they are; only cloud items the provider reports as
        // downloading are adopted, directly in the downloading state.
        if (find(file))
            continue;
        QString error;
        const std::optional<CloudProvider::Status> values = m_cloud.status(file, &error);
        if (!values || !values->isCloudItem || !values->downloading)
            continue;
        upsert(Transfer{.path = file, .state = State::downloading, .started = m_clock.now()});
        subscribe(file);
    }
    // Polling starts if any transfer, old or new, is still unfinished.
    if (std::any_of(m_transfers.begin(), m_transfers.end(), [](const Transfer& t) { return !t.finished; }))
        startPolling();
}

void CloudTransfers::clearFinished()
{
    // unsubscribe ignores paths without a subscription, such as files that were already current
    // when requested.
    for (const Transfer& transfer : m_transfers)
        if (transfer.finished)
            unsubscribe(transfer.path);
    std::erase_if(m_transfers, [](const Transfer& t) { return t.finished.has_value(); });
    signal();
}

void CloudTransfers::upsert(Transfer transfer)
{
    if (Transfer* existing = find(transfer.path))
        *existing = std::move(transfer);
    else
        m_transfers.push_back(std::move(transfer));
    signal();
}

void CloudTransfers::subscribe(const QString& path)
{
    const QString key = canonical(path);
    // One subscription per canonical path; requesting the same file again reuses it.
    if (m_subscribers.count(key))
        return;
    std::weak_ptr<CloudTransfers*> self = m_self;
    const int token = m_cloud.subscribe(path, [self, key](double fraction) {
        // The progress is applied on the application object's thread, and only if this object
        // still exists.
        QMetaObject::invokeMethod(QCoreApplication::instance(), [self, key, fraction] {
            if (const std::shared_ptr<CloudTransfers*> alive = self.lock())
                (*alive)->update(key, fraction);
        });
    });
    m_subscribers[key] = token;
}

void CloudTransfers::unsubscribe(const QString& path)
{
    const auto it = m_subscribers.find(canonical(path));
    if (it == m_subscribers.end())
        return;
    if (it->second != 0)
        m_cloud.unsubscribe(it->second);
    m_subscribers.erase(it);
}

void CloudTransfers::update(const QString& path, double fraction)
{
    Transfer* transfer = find(path);
    // Progress for an unknown or finished transfer is dropped, so a late callback cannot change a
    // finished row.
    if (!transfer || transfer->finished)
        return;
    // NaN becomes 0 and other values are clamped to 0…1, so 1.2 becomes 1.0; a fraction above 0
    // also moves a waiting transfer to downloading.
    transfer->fraction = std::isnan(fraction) ? 0.0 : std::clamp(fraction, 0.0, 1.0);
    if (transfer->state == State::waiting && fraction > 0)
        transfer->state = State::downloading;
    signal();
}

void CloudTransfers::startPolling()
{
    if (!m_poll.isActive())
        m_poll.start();
}

void CloudTransfers::check()
{
    bool changed = false;
    for (size_t i = 0; i < m_transfers.size(); ++i) {
        if (m_transfers[i].finished)
            continue;
        const QString path = m_transfers[i].path;
        QString error;
        const std::optional<CloudProvider::Status> values = m_cloud.status(path, &error);
        Transfer& transfer = m_transfers[i];
        auto finish = [&](State state, const QString& failure) {
            transfer.state = state;
            transfer.failure = failure;
            transfer.finished = m_clock.now();
            unsubscribe(path);
            changed = true;
        };
        // Cases in order: no status fails the transfer, a download error fails it with that text,
        // current (or downloaded when the newest copy is not wanted) completes it at 100%, and a
        // reported download only moves waiting to downloading.
        if (!values) {
            finish(State::failed, QStringLiteral("The file is no longer available."));
        } else if (values->downloadError) {
            finish(State::failed, *values->downloadError);
        } else if (values->download == CloudProvider::Download::current
                   || (values->download == CloudProvider::Download::downloaded && !transfer.wantsNewest)) {
            transfer.fraction = 1.0;
            finish(State::complete, QString());
        } else if (values->downloading && transfer.state == State::waiting) {
            transfer.state = State::downloading;
            changed = true;
        }
    }
    if (changed)
        signal();
    // Once no transfer is unfinished, the timer stops until download or watch starts it again.
    if (std::none_of(m_transfers.begin(), m_transfers.end(), [](const Transfer& t) { return !t.finished; }))
        m_poll.stop();
}

std::vector<ConnectionRow> CloudTransfers::rows()
{
    // Checks first so the listed states are as fresh as the provider's status.
    check();
    std::vector<const Transfer*> order;
    for (const Transfer& transfer : m_transfers)
        order.push_back(&transfer);
    // Newest start first; the stable sort keeps insertion order for equal start times.
    std::stable_sort(order.begin(), order.end(),
                     [](const Transfer* a, const Transfer* b) { return a->started > b->started; });
    // In privacy mode the title hides the file name, though the row id still contains the path.
    const bool privacy = PrivacyMode::isOn(m_prefs);
    std::vector<ConnectionRow> rows;
    for (const Transfer* transfer : order) {
        // Unfinished transfers are the selected rows.
        ConnectionRow row{.id = QStringLiteral("transfer:") + transfer->path,
                          .title = privacy ? QStringLiteral("Cloud item") : lastComponent(transfer->path),
                          .detail = label(*transfer),
                          .selected = !transfer->finished};
        switch (transfer->state) {
        case State::waiting:
            row.symbol = QStringLiteral("icloud");
            break;
        case State::downloading:
            row.symbol = QStringLiteral("icloud.and.arrow.down");
            break;
        case State::complete:
            row.symbol = QStringLiteral("checkmark.icloud");
            break;
        case State::failed:
            row.symbol = QStringLiteral("exclamationmark.icloud");
            break;
        }
        const QString path = transfer->path;
        // A failed row offers Retry, which calls download again and returns its error; any
        // finished row also offers Reveal, which calls the reveal callback when one is set and
        // always reports success.
        if (transfer->state == State::failed) {
            const QString retry = Localization::string(QStringLiteral("Retry"));
            row.actions.push_back(ConnectionAction{retry, retry, [this, path] { return download(path); }});
        }
        if (transfer->finished) {
            const QString reveal = Localization::string(QStringLiteral("Reveal"));
            row.actions.push_back(ConnectionAction{reveal, reveal, [this, path]() -> std::optional<QString> {
                                                       if (this->reveal)
                                                           this->reveal(path);
                                                       return std::nullopt;
                                                   }});
        }
        rows.push_back(std::move(row));
    }
    // With no transfers at all, a single row explains how to start one.
    if (rows.empty())
        return {ConnectionRow{.id = QStringLiteral("transfers.empty"),
                              .title = Localization::string(QStringLiteral("No cloud drive transfers")),
                              .detail = Localization::string(QStringLiteral("Choose Download from the cloud drive in a file's Ctrl+K actions, or on a "
                                           "Files selection, to follow its progress here.")),
                              .symbol = QStringLiteral("icloud")}};
    // The Clear row is added only when at least one transfer has finished; it drops finished
    // transfers from the list and leaves the files alone.
    if (std::any_of(m_transfers.begin(), m_transfers.end(), [](const Transfer& t) { return t.finished.has_value(); })) {
        const QString clear = Localization::string(QStringLiteral("Clear"));
        rows.push_back(ConnectionRow{.id = QStringLiteral("transfers.clear"),
                                     .title = Localization::string(QStringLiteral("Clear finished transfers")),
                                     .detail = Localization::string(QStringLiteral("Files stay where they are.")),
                                     .symbol = QStringLiteral("xmark.circle"),
                                     .actions = {ConnectionAction{clear, clear, [this]() -> std::optional<QString> {
                                                                      clearFinished();
                                                                      return std::nullopt;
                                                                  }}}});
    }
    return rows;
}

void CloudTransfers::signal()
{
    // onChange is optional; without it changes are recorded but nobody is told.
    if (onChange)
        onChange();
}

} // namespace pelko
