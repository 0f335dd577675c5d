/*
 * Finds the desktop id for a window's process by trying, in order, systemd app-unit names from its
 * cgroup, then WM_CLASS, then the executable's file name; the first hit wins, and among several
 * fitting apps the first in the apps vector.
 */
#include "core/apps/AppMatch.h"

#include <QRegularExpression>

namespace pelko::AppMatch {

namespace {

// systemd escapes '-' inside a unit name part as "\x2d".
QString unescapeUnit(QString text)
{
    return text.replace(QStringLiteral("\\x2d"), QStringLiteral("-"));
}

const AppCandidate* findById(const QString& id, const std::vector<AppCandidate>& apps)
{
    for (const AppCandidate& app : apps)
        if (app.desktopId.compare(id, Qt::CaseInsensitive) == 0)
            return &app;
    return nullptr;
}

} // namespace

QStringList scopeIds(const QString& cgroup)
{
    // The lazy capture stops at the shortest id before a known unit suffix, so
    // "app-gnome-firefox-4242.scope" captures "gnome-firefox".
    static const QRegularExpression unit(QStringLiteral("/app-([^/]+?)(?:-\\d+\\.scope|@[^/]*\\.service|\\.service|\\.scope)$"));
    QStringList ids;
    for (const QString& line : cgroup.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        // "0::/user.slice/user-1000.slice/user@1000.service/app.slice/app-gnome-firefox-4242.scope"
        const QString path = line.section(QLatin1Char(':'), 2);
        const QRegularExpressionMatch m = unit.match(path);
        if (!m.hasMatch())
            continue;
        // Dashes separate the launcher from the id; the id itself keeps its escaped dashes.
        const QStringList parts = m.captured(1).split(QLatin1Char('-'));
        // Every tail of the parts is tried, longest first: "gnome-firefox", then "firefox". "\x2d"
        // holds no '-', so escaped dashes survive the split and are turned back into dashes
        // afterwards.
        for (qsizetype skip = 0; skip < parts.size(); ++skip)
            ids << unescapeUnit(parts.mid(skip).join(QLatin1Char('-')));
    }
    // removeDuplicates keeps first occurrences, so the most-specific-first order stays.
    ids.removeDuplicates();
    return ids;
}

std::optional<QString> match(const ProcessFacts& process, const QString& wmClassInstance, const QString& wmClass,
                             const std::vector<AppCandidate>& apps)
{
    for (const QString& id : scopeIds(process.cgroup))
        if (const AppCandidate* app = findById(id, apps))
            return app->desktopId;
    // The class is tried before the instance, and each name goes through all three checks before
    // the next name is tried.
    for (const QString& name : {wmClass, wmClassInstance}) {
        if (name.isEmpty())
            continue;
        for (const AppCandidate& app : apps)
            if (!app.startupWMClass.isEmpty() && app.startupWMClass.compare(name, Qt::CaseInsensitive) == 0)
                return app.desktopId;
        if (const AppCandidate* app = findById(name, apps))
            return app->desktopId;
        // Reverse-DNS ids end with the class: "org.gnome.Nautilus" for "Nautilus".
        for (const AppCandidate& app : apps)
            if (app.desktopId.endsWith(QLatin1Char('.') + name, Qt::CaseInsensitive))
                return app.desktopId;
    }
    // The executable comparison is exact and case-sensitive, unlike the id and class checks.
    if (!process.execName.isEmpty())
        for (const AppCandidate& app : apps)
            if (app.execName == process.execName)
                return app.desktopId;
    return std::nullopt;
}

} // namespace pelko::AppMatch
