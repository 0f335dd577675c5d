/*
 * Matches the terminal table against the desktop files found in the given folders and hands the
 * matches to ClipboardHygiene, which adds them to the excluded apps.
 */
#include "app/Clipboard/ClipboardExclusions.h"

#include "core/clipboard/ClipboardHygiene.h"
#include "core/desktop/DesktopFileLocations.h"
#include "platform/Terminals.h"

#include <QSet>

namespace pelko::ClipboardExclusions {

QStringList terminalBundleIDs()
{
    QStringList ids;
    for (const TerminalEmulator& terminal : Terminals::all())
        ids.append(terminal.desktopId);
    return ids;
}

int excludeInstalledTerminals(Preferences& preferences, const QStringList& directories)
{
    QSet<QString> found;
    for (const DesktopFileLocation& location : findDesktopFiles(directories))
        found.insert(location.id);
    return ClipboardHygiene::excludeInstalled(preferences, terminalBundleIDs(), [&found](const QString& id) {
        // The table's ids lack the ".desktop" suffix that the found ids carry, so the suffix is
        // added before the lookup.
        return found.contains(id + QStringLiteral(".desktop"));
    });
}

int excludeInstalledTerminals(Preferences& preferences)
{
    return excludeInstalledTerminals(preferences, applicationDirectories());
}

} // namespace pelko::ClipboardExclusions
