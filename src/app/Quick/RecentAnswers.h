#pragma once

#include "app/Model/ResultItem.h"
#include "app/Search/SearchRecords.h"

#include <QDateTime>
#include <QHash>
#include <QString>

#include <chrono>
#include <functional>
#include <optional>
#include <vector>

namespace pelko {

class Clock;
struct QuickEnvironment;

// "new apps": the most recently installed apps as app rows, newest first.
namespace AppInstalls {
std::optional<std::vector<ResultItem>> rows(const QString& lower, const QuickEnvironment& env);
} // namespace AppInstalls

// The install dates of apps, read by `reader` and reused for 60 seconds whatever list is passed.
// The default reader takes a desktop file's birth time (when it was put in place), or its last
// change where the file system keeps none; the app reads the package database first
// (PackageInstallDates).
class InstallDates {
public:
    using Reader = std::function<std::optional<QDateTime>(const QString& path)>;
    explicit InstallDates(const Clock& clock, Reader reader = fileDate);
    QHash<QString, QDateTime> dates(const std::vector<AppEntry>& apps);
    static std::optional<QDateTime> fileDate(const QString& path);

private:
    const Clock& m_clock;
    Reader m_reader;
    QHash<QString, QDateTime> m_cache;
    std::optional<std::chrono::steady_clock::time_point> m_computed;
};

// "last screenshot": the newest screenshots and screen recordings as file rows.
namespace Screenshots {
std::optional<std::vector<ResultItem>> rows(const QString& lower, const QuickEnvironment& env);
// Whether a file name is a screenshot's (tested lower-cased).
bool accepts(const QString& fileName);
} // namespace Screenshots

} // namespace pelko
