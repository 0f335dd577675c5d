/*
 * Holds the session's project folder and the pinned folders, writing the pins to preferences on
 * every toggle and emitting changed after each real change. Paths are cleaned with
 * QDir::cleanPath, so "a/b/" and "a/b" are one pin.
 */
#include "core/files/ProjectWorkspace.h"

#include "core/desktop/DesktopEntry.h"
#include "core/prefs/Preferences.h"

#include <QDir>
#include <QFileInfo>

namespace pelko {

ProjectWorkspace::ProjectWorkspace(Preferences& prefs, QString home, QObject* parent)
    : QObject(parent), m_prefs(prefs), m_home(std::move(home))
{
    // Empty stored paths are dropped; the others are taken as stored, without cleaning.
    for (const QString& path : m_prefs.stringListValue(kPinsKey).value_or(QStringList())) {
        if (!path.isEmpty())
            m_pins.insert(path);
    }
}

QString ProjectWorkspace::normalized(const QString& folder)
{
    return folder.isEmpty() ? QString() : QDir::cleanPath(folder);
}

void ProjectWorkspace::setDirectory(std::optional<QString> folder)
{
    if (folder)
        folder = normalized(*folder);
    // A path that is empty after cleaning clears the choice, and setting the same folder again
    // emits nothing.
    if (folder && folder->isEmpty())
        folder.reset();
    if (folder == m_directory)
        return;
    m_directory = std::move(folder);
    emit changed();
}

QString ProjectWorkspace::workingDirectory() const
{
    return m_directory.value_or(m_home);
}

QStringList ProjectWorkspace::sortedPins() const
{
    // std::set<QString> orders by QString::operator<, a comparison of UTF-16 code units.
    return QStringList(m_pins.begin(), m_pins.end());
}

bool ProjectWorkspace::isPinned(const QString& folder) const
{
    return m_pins.contains(normalized(folder));
}

void ProjectWorkspace::togglePin(const QString& folder)
{
    const QString path = normalized(folder);
    if (path.isEmpty())
        return;
    // erase returns the number removed, so zero means the folder was not pinned and is added
    // instead.
    if (!m_pins.erase(path))
        m_pins.insert(path);
    m_prefs.setStringList(kPinsKey, sortedPins());
    emit changed();
}

QString ProjectWorkspace::toolName(const QString& path)
{
    if (path.endsWith(QLatin1String(".desktop"))) {
        const DesktopParse<DesktopEntry> entry = loadDesktopEntry(path, DesktopLocale::fromEnvironment());
        if (entry && !entry.value->name.isEmpty())
            return entry.value->name;
    }
    // Also the fallback when the desktop file fails to load or has an empty Name.
    return QFileInfo(path).completeBaseName();
}

} // namespace pelko
