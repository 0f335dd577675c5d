/*
 * Turns a query that starts with a verb word, such as "quit " or "uninstall ", into up to three
 * ranked rows acting on matching apps, and carries out the chosen verb. parse splits the query
 * into the verb and the app-name rest. rows fuzzy-matches the rest against the apps not hidden,
 * keeps only apps with a running instance for verbs that need one, and scores them. perform hides
 * the palette and passes the act to the running-apps service, the services' restart, the desktop
 * or the uninstaller. rawValue gives each verb the string used in row ids and usage keys, and
 * fromRawValue maps it back.
 */
#include "app/Apps/AppVerbs.h"

#include "app/Apps/AppIndex.h"
#include "app/Apps/AppManagement.h"
#include "app/Apps/AppServices.h"
#include "app/Search/SearchSources.h"
#include "core/prefs/Preferences.h"
#include "core/ranking/Fuzzy.h"
#include "core/text/Trim.h"

#include <QSet>

#include <algorithm>

namespace pelko::AppVerbs {

namespace {

// One verb word: a lower-case prefix with its trailing space, and the verb it selects.
struct Word {
    const char* prefix;
    Verb verb;
};

// Tried in this order; every word ends with its space.
constexpr Word kWords[] = {
    {"force quit ", Verb::kill}, {"force-quit ", Verb::kill}, {"kill ", Verb::kill},
    {"quit ", Verb::quit},       {"close ", Verb::quit},      {"exit ", Verb::quit},
    {"hide ", Verb::hide},       {"restart ", Verb::restart}, {"relaunch ", Verb::restart},
    {"reveal ", Verb::reveal},   {"show in files ", Verb::reveal}, {"locate ", Verb::reveal},
    {"uninstall ", Verb::uninstall}, {"remove ", Verb::uninstall}, {"delete ", Verb::uninstall},
};

QString subtitle(Verb verb, const AppEntry& app)
{
    switch (verb) {
    case Verb::quit: return QStringLiteral("Ask it to close");
    case Verb::hide: return QStringLiteral("Send it behind everything");
    case Verb::kill: return QStringLiteral("Without asking, for an app that stopped responding");
    case Verb::restart: return QStringLiteral("Quit, then open it again");
    case Verb::reveal: return QStringLiteral("Select the app's desktop file in Files");
    case Verb::uninstall:
        // The uninstall subtitle depends on how the app was installed, judged from its path
        // against the current folders.
        return AppManagement::uninstallSubtitle(AppUninstall::kindOf(app.path, AppUninstall::Folders::current()));
    }
    return {};
}

} // namespace

QString rawValue(Verb verb)
{
    switch (verb) {
    case Verb::quit: return QStringLiteral("quit");
    case Verb::hide: return QStringLiteral("hide");
    case Verb::kill: return QStringLiteral("kill");
    case Verb::restart: return QStringLiteral("restart");
    case Verb::reveal: return QStringLiteral("reveal");
    case Verb::uninstall: return QStringLiteral("uninstall");
    }
    return {};
}

std::optional<Verb> fromRawValue(const QString& raw)
{
    // Walks all six verbs; a string no verb produces gives nullopt.
    for (Verb verb : {Verb::quit, Verb::hide, Verb::kill, Verb::restart, Verb::reveal, Verb::uninstall})
        if (rawValue(verb) == raw)
            return verb;
    return std::nullopt;
}

std::optional<std::pair<Verb, QString>> parse(const QString& query)
{
    // Lower-casing first lets the lower-case prefixes match any capitalisation, and trimming lets
    // leading spaces pass. The first prefix that matches decides, and a rest that is too short
    // returns nullopt without trying later words.
    const QString trimmed = trimSpacesAndTabs(query.toLower());
    for (const Word& word : kWords) {
        // Because each prefix ends with a space, "quitter" does not match "quit ", and a bare
        // "quit" matches nothing once trailing spaces are trimmed.
        const QLatin1StringView prefix(word.prefix);
        if (!trimmed.startsWith(prefix))
            continue;
        const QString rest = trimSpacesAndTabs(trimmed.mid(prefix.size()));
        // Example: "Quit  f" lower-cases to "quit  f", and its rest trims to "f", a single
        // character, so no rows; "quit fi" gives quit with "fi".
        if (rest.size() < 2)
            return std::nullopt;
        return std::pair{word.verb, rest};
    }
    return std::nullopt;
}

QString title(Verb verb, const QString& name)
{
    switch (verb) {
    case Verb::quit: return QStringLiteral("Quit ") + name;
    case Verb::hide: return QStringLiteral("Hide ") + name;
    case Verb::kill: return QStringLiteral("Force Quit ") + name;
    case Verb::restart: return QStringLiteral("Restart ") + name;
    case Verb::reveal: return QStringLiteral("Reveal ") + name + QStringLiteral(" in Files");
    case Verb::uninstall: return QStringLiteral("Uninstall ") + name + QChar(0x2026);
    }
    return name;
}

bool needsRunningInstance(Verb verb)
{
    // Verbs that act on a process; reveal and uninstall work on the desktop file, so their rows
    // appear whether or not the app runs.
    return verb == Verb::quit || verb == Verb::hide || verb == Verb::kill || verb == Verb::restart;
}

std::vector<ScoredRow> rows(const QString& query, const std::vector<AppEntry>& apps, AppServices& services)
{
    const std::optional<std::pair<Verb, QString>> parsed = parse(query);
    if (!parsed)
        return {};
    const auto [verb, rest] = *parsed;
    // Apps the user hid are skipped, read from the hiddenApps preference as a set of paths; a
    // missing preference hides nothing.
    const QStringList hiddenList = services.prefs().stringListValue(QStringLiteral("hiddenApps")).value_or(QStringList());
    const QSet<QString> hidden(hiddenList.begin(), hiddenList.end());
    const Fuzzy::Pattern pattern(rest);

    struct Kept {
        const AppEntry* app;
        double score;
    };
    std::vector<Kept> kept;
    for (const AppEntry& app : apps) {
        if (hidden.contains(app.path))
            continue;
        // The running check comes after the name match, so only apps whose names match are looked
        // up among the running processes.
        const std::optional<FuzzyMatch> match = pattern.tightMatch(app.name);
        if (!match)
            continue;
        if (needsRunningInstance(verb) && !services.running(app))
            continue;
        kept.push_back({&app, match->score});
    }
    // Highest fuzzy score first; stable_sort keeps the order of apps among equal scores.
    std::stable_sort(kept.begin(), kept.end(), [](const Kept& a, const Kept& b) { return a.score > b.score; });

    std::vector<ScoredRow> rows;
    AppServices* target = &services;
    // At most three rows, and only the first carries the accessory.
    for (std::size_t i = 0; i < kept.size() && i < 3; ++i) {
        const AppEntry& app = *kept[i].app;
        const QString raw = rawValue(verb);
        // The row id uses the path, while the usage key prefers the desktop id and falls back to
        // the path when the id is empty.
        ResultItem row{
            .id = QStringLiteral("verb:") + raw + QLatin1Char(':') + app.path,
            .title = title(verb, app.name),
            .subtitle = subtitle(verb, app),
            .icon = ItemIcon::file(app.path),
            .accessory = i == 0 ? std::optional<QString>(QString(QChar(0x23CE))) : std::nullopt,
            .usageKey = QStringLiteral("verb:") + raw + QLatin1Char(':') + (app.desktopId.isEmpty() ? app.path : app.desktopId),
            .action = ResultItem::Action::run([target, verb, app] { perform(verb, app, *target); }),
        };
        row.primaryLabel = row.title;
        // Score: the fuzzy score divided by 10, plus 150, minus 5 per rank; e.g. fuzzy scores 80
        // and 60 give 158 and 151.
        rows.push_back({std::move(row), kept[i].score / 10 + 150 - 5 * double(i)});
    }
    return rows;
}

void perform(Verb verb, const AppEntry& app, AppServices& services)
{
    // The palette closes before any act, including one that then finds nothing to do.
    if (SearchDesktop* desktop = services.desktop())
        desktop->hidePalette();
    RunningApps* apps = services.runningApps();
    const std::optional<RunningApp> process = services.running(app);
    switch (verb) {
    case Verb::quit:
        // Quit, hide and force quit do nothing when no instance is found at the time of the act,
        // even if the row was built while the app ran.
        if (apps && process)
            apps->requestClose(*process);
        return;
    case Verb::hide:
        if (apps && process)
            apps->hide(*process);
        return;
    case Verb::kill:
        if (apps && process)
            apps->forceQuit(*process);
        return;
    case Verb::restart:
        // restart looks up the instance itself and launches directly when none runs.
        services.restart(app);
        return;
    case Verb::reveal:
        if (SearchDesktop* desktop = services.desktop())
            desktop->reveal(app.path);
        return;
    case Verb::uninstall:
        // Without an uninstaller nothing happens.
        if (AppUninstaller* uninstaller = services.uninstaller())
            uninstaller->uninstall(app.path, app.name);
        return;
    }
}

} // namespace pelko::AppVerbs
