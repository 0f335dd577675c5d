/*
 * Pins, hides and uninstalls apps, and matches apps to running processes. Pinned and hidden paths
 * are kept as sorted string lists in preferences, rewritten whole on each change. AppUninstaller
 * asks AppUninstall for a plan and refuses snap and system-package apps with a status message.
 * Otherwise it confirms with the user and asks a running copy to quit. It then trashes the planned
 * items at once, or first runs the plan's command asynchronously and trashes them only after a
 * zero exit status.
 */
#include "app/Apps/AppManagement.h"

#include "app/Apps/AppIndex.h"
#include "app/Search/SearchSources.h"
#include "core/i18n/Localization.h"
#include "core/prefs/Preferences.h"
#include "core/util/Async.h"
#include "core/util/Log.h"
#include "platform/ProcessRunner.h"
#include "platform/Trash.h"

#include <QFileInfo>
#include <QPointer>
#include <QSet>

#include <algorithm>

namespace pelko {

namespace AppManagement {

namespace {

constexpr const char* kPinned = "pinnedApps";
constexpr const char* kHidden = "hiddenApps";

QSet<QString> stored(const Preferences& prefs, const char* key)
{
    // A missing key reads as an empty set.
    const QStringList list = prefs.stringListValue(QString::fromLatin1(key)).value_or(QStringList());
    return QSet<QString>(list.begin(), list.end());
}

void store(Preferences& prefs, const char* key, const QSet<QString>& paths)
{
    QStringList list(paths.begin(), paths.end());
    // Sorting gives the stored list a fixed order, since QSet iteration order is not defined.
    list.sort();
    prefs.setStringList(QString::fromLatin1(key), list);
}

} // namespace

std::optional<RunningApp> running(const AppIndex& index, const AppEntry& app)
{
    for (const RunningApp& process : index.running()) {
        // A process matches by desktop id when the app has one, or by the desktop file it was
        // started from; the first match in listing order wins.
        if ((!app.desktopId.isEmpty() && process.desktopId == app.desktopId) || process.launchedFrom == app.path)
            return process;
    }
    return std::nullopt;
}

std::optional<RunningApp> running(const AppIndex& index, const QString& path)
{
    const auto& apps = index.apps();
    const auto found = std::find_if(apps.begin(), apps.end(), [&](const AppEntry& app) { return app.path == path; });
    // A path the index does not list has no running process here.
    if (found == apps.end())
        return std::nullopt;
    return running(index, *found);
}

const AppEntry* appOfProcess(const AppIndex& index, qint64 pid)
{
    const auto& running = index.running();
    const auto process = std::find_if(running.begin(), running.end(), [pid](const RunningApp& app) { return app.pid == pid; });
    if (process == running.end())
        return nullptr;
    for (const AppEntry& app : index.apps()) {
        // Empty ids and paths on the process side are skipped, so such a process matches no app;
        // the first app in the index's name order wins.
        if ((!process->desktopId.isEmpty() && app.desktopId == process->desktopId)
            || (!process->launchedFrom.isEmpty() && app.path == process->launchedFrom))
            return &app;
    }
    return nullptr;
}

void togglePin(Preferences& prefs, const QString& path)
{
    QSet<QString> pinned = stored(prefs, kPinned);
    // remove returns false when the path was absent, so one call pins an unpinned app and unpins a
    // pinned one.
    if (!pinned.remove(path))
        pinned.insert(path);
    store(prefs, kPinned, pinned);
}

void hide(Preferences& prefs, const QString& path)
{
    QSet<QString> hidden = stored(prefs, kHidden);
    // The set stores a path hidden twice only once.
    hidden.insert(path);
    store(prefs, kHidden, hidden);
}

bool isPinned(const Preferences& prefs, const QString& path)
{
    return stored(prefs, kPinned).contains(path);
}

QString uninstallSubtitle(AppUninstall::Kind kind)
{
    switch (kind) {
    case AppUninstall::Kind::userEntry:
        return QStringLiteral("Move the app and its leftovers in your home folder to the Trash");
    case AppUninstall::Kind::flatpakUser:
    case AppUninstall::Kind::flatpakSystem:
        return QStringLiteral("Remove it with flatpak and move its leftovers to the Trash");
    case AppUninstall::Kind::snap:
        return QStringLiteral("Installed as a snap: Pelko does not remove packages");
    case AppUninstall::Kind::systemPackage:
        // systemPackage falls through to the return after the switch, which also covers any value
        // outside the listed cases.
        break;
    }
    return QStringLiteral("Installed by a Debian package: Pelko does not remove packages");
}

} // namespace AppManagement

AppUninstaller::AppUninstaller(AppIndex& index, Trash& trash, ProcessRunner& runner, SearchDesktop& desktop,
                               AppUninstall::Folders folders)
    : m_index(index), m_trash(trash), m_runner(runner), m_desktop(desktop), m_folders(std::move(folders))
{
}

QString AppUninstaller::confirmation(const AppUninstall::Plan& plan, const QString& name)
{
    QStringList lines;
    // Lines appear only for what the plan holds: the flatpak removal when it has a command, and
    // the Trash list when it has items. The home-folder line always closes the text.
    if (plan.command)
        lines << Localization::string(QStringLiteral("flatpak removes the app %1.")).arg(name);
    if (!plan.items.isEmpty()) {
        lines << Localization::string(QStringLiteral("These items go to the Trash:"));
        for (const QString& item : plan.items)
            lines << QStringLiteral("• ") + item;
    }
    lines << Localization::string(QStringLiteral("Nothing outside your home folder is moved."));
    return lines.join(QLatin1Char('\n'));
}

void AppUninstaller::uninstall(const QString& path, const QString& name)
{
    const auto& apps = m_index.apps();
    const auto found = std::find_if(apps.begin(), apps.end(), [&](const AppEntry& app) { return app.path == path; });
    // An app no longer in the index is planned with an empty desktop id.
    const QString id = found != apps.end() ? found->desktopId : QString();
    const AppUninstall::Plan plan = AppUninstall::plan(path, id, m_folders);
    // Unremovable plans go back to the root palette with a status line. Snaps get their own text,
    // and every other unremovable kind gets the package-manager text.
    if (!plan.removable()) {
        m_desktop.showPalette(PaletteMode::root, QString());
        m_desktop.setStatus(plan.kind == AppUninstall::Kind::snap
                                ? Localization::string(QStringLiteral("%1 is a snap. Pelko does not remove packages; use the snap command.")).arg(name)
                                : Localization::string(QStringLiteral("%1 comes from a Debian package. Pelko does not remove packages; use the package manager.")).arg(name));
        return;
    }
    if (!m_desktop.confirm(QStringLiteral("Move ") + name + QStringLiteral(" to the Trash?"), confirmation(plan, name),
                           Localization::string(QStringLiteral("Move to Trash"))))
        return;
    // The app is asked to quit first; nothing waits for it.
    if (RunningApps* runningApps = m_index.runningApps()) {
        // requestClose is sent only when the index follows running apps and a matching process is
        // found.
        if (const std::optional<RunningApp> process = AppManagement::running(m_index, path))
            runningApps->requestClose(*process);
    }
    // Without a command, the items are trashed right away and there is no process to wait for.
    if (!plan.command) {
        trashItems(plan.items);
        return;
    }
    ScriptRunner::Request request;
    request.program = plan.command->first();
    request.arguments = plan.command->mid(1);
    request.timeout = 600;
    // The completion is queued onto the index's thread through this guard, and it is dropped if
    // the index is destroyed before it runs.
    QPointer<QObject> guard(&m_index);
    const QStringList items = plan.items;
    m_runner.executeAsync(std::move(request), CancellationToken(),
                          [this, guard, items, name](const ScriptRunner::Result& result) {
                              // Success means an output result with exit status 0. A result
                              // without output counts as failed, and its failure description
                              // becomes the reason.
                              const bool ok = result.isOutput() && result.output().status == 0;
                              QString why = result.isOutput() ? result.output().standardError.trimmed()
                                                              : result.failure().description();
                              QMetaObject::invokeMethod(guard.data(), [this, guard, ok, why, items, name] {
                                  if (!guard)
                                      return;
                                  // On failure nothing is trashed, so the leftovers stay in place.
                                  if (!ok) {
                                      qCWarning(pelkoLog, "flatpak uninstall failed: %s", qPrintable(why));
                                      m_desktop.showPalette(PaletteMode::root, QString());
                                      m_desktop.setStatus(Localization::string(QStringLiteral("flatpak could not remove %1.")).arg(name));
                                      return;
                                  }
                                  trashItems(items);
                              }, Qt::QueuedConnection);
                          });
}

void AppUninstaller::trashItems(const QStringList& items)
{
    QStringList refused;
    for (const QString& item : items) {
        // Each item is tried even after a failure; only the file names of refused items are
        // collected, for one status line.
        const TrashOutcome outcome = m_trash.moveToTrash(item);
        if (!outcome.ok()) {
            qCWarning(pelkoLog, "Could not move %s to the Trash: %s", qPrintable(item), qPrintable(outcome.error));
            refused << QFileInfo(item).fileName();
        }
    }
    if (refused.isEmpty())
        return;
    m_desktop.showPalette(PaletteMode::root, QString());
    m_desktop.setStatus(Localization::string(QStringLiteral("Some items could not be moved")) + QStringLiteral(": ")
                        + refused.join(QStringLiteral(", ")));
}

} // namespace pelko
