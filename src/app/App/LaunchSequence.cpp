#include "app/App/LaunchSequence.h"

#include "app/App/AppEnvironment.h"
#include "app/App/OpenRequest.h"
#include "core/prefs/Preferences.h"
#include "core/util/Log.h"

#include <utility>

namespace pelko {

namespace {

template <typename F, typename... Args>
void call(const F& f, Args&&... args)
{
    if (f)
        f(std::forward<Args>(args)...);
}

bool flag(const Preferences& preferences, const char* key)
{
    return preferences.boolValue(QString::fromLatin1(key)).value_or(false);
}

} // namespace

QString unknownUrlHostLogLine(const QUrl& url)
{
    return QStringLiteral("pelko:// unknown host %1").arg(url.host());
}

LaunchSequence::LaunchSequence(Preferences& preferences, bool commandLineMode, Steps steps)
    : m_preferences(preferences), m_commandLineMode(commandLineMode), m_steps(std::move(steps))
{
}

bool LaunchSequence::run()
{
    call(m_steps.installAppearanceFollower);
    // (No dock icon: a Qt app without windows shows nothing but its tray item.)
    std::optional<QString> restoreMessage;
    if (!m_commandLineMode && m_steps.applyStagedRestore)
        restoreMessage = m_steps.applyStagedRestore();
    call(m_steps.applyAppearance);
    if (m_steps.bootstrap && !m_steps.bootstrap())
        return false;
    if (restoreMessage)
        call(m_steps.showRestoreMessage, *restoreMessage);
    call(m_steps.installHotkeys);
    call(m_steps.startClipboardMonitor);
    call(m_steps.installItemHotkeys);
    call(m_steps.startTextExpander);
    if (flag(m_preferences, "hyperKeyEnabled"))
        call(m_steps.applyHyperKey);
    if (!m_commandLineMode)
        call(m_steps.followScreenChanges);
    if (flag(m_preferences, "keyboardSoundsEnabled"))
        call(m_steps.startKeyboardSounds);
    if (flag(m_preferences, "menuBarAgenda"))
        call(m_steps.startMenuBarAgenda);
    call(m_steps.configureExtensionStatus);
    call(m_steps.startMenuBarTimers);
    call(m_steps.createTimerStore);
    call(m_steps.createUpdater);
    if (m_commandLineMode) {
        // Received URLs stay queued; the request ends the process.
        call(m_steps.runCommandLineRequest);
        return true;
    }
    call(m_steps.startSystemEvents);
    call(m_steps.registerServices);
    m_queue.isOpen = true;
    const QList<QUrl> waiting = std::exchange(m_queue.waiting, {});
    if (!waiting.isEmpty())
        route(waiting);
    call(m_steps.scheduleDelayedOffer, [this] { delayedOffer(); });
    const QString started = QStringLiteral("Pelko %1 started").arg(AppEnvironment::version());
    qCInfo(pelkoLog, "%s", qPrintable(started));
    call(m_steps.log, started);
    return true;
}

void LaunchSequence::open(const QList<QUrl>& urls)
{
    if (m_queue.isOpen)
        route(urls);
    else
        m_queue.waiting << urls;
}

void LaunchSequence::route(const QList<QUrl>& urls)
{
    const RoutedUrls routed = routeUrls(urls);
    if (!routed.files.isEmpty()) {
        if (m_steps.receiveFiles)
            m_steps.receiveFiles(routed.files);
        else
            qCInfo(pelkoLog, "Received %lld files, but nothing takes files yet", qlonglong(routed.files.size()));
    }
    for (const QUrl& url : routed.commands) {
        if (m_steps.handleUrl) {
            m_steps.handleUrl(url);
        } else {
            // No URL command answers yet: every host is unknown.
            const QString line = unknownUrlHostLogLine(url);
            qCWarning(pelkoLog, "%s", qPrintable(line));
            call(m_steps.log, line);
        }
    }
}

void LaunchSequence::reopen()
{
    if (m_steps.raiseVisibleSettings && m_steps.raiseVisibleSettings())
        return;
    if (m_queue.isOpen)
        call(m_steps.showPalette);
}

void LaunchSequence::delayedOffer()
{
    if (m_steps.hasUnseenCrashReports && m_steps.hasUnseenCrashReports()) {
        call(m_steps.offerCrashReports);
        return;
    }
    if (flag(m_preferences, "onboardingCompleted")) {
        if (m_steps.whatsNewShouldShow && m_steps.whatsNewShouldShow())
            call(m_steps.showWhatsNew);
        return;
    }
    call(m_steps.showOnboarding);
}

void LaunchSequence::terminate()
{
    call(m_steps.stopClipboardMonitor);
    try {
        call(m_steps.settleClipboardDeletions);
    } catch (const std::exception& error) {
        // Settling is best effort while quitting.
        qCInfo(pelkoLog, "Pending clipboard deletions were not settled: %s", error.what());
    }
}

} // namespace pelko
