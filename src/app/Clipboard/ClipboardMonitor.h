#pragma once

#include "core/clipboard/ClipboardEntry.h"
#include "core/util/Scheduler.h"
#include "platform/ActiveWindows.h"
#include "platform/Availability.h"
#include "platform/Clipboard.h"

#include <QMetaObject>
#include <QObject>
#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace pelko {

class ClipboardStore;
class Clock;
class Preferences;
class SessionLock;
class TextRecognition;

// Turns copies made anywhere into clipboard history entries. Every 0.3 s it reads the
// clipboard's change count; when the count moved it decides whether the copy may be recorded
// (concealed or transient copies, password managers and the apps the user excluded are
// skipped), reads the owner's offer off the main thread and records one entry: a file list, an
// image (written with its thumbnail into the images folder) or a text. It records nothing while
// paused or while the session is locked, and with `maintainHistory` it applies the history's
// expiry at start and every hour. One capture runs at a time: changes that come while one runs
// are seen by the next tick, as one.
class ClipboardMonitor final {
public:
    struct Context {
        Clipboard& clipboard;
        Preferences& prefs;
        const Clock& clock;
        Scheduler& scheduler;
        QString imagesFolder;
        // The app in front now: the one that copied, as far as anyone can tell.
        std::function<std::optional<FrontApp>()> frontApp = {};
        // An app's display name from the app index; none when the index has no entry.
        std::function<std::optional<QString>(const FrontApp& app)> appName = {};
        // The session's lock state; null: never locked.
        SessionLock* lock = nullptr;
        // Reads the text of recorded images while "clipboardImageText" is on; null: none.
        TextRecognition* recognition = nullptr;
        // Whether copies of other apps can be watched here ("This needs an X11 session.").
        Availability watchable = Availability::yes();
    };

    static constexpr std::chrono::milliseconds kPollInterval{300};
    static constexpr std::chrono::milliseconds kExpiryInterval{3600 * 1000};

    // Nothing already on the clipboard is recorded.
    ClipboardMonitor(Context context, std::shared_ptr<ClipboardStore> store);
    ~ClipboardMonitor();
    ClipboardMonitor(const ClipboardMonitor&) = delete;
    ClipboardMonitor& operator=(const ClipboardMonitor&) = delete;

    // Starts polling and follows the lock; a second start does nothing. Answers why copies
    // cannot be watched here, without logging it (the expiry runs all the same).
    Availability start(bool maintainHistory);
    void stop();
    bool isMonitoring() const { return m_monitoring; }

    // The text expander pauses the monitor around its own use of the clipboard.
    bool isPaused() const { return m_paused; }
    void setPaused(bool paused);
    bool isLocked() const { return m_locked; }
    void setLocked(bool locked);
    bool isPolling() const { return m_pollTask != 0; }

    // Set by whoever is about to copy something that must not be recorded (a copy of the front
    // app's selection); the next change is skipped and this is cleared.
    static inline bool ignoreNextChange = false;
    // Targets whose presence marks a copy as concealed, transient or generated.
    static const QStringList& ignoredTypes();
    // Password managers, by desktop-file id and by WM_CLASS: their copies are never recorded.
    static const QStringList& ignoredApps();
    static bool isPasswordManager(const FrontApp& app);
    // The targets whose data a capture reads, among those an owner offers, most wanted first.
    static QStringList wantedTargets(const QStringList& offered);

    // One capture from an offer, as the tick does it once the offer is read (tests call it with
    // made-up offers). `done` runs once the entry is recorded or skipped.
    void capture(const ClipboardOffer& offer, const std::optional<QString>& sourceApp, std::function<void()> done = {});

private:
    void updatePolling();
    void tick();
    void applyExpiry();
    bool captureFiles(const ClipboardOffer& offer, const std::optional<QString>& sourceApp);
    void captureImage(QByteArray data, bool isPng, const ClipboardOffer& offer, const std::optional<QString>& sourceApp,
                      std::function<void()> done);
    void captureText(const ClipboardOffer& offer, const std::optional<QString>& sourceApp);
    void recognizeText(qint64 id, const QString& path);
    bool excluded(const FrontApp& app) const;

    Context m_context;
    std::shared_ptr<ClipboardStore> m_store;
    quint64 m_lastChangeCount = 0;
    bool m_monitoring = false;
    bool m_paused = false;
    bool m_locked = false;
    bool m_capturing = false;
    quint64 m_generation = 0;
    Scheduler::Handle m_pollTask = 0;
    Scheduler::Handle m_sweepTask = 0;
    QMetaObject::Connection m_lockConnection;
    // Answers of background work come back through this object; they are dropped once it is gone.
    std::unique_ptr<QObject> m_answers;
};

} // namespace pelko
