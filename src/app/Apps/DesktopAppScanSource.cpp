/*
 * Turns the desktop-entry files found in the setup's directories into ScannedApp records for the
 * index. scan walks the files in folder order and drops repeated paths and, with filterDuplicates,
 * repeated ids. It parses each entry, filters it through appOf and the hidden names, then sorts
 * what is left by name. entryForFile applies the same appOf test to a single file. The setup is
 * fetched afresh on every call.
 */
#include "app/Apps/DesktopAppScanSource.h"

#include "core/desktop/DesktopEntry.h"
#include "core/desktop/DesktopExec.h"
#include "core/desktop/DesktopFileLocations.h"
#include "core/text/Trim.h"
#include "core/util/Log.h"

#include <QFileInfo>

namespace pelko {

namespace {

// Gives the file name of the program the first Exec command starts; this becomes execName. It is
// empty when the line doesn't parse or yields no command. Example: "env LANG=C /usr/bin/foo --x"
// skips "env" and "LANG=C" and gives "foo", while a bare "env A=1" gives an empty name.
QString execNameOf(const QString& exec)
{
    const DesktopParse<DesktopExec> parsed = DesktopExec::parse(exec);
    if (!parsed)
        return {};
    const std::vector<QStringList> commands = parsed.value->commands(ExecContext{});
    if (commands.empty() || commands.front().isEmpty())
        return {};
    const QStringList& command = commands.front();
    // "env VAR=value program ..." starts the program after the assignments.
    qsizetype i = 0;
    if (QFileInfo(command.at(0)).fileName() == QLatin1String("env")) {
        for (i = 1; i < command.size() && command.at(i).contains(QLatin1Char('=')); ++i) {
        }
    }
    return i < command.size() ? QFileInfo(command.at(i)).fileName() : QString();
}

QString withoutDesktopSuffix(QString id)
{
    // For example, "org.x.App.desktop" becomes "org.x.App"; an id without the suffix is returned
    // unchanged.
    if (id.endsWith(QLatin1String(".desktop")))
        id.chop(8);
    return id;
}

} // namespace

DesktopAppScanSource::Setup DesktopAppScanSource::fromEnvironment()
{
    return Setup{applicationDirectories(), DesktopLocale::fromEnvironment(), currentDesktops()};
}

DesktopAppScanSource::DesktopAppScanSource(std::function<Setup()> setup) : m_setup(std::move(setup)) {}

QStringList DesktopAppScanSource::alternateNames(const DesktopEntry& entry)
{
    QStringList names;
    QStringList candidates;
    candidates << entry.genericName << entry.keywords;
    for (const QString& candidate : candidates) {
        const QString name = trimSpacesAndTabs(candidate);
        // A name equal to the entry's Name adds nothing as an alternate, so it is skipped like
        // empty and repeated ones.
        if (!name.isEmpty() && name != entry.name && !names.contains(name))
            names << name;
    }
    return names;
}

std::optional<ScannedApp> DesktopAppScanSource::appOf(const DesktopEntry& entry, const QString& path,
                                                      const QString& desktopId, const Setup& setup)
{
    // Every check here and below must pass; any failure drops the entry, whatever its other
    // fields.
    if (entry.hidden || entry.noDisplay || entry.type != DesktopEntryType::Application)
        return std::nullopt;
    if (!entry.isShownIn(setup.desktops) || !entry.tryExecFound())
        return std::nullopt;
    // Only entries the launcher can start: an Exec line it can read.
    if (entry.exec.isEmpty() || !DesktopExec::parse(entry.exec))
        return std::nullopt;
    ScannedApp app;
    app.entry.name = entry.name;
    app.entry.path = path;
    app.entry.desktopId = desktopId;
    app.entry.alternateNames = alternateNames(entry);
    app.details.exec = entry.exec;
    app.details.icon = entry.icon;
    app.details.startupWMClass = entry.startupWMClass;
    app.details.workingDirectory = entry.workingDirectory;
    // Derived from the Exec line; the line is already known to parse at this point.
    app.details.execName = execNameOf(entry.exec);
    app.details.categories = entry.categories;
    app.details.terminal = entry.terminal;
    return app;
}

std::vector<ScannedApp> DesktopAppScanSource::scan(const AppScanOptions& options, const CancellationToken& cancel)
{
    const Setup setup = m_setup();
    QSet<QString> seenPaths;
    QSet<QString> seenIds;
    std::vector<ScannedApp> found;
    int unreadable = 0;
    // Ids are unique by folder precedence already; a Hidden or refused copy still hides the id.
    for (const DesktopFileLocation& location : findDesktopFiles(setup.directories)) {
        // Cancelling stops the walk, but the apps found so far are still sorted and returned.
        if (cancel.isCancelled())
            break;
        // Paths are made absolute first, so one file reached through two locations is listed once.
        const QString path = QFileInfo(location.path).absoluteFilePath();
        if (seenPaths.contains(path))
            continue;
        seenPaths.insert(path);
        const QString id = withoutDesktopSuffix(location.id);
        // Without filterDuplicates, every file that passes the checks is listed, even when its id
        // repeats.
        if (options.filterDuplicates) {
            if (seenIds.contains(id))
                continue;
            seenIds.insert(id);
        }
        // An unreadable file only raises the count that is logged once at the end; the walk goes
        // on.
        const DesktopParse<DesktopEntry> entry = loadDesktopEntry(path, setup.locale);
        if (!entry) {
            ++unreadable;
            continue;
        }
        std::optional<ScannedApp> app = appOf(*entry.value, path, id, setup);
        // The hidden names are compared with the lowercased Name, so a stored name matches only in
        // lowercase: "firefox" hides "Firefox".
        if (!app || options.hiddenNames.contains(app->entry.name.toLower()))
            continue;
        found.push_back(std::move(*app));
    }
    if (unreadable > 0)
        qCInfo(pelkoLog, "Skipped %d unreadable desktop entries", unreadable);
    sortAppsByName(found);
    return found;
}

std::optional<ScannedApp> DesktopAppScanSource::entryForFile(const QString& path)
{
    // Only absolute paths ending in ".desktop" are read. Here the id comes from the file name
    // alone.
    if (!path.endsWith(QLatin1String(".desktop")) || !QFileInfo(path).isAbsolute())
        return std::nullopt;
    const Setup setup = m_setup();
    const DesktopParse<DesktopEntry> entry = loadDesktopEntry(path, setup.locale);
    if (!entry)
        return std::nullopt;
    return appOf(*entry.value, path, withoutDesktopSuffix(QFileInfo(path).fileName()), setup);
}

} // namespace pelko
