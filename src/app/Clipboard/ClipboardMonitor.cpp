/*
 * Polls the clipboard's change count on the scheduler. On each new change that is not flagged to
 * skip and not copied by an excluded front app, it reads the owner's offer asynchronously, asking
 * only for the targets wantedTargets() picks. capture() then tries a local file list, then an
 * image, then text, and inserts one entry into the store. For images, decoding, PNG conversion,
 * thumbnailing and file writing run on a worker thread; the insert and optional text recognition
 * follow when the answer comes back. m_capturing allows one capture at a time, and m_generation
 * with the m_answers QObject drops any answer that arrives after stop() or destruction.
 */
#include "app/Clipboard/ClipboardMonitor.h"

#include "core/clipboard/ClipboardHygiene.h"
#include "core/clipboard/ClipboardImages.h"
#include "core/clipboard/ClipboardStore.h"
#include "core/search/SearchSettings.h"
#include "core/storage/Database.h"
#include "core/text/SummaryLine.h"
#include "core/util/Async.h"
#include "core/util/Clock.h"
#include "core/util/JsonWriter.h"
#include "core/util/Log.h"
#include "core/prefs/Preferences.h"
#include "gui/PngThumbnail.h"
#include "platform/SessionLock.h"
#include "platform/TextRecognition.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QJsonArray>
#include <QPointer>
#include <QSaveFile>
#include <QUrl>
#include <QUuid>

namespace pelko {

namespace {

const QString kUriList = QStringLiteral("text/uri-list");
const QString kGnomeCopiedFiles = QStringLiteral("x-special/gnome-copied-files");
const QString kPng = QStringLiteral("image/png");

// Text targets, most wanted first; "STRING" is Latin-1, the others UTF-8.
const QStringList& textTargets()
{
    // wantedTargets() requests only the first of these the owner offers, and copiedText() decodes
    // the first one present in the data.
    static const QStringList targets{QStringLiteral("text/plain;charset=utf-8"), QStringLiteral("UTF8_STRING"),
                                     kPlainTextMime, QStringLiteral("STRING")};
    return targets;
}

// The image types Qt can decode, as MIME types.
const QStringList& decodableImageTypes()
{
    // Built once, on first use; QImageReader reports byte arrays, which are converted here so they
    // compare with the offer's QString targets.
    static const QStringList types = [] {
        QStringList out;
        for (const QByteArray& type : QImageReader::supportedMimeTypes())
            out << QString::fromLatin1(type);
        return out;
    }();
    return types;
}

// The paths of a file copy, in order: every URI of the list must be a local file. None when the
// list is empty or holds anything else (an http link is a text copy, not a file).
std::optional<QStringList> localPaths(const QList<QByteArray>& lines)
{
    QStringList paths;
    // Each line is taken by value so it can be trimmed in place, which also drops the '\r' of CRLF
    // lists; '#' lines are comments in a URI list.
    for (QByteArray line : lines) {
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        const QUrl url = QUrl::fromEncoded(line, QUrl::StrictMode);
        // One invalid or non-local URI rejects the whole list: a file URI followed by an http URI
        // gives none, and the copy then falls through to image or text.
        if (!url.isValid() || !url.isLocalFile())
            return std::nullopt;
        const QString path = url.toLocalFile();
        if (path.isEmpty())
            return std::nullopt;
        paths << path;
    }
    if (paths.isEmpty())
        return std::nullopt;
    return paths;
}

// The URI list is tried first; if it yields no local paths, the GNOME list still gets a chance,
// and its answer is final.
std::optional<QStringList> copiedFiles(const ClipboardOffer& offer)
{
    if (const auto it = offer.data.find(kUriList); it != offer.data.end())
        if (std::optional<QStringList> paths = localPaths(it->second.split('\n')))
            return paths;
    if (const auto it = offer.data.find(kGnomeCopiedFiles); it != offer.data.end()) {
        // "copy" or "cut", then one URI per line.
        QList<QByteArray> lines = it->second.split('\n');
        // The first line is the operation word, dropped so only URIs reach localPaths(); a cut is
        // therefore recorded the same way as a copy.
        if (!lines.isEmpty())
            lines.removeFirst();
        return localPaths(lines);
    }
    return std::nullopt;
}

std::optional<QString> copiedText(const ClipboardOffer& offer)
{
    for (const QString& target : textTargets()) {
        const auto it = offer.data.find(target);
        if (it == offer.data.end())
            continue;
        // Only the first offered target is decoded; if its text is blank, a later target is not
        // tried.
        return target == QLatin1String("STRING") ? QString::fromLatin1(it->second) : QString::fromUtf8(it->second);
    }
    return std::nullopt;
}

bool concealed(const ClipboardOffer& offer)
{
    // Any ignored type among the offered targets conceals the copy, even though its data was never
    // read; the hint counts only when its trimmed value is exactly "secret".
    for (const QString& type : ClipboardMonitor::ignoredTypes())
        if (offer.targets.contains(type))
            return true;
    const auto hint = offer.data.find(kPasswordManagerHintMime);
    return hint != offer.data.end() && hint->second.trimmed() == "secret";
}

// An image written into the images folder, made off the main thread.
struct PreparedImage {
    // False means the bytes were not an image, which makes the caller fall back to text; true with
    // a non-empty error means the files could not be saved.
    bool decoded = false;
    QString name;    // the entry's content
    QString preview; // "Image 1920×1080"
    qint64 byteCount = 0;
    QString hash;    // of the PNG, as the store makes it
    QString error;   // why the files could not be written (both are gone then)
};

// QSaveFile writes to a temporary file and replaces `path` only on commit, so a failure leaves no
// partial file under that name; `error` receives the device's message.
bool writeAtomically(const QString& path, const QByteArray& data, QString* error)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size() || !file.commit()) {
        *error = file.errorString();
        return false;
    }
    return true;
}

PreparedImage prepareImage(const QByteArray& data, bool isPng, const QString& folder)
{
    PreparedImage out;
    // Undecodable bytes return here with decoded false and nothing written.
    QImage image = QImage::fromData(data);
    if (image.isNull())
        return out;
    out.decoded = true;
    QByteArray png;
    if (isPng) {
        // PNG data is kept byte for byte, so the hash covers exactly the bytes offered; any other
        // format is re-encoded into an in-memory buffer first.
        png = data;
    } else {
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        if (!image.save(&buffer, "PNG")) {
            out.error = QStringLiteral("The image could not be converted to PNG.");
            return out;
        }
    }
    out.preview = QStringLiteral("Image %1×%2").arg(image.width()).arg(image.height());
    out.byteCount = png.size();
    out.hash = ClipboardStore::hash(ClipboardEntry::Kind::image, png);
    // A fresh UUID for every capture, so no capture overwrites another capture's file.
    out.name = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper() + QStringLiteral(".png");
    const QString path = folder + QLatin1Char('/') + out.name;
    // When pngThumbnail gives none, only the full image is written, and that is not an error.
    const std::optional<QByteArray> thumbnail = pngThumbnail(image, 128);
    if (!writeAtomically(path, png, &out.error) ||
        (thumbnail && !writeAtomically(folder + QLatin1Char('/') + ClipboardImages::thumbnailName(out.name), *thumbnail, &out.error))) {
        // If either write fails, both files are removed; the error stays set and the name stays
        // filled, so the caller logs the failure and inserts nothing.
        ClipboardImages::remove(folder, {out.name});
    }
    return out;
}

} // namespace

ClipboardMonitor::ClipboardMonitor(Context context, std::shared_ptr<ClipboardStore> store)
    : m_context(std::move(context)), m_store(std::move(store)), m_answers(std::make_unique<QObject>())
{
    m_lastChangeCount = m_context.clipboard.changeCount();
}

ClipboardMonitor::~ClipboardMonitor()
{
    // stop() bumps the generation, so callbacks already queued ignore this object; m_answers is
    // destroyed after this body runs, which drops its pending answers.
    stop();
}

const QStringList& ClipboardMonitor::ignoredTypes()
{
    static const QStringList types{QStringLiteral("org.nspasteboard.ConcealedType"), QStringLiteral("org.nspasteboard.TransientType"),
                                   QStringLiteral("org.nspasteboard.AutoGeneratedType"), QStringLiteral("com.agilebits.onepassword"),
                                   QStringLiteral("com.typeit4me.clipping")};
    return types;
}

const QStringList& ClipboardMonitor::ignoredApps()
{
    // Desktop-file ids (native packages and Flathub) and WM_CLASS class names.
    static const QStringList apps{
        // KeePassXC
        QStringLiteral("org.keepassxc.KeePassXC"), QStringLiteral("KeePassXC"),
        // 1Password
        QStringLiteral("1password"), QStringLiteral("com.onepassword.OnePassword"), QStringLiteral("1Password"),
        // Bitwarden
        QStringLiteral("bitwarden"), QStringLiteral("com.bitwarden.desktop"), QStringLiteral("Bitwarden"),
        // Seahorse (Passwords and Keys)
        QStringLiteral("org.gnome.seahorse.Application"), QStringLiteral("Seahorse"),
        // KWalletManager
        QStringLiteral("org.kde.kwalletmanager5"), QStringLiteral("org.kde.kwalletmanager"), QStringLiteral("kwalletmanager5"),
        QStringLiteral("kwalletmanager"),
        // Secrets (formerly Password Safe)
        QStringLiteral("org.gnome.World.Secrets"), QStringLiteral("org.gnome.PasswordSafe"), QStringLiteral("Secrets")};
    return apps;
}

bool ClipboardMonitor::isPasswordManager(const FrontApp& app)
{
    const QStringList& apps = ignoredApps();
    // Desktop ids compare case-sensitively and WM_CLASS case-insensitively. Empty fields never
    // match, so an app with neither field is never treated as a password manager.
    if (!app.desktopId.isEmpty() && apps.contains(app.desktopId))
        return true;
    return !app.wmClass.isEmpty() && apps.contains(app.wmClass, Qt::CaseInsensitive);
}

QStringList ClipboardMonitor::wantedTargets(const QStringList& offered)
{
    QStringList wanted;
    // An ignored type anywhere returns an empty list, so no data of a concealed copy is read at
    // all.
    for (const QString& type : ignoredTypes())
        if (offered.contains(type))
            return wanted;
    // The hint's data is read so that concealed() can check its value.
    if (offered.contains(kPasswordManagerHintMime))
        wanted << kPasswordManagerHintMime;
    // Both file-list targets are read when offered, because copiedFiles() falls back from one to
    // the other.
    for (const QString& target : {kUriList, kGnomeCopiedFiles})
        if (offered.contains(target))
            wanted << target;
    // PNG is preferred. Otherwise only the first decodable image type, in the owner's order, is
    // read: offered image/bmp then image/jpeg gives just image/bmp if Qt decodes it.
    if (offered.contains(kPng)) {
        wanted << kPng;
    } else {
        for (const QString& target : offered)
            if (target.startsWith(QLatin1String("image/")) && decodableImageTypes().contains(target)) {
                wanted << target;
                break;
            }
    }
    // At most one text target is read, so a copy offering the hint, both file lists, an image and
    // text reads five targets.
    for (const QString& target : textTargets())
        if (offered.contains(target)) {
            wanted << target;
            break;
        }
    return wanted;
}

Availability ClipboardMonitor::start(bool maintainHistory)
{
    // A repeated start answers the same availability without reconnecting the lock or scheduling a
    // second sweep.
    if (m_monitoring)
        return m_context.watchable;
    m_monitoring = true;
    if (m_context.lock) {
        // The lock state is read now and then followed through lockedChanged; the connection's
        // context is m_answers, so it also ends when that object is destroyed.
        m_locked = m_context.lock->isLocked();
        m_lockConnection = QObject::connect(m_context.lock, &SessionLock::lockedChanged, m_answers.get(),
                                            [this](bool locked) { setLocked(locked); });
    }
    updatePolling();
    if (maintainHistory) {
        // Expiry runs once at once and then every interval; it runs even when watchable is no,
        // since only updatePolling() checks that.
        applyExpiry();
        m_sweepTask = m_context.scheduler.every(kExpiryInterval, [this] { applyExpiry(); });
    }
    // The app says once at start which X11 features are off; this is one of them.
    return m_context.watchable;
}

void ClipboardMonitor::stop()
{
    m_monitoring = false;
    // Bumping the generation makes every readOffer and done callback still in flight return
    // without touching state; m_capturing is cleared here because their done will no longer clear
    // it.
    ++m_generation;
    m_capturing = false;
    m_context.scheduler.cancel(m_pollTask);
    m_context.scheduler.cancel(m_sweepTask);
    m_pollTask = 0;
    m_sweepTask = 0;
    QObject::disconnect(m_lockConnection);
}

void ClipboardMonitor::setPaused(bool paused)
{
    // Unchanged values return early so the change count is not reset needlessly; a real change
    // re-evaluates polling, as in setLocked().
    if (paused == m_paused)
        return;
    m_paused = paused;
    updatePolling();
}

void ClipboardMonitor::setLocked(bool locked)
{
    if (locked == m_locked)
        return;
    m_locked = locked;
    updatePolling();
}

void ClipboardMonitor::updatePolling()
{
    m_context.scheduler.cancel(m_pollTask);
    m_pollTask = 0;
    // Whatever was copied while polling was off is never recorded.
    m_lastChangeCount = m_context.clipboard.changeCount();
    // Polling needs all four: started, not paused, not locked and watchable. Any one missing
    // leaves the poll task at 0, which isPolling() reports.
    if (!m_monitoring || m_paused || m_locked || !m_context.watchable)
        return;
    m_pollTask = m_context.scheduler.every(kPollInterval, [this] { tick(); });
}

void ClipboardMonitor::applyExpiry()
{
    // Without a store there is no history to expire, so the hourly sweep does nothing.
    if (m_store)
        ClipboardHygiene::applyExpiry(m_context.prefs, *m_store, m_context.clock);
}

bool ClipboardMonitor::excluded(const FrontApp& app) const
{
    if (isPasswordManager(app))
        return true;
    // User exclusions match by exact desktop id only; an app known only by its WM_CLASS can be
    // excluded only through the built-in password-manager list.
    return !app.desktopId.isEmpty() && ClipboardHygiene::excludedApps(m_context.prefs).contains(app.desktopId);
}

void ClipboardMonitor::tick()
{
    const quint64 count = m_context.clipboard.changeCount();
    // A change during a capture waits for the next tick, so many changes make one capture.
    if (count == m_lastChangeCount || m_capturing)
        return;
    // The count is consumed before the skip checks, so a skipped change is never reconsidered by a
    // later tick.
    m_lastChangeCount = count;
    // The flag is static and shared by every monitor; the first monitor to see a new change clears
    // it.
    if (ignoreNextChange) {
        ignoreNextChange = false;
        return;
    }
    if (m_paused || m_locked)
        return;
    // The app in front stands for the one that copied: it is read before the offer, so a
    // password manager's copy is never even read.
    const std::optional<FrontApp> front = m_context.frontApp ? m_context.frontApp() : std::nullopt;
    if (front && excluded(*front))
        return;
    // The display name is looked up only when a front app is known and an appName callback is set;
    // otherwise the entry has no source app.
    const std::optional<QString> sourceApp = front && m_context.appName ? m_context.appName(*front) : std::nullopt;
    m_capturing = true;
    // The generation and a guarded pointer to m_answers are captured, so an answer arriving after
    // stop() or destruction returns before it touches this.
    const quint64 generation = m_generation;
    QPointer<QObject> alive(m_answers.get());
    m_context.clipboard.readOffer(&ClipboardMonitor::wantedTargets,
                                  [this, alive, generation, sourceApp](std::optional<ClipboardOffer> offer) {
                                      if (!alive || generation != m_generation)
                                          return;
                                      // Locked or paused while the offer was read: not recorded.
                                      if (!offer || m_paused || m_locked) {
                                          m_capturing = false;
                                          return;
                                      }
                                      // m_capturing stays true until capture() calls done, which
                                      // for images happens only after the worker answers.
                                      capture(*offer, sourceApp, [this, alive, generation] {
                                          if (alive && generation == m_generation)
                                              m_capturing = false;
                                      });
                                  });
}

void ClipboardMonitor::capture(const ClipboardOffer& offer, const std::optional<QString>& sourceApp, std::function<void()> done)
{
    // finish serves the paths that end at once; the image paths move done into captureImage()
    // instead, so it runs exactly once either way.
    const auto finish = [&done] {
        if (done)
            done();
    };
    // Concealment is checked here too, for offers that were built without going through
    // wantedTargets().
    if (!m_store || concealed(offer)) {
        finish();
        return;
    }
    // Files win over images and text: captureFiles() answers true once paths were found, even if
    // the insert then failed.
    if (captureFiles(offer, sourceApp)) {
        finish();
        return;
    }
    if (const auto it = offer.data.find(kPng); it != offer.data.end()) {
        captureImage(it->second, true, offer, sourceApp, std::move(done));
        return;
    }
    // Without PNG, the first "image/" entry in the data map's order is used; its decode may still
    // fail and fall back to text.
    for (const auto& [type, bytes] : offer.data)
        if (type.startsWith(QLatin1String("image/"))) {
            captureImage(bytes, false, offer, sourceApp, std::move(done));
            return;
        }
    captureText(offer, sourceApp);
    finish();
}

bool ClipboardMonitor::captureFiles(const ClipboardOffer& offer, const std::optional<QString>& sourceApp)
{
    const std::optional<QStringList> paths = copiedFiles(offer);
    if (!paths)
        return false;
    QJsonArray array;
    QStringList names;
    for (const QString& path : *paths) {
        // The content holds full paths and the preview joins bare names: "/home/u/a.txt" and
        // "/tmp/b.png" give "a.txt, b.png".
        array.append(path);
        names << QFileInfo(path).fileName();
    }
    // The list as written: "/" as "\/", which the content and its hash keep.
    const QByteArray json = JsonWriter::write(array, {.escapeSlashes = true, .compact = true});
    try {
        // The same JSON bytes are passed as the entry's data, and their length is the recorded
        // size.
        m_store->insert(ClipboardEntry::Kind::files, QString::fromUtf8(json), names.join(QStringLiteral(", ")), json,
                        sourceApp, json.size(), m_context.clock.now());
    } catch (const Database::Error& error) {
        qCWarning(pelkoLog, "Clipboard insert failed: %s", error.what());
    }
    return true;
}

void ClipboardMonitor::captureImage(QByteArray data, bool isPng, const ClipboardOffer& offer,
                                    const std::optional<QString>& sourceApp, std::function<void()> done)
{
    // The folder is copied into the worker lambda, so the worker never reads m_context.
    const QString folder = m_context.imagesFolder;
    // Decoding, converting, scaling and writing run off the main thread; the insert runs here.
    runAsync(
        m_answers.get(), CancellationToken(),
        // A failure must still answer: the capture under way ends only when its answer comes.
        [data = std::move(data), isPng, folder](const CancellationToken&) {
            try {
                return prepareImage(data, isPng, folder);
            } catch (const std::exception& e) {
                // An exception counts as decoded with an error, so it is logged and skipped rather
                // than retried as text.
                PreparedImage failed;
                failed.decoded = true;
                failed.error = QString::fromUtf8(e.what());
                return failed;
            }
        },
        [this, offer, sourceApp, done = std::move(done)](PreparedImage image) {
            const auto finish = [&done] {
                if (done)
                    done();
            };
            if (!image.decoded) {
                // Not an image after all: the copy's text, if any, is recorded instead.
                captureText(offer, sourceApp);
                finish();
                return;
            }
            // A failed write has already removed both files in prepareImage(), so only the log
            // remains to do.
            if (!image.error.isEmpty()) {
                qCWarning(pelkoLog, "Could not save clipboard image: %s", qPrintable(image.error));
                finish();
                return;
            }
            qint64 id = 0;
            try {
                id = m_store->insertHashed(ClipboardEntry::Kind::image, image.name, image.preview, image.hash, sourceApp,
                                           image.byteCount, m_context.clock.now());
            } catch (const Database::Error& error) {
                // If the insert fails, no row names the files just written, so they are removed at
                // once.
                ClipboardImages::remove(m_context.imagesFolder, {image.name});
                qCWarning(pelkoLog, "Could not save clipboard image: %s", error.what());
                finish();
                return;
            }
            // Recognition starts only after a successful insert, since it needs the new row's id.
            recognizeText(id, m_context.imagesFolder + QLatin1Char('/') + image.name);
            finish();
        });
}

void ClipboardMonitor::captureText(const ClipboardOffer& offer, const std::optional<QString>& sourceApp)
{
    const std::optional<QString> text = copiedText(offer);
    // Whitespace-only text is not recorded, but any other text is stored untrimmed.
    if (!text || text->trimmed().isEmpty())
        return;
    const QByteArray utf8 = text->toUtf8();
    try {
        // The preview is the summary line given a limit of 200; the size is the UTF-8 byte count,
        // so "é" counts as 2.
        m_store->insert(ClipboardEntry::Kind::text, *text, summaryLine(*text, 200), utf8, sourceApp, utf8.size(),
                        m_context.clock.now());
    } catch (const Database::Error& error) {
        qCWarning(pelkoLog, "Clipboard insert failed: %s", error.what());
    }
}

void ClipboardMonitor::recognizeText(qint64 id, const QString& path)
{
    TextRecognition* recognition = m_context.recognition;
    // Recognition needs a service, the clipboardImageText setting and the service's availability;
    // with any one missing, the image keeps no text.
    if (!recognition || !SearchSettings(m_context.prefs).clipboardImageText() || !recognition->availability())
        return;
    // A repeated image gave its new file back to the store at once: nothing is read then.
    std::shared_ptr<ClipboardStore> store = m_store;
    // The answer holds its own shared reference to the store rather than reaching it through this.
    runAsync(
        m_answers.get(), CancellationToken(),
        [recognition, path](const CancellationToken&) {
            // Existence is checked on the worker, so the recogniser is never handed a path that is
            // already gone.
            return QFileInfo::exists(path) ? recognition->recognizeText(path) : std::nullopt;
        },
        [store, id](std::optional<QString> text) {
            if (!text || text->trimmed().isEmpty())
                return;
            try {
                store->setImageText(id, *text);
            } catch (const Database::Error&) {
                // The entry simply has no recognised text.
            }
        });
}

} // namespace pelko
