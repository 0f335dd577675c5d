/*
 * Builds the list of applications that open a MIME type from the mimeapps.list files and the
 * installed desktop entries. applicationsFor() takes everything as arguments;
 * applicationsForFile() and applicationsForType() gather the types, list files, desktop-file
 * locations and locale from this system. Inside it, one entry cache and one set of removed ids are
 * shared across all types and list files.
 */
#include "core/desktop/MimeApps.h"

#include "core/desktop/DesktopEntry.h"
#include "core/desktop/DesktopFile.h"
#include "core/util/Paths.h"

#include <QDir>
#include <QHash>
#include <QMimeDatabase>
#include <QSet>

namespace pelko::MimeApps {

namespace {

QStringList configDirectories()
{
    QStringList out{xdgHome("XDG_CONFIG_HOME", QStringLiteral(".config"))};
    QString dirs = qEnvironmentVariable("XDG_CONFIG_DIRS");
    // XDG_CONFIG_DIRS falls back to /etc/xdg when unset or empty; relative entries are dropped
    // below.
    if (dirs.isEmpty())
        dirs = QStringLiteral("/etc/xdg");
    for (const QString& dir : dirs.split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
        if (QDir::isAbsolutePath(dir))
            out.append(dir);
    }
    return out;
}

} // namespace

QStringList listFiles(const QStringList& configDirectories, const QStringList& applicationDirectories,
                      const QStringList& desktops)
{
    QStringList out;
    // Per folder, the desktop-specific names come first, lowercased and in the order of
    // `desktops`, then the plain file: desktops {"KDE"} and folder F give F/kde-mimeapps.list,
    // then F/mimeapps.list.
    auto add = [&](const QString& folder) {
        for (const QString& desktop : desktops)
            out.append(folder + QLatin1Char('/') + desktop.toLower() + QStringLiteral("-mimeapps.list"));
        out.append(folder + QStringLiteral("/mimeapps.list"));
    };
    for (const QString& folder : configDirectories)
        add(folder);
    for (const QString& folder : applicationDirectories)
        add(folder);
    return out;
}

std::vector<Application> applicationsFor(const QStringList& mimeTypes, const QStringList& listFiles,
                                         const std::vector<DesktopFileLocation>& locations, const DesktopLocale& locale)
{
    QStringList ordered;   // desktop ids in the order found
    QSet<QString> removed; // removed by a file of higher precedence than the one that adds them

    // Defaults: the first one that names an installed application, over all files in order.
    std::vector<DesktopFile> lists;
    for (const QString& path : listFiles) {
        // A missing or unparsable list file is skipped and its error dropped, so later files move
        // up.
        if (auto file = DesktopFile::load(path))
            lists.push_back(std::move(*file.value));
    }
    QHash<QString, QString> pathOf;
    for (const DesktopFileLocation& location : locations)
        pathOf.insert(location.id, location.path);

    // Each entry is read once: an application that may be listed, or nothing.
    QHash<QString, std::optional<DesktopEntry>> entries;
    // Returns a reference into the cache. An id with no location, or whose entry fails to load, is
    // hidden or is not an application, is cached as empty so it is not loaded again.
    auto entryOf = [&](const QString& id) -> const std::optional<DesktopEntry>& {
        auto cached = entries.find(id);
        if (cached == entries.end()) {
            std::optional<DesktopEntry> usable;
            if (const auto path = pathOf.constFind(id); path != pathOf.constEnd()) {
                auto entry = loadDesktopEntry(*path, locale);
                if (entry && !entry.value->hidden && entry.value->type == DesktopEntryType::Application)
                    usable = std::move(*entry.value);
            }
            cached = entries.insert(id, std::move(usable));
        }
        return *cached;
    };
    auto application = [&](const QString& id) -> std::optional<Application> {
        if (const auto& entry = entryOf(id))
            return Application{pathOf.value(id), entry->name};
        return std::nullopt;
    };

    for (const QString& type : mimeTypes) {
        for (const DesktopFile& list : lists) {
            // Within one file, the first listed id that is not removed, is usable and is not yet
            // in `ordered` becomes the default: with "a.desktop;b.desktop" and a.desktop not
            // installed, b.desktop is taken.
            for (const QString& id : list.stringList(QStringLiteral("Default Applications"), type).value_or(QStringList())) {
                if (!removed.contains(id) && application(id) && !ordered.contains(id)) {
                    ordered.append(id);
                    break;
                }
            }
            // Removals are recorded after this file's default but before its additions. They stay
            // for every later file and every later type, so they hide the id from lower files and
            // from parent types.
            for (const QString& id : list.stringList(QStringLiteral("Removed Associations"), type).value_or(QStringList()))
                removed.insert(id);
            for (const QString& id : list.stringList(QStringLiteral("Added Associations"), type).value_or(QStringList())) {
                if (!removed.contains(id) && !ordered.contains(id) && application(id))
                    ordered.append(id);
            }
        }
        // Last come entries whose own MimeType lists the type, in the order of `locations`.
        for (const DesktopFileLocation& location : locations) {
            if (removed.contains(location.id) || ordered.contains(location.id))
                continue;
            if (const auto& entry = entryOf(location.id); entry && entry->mimeTypes.contains(type))
                ordered.append(location.id);
        }
    }

    std::vector<Application> out;
    // Every id in `ordered` already passed application(), so this only turns ids into paths and
    // names.
    for (const QString& id : ordered) {
        if (auto app = application(id))
            out.push_back(*app);
    }
    return out;
}

namespace {

// The type's name and its parent types; a type the MIME database does not know stands alone.
std::vector<Application> applicationsForMimeType(const QString& name, const QMimeType& type)
{
    // The types are tried in this order, so applications for the type itself come before those of
    // its parents.
    QStringList types{name};
    for (const QString& parent : type.allAncestors()) {
        if (!types.contains(parent))
            types.append(parent);
    }
    const QStringList folders = applicationDirectories();
    return applicationsFor(types, listFiles(configDirectories(), folders, currentDesktops()), findDesktopFiles(folders),
                           DesktopLocale::fromEnvironment());
}

} // namespace

std::vector<Application> applicationsForFile(const QString& path)
{
    const QMimeType type = QMimeDatabase().mimeTypeForFile(path);
    return applicationsForMimeType(type.name(), type);
}

std::vector<Application> applicationsForType(const QString& mimeType)
{
    return applicationsForMimeType(mimeType, QMimeDatabase().mimeTypeForName(mimeType));
}

} // namespace pelko::MimeApps
