/*
 * Tests AppVerbs on worlds from AppsFixture. parse splits a query into a verb and a trimmed,
 * lower-cased rest. rows turns that into at most three scored rows over the indexed apps, skipping
 * hidden apps and, for some verbs, apps that are not running. perform sends each verb to its
 * service, and the fake running list, recording desktop and fake runner record what was asked.
 * Restart timing runs on the fixture's fake scheduler, so polling is advanced by hand.
 */
#include "AppsFixture.h"

#include "app/Apps/AppVerbs.h"

#include <gtest/gtest.h>

using namespace pelko;
using namespace pelko::testing;
using namespace std::chrono_literals;

namespace {

// A running process with one window and a fixed start time, tied to an indexed app by desktop id
// alone.
RunningApp runningAs(qint64 pid, const QString& id)
{
    return RunningApp{.pid = pid, .startTime = 7, .desktopId = id, .windows = {1}};
}

QStringList titles(const std::vector<ScoredRow>& rows)
{
    QStringList out;
    for (const ScoredRow& row : rows)
        out << row.item.title;
    return out;
}

} // namespace

TEST(AppVerbsParse, WordsRestAndTooShortRests)
{
    using AppVerbs::Verb;
    struct Case {
        QString query;
        std::optional<Verb> verb;
        QString rest{};
    };
    // The rest must have at least two characters, so "quit f" gives no verb and "quit fi" does.
    // Extra spaces are trimmed and the rest is lower-cased. Several words name each verb,
    // including the multi-word "force quit" and "show in files". A tab does not separate the verb,
    // and "quitter" is not the verb "quit".
    const std::vector<Case> cases = {
        {"quit", std::nullopt},
        {"quit ", std::nullopt},
        {"quit   ", std::nullopt},
        {"quit f", std::nullopt},
        {"quit fi", Verb::quit, "fi"},
        {"  Close   Firefox  ", Verb::quit, "firefox"},
        {"exit ed", Verb::quit, "ed"},
        {"FORCE QUIT  Term", Verb::kill, "term"},
        {"force-quit te", Verb::kill, "te"},
        {"kill te", Verb::kill, "te"},
        {"hide fi", Verb::hide, "fi"},
        {"relaunch fi", Verb::restart, "fi"},
        {"restart fi", Verb::restart, "fi"},
        {"show in files fi", Verb::reveal, "fi"},
        {"locate fi", Verb::reveal, "fi"},
        {"reveal\tfi", std::nullopt},
        {"delete fi", Verb::uninstall, "fi"},
        {"remove fi", Verb::uninstall, "fi"},
        {"uninstall fi", Verb::uninstall, "fi"},
        {"quitter", std::nullopt},
        {"firefox", std::nullopt},
    };
    for (const Case& c : cases) {
        const auto parsed = AppVerbs::parse(c.query);
        ASSERT_EQ(parsed.has_value(), c.verb.has_value()) << c.query.toStdString();
        if (parsed) {
            EXPECT_EQ(parsed->first, *c.verb) << c.query.toStdString();
            EXPECT_EQ(parsed->second, c.rest) << c.query.toStdString();
        }
    }
    // Each raw name round-trips through fromRawValue and rawValue.
    for (const char* raw : {"quit", "hide", "kill", "restart", "reveal", "uninstall"})
        EXPECT_EQ(AppVerbs::rawValue(*AppVerbs::fromRawValue(raw)), raw);
    // Raw values match case-sensitively.
    EXPECT_FALSE(AppVerbs::fromRawValue("Quit"));
}

TEST(AppVerbsRows, RunningOnlyVerbsNeedARunningInstance)
{
    AppsWorld w;
    ASSERT_TRUE(w.scanNow({scanned("Firefox", "/s/firefox.desktop", "firefox"),
                           scanned("Fiddle", "/s/fiddle.desktop", "fiddle")}));
    // Only Fiddle is running, so only it can get a quit row.
    w.running.setApps({runningAs(10, "fiddle")});
    QCoreApplication::processEvents();
    ASSERT_TRUE(waitUntil([&] { return w.index.running().size() == 1; }));

    // Quit needs a running instance, but reveal does not.
    EXPECT_EQ(titles(AppVerbs::rows("quit fire", w.index.apps(), w.services)), QStringList{});
    EXPECT_EQ(titles(AppVerbs::rows("reveal fire", w.index.apps(), w.services)), QStringList{"Reveal Firefox in Files"});
    EXPECT_EQ(titles(AppVerbs::rows("quit fid", w.index.apps(), w.services)), QStringList{"Quit Fiddle"});

    // The hidden list holds desktop file paths.
    w.prefs.setStringList("hiddenApps", {"/s/fiddle.desktop"});
    EXPECT_TRUE(AppVerbs::rows("quit fid", w.index.apps(), w.services).empty()) << "a hidden app gets no verb row";
}

TEST(AppVerbsRows, FieldsScoresAndTheLimitOfThree)
{
    AppsWorld w;
    // Note B has no desktop id, so its usage key falls back to its path.
    ASSERT_TRUE(w.scanNow({scanned("Note A", "/s/a.desktop", "a"), scanned("Note B", "/s/b.desktop"),
                           scanned("Note C", "/s/c.desktop", "c"), scanned("Note D", "/s/d.desktop", "d")}));
    const std::vector<ScoredRow> rows = AppVerbs::rows("uninstall note", w.index.apps(), w.services);
    // All four apps match, but at most three rows come back.
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].item.title, QString("Uninstall Note A") + QChar(0x2026));
    EXPECT_EQ(rows[0].item.id, "verb:uninstall:/s/a.desktop");
    EXPECT_EQ(rows[0].item.usageKey, std::optional<QString>("verb:uninstall:a"));
    EXPECT_EQ(rows[1].item.usageKey, std::optional<QString>("verb:uninstall:/s/b.desktop")) << "no id: the path";
    // Only the first row carries the Return-key accessory.
    EXPECT_EQ(rows[0].item.accessory, std::optional<QString>(QString(QChar(0x23CE))));
    EXPECT_FALSE(rows[1].item.accessory);
    EXPECT_EQ(rows[0].item.primaryLabel, std::optional<QString>(rows[0].item.title));
    EXPECT_EQ(rows[0].item.subtitle, std::optional<QString>("Installed by a Debian package: Pelko does not remove packages"));
    // Equal fuzzy scores: each position scores 5 less.
    EXPECT_DOUBLE_EQ(rows[0].score - rows[1].score, 5);
    // Scores fall by 5 per position. For example, if the first row scored s, the next two score s
    // − 5 and s − 10.
    EXPECT_DOUBLE_EQ(rows[1].score - rows[2].score, 5);
}

TEST(AppVerbsPerform, QuitHideKillRevealGoToTheirServices)
{
    struct Case {
        AppVerbs::Verb verb;
        QStringList requests;
        QStringList events;
    };
    // Every verb hides the palette first. Quit, hide and kill each send one request for pid 10,
    // while reveal sends none and reports the desktop file path instead.
    const std::vector<Case> cases = {
        {AppVerbs::Verb::quit, {"close:10"}, {"hide"}},
        {AppVerbs::Verb::hide, {"hide:10"}, {"hide"}},
        {AppVerbs::Verb::kill, {"kill:10"}, {"hide"}},
        {AppVerbs::Verb::reveal, {}, {"hide", "reveal:/s/ed.desktop"}},
    };
    for (const Case& c : cases) {
        // A fresh world per case starts with empty requests and events.
        AppsWorld w;
        ASSERT_TRUE(w.scanNow({scanned("Editor", "/s/ed.desktop", "ed")}));
        w.running.setApps({runningAs(10, "ed")});
        ASSERT_TRUE(waitUntil([&] { return w.index.running().size() == 1; }));
        AppVerbs::perform(c.verb, w.index.apps().front(), w.services);
        EXPECT_EQ(w.running.requests, c.requests) << AppVerbs::rawValue(c.verb).toStdString();
        EXPECT_EQ(w.desktop.events, c.events) << AppVerbs::rawValue(c.verb).toStdString();
    }
}

TEST(AppVerbsPerform, RestartWaitsPolitelyAndNeverForces)
{
    struct Case {
        const char* name;
        bool quitsOnClose;
        bool launches;
    };
    for (const Case& c : {Case{"quits", true, true}, Case{"stays", false, false}}) {
        AppsWorld w;
        ASSERT_TRUE(w.scanNow({scanned("Editor", "/s/ed.desktop", "ed")}));
        w.running.setApps({runningAs(10, "ed")});
        ASSERT_TRUE(waitUntil([&] { return w.index.running().size() == 1; }));
        // closeQuits decides whether the fake process exits when asked to close.
        w.running.closeQuits = c.quitsOnClose;
        AppVerbs::perform(AppVerbs::Verb::restart, w.index.apps().front(), w.services);
        // Time is advanced four intervals past the last poll, so the restart has finished polling
        // in either case.
        w.scheduler.advance(AppServices::kRestartPollInterval * (AppServices::kRestartPolls + 4));
        EXPECT_EQ(w.runner.detachedCalls().size(), c.launches ? 1u : 0u) << c.name;
        EXPECT_FALSE(w.running.requests.contains("kill:10")) << c.name;
        // An app that will not quit gets a status message and no launch, and kill is never sent
        // either way.
        EXPECT_EQ(w.desktop.events.contains("status:" + AppServices::didNotQuitMessage("Editor")), !c.launches) << c.name;
    }
}

TEST(AppVerbsPerform, RestartOfAnAppThatIsNotRunningOpensIt)
{
    AppsWorld w;
    ASSERT_TRUE(w.scanNow({scanned("Editor", "/s/ed.desktop", "ed")}));
    // With nothing running, restart launches the app at once, without any scheduler time passing.
    AppVerbs::perform(AppVerbs::Verb::restart, w.index.apps().front(), w.services);
    EXPECT_EQ(w.runner.detachedCalls().size(), 1u);
}
