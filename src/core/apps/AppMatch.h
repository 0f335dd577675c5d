#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace pelko {

// One installed app as the window-to-app matcher sees it.
struct AppCandidate {
    QString desktopId;      // without ".desktop"
    QString startupWMClass; // StartupWMClass, may be empty
    QString execName;       // the file name of Exec's program ("firefox-esr"), may be empty
    bool operator==(const AppCandidate&) const = default;
};

// What is known of one process.
struct ProcessFacts {
    QString cgroup;   // the text of /proc/<pid>/cgroup
    QString execName; // the file name of /proc/<pid>/exe (or comm)
    bool operator==(const ProcessFacts&) const = default;
};

// Matching windows and processes to desktop entries: an app scope of systemd's naming
// ("app-<id>-<n>.scope", "app-<launcher>-<id>-<n>.scope", "app-<id>@<n>.service"), then the
// window's WM_CLASS, then the executable.
namespace AppMatch {

// The ids an app unit in the cgroup text could name, most specific reading first.
QStringList scopeIds(const QString& cgroup);

// The desktop id of a window's process, or none.
std::optional<QString> match(const ProcessFacts& process, const QString& wmClassInstance, const QString& wmClass,
                             const std::vector<AppCandidate>& apps);

} // namespace AppMatch

} // namespace pelko
