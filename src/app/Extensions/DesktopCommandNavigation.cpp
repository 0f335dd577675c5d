#include "app/Extensions/DesktopCommandNavigation.h"

#include "core/i18n/Localization.h"
#include "core/util/ConnectionFailure.h"
#include "core/util/Log.h"
#include "platform/Clipboard.h"
#include "platform/RunningApps.h"
#include "platform/SyntheticKeys.h"
#include "platform/WindowFocus.h"

#include <utility>

namespace pelko {

namespace {

QString named(const QString& format, const QString& name)
{
    QString text = format;
    const qsizetype at = text.indexOf(QStringLiteral("%@"));
    if (at >= 0)
        text.replace(at, 2, name);
    return text;
}

// Whether a window's app is this app: by the desktop id the window-to-app matcher found, or by
// the window class the desktop entry declares.
bool isApp(const QString& desktopId, const QString& wmClass, const ScannedApp& app, const QStringList& ids)
{
    if (!desktopId.isEmpty() && (ids.contains(desktopId) || desktopId == app.entry.desktopId))
        return true;
    return !wmClass.isEmpty() && !app.details.startupWMClass.isEmpty()
        && wmClass.compare(app.details.startupWMClass, Qt::CaseInsensitive) == 0;
}

} // namespace

struct DesktopCommandNavigation::Run {
    NavigationRequest request;
    ScannedApp app;
    quint64 generation = 0;
    // Whether the app's window was asked to the front; a window that a launch mapped may stay
    // behind the palette when the window manager's focus-stealing prevention holds it back.
    bool activationAsked = false;
};

DesktopCommandNavigation::DesktopCommandNavigation(Services services) : m_services(std::move(services)) {}

DesktopCommandNavigation::~DesktopCommandNavigation()
{
    cancel();
}

QString DesktopCommandNavigation::notActiveMessage(const QString& name)
{
    return named(Localization::string(QStringLiteral("%@ did not become active. Open it and try again.")), name);
}

QString DesktopCommandNavigation::cannotSendMessage(const QString& name)
{
    return named(Localization::string(QStringLiteral("Could not send %@’s navigation shortcut.")), name);
}

QString DesktopCommandNavigation::notInstalledMessage(const QString& name)
{
    return named(Localization::string(QStringLiteral("Install the %@ desktop app first.")), name);
}

void DesktopCommandNavigation::open(const NavigationRequest& request)
{
    const std::optional<ScannedApp> app = m_services.installed(request.desktopIds);
    if (!app)
        throw ConnectionFailure(notInstalledMessage(request.name));
    // On X11 posting keys needs no grant; elsewhere nothing can be posted.
    if (request.shortcut) {
        const Availability keys = m_services.keys.availability();
        if (!keys)
            throw ConnectionFailure(keys.reason);
    }
    cancel();
    auto run = std::make_shared<Run>(Run{.request = request, .app = *app, .generation = m_generation});

    // An app that runs already is brought to the front; otherwise it is started, which brings it
    // to the front once its window maps.
    run->activationAsked = activate(*run);
    if (!run->activationAsked && !m_services.launch(*app))
        return;
    if (!request.shortcut)
        return;
    poll(run, kReadyPolls);
}

void DesktopCommandNavigation::cancel()
{
    ++m_generation;
    m_services.scheduler.cancel(std::exchange(m_pending, 0));
}

bool DesktopCommandNavigation::activate(const Run& run)
{
    if (!m_services.running || !m_services.focus.availability())
        return false;
    for (const RunningApp& running : m_services.running->list()) {
        const bool fromEntry = !running.launchedFrom.isEmpty() && running.launchedFrom == run.app.entry.path;
        if ((fromEntry || isApp(running.desktopId, running.wmClass, run.app, run.request.desktopIds))
            && m_services.focus.activate(FrontApp{running.pid, running.desktopId, running.wmClass}))
            return true;
    }
    return false;
}

bool DesktopCommandNavigation::isCurrent(const Run& run) const
{
    return run.generation == m_generation;
}

void DesktopCommandNavigation::after(std::chrono::milliseconds delay, std::function<void()> step)
{
    m_pending = m_services.scheduler.after(delay, std::move(step));
}

std::optional<FrontApp> DesktopCommandNavigation::frontAppOf(const Run& run) const
{
    const std::optional<FrontApp> front = m_services.windows.frontApp();
    if (front && isApp(front->desktopId, front->wmClass, run.app, run.request.desktopIds))
        return front;
    return std::nullopt;
}

void DesktopCommandNavigation::poll(const std::shared_ptr<Run>& run, int pollsLeft)
{
    // Ready once one of the app's windows is the active one; after the last look the settle
    // wait comes all the same, and the focus check after it decides.
    if (frontAppOf(*run) || pollsLeft <= 0) {
        after(kSettle, [this, run] {
            if (isCurrent(*run))
                press(run);
        });
        return;
    }
    if (!run->activationAsked)
        run->activationAsked = activate(*run);
    after(kReadyPollInterval, [this, run, pollsLeft] {
        if (isCurrent(*run))
            poll(run, pollsLeft - 1);
    });
}

void DesktopCommandNavigation::fail(const Run& run, const QString& message)
{
    if (!isCurrent(run))
        return;
    m_pending = 0;
    qCInfo(pelkoLog, "A desktop command for %s stopped: %s", qUtf8Printable(run.request.name), qUtf8Printable(message));
    m_services.report(message);
}

void DesktopCommandNavigation::press(const std::shared_ptr<Run>& run)
{
    m_pending = 0;
    const std::optional<FrontApp> target = frontAppOf(*run);
    if (!target || !m_services.focus.isFocused(*target)) {
        fail(*run, notActiveMessage(run->request.name));
        return;
    }
    const std::optional<KeyCombination> shortcut = run->request.shortcut->combination();
    const std::optional<KeyCombination> pasteKeys = DesktopShortcut::paste().combination();
    if (!shortcut || !pasteKeys) {
        fail(*run, cannotSendMessage(run->request.name));
        return;
    }
    if (run->request.clipboardText) {
        // The text stays on the clipboard afterwards, also when the paste does not happen.
        const Availability copied = m_services.clipboard.setText(*run->request.clipboardText);
        if (!copied) {
            fail(*run, copied.reason);
            return;
        }
        m_services.hidePalette();
        // Hiding must not have handed the focus elsewhere.
        if (!m_services.focus.isFocused(*target)) {
            fail(*run, notActiveMessage(run->request.name));
            return;
        }
    }
    if (!m_services.keys.post(*shortcut)) {
        fail(*run, cannotSendMessage(run->request.name));
        return;
    }
    if (!run->request.clipboardText)
        return;
    const FrontApp pasteTarget = *target;
    after(kPasteDelay, [this, run, pasteTarget] {
        if (isCurrent(*run))
            paste(pasteTarget);
    });
}

void DesktopCommandNavigation::paste(const FrontApp& target)
{
    m_pending = 0;
    // Another window took the focus in the meantime: the paste would land there, so none is sent.
    if (!m_services.focus.isFocused(target))
        return;
    if (const std::optional<KeyCombination> keys = DesktopShortcut::paste().combination())
        m_services.keys.post(*keys);
}

} // namespace pelko
