/*
 * Answers two fixed phrase sets, recently installed apps and latest screenshots. InstallDates
 * reads app dates through a reader and keeps the map for sixty seconds of monotonic time.
 * AppInstalls drops hidden and undated apps, sorts the rest newest first and keeps up to eight
 * rows. Screenshots filters the folder by file name, sorts by modification time and keeps up to
 * six. A matching phrase with nothing to list gives one explanation row; a non-matching phrase
 * gives none.
 */
#include "app/Quick/RecentAnswers.h"

#include "app/Quick/QuickAnswers.h"
#include "app/Quick/QuickServices.h"
#include "app/Quick/QuickText.h"
#include "app/Search/RootSearch.h"
#include "app/Search/SearchSources.h"
#include "core/i18n/Localization.h"
#include "core/prefs/Preferences.h"
#include "core/text/RelativeTime.h"
#include "core/util/Clock.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

#include <algorithm>

namespace pelko {

namespace {

// Caps on listed rows, and the age after which install dates are read again.
constexpr int kAppRows = 8;
constexpr int kScreenshotRows = 6;
constexpr auto kDatesMaxAge = std::chrono::seconds(60);

// An explanation row has only text and a symbol and sets no action.
ResultItem explanation(const QString& id, const QString& title, const QString& subtitle, const QString& symbol)
{
    return ResultItem{.id = id, .title = title, .subtitle = subtitle, .icon = ItemIcon::symbol(symbol)};
}

} // namespace

InstallDates::InstallDates(const Clock& clock, Reader reader) : m_clock(clock), m_reader(std::move(reader)) {}

// Uses the birth time and falls back to the metadata change time; none when the file is missing or
// neither time is valid.
std::optional<QDateTime> InstallDates::fileDate(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return std::nullopt;
    QDateTime date = info.birthTime();
    if (!date.isValid())
        date = info.metadataChangeTime();
    if (!date.isValid())
        return std::nullopt;
    return date;
}

QHash<QString, QDateTime> InstallDates::dates(const std::vector<AppEntry>& apps)
{
    const auto now = m_clock.monotonic();
    // Within sixty seconds of the last read the cached map is returned, whatever apps list is
    // passed.
    if (m_computed && now - *m_computed < kDatesMaxAge)
        return m_cache;
    QHash<QString, QDateTime> dates;
    for (const AppEntry& app : apps)
        if (std::optional<QDateTime> date = m_reader(app.path))
            dates.insert(app.path, *date);
    m_cache = std::move(dates);
    m_computed = now;
    return m_cache;
}

std::optional<std::vector<ResultItem>> AppInstalls::rows(const QString& lower, const QuickEnvironment& env)
{
    static const QSet<QString> phrases{"new apps",         "newest apps",    "latest apps",
                                       "recent apps",      "recently installed", "recently installed apps",
                                       "installed recently", "last installed", "what did i install"};
    // The whole lower-cased query must equal a phrase: "new apps" matches, "new apps please" does
    // not.
    if (!phrases.contains(lower))
        return std::nullopt;
    const std::vector<AppEntry>& apps = env.search.apps().apps();
    const QHash<QString, QDateTime> dates = env.services.installDates(apps);
    // A missing "hiddenApps" preference reads as no hidden apps.
    const QStringList hiddenList = env.search.prefs.stringListValue(QStringLiteral("hiddenApps")).value_or(QStringList());
    const QSet<QString> hidden(hiddenList.begin(), hiddenList.end());
    std::vector<const AppEntry*> kept;
    for (const AppEntry& app : apps)
        if (!hidden.contains(app.path) && dates.contains(app.path))
            kept.push_back(&app);
    // Newest first; the stable sort keeps apps with equal dates in index order.
    std::stable_sort(kept.begin(), kept.end(),
                     [&dates](const AppEntry* a, const AppEntry* b) { return dates.value(a->path) > dates.value(b->path); });

    std::vector<ResultItem> rows;
    for (const AppEntry* app : kept) {
        if (int(rows.size()) == kAppRows)
            break;
        ResultItem row = RootSearch::appItem(*app, {}, env.search);
        row.subtitle = QStringLiteral("Installed ") + RelativeTime::string(dates.value(app->path), env.clock)
                       + QStringLiteral(" · ") + QFileInfo(app->path).path();
        // Only the first row carries the section title.
        if (rows.empty())
            row.section = QStringLiteral("Recently installed");
        rows.push_back(std::move(row));
    }
    if (rows.empty())
        rows.push_back(explanation(QStringLiteral("newapp:none"),
                                   Localization::string(QStringLiteral("No install dates available")),
                                   Localization::string(QStringLiteral("The app index has not finished scanning")),
                                   QStringLiteral("app.badge")));
    return rows;
}

// Names starting with "screenshot", "screen recording" or "cleanshot" pass with any extension.
// Other names starting with "screen" need png, jpg, jpeg or mov: "screen 1.png" passes, "screen
// 1.txt" does not.
bool Screenshots::accepts(const QString& fileName)
{
    const QString lower = fileName.toLower();
    if (lower.startsWith(QLatin1String("screenshot")) || lower.startsWith(QLatin1String("screen recording"))
        || lower.startsWith(QLatin1String("cleanshot")))
        return true;
    static const QSet<QString> extensions{"png", "jpg", "jpeg", "mov"};
    return lower.startsWith(QLatin1String("screen")) && extensions.contains(QFileInfo(lower).suffix());
}

std::optional<std::vector<ResultItem>> Screenshots::rows(const QString& lower, const QuickEnvironment& env)
{
    static const QSet<QString> phrases{"last screenshot",    "latest screenshot", "newest screenshot", "recent screenshot",
                                       "recent screenshots", "last screenshots",  "my screenshots"};
    if (!phrases.contains(lower))
        return std::nullopt;
    const QString folder = env.services.screenshotFolder();
    struct Shot {
        QString path;
        QString name;
        QDateTime date;
    };
    std::vector<Shot> shots;
    // An empty folder path skips the scan and leads to the explanation row.
    if (!folder.isEmpty()) {
        const QFileInfoList entries = QDir(folder).entryInfoList(QDir::Files | QDir::NoDotAndDotDot);
        for (const QFileInfo& entry : entries) {
            if (!accepts(entry.fileName()))
                continue;
            const QDateTime date = entry.lastModified();
            // Files without a valid modification time are left out.
            if (date.isValid())
                shots.push_back({entry.absoluteFilePath(), entry.fileName(), date});
        }
    }
    std::stable_sort(shots.begin(), shots.end(), [](const Shot& a, const Shot& b) { return a.date > b.date; });

    std::vector<ResultItem> rows;
    for (const Shot& shot : shots) {
        if (int(rows.size()) == kScreenshotRows)
            break;
        ResultItem row = env.search.files().item(shot.path);
        // The relative time is put before the subtitle the file source gave, or before nothing if
        // it gave none.
        row.subtitle = RelativeTime::string(shot.date, env.clock) + QStringLiteral(" · ") + row.subtitle.value_or(QString());
        if (rows.empty())
            row.section = QStringLiteral("Screenshots");
        rows.push_back(std::move(row));
    }
    if (rows.empty())
        rows.push_back(explanation(
            QStringLiteral("screenshots:none"),
            QuickText::fill(Localization::string(QStringLiteral("No screenshots in %@")), {QuickText::abbreviatedHome(folder, env.homeFolder)}),
            Localization::string(QStringLiteral("That is where the system puts them; screenshot from the palette takes one")),
            QStringLiteral("camera.viewfinder")));
    return rows;
}

} // namespace pelko
