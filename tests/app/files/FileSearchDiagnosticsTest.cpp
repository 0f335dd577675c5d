/*
 * Checks how FileSearchDiagnostics describes the file-search setup as connection rows, explains
 * whether one path can be found, and reports a chosen file on the status line. The World fixture
 * wires Preferences, a ScriptedIndex and a FakeCloudProvider into an Environment whose callbacks
 * append to string lists, so a test can check both the rows and what their buttons trigger. The
 * rows and explanation calls answer through a callback, so World's helpers pump the event loop
 * until it fires, for at most 30 seconds. The reason function is tested directly with fixed roots
 * and patterns.
 */
#include "app/Files/FileSearchDiagnostics.h"

#include "core/prefs/Preferences.h"
#include "core/search/SearchSettings.h"
#include "platform/fake/FakeCloudProvider.h"
#include "support/EventWait.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <thread>

namespace pelko {
namespace {

using test::writeFile;

// An index whose answers the test sets; a folder in `slow` answers only after the test lets it.
class ScriptedIndex final : public IndexBackend {
public:
    // Indexing state per folder path; any folder not listed is reported as indexed with the detail
    // "indexed".
    std::map<QString, IndexingState> states;
    QStringList known;
    // Folders whose indexingState call spins in 5 ms steps until release is set. The timeout test
    // sets release only after rows has already returned, so that call must have been waiting off
    // the test's thread.
    QStringList slow;
    std::atomic<bool> release{false};
    // Counts every indexingState call, including the slow ones.
    std::atomic<int> stateQueries{0};

    QString name() const override { return QStringLiteral("scripted"); }
    // Always returns an empty answer; these tests depend only on indexingState and hasItem.
    IndexAnswer query(const IndexRequest&, const CancellationToken&) override { return {}; }
    IndexingState indexingState(const QString& folder) override
    {
        ++stateQueries;
        if (slow.contains(folder))
            while (!release)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
        auto it = states.find(folder);
        return it == states.end() ? IndexingState{true, QStringLiteral("indexed")} : it->second;
    }
    // Membership in known separates "Search should find it" from "no record of it yet" in
    // ExplainsOneFile.
    bool hasItem(const QString& path) override { return known.contains(path); }
};

// The default search folder is the home folder, which each test process gets fresh.
struct World {
    // Cleaned so that the expected "root:" ids and "~" titles match the path that the diagnostics
    // build.
    QString home = QDir::cleanPath(QDir::homePath());
    Preferences prefs;
    ScriptedIndex index;
    FakeCloudProvider cloud;
    QStringList opened;
    QStringList revealed;
    QStringList entered;
    QStringList statuses;
    // Returned by choosePath; nullopt stands for a dialog that picks nothing, after which explain
    // posts no status.
    std::optional<QString> chosen;

    // With no cloud drive by default, the cloud row shows icloud.slash unless a test sets a drive.
    World() { cloud.drive = std::nullopt; }

    // Every callback captures this, so the World must outlive any action that is run from a
    // returned row.
    FileSearchDiagnostics::Environment environment()
    {
        return FileSearchDiagnostics::Environment{
            .prefs = prefs,
            .index = index,
            .cloud = cloud,
            .home = home,
            .openSettings = [this](const QString& tab) { opened << tab; },
            .reveal = [this](const QString& path) { revealed << path; },
            .enterRoot = [this](const QString& query) { entered << query; },
            .choosePath = [this] { return chosen; },
            .setStatus = [this](const QString& line) { statuses << line; },
        };
    }

    // Takes the Environment by value so that a test can change fields such as timeoutMs before the
    // rows are built.
    std::vector<ConnectionRow> rows(FileSearchDiagnostics::Environment env)
    {
        std::optional<std::vector<ConnectionRow>> result;
        FileSearchDiagnostics::rows(env, [&](std::vector<ConnectionRow> rows) { result = std::move(rows); });
        // EXPECT rather than ASSERT, so a timeout still returns an empty vector that the caller's
        // own checks then reject.
        EXPECT_TRUE(test::processEventsUntil([&] { return result.has_value(); }, 30000));
        return result.value_or(std::vector<ConnectionRow>{});
    }
    std::vector<ConnectionRow> rows() { return rows(environment()); }

    QString explanation(const QString& path)
    {
        std::optional<QString> result;
        FileSearchDiagnostics::explanation(environment(), path, [&](const QString& text) { result = text; });
        EXPECT_TRUE(test::processEventsUntil([&] { return result.has_value(); }, 30000));
        return result.value_or(QString());
    }
};

QStringList ids(const std::vector<ConnectionRow>& rows)
{
    QStringList out;
    for (const ConnectionRow& row : rows)
        out << row.id;
    return out;
}

QStringList buttons(const ConnectionRow& row)
{
    QStringList out;
    for (const ConnectionAction& action : row.actions)
        out << action.title;
    return out;
}

// With only the home folder searched and a cloud drive present, the rows are the home root, the
// cloud drive, the patterns and the check, in that order.
TEST(FileSearchDiagnostics, DefaultRowsInOrder)
{
    World setup;
    const QString home = setup.home;
    setup.cloud.drive = home + QStringLiteral("/Cloud");
    QDir().mkpath(*setup.cloud.drive);
    setup.index.states[home] = IndexingState{true, QStringLiteral("The file index covers this folder.")};

    const std::vector<ConnectionRow> rows = setup.rows();
    ASSERT_EQ(ids(rows), (QStringList{"root:" + home, "search.icloud", "search.patterns", "search.check"}));
    EXPECT_EQ(rows[0].title, QStringLiteral("~"));
    EXPECT_EQ(rows[0].detail, QStringLiteral("The file index covers this folder."));
    EXPECT_EQ(rows[0].symbol, QStringLiteral("folder.badge.gearshape"));
    EXPECT_TRUE(rows[0].selected);
    EXPECT_EQ(buttons(rows[0]), QStringList{"Reveal"});
    EXPECT_TRUE(rows[1].selected);
    EXPECT_EQ(buttons(rows[1]), QStringList{"Transfers"});
    // There are 13 default patterns, and the detail names the first 12 followed by an ellipsis.
    // With exactly 12 patterns, as later in FolderStatesAndSettingsRows, all 12 appear and no
    // ellipsis is added.
    EXPECT_EQ(rows[2].title, QStringLiteral("13 ignored folder patterns"));
    EXPECT_EQ(rows[2].detail, QStringLiteral("node_modules, DerivedData, Library, Caches, Pods, vendor, .git, build*, "
                                             "dist, out, target, *.xcresult, …"));
    EXPECT_EQ(buttons(rows[3]), QStringList{"Choose…"});

    // The buttons do what they say.
    rows[0].actions[0].run();
    rows[1].actions[0].run();
    rows[2].actions[0].run();
    EXPECT_EQ(setup.revealed, QStringList{home});
    EXPECT_EQ(setup.entered, QStringList{"icloud downloads"});
    EXPECT_EQ(setup.opened, QStringList{"search"});
}

TEST(FileSearchDiagnostics, FolderStatesAndSettingsRows)
{
    World setup;
    const QString home = setup.home;
    QDir().mkpath(home + "/Indexed");
    QDir().mkpath(home + "/Skipped");
    QDir().mkpath(home + "/Locked");
    writeFile(home + "/notes.txt", "x");
    // Removing every permission may not stop a user who can read anything, so lockHolds records
    // whether the lock took effect. The Locked row is checked only when it did.
    QFile::setPermissions(home + "/Locked", QFileDevice::Permissions{});
    const bool lockHolds = !QDir(home + "/Locked").isReadable();
    setup.index.states[home + "/Skipped"] = IndexingState{false, QStringLiteral("not indexed")};

    SearchSettings settings(setup.prefs);
    // Turning file search off puts a "search.off" row before the folder rows.
    settings.setSearchFiles(false);
    setup.prefs.setStringList(QStringLiteral("fileSearchRoots"),
                              {home + "/Indexed", home + "/Skipped", home + "/Locked", home + "/Gone",
                               home + "/notes.txt", "/media/me/Backup"});
    settings.setFileIgnorePatterns({});
    setup.cloud.drive = home + QStringLiteral("/Cloud");
    QDir().mkpath(*setup.cloud.drive);

    const std::vector<ConnectionRow> rows = setup.rows();
    // The permissions are restored right after the rows are built and before any ASSERT, so an
    // early return cannot leave an unreadable folder in the home folder.
    QFile::setPermissions(home + "/Locked", QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    ASSERT_EQ(ids(rows), (QStringList{"search.off", "root:" + home + "/Indexed", "root:" + home + "/Skipped",
                                      "root:" + home + "/Locked", "root:" + home + "/Gone", "root:" + home + "/notes.txt",
                                      "root:/media/me/Backup", "search.icloud", "search.patterns", "search.check"}));
    struct Case {
        int row;
        const char* symbol;
        bool selected;
        QStringList buttons;
        const char* detailStart;
    };
    // Each case gives an index into rows and a prefix that the row's detail must start with. Both
    // a missing folder and a plain file get the "no longer exists" detail and a Settings button
    // instead of Reveal.
    std::vector<Case> cases = {
        {1, "folder.badge.gearshape", true, {"Reveal"}, "indexed"},
        {2, "folder.badge.minus", false, {"Reveal"}, "not indexed"},
        {4, "folder.badge.questionmark", false, {"Settings"}, "This folder no longer exists."},
        {5, "folder.badge.questionmark", false, {"Settings"}, "This folder no longer exists."},
        {6, "externaldrive.badge.xmark", false, {"Settings"}, "Not mounted."},
    };
    if (lockHolds)
        cases.push_back({3, "folder.badge.minus", false, {"Reveal"}, "Pelko cannot read this folder."});
    for (const Case& c : cases) {
        const ConnectionRow& row = rows[size_t(c.row)];
        EXPECT_EQ(row.symbol, QString::fromLatin1(c.symbol)) << row.id.toStdString();
        EXPECT_EQ(row.selected, c.selected) << row.id.toStdString();
        EXPECT_EQ(buttons(row), c.buttons) << row.id.toStdString();
        EXPECT_TRUE(row.detail.startsWith(QString::fromUtf8(c.detailStart))) << row.detail.toStdString();
    }
    EXPECT_EQ(rows[1].title, QStringLiteral("~/Indexed"));
    EXPECT_EQ(rows[7].symbol, QStringLiteral("icloud.slash"));
    EXPECT_FALSE(rows[7].selected);
    // With no patterns the title reads 0, and the detail says that only hidden folders are
    // skipped.
    EXPECT_EQ(rows[8].title, QStringLiteral("0 ignored folder patterns"));
    EXPECT_EQ(rows[8].detail, QStringLiteral("Every folder is searched except hidden ones."));

    // No search folder at all, in privacy mode: the folder rows give way to one row.
    setup.prefs.setStringList(QStringLiteral("fileSearchRoots"), {});
    settings.setFileIgnorePatterns({"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l"});
    const std::vector<ConnectionRow> none = setup.rows();
    EXPECT_EQ(ids(none), (QStringList{"search.off", "roots.none", "search.icloud", "search.patterns", "search.check"}));
    EXPECT_EQ(none[2].symbol, QStringLiteral("icloud.slash"));
    EXPECT_EQ(none[3].detail, QStringLiteral("a, b, c, d, e, f, g, h, i, j, k, l"));

    setup.prefs.setStringList(QStringLiteral("fileSearchRoots"), {home + "/Indexed"});
    setup.prefs.setBool(QStringLiteral("privacyMode"), true);
    // In privacy mode the folder row's title becomes the generic "Search folder" instead of
    // showing the path.
    EXPECT_EQ(setup.rows()[1].title, QStringLiteral("Search folder"));
}

TEST(FileSearchDiagnostics, AnIndexThatDoesNotAnswerInTimeIsReported)
{
    World setup;
    const QString home = setup.home;
    setup.index.slow = {home};
    FileSearchDiagnostics::Environment env = setup.environment();
    // Because home is slow, 50 ms is enough for the diagnostics to give up on its indexing state.
    env.timeoutMs = 50;
    const std::vector<ConnectionRow> rows = setup.rows(env);
    // Lets the blocked indexingState call finish now that the rows no longer wait for it.
    setup.index.release = true;
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows[0].detail, QStringLiteral("The file index did not report an indexing state for this location."));
    EXPECT_FALSE(rows[0].selected);
    // The late answer changes nothing once given up on.
    test::processEventsUntil([] { return false; }, 100);
}

TEST(FileSearchDiagnostics, WhyAPathIsNotSearchable)
{
    // A fixed home rather than the real one, since reason works only on the strings it is given.
    const QString home = QStringLiteral("/home/me");
    const QStringList patterns = SearchSettings::defaultFileIgnorePatterns();
    struct Case {
        const char* path;
        QStringList roots;
        std::optional<QString> expected;
    };
    // "/home/meat" lies outside "/home/me", so a root must match whole path components. The ".."
    // and "." steps are resolved first: the path becomes /home/me/Projects/x/build-7/a.c and
    // build-7 matches "build*". The root "/" covers any path. An empty roots list leaves every
    // path outside.
    const Case cases[] = {
        {"/home/me/Library/Preferences/x.plist", {home},
         "Its folder Library matches an ignored pattern in Settings → Search."},
        {"/home/me/.zshrc", {home}, "Hidden files (names starting with a dot) are never searched."},
        {"/home/me/Projects/.cache/a.txt", {home}, "It sits inside the hidden folder .cache, which is never searched."},
        {"/usr/share/applications/firefox.desktop", {home},
         "It is outside the search folders. Add its folder or drive in Settings → Search."},
        {"/home/me/Documents/plan.txt", {home}, std::nullopt},
        {"/home/me/Documents/../Projects/./x/build-7/a.c", {home},
         "Its folder build-7 matches an ignored pattern in Settings → Search."},
        {"/home/meat/plan.txt", {home}, "It is outside the search folders. Add its folder or drive in Settings → Search."},
        {"/home/me/code/plan.txt", {"/", home + "/code"}, std::nullopt},
        {"/home/me/a.txt", {}, "It is outside the search folders. Add its folder or drive in Settings → Search."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FileSearchDiagnostics::reason(QString::fromUtf8(c.path), c.roots, patterns, home), c.expected) << c.path;
}

TEST(FileSearchDiagnostics, ExplainsOneFile)
{
    World setup;
    const QString home = setup.home;
    // The minimum of 4 characters reappears in the "should find it" message.
    SearchSettings(setup.prefs).setFileMinimumCharacters(4);
    setup.index.known = {home + "/Documents/plan.txt", home + "/Apps/editor.desktop"};
    // An indexing state set on the file itself: new.txt is reported as indexed but is not in
    // known, so it has "no record of it yet". song.ogg is not indexed, so the state's own detail
    // becomes the explanation.
    setup.index.states[home + "/Documents/new.txt"] = IndexingState{true, "on"};
    setup.index.states[home + "/Music/song.ogg"] = IndexingState{false, "Tracker does not index this folder."};
    setup.cloud.drive = home + "/Cloud";
    // A cloud item that is not downloaded gets the online-only explanation, with the hint to
    // download it.
    setup.cloud.items[home + "/Cloud/far.pdf"] =
        CloudProvider::Status{.isCloudItem = true, .download = CloudProvider::Download::notDownloaded};
    struct Case {
        const char* path; // under home
        const char* expected;
    };
    const Case cases[] = {
        {"Documents/plan.txt", "Search should find it. Type at least 4 characters of its name."},
        {"Apps/editor.desktop", "Applications are searched from the app index rather than file search."},
        {"Documents/new.txt",
         "The file index has no record of it yet. It may still be indexing, or its folder is excluded from the index."},
        {"Music/song.ogg", "Tracker does not index this folder."},
        {".bashrc", "Hidden files (names starting with a dot) are never searched."},
        {"Cloud/far.pdf", "Search can show it while the file index keeps its record, but it is online-only. Choose "
                          "Download from the cloud drive to fetch it."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(setup.explanation(home + u'/' + QString::fromUtf8(c.path)), QString::fromUtf8(c.expected)) << c.path;

    // The chosen file's answer goes to the status line; privacy mode keeps its name out.
    setup.chosen = home + "/Documents/plan.txt";
    FileSearchDiagnostics::explain(setup.environment());
    ASSERT_TRUE(test::processEventsUntil([&] { return setup.statuses.size() == 1; }, 30000));
    EXPECT_EQ(setup.statuses[0],
              QStringLiteral("Selected item: plan.txt: Search should find it. Type at least 4 characters of its name."));
    setup.prefs.setBool(QStringLiteral("privacyMode"), true);
    FileSearchDiagnostics::explain(setup.environment());
    ASSERT_TRUE(test::processEventsUntil([&] { return setup.statuses.size() == 2; }, 30000));
    EXPECT_EQ(setup.statuses[1],
              QStringLiteral("Selected item: Search should find it. Type at least 4 characters of its name."));
    setup.chosen = std::nullopt;
    FileSearchDiagnostics::explain(setup.environment());
    // With nothing chosen, the test waits 50 ms and then checks that no third status line was
    // posted.
    test::processEventsUntil([] { return false; }, 50);
    EXPECT_EQ(setup.statuses.size(), 2);
}

} // namespace
} // namespace pelko
