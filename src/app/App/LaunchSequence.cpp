/*
 * Brings the app up in a fixed order of hooks, routes the URLs it is asked to open, and handles
 * reopening and quitting. run() first refuses to start when a required hook is empty, then calls
 * each step in turn: empty optional hooks are skipped through callHook, and some steps are gated
 * by a preference flag or by command-line mode. URLs given to open() wait in m_queue until run()
 * opens it, which happens only outside command-line mode, after services are registered. route()
 * splits URLs into files and commands, and delayedOffer() picks one of crash reports, what's new
 * or onboarding.
 */
#include "app/App/LaunchSequence.h"

#include "app/App/AppEnvironment.h"
#include "app/App/Hooks.h"
#include "app/App/OpenRequest.h"
#include "core/prefs/Preferences.h"
#include "core/util/Log.h"

#include <utility>

namespace pelko {

namespace {

// An absent preference counts as false, so every step it gates stays off until the key is set to
// true.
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

// Only bootstrap and installHotkeys are required in every mode, because run() calls them directly.
// showPalette and scheduleDelayedOffer are needed only outside command-line mode. Example:
// command-line mode with both bootstrap and showPalette empty gives just "bootstrap".
QStringList LaunchSequence::missingSteps(const Steps& steps, bool commandLineMode)
{
    QStringList missing;
    const auto need = [&missing](bool filled, const char* name) {
        if (!filled)
            missing << QString::fromLatin1(name);
    };
    need(bool(steps.bootstrap), "bootstrap");
    need(bool(steps.installHotkeys), "installHotkeys");
    if (!commandLineMode) {
        need(bool(steps.showPalette), "showPalette");
        need(bool(steps.scheduleDelayedOffer), "scheduleDelayedOffer");
    }
    return missing;
}

bool LaunchSequence::run()
{
    // The check runs before any step, so a missing required hook leaves nothing half started.
    if (const QStringList missing = missingSteps(m_steps, m_commandLineMode); !missing.isEmpty()) {
        qCCritical(pelkoLog, "The launch is missing its steps: %s", qPrintable(missing.join(QStringLiteral(", "))));
        return false;
    }
    callHook(m_steps.installAppearanceFollower);
    // (No dock icon: a Qt app without windows shows nothing but its tray item.)
    std::optional<QString> restoreMessage;
    // The restore runs before bootstrap opens the stores. Its message is held and shown only once
    // bootstrap has succeeded.
    if (!m_commandLineMode && m_steps.applyStagedRestore)
        restoreMessage = m_steps.applyStagedRestore();
    callHook(m_steps.applyAppearance);
    if (!m_steps.bootstrap())
        return false;
    if (restoreMessage)
        callHook(m_steps.showRestoreMessage, *restoreMessage);
    m_steps.installHotkeys();
    callHook(m_steps.startClipboardMonitor);
    callHook(m_steps.installItemHotkeys);
    callHook(m_steps.startTextExpander);
    if (flag(m_preferences, "hyperKeyEnabled"))
        callHook(m_steps.applyHyperKey);
    if (!m_commandLineMode)
        callHook(m_steps.followScreenChanges);
    if (flag(m_preferences, "keyboardSoundsEnabled"))
        callHook(m_steps.startKeyboardSounds);
    if (flag(m_preferences, "menuBarAgenda"))
        callHook(m_steps.startMenuBarAgenda);
    callHook(m_steps.configureExtensionStatus);
    callHook(m_steps.startMenuBarTimers);
    callHook(m_steps.createTimerStore);
    callHook(m_steps.createUpdater);
    // The queue never opens in this mode, so URLs passed to open() stay in waiting and are never
    // routed.
    if (m_commandLineMode) {
        // Received URLs stay queued; the request ends the process.
        callHook(m_steps.runCommandLineRequest);
        return true;
    }
    callHook(m_steps.startSystemEvents);
    callHook(m_steps.registerServices);
    // The queue opens before waiting is emptied, so later open() calls route at once.
    // std::exchange leaves waiting empty, so no held URL is routed twice.
    m_queue.isOpen = true;
    const QList<QUrl> waiting = std::exchange(m_queue.waiting, {});
    if (!waiting.isEmpty())
        route(waiting);
    // The offer captures this, so the sequence must outlive the scheduled call.
    m_steps.scheduleDelayedOffer([this] { delayedOffer(); });
    const QString started = QStringLiteral("Pelko %1 started").arg(AppEnvironment::version());
    qCInfo(pelkoLog, "%s", qPrintable(started));
    callHook(m_steps.log, started);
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
    // All files go to receiveFiles in one call, then each command goes to handleUrl in its own
    // order.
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
            callHook(m_steps.log, line);
        }
    }
}

void LaunchSequence::reopen()
{
    // A true answer means a settings window was raised, and the palette stays hidden. Before the
    // launch opens the queue, reopening does nothing.
    if (m_steps.raiseVisibleSettings && m_steps.raiseVisibleSettings())
        return;
    if (m_queue.isOpen)
        m_steps.showPalette();
}

void LaunchSequence::delayedOffer()
{
    // Unseen crash reports take precedence. Users who completed onboarding may see what's new, and
    // everyone else gets onboarding.
    if (m_steps.hasUnseenCrashReports && m_steps.hasUnseenCrashReports()) {
        callHook(m_steps.offerCrashReports);
        return;
    }
    if (flag(m_preferences, "onboardingCompleted")) {
        if (m_steps.whatsNewShouldShow && m_steps.whatsNewShouldShow())
            callHook(m_steps.showWhatsNew);
        return;
    }
    callHook(m_steps.showOnboarding);
}

// The clipboard monitor stops before its pending deletions are settled. Only std::exception
// failures from settling are caught and logged.
void LaunchSequence::terminate()
{
    callHook(m_steps.stopClipboardMonitor);
    try {
        callHook(m_steps.settleClipboardDeletions);
    } catch (const std::exception& error) {
        // Settling is best effort while quitting.
        qCInfo(pelkoLog, "Pending clipboard deletions were not settled: %s", error.what());
    }
}

} // namespace pelko
