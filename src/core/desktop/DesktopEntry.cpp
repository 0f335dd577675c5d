/*
 * Turns the [Desktop Entry] group of a parsed desktop file into a DesktopEntry for one locale and
 * answers the questions a launcher asks of it. loadDesktopEntry reads and parses the file, then
 * readDesktopEntry pulls each key through DesktopFile's typed getters. Absent keys default to
 * empty or false, and entries that lack required keys are refused. isShownIn takes the list that
 * currentDesktops gives, and tryExecFound checks the file system or PATH.
 */
#include "core/desktop/DesktopEntry.h"

#include <QFileInfo>
#include <QStandardPaths>

namespace pelko {
namespace {

const QString kEntryGroup = QStringLiteral("Desktop Entry");

DesktopEntryType typeOf(const QString& name)
{
    if (name == QLatin1String("Application"))
        return DesktopEntryType::Application;
    if (name == QLatin1String("Link"))
        return DesktopEntryType::Link;
    if (name == QLatin1String("Directory"))
        return DesktopEntryType::Directory;
    return DesktopEntryType::Unknown;
}

// Drops empty items: "a;;b" splits into "a", "" and "b".
QStringList nonEmpty(QStringList list)
{
    list.removeAll(QString());
    return list;
}

} // namespace

DesktopParse<DesktopEntry> readDesktopEntry(const DesktopFile& file, const DesktopLocale& locale)
{
    using Result = DesktopParse<DesktopEntry>;
    if (!file.hasGroup(kEntryGroup))
        return Result::failed(QStringLiteral("no [Desktop Entry] group"));
    const auto str = [&](const char* key) { return file.string(kEntryGroup, QLatin1String(key)).value_or(QString()); };
    const auto localized = [&](const char* key) {
        return file.localeString(kEntryGroup, QLatin1String(key), locale).value_or(QString());
    };
    const auto list = [&](const char* key) {
        return nonEmpty(file.stringList(kEntryGroup, QLatin1String(key)).value_or(QStringList()));
    };
    const auto flag = [&](const char* key) { return file.boolean(kEntryGroup, QLatin1String(key)).value_or(false); };

    DesktopEntry e;
    // Hidden is read first because a hidden entry skips the Type and Name checks below.
    e.hidden = flag("Hidden");
    e.typeName = str("Type");
    // Any other Type text gives Unknown but is still accepted; only a missing Type is refused.
    e.type = typeOf(e.typeName);
    e.name = localized("Name");
    if (!e.hidden) {
        if (e.typeName.isEmpty())
            return Result::failed(QStringLiteral("no Type key"));
        if (e.name.isEmpty())
            return Result::failed(QStringLiteral("no Name key"));
    }
    e.genericName = localized("GenericName");
    e.comment = localized("Comment");
    e.icon = localized("Icon");
    e.exec = str("Exec");
    e.tryExec = str("TryExec");
    e.workingDirectory = str("Path");
    e.url = str("URL");
    e.startupWMClass = str("StartupWMClass");
    e.keywords = nonEmpty(file.localeStringList(kEntryGroup, QStringLiteral("Keywords"), locale).value_or(QStringList()));
    e.categories = list("Categories");
    e.mimeTypes = list("MimeType");
    e.onlyShowIn = list("OnlyShowIn");
    e.notShowIn = list("NotShowIn");
    e.noDisplay = flag("NoDisplay");
    e.terminal = flag("Terminal");
    e.dbusActivatable = flag("DBusActivatable");
    // A hidden entry or a non-application needs no Exec, and a D-Bus activatable application may
    // also go without one.
    if (!e.hidden && e.type == DesktopEntryType::Application && e.exec.isEmpty() && !e.dbusActivatable)
        return Result::failed(QStringLiteral("an application without an Exec key"));

    for (const QString& id : list("Actions")) {
        const QString group = QStringLiteral("Desktop Action ") + id;
        if (!file.hasGroup(group))
            continue; // listed but not described: nothing to offer
        DesktopAction action{id, file.localeString(group, QStringLiteral("Name"), locale).value_or(QString()),
                             file.localeString(group, QStringLiteral("Icon"), locale).value_or(QString()),
                             file.string(group, QStringLiteral("Exec")).value_or(QString())};
        // An action whose group has no Name is left out.
        if (!action.name.isEmpty())
            e.actions.push_back(std::move(action));
    }
    return {std::move(e), {}};
}

DesktopParse<DesktopEntry> loadDesktopEntry(const QString& path, const DesktopLocale& locale)
{
    const DesktopParse<DesktopFile> file = DesktopFile::load(path);
    // The file's error already starts with the path, so only the entry's own errors get it added
    // below.
    if (!file)
        return DesktopParse<DesktopEntry>::failed(file.error);
    DesktopParse<DesktopEntry> entry = readDesktopEntry(*file.value, locale);
    if (!entry)
        entry.error = path + QStringLiteral(": ") + entry.error;
    return entry;
}

bool DesktopEntry::isShownIn(const QStringList& desktops) const
{
    // With desktops "A:B", an entry listing B in OnlyShowIn and A in NotShowIn is hidden, since A
    // is checked first.
    for (const QString& desktop : desktops) {
        if (onlyShowIn.contains(desktop))
            return true;
        if (notShowIn.contains(desktop))
            return false;
    }
    // Reached when no desktop is named in either list, or the desktop list is empty: the entry is
    // shown only if OnlyShowIn is empty.
    return onlyShowIn.isEmpty();
}

bool DesktopEntry::tryExecFound() const
{
    if (tryExec.isEmpty())
        return true;
    // An absolute path must be a regular file with execute permission; any other name is looked up
    // with QStandardPaths::findExecutable.
    if (tryExec.startsWith(QLatin1Char('/'))) {
        const QFileInfo info(tryExec);
        return info.isFile() && info.isExecutable();
    }
    return !QStandardPaths::findExecutable(tryExec).isEmpty();
}

QStringList currentDesktops()
{
    // "A::B" gives "A" and "B"; an unset or empty variable gives an empty list.
    return qEnvironmentVariable("XDG_CURRENT_DESKTOP").split(QLatin1Char(':'), Qt::SkipEmptyParts);
}

} // namespace pelko
