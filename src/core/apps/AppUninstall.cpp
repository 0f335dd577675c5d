/*
 * Works out how an app was installed from where its desktop file lies, and builds a Plan: a
 * flatpak uninstall command or the desktop file to delete, plus any per-app leftover folders that
 * exist. Plans are only computed here; nothing is removed.
 */
#include "core/apps/AppUninstall.h"

#include "core/util/Paths.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace pelko::AppUninstall {

Folders Folders::current()
{
    return Folders{QDir::homePath(), xdgHome("XDG_DATA_HOME", QStringLiteral(".local/share")),
                   xdgHome("XDG_CONFIG_HOME", QStringLiteral(".config")), xdgHome("XDG_CACHE_HOME", QStringLiteral(".cache")),
                   xdgHome("XDG_STATE_HOME", QStringLiteral(".local/state"))};
}

bool isSafeId(const QString& id)
{
    static const QRegularExpression form(QStringLiteral("\\A[A-Za-z0-9._-]+\\z"));
    // The anchored pattern admits only ASCII letters, digits, '.', '_' and '-', so an id holds no
    // '/' and leftovers stay directly inside their folders; a leading '-' or '.' is refused as
    // well.
    return form.match(id).hasMatch() && !id.startsWith(QLatin1Char('.')) && !id.startsWith(QLatin1Char('-'));
}

namespace {

bool under(const QString& path, const QString& folder)
{
    // The trailing '/' keeps "/home/ab/x" from counting as under "/home/a", and an empty folder
    // contains nothing.
    return !folder.isEmpty() && path.startsWith(QDir::cleanPath(folder) + QLatin1Char('/'));
}

} // namespace

Kind kindOf(const QString& desktopFilePath, const Folders& folders)
{
    const QString path = QDir::cleanPath(desktopFilePath);
    static const QString flatpakExports = QStringLiteral("/flatpak/exports/share/applications/");
    // Checks run in order: a flatpak export under the user's data home is a user install, and any
    // other flatpak export outside home is a system one.
    if (under(path, folders.dataHome + QStringLiteral("/flatpak/exports/share/applications")))
        return Kind::flatpakUser;
    if (path.contains(flatpakExports) && !under(path, folders.home))
        return Kind::flatpakSystem;
    if (under(path, folders.dataHome + QStringLiteral("/applications")))
        return Kind::userEntry;
    if (path.contains(QStringLiteral("/snapd/desktop/applications/")))
        return Kind::snap;
    return Kind::systemPackage;
}

Plan plan(const QString& desktopFilePath, const QString& desktopId, const Folders& folders,
          const std::function<bool(const QString&)>& exists)
{
    const auto present = [&exists](const QString& path) {
        // A dangling symlink still counts as present, so it can be listed for removal.
        return exists ? exists(path) : QFileInfo(path).exists() || QFileInfo(path).isSymLink();
    };
    Plan plan;
    plan.kind = kindOf(desktopFilePath, folders);
    plan.id = desktopId;
    if (!plan.removable())
        return plan;
    const bool safe = isSafeId(desktopId);
    if (plan.kind == Kind::flatpakUser || plan.kind == Kind::flatpakSystem) {
        if (!safe)
            return Plan{.kind = Kind::systemPackage, .id = desktopId, .command = {}, .items = {}}; // flatpak is never handed an unsafe id
        plan.command = QStringList{QStringLiteral("flatpak"), QStringLiteral("uninstall"),
                                   plan.kind == Kind::flatpakUser ? QStringLiteral("--user") : QStringLiteral("--system"),
                                   QStringLiteral("--noninteractive"), desktopId};
    } else {
        plan.items << QDir::cleanPath(desktopFilePath);
    }
    // An unsafe id still keeps its desktop file item, but no leftover paths are built from it.
    if (!safe)
        return plan;
    const QStringList leftovers = {
        folders.dataHome + QStringLiteral("/applications/") + desktopId + QStringLiteral(".desktop"),
        folders.home + QStringLiteral("/.var/app/") + desktopId,
        folders.configHome + QLatin1Char('/') + desktopId,
        folders.cacheHome + QLatin1Char('/') + desktopId,
        folders.dataHome + QLatin1Char('/') + desktopId,
        folders.stateHome + QLatin1Char('/') + desktopId,
    };
    for (const QString& leftover : leftovers) {
        const QString clean = QDir::cleanPath(leftover);
        // Paths are compared after cleaning, so a user entry's desktop file, already the first
        // item, is not listed twice.
        if (!plan.items.contains(clean) && present(clean))
            plan.items << clean;
    }
    return plan;
}

} // namespace pelko::AppUninstall
