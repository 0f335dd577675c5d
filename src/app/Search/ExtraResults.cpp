/*
 * Builds palette rows for four sources: bookmarks, running processes, settings panes and today's
 * screen usage. Bookmarks and panes are fuzzy-matched against the trimmed query, scored, and
 * stable-sorted highest first; Scored holds pointers into the source vector during this step.
 * Processes are either grouped under apps or listed one per PID, with CPU and memory summed and
 * sorted before the query filters them. Screen usage adds a weekly summary and a break row when
 * the query is empty, then one row per app used today with its share of the day.
 */
#include "app/Search/ExtraResults.h"

#include "app/Model/PrivacyMode.h"
#include "app/Search/SearchSources.h"
#include "core/i18n/Localization.h"
#include "core/ranking/Fuzzy.h"
#include "core/search/ItemKey.h"
#include "core/text/Trim.h"
#include "core/storage/ScreenUsageSettings.h"
#include "core/storage/ScreenUsageStore.h"
#include "core/storage/UsageStore.h"
#include "core/util/Clock.h"

#include <QUrl>

#include <algorithm>
#include <cmath>

namespace pelko {

namespace {

// An address the desktop can open: a URL with a scheme that parses strictly.
bool opensAsUrl(const QString& text)
{
    // StrictMode rejects loosely formed text, and a missing scheme is also rejected. A bookmark
    // like "example.com" therefore never opens, though its copy action still works.
    const QUrl url(text, QUrl::StrictMode);
    return url.isValid() && !url.scheme().isEmpty();
}

// A pointer into the caller's vector plus a score and match positions. It is valid only while that
// vector lives, which each results function keeps for its whole body.
template <class T>
struct Scored {
    const T* value;
    double score;
    std::vector<int> highlights;
};

// What a bookmark's subtitle shows and its second match is on: its host, else its whole URL.
QString hostOrUrl(const Bookmark& bookmark)
{
    QString host = bookmark.host();
    return host.isEmpty() ? bookmark.url : host;
}

// Highest score first; equal scores keep their order.
template <class T>
void sortByScore(std::vector<Scored<T>>& scored)
{
    std::stable_sort(scored.begin(), scored.end(), [](const Scored<T>& a, const Scored<T>& b) { return a.score > b.score; });
}

} // namespace

// -- Bookmarks ----------------------------------------------------------------------------------

std::vector<ResultItem> BookmarkResults::results(const QString& query, const SearchEnvironment& env)
{
    // Only spaces and tabs are trimmed here. The process list trims all whitespace instead.
    const QString text = trimSpacesAndTabs(query);
    const std::vector<Bookmark>& bookmarks = env.bookmarks().bookmarks();
    const QDateTime now = env.clock.now();
    // Without a usage store every bonus is 0, so an empty query keeps the source order.
    const auto bonus = [&](const QString& key) { return env.usage ? env.usage->bonus(key, now) : 0.0; };
    const Fuzzy::Pattern pattern(text);

    std::vector<Scored<Bookmark>> scored;
    for (const Bookmark& bookmark : bookmarks) {
        // The key is built lazily, only for bookmarks that receive a score.
        const auto key = [&bookmark] { return ItemKey::make(ItemKey::kBookmark, bookmark.id); };
        if (text.isEmpty()) {
            scored.push_back({&bookmark, bonus(key()), {}});
            continue;
        }
        // The host is parsed only for a title that does not match.
        if (auto match = pattern.match(bookmark.title))
            scored.push_back({&bookmark, match->score + 4 * bonus(key()), std::move(match->positions)});
        else if (auto hostMatch = pattern.match(hostOrUrl(bookmark)))
            scored.push_back({&bookmark, 0.7 * hostMatch->score + 4 * bonus(key()), {}});
    }
    sortByScore(scored);
    // The list is cut after sorting, so the 40 best scores are kept.
    if (scored.size() > 40)
        scored.resize(40);

    const bool privacy = PrivacyMode::isOn(env.prefs);
    SearchDesktop* desktop = env.desktop;
    std::vector<ResultItem> rows;
    for (Scored<Bookmark>& entry : scored) {
        const Bookmark& bookmark = *entry.value;
        const QString host = hostOrUrl(bookmark);
        // In privacy mode only the browser name is shown. Otherwise the folder, if any, comes
        // before the host or URL.
        const QString subtitle = privacy            ? bookmark.browser
                                 : bookmark.folder ? *bookmark.folder + QStringLiteral(" · ") + host
                                                   : host;
        const QString url = bookmark.url;
        rows.push_back(ResultItem{.id = QStringLiteral("bookmark:") + bookmark.id,
                                  .title = bookmark.title,
                                  .subtitle = subtitle,
                                  .icon = ItemIcon::symbol(QStringLiteral("bookmark")),
                                  .accessory = bookmark.browser,
                                  .usageKey = QStringLiteral("bookmark:") + bookmark.id,
                                  .action = ResultItem::Action::run([desktop, url] {
                                      // The open action needs a strict URL with a scheme. The copy
                                      // action below copies the URL text unchecked.
                                      if (desktop && opensAsUrl(url))
                                          desktop->open(url);
                                  }),
                                  .highlights = std::move(entry.highlights),
                                  .alternateAction = [desktop, url] {
                                      if (desktop)
                                          desktop->copyText(url);
                                  },
                                  .alternateLabel = Localization::string(QStringLiteral("Copy Link"))});
    }
    return rows;
}

// -- Processes ----------------------------------------------------------------------------------

std::vector<ResultItem> ProcessResults::rows(const std::vector<ProcessInfoRow>& processes, const QString& query,
                                             bool appsOnly, ProcessSort sort, const AppLookup& apps)
{
    // Trims all whitespace. A query of only whitespace becomes empty and lists everything.
    const QString text = query.trimmed();
    // Without an app lookup no process has an app, so in apps-only mode the list is empty.
    const auto appOf = [&](std::int32_t pid) { return apps ? apps(pid) : std::nullopt; };

    struct Group {
        ProcessGroup group;
        std::optional<App> app;
        double cpu = 0;
        std::int64_t memory = 0;
    };
    std::vector<Group> groups;
    // Apps-only mode keeps a group only when its root process resolves to an app with a non-empty
    // path. Other groups are dropped, not shown with a generic icon.
    if (appsOnly) {
        for (ProcessGroup& group : groupProcesses(processes)) {
            std::optional<App> app = appOf(group.root.id);
            if (app && !app->path.isEmpty())
                groups.push_back({std::move(group), std::move(app)});
        }
    } else {
        // Otherwise each process is its own group with no members, and its app is looked up only
        // for the name and icon.
        for (const ProcessInfoRow& process : processes)
            groups.push_back({ProcessGroup{process, {}}, appOf(process.id)});
    }
    // Totals add the root to its members. A root at 2.0 CPU with members at 1.5 and 0.5 totals
    // 4.0, and memory adds up the same way.
    for (Group& group : groups) {
        group.cpu = group.group.root.cpu;
        group.memory = group.group.root.memoryBytes;
        for (const ProcessInfoRow& member : group.group.members) {
            group.cpu += member.cpu;
            group.memory += member.memoryBytes;
        }
    }
    // Sorted descending by the chosen metric, with ties broken by ascending root PID, so equal
    // values keep a fixed order.
    std::stable_sort(groups.begin(), groups.end(), [sort](const Group& a, const Group& b) {
        if (sort == ProcessSort::memory ? a.memory != b.memory : a.cpu != b.cpu)
            return sort == ProcessSort::memory ? a.memory > b.memory : a.cpu > b.cpu;
        return a.group.root.id < b.group.root.id;
    });

    const Fuzzy::Pattern pattern(text);
    std::vector<ResultItem> rows;
    for (const Group& group : groups) {
        const QString pid = QString::number(group.group.root.id);
        const QString name = group.app && !group.app->name.isEmpty() ? group.app->name : group.group.root.name;
        // A row is kept when the query fuzzy-matches the shown name or equals the PID exactly.
        // "412" finds PID 412, but "41" finds it only through the name.
        if (!text.isEmpty() && !pattern.match(name) && text != pid)
            continue;
        QString subtitle = QStringLiteral("PID ") + pid;
        if (appsOnly) {
            // The count includes the root, so two members give "3 processes" and none gives "1
            // process".
            const size_t count = group.group.members.size() + 1;
            subtitle = QString::number(count) + QStringLiteral(" process") + (count > 1 ? QStringLiteral("es") : QString()) +
                       QStringLiteral(" · PID ") + pid;
        }
        const bool hasBundle = group.app && !group.app->path.isEmpty();
        // These rows have no action of their own. They carry the summed CPU and formatted memory
        // for display.
        rows.push_back(ResultItem{.id = QStringLiteral("proc:") + pid,
                                  .title = name,
                                  .subtitle = subtitle,
                                  .icon = hasBundle ? ItemIcon::file(group.app->path) : ItemIcon::symbol(QStringLiteral("gearshape.2")),
                                  .primaryLabel = Localization::string(QStringLiteral("Inspect")),
                                  .processCPU = group.cpu,
                                  .processMemory = memoryText(group.memory)});
    }
    return rows;
}

// -- Settings panes -----------------------------------------------------------------------------

std::vector<ResultItem> SettingsPaneResults::results(const QString& query, SettingsPanes& panes, const SearchEnvironment& env)
{
    (void)env;
    // The keyword test compares keywords with this lower-cased text exactly, so a keyword
    // containing capitals never matches.
    const QString text = trimSpacesAndTabs(query);
    const QString lower = text.toLower();
    const std::vector<SettingsPanes::Pane> all = panes.all();
    const Fuzzy::Pattern pattern(text);

    std::vector<Scored<SettingsPanes::Pane>> scored;
    for (const SettingsPanes::Pane& pane : all) {
        // An empty query keeps every pane in the order panes.all() gave, since the sort below is
        // skipped.
        if (text.isEmpty()) {
            scored.push_back({&pane, 0, {}});
        } else if (auto match = pattern.match(pane.name)) {
            scored.push_back({&pane, match->score, std::move(match->positions)});
        } else if (std::any_of(pane.keywords.begin(), pane.keywords.end(),
                               [&](const QString& keyword) { return keyword.startsWith(lower); })) {
            // A keyword prefix hit gets a fixed score of 30 with no highlights. For example,
            // "blue" hits a keyword "bluetooth". Name matches are tried first, so a pane is never
            // counted twice.
            scored.push_back({&pane, 30.0, {}});
        }
    }
    if (!text.isEmpty())
        sortByScore(scored);

    std::vector<ResultItem> rows;
    for (Scored<SettingsPanes::Pane>& entry : scored) {
        // The pane is copied so the action can hold it after the local vector is gone. The action
        // reaches panes by reference, so panes must outlive the rows.
        const SettingsPanes::Pane pane = *entry.value;
        rows.push_back(ResultItem{.id = QStringLiteral("pane:") + pane.name,
                                  .title = pane.name,
                                  .subtitle = Localization::string(QStringLiteral("Settings")),
                                  .icon = ItemIcon::symbol(pane.symbol),
                                  .usageKey = QStringLiteral("pane:") + pane.name,
                                  .action = ResultItem::Action::run([&panes, pane] { panes.open(pane); }),
                                  .highlights = std::move(entry.highlights)});
    }
    return rows;
}

// -- Screen time --------------------------------------------------------------------------------

std::vector<ResultItem> ScreenUsageResults::results(const QString& query, const SearchEnvironment& env, ScreenUsageStore* store)
{
    const QString text = trimSpacesAndTabs(query);
    const QDateTime now = env.clock.now();
    // Without a store there are no entries and the total is 0. Only the summary and break rows
    // appear, and only for an empty query.
    const std::vector<UsageEntry> today = store ? store->entries(now) : std::vector<UsageEntry>{};
    qint64 total = 0;
    for (const UsageEntry& entry : today)
        total += entry.seconds;

    SearchDesktop* desktop = env.desktop;
    std::vector<ResultItem> rows;
    const Fuzzy::Pattern pattern(text);
    std::vector<std::pair<const UsageEntry*, std::vector<int>>> listed;
    for (const UsageEntry& entry : today) {
        if (text.isEmpty())
            listed.push_back({&entry, {}});
        else if (auto match = pattern.match(entry.name))
            listed.push_back({&entry, std::move(match->positions)});
    }

    if (text.isEmpty()) {
        const std::vector<ScreenUsageStore::DayTotal> week =
            store ? store->dailyTotals(7, now, env.clock.timeZone()) : std::vector<ScreenUsageStore::DayTotal>(7);
        qint64 largest = 0;
        qint64 weekTotal = 0;
        for (const ScreenUsageStore::DayTotal& day : week) {
            largest = std::max(largest, day.seconds);
            weekTotal += day.seconds;
        }
        static const char16_t levels[] = u"▁▂▃▄▅▆▇█";
        // The divisor is at least 1, so it is never zero. Each day's level is its share of the
        // largest day scaled to 0–7. With a largest day of 3600 s, a day of 1800 s gives 3.5,
        // which lround makes 4; the largest day gives 7, the last character of levels.
        const double divisor = largest < 2 ? 1.0 : double(largest);
        QString bar;
        for (const ScreenUsageStore::DayTotal& day : week) {
            const long level = std::clamp(std::lround(double(day.seconds) / divisor * 7.0), 0L, 7L);
            bar += QChar(levels[level]);
        }
        rows.push_back(ResultItem{.id = QStringLiteral("usage:summary"),
                                  .title = ScreenUsageStore::format(total) + QStringLiteral(" today"),
                                  .subtitle = bar + QStringLiteral("  ") + ScreenUsageStore::format(weekTotal) +
                                              QStringLiteral(" this week · counts only while you are typing or clicking"),
                                  .icon = ItemIcon::symbol(QStringLiteral("hourglass"))});
        // Length and strictness are read here only for the subtitle. The action reads them again
        // through the prefs pointer when it runs, so a change in between takes effect, and the
        // preferences must outlive the row.
        const int minutes = ScreenUsageSettings::breakLength(env.prefs);
        const bool strict = ScreenUsageSettings::strict(env.prefs);
        const Preferences* prefs = &env.prefs;
        rows.push_back(ResultItem{
            .id = QStringLiteral("usage:break"),
            .title = Localization::string(QStringLiteral("Take a break now")),
            .subtitle = QString::number(minutes) + QStringLiteral(" minutes, ") +
                        (strict ? QStringLiteral("covering every screen") : QStringLiteral("a card you can dismiss")),
            .icon = ItemIcon::symbol(QStringLiteral("cup.and.saucer")),
            .accessory = QStringLiteral("⏎"),
            .action = ResultItem::Action::run([desktop, prefs] {
                if (!desktop)
                    return;
                desktop->hidePalette();
                // The palette was hidden first, so if the break cannot start it is shown again in
                // root mode with a status message.
                if (!desktop->startBreak(ScreenUsageSettings::strict(*prefs), ScreenUsageSettings::breakLength(*prefs))) {
                    desktop->showPalette(PaletteMode::root, QString());
                    desktop->setStatus(Localization::string(QStringLiteral("Breaks are not available on this system yet.")));
                }
            })});
    }

    // The cap applies in the store's order, not by time, after any summary rows have been added.
    if (listed.size() > 40)
        listed.resize(40);
    for (auto& [entry, highlights] : listed) {
        const AppEntry* app = nullptr;
        // A linear search by desktop id. Apps with an empty desktop id never match, so an empty
        // bundle id finds no app.
        for (const AppEntry& candidate : env.apps().apps()) {
            if (!candidate.desktopId.isEmpty() && candidate.desktopId == entry->bundleID) {
                app = &candidate;
                break;
            }
        }
        // The share is rounded to whole percent, so 900 s of a 3600 s total gives 25. A total
        // below 1 gives 0 rather than dividing by zero.
        const long share = total < 1 ? 0 : std::lround(double(entry->seconds) / double(total) * 100.0);
        std::optional<AppEntry> found = app ? std::optional<AppEntry>(*app) : std::nullopt;
        AppSource* source = env.sources.apps;
        rows.push_back(ResultItem{
            .id = QStringLiteral("usage:") + entry->bundleID,
            .title = entry->name,
            .subtitle = ScreenUsageStore::format(entry->seconds) + QStringLiteral(" · ") + QString::number(share) +
                        QStringLiteral("% of today"),
            .icon = found ? ItemIcon::file(found->path) : ItemIcon::symbol(QStringLiteral("app")),
            .accessory = found ? std::optional<QString>(QStringLiteral("Open")) : std::nullopt,
            .action = ResultItem::Action::run([desktop, source, found] {
                // Rows without a matching app have no accessory and do nothing when run.
                if (!found)
                    return;
                if (desktop)
                    desktop->hidePalette();
                if (source)
                    source->launch(*found);
            }),
            .highlights = std::move(highlights)});
    }
    return rows;
}

} // namespace pelko
