#pragma once

#include "core/apps/AppUninstall.h"
#include "platform/RunningApps.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace pelko {

class AppIndex;
class Preferences;
class ProcessRunner;
class SearchDesktop;
class Trash;
struct AppEntry;

// Pins, hidden apps, the running instance of an app and uninstalling it. "pinnedApps" and
// "hiddenApps" hold app paths (.desktop files) and are read as sets.
namespace AppManagement {

// The first running process that is this app: by matched desktop id, or started from its file.
std::optional<RunningApp> running(const AppIndex& index, const AppEntry& app);
std::optional<RunningApp> running(const AppIndex& index, const QString& path);
// The indexed app of a running process: its matched desktop id, else the file it was started from.
const AppEntry* appOfProcess(const AppIndex& index, qint64 pid);

void togglePin(Preferences& prefs, const QString& path);
void hide(Preferences& prefs, const QString& path);
bool isPinned(const Preferences& prefs, const QString& path);

// The subtitle of the uninstall row for how the app was installed.
QString uninstallSubtitle(AppUninstall::Kind kind);

} // namespace AppManagement

// Removes an app after the user confirmed a list of everything that will happen: a flatpak app
// through `flatpak uninstall`, a user's desktop entry and the leftovers through the Trash. Apps of
// system packages are not removed; the user is told so. Outcomes show in the palette's status line.
class AppUninstaller {
public:
    AppUninstaller(AppIndex& index, Trash& trash, ProcessRunner& runner, SearchDesktop& desktop,
                   AppUninstall::Folders folders = AppUninstall::Folders::current());

    void uninstall(const QString& path, const QString& name);

    // The confirmation's text: what is removed and every item that goes to the Trash.
    static QString confirmation(const AppUninstall::Plan& plan, const QString& name);

private:
    void trashItems(const QStringList& items);

    AppIndex& m_index;
    Trash& m_trash;
    ProcessRunner& m_runner;
    SearchDesktop& m_desktop;
    AppUninstall::Folders m_folders;
};

} // namespace pelko
