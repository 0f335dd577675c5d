/*
 * Checks FileProviders, which answers palette file searches for two AsyncSource kinds: indexed
 * files and developer files under chosen project roots. It also checks the static parsing of
 * explicit search prefixes. SlowIndex is a fake index that answers after a delay unless cancelled,
 * and counts started and cancelled queries. The last two tests put the providers, or a fake
 * source, behind a real PaletteModel and pump events. They check that fast typing shows only the
 * final answer and that appended file rows skip rows already shown, without a spinner.
 */
#include "app/Files/FileProviders.h"

#include "app/Model/PaletteModel.h"
#include "core/files/IndexBackend.h"
#include "core/prefs/Preferences.h"
#include "core/util/FakeClock.h"
#include "core/util/NotificationCenter.h"
#include "core/util/Scheduler.h"
#include "support/TestEnvironment.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <thread>

namespace pelko {
namespace {

using test::TempDir;
using test::writeFile;

// An index that answers slowly (until cancelled, or after `delay`) with one file named after the
// typed name, and counts what it was asked.
class SlowIndex final : public IndexBackend {
public:
    // How long `query` keeps polling the token before answering.
    std::chrono::milliseconds delay{300};
    // Atomic, so the test thread reads counts written by whichever thread runs `query`.
    std::atomic<int> started{0};
    std::atomic<int> cancelled{0};
    IndexAnswer::Status status = IndexAnswer::Status::ok;
    QStringList unsupported;

    QString name() const override { return QStringLiteral("slow"); }
    // Checks the token every 2 ms; if cancelled, it counts that and returns a cancelled answer
    // with no items, otherwise the configured status and unsupported list.
    IndexAnswer query(const IndexRequest& request, const CancellationToken& token) override
    {
        ++started;
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < delay.count()) {
            if (token.isCancelled()) {
                ++cancelled;
                return IndexAnswer{.status = IndexAnswer::Status::cancelled};
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        IndexAnswer answer{.status = status, .unsupported = unsupported};
        // For the name "report" the single item is "<home>/Documents/report.txt"; an empty name
        // gives no item.
        if (!request.match.name.isEmpty())
            answer.items.push_back(IndexItem{.path = QDir::homePath() + "/Documents/" + request.match.name + ".txt"});
        return answer;
    }
    IndexingState indexingState(const QString&) override { return {}; }
    bool hasItem(const QString&) override { return true; }
};

class FileProvidersTest : public ::testing::Test {
protected:
    // Each call builds a new FileProviders and replaces the previous one; a zero debounce is the
    // default, so searches answer without waiting.
    FileProviders& providers(std::chrono::milliseconds debounce = std::chrono::milliseconds(0))
    {
        made = std::make_unique<FileProviders>(FileProviders::Context{
            .prefs = prefs, .clock = clock, .index = index, .home = QDir::homePath(), .debounce = debounce,
        });
        return *made;
    }

    Preferences prefs;
    FakeClock clock;
    SlowIndex index;
    std::unique_ptr<FileProviders> made;
};

// The prefix must be a whole word ("finder" does not match); the rest is trimmed but keeps inner
// spacing ("a b"), and an empty rest gives no text.
TEST_F(FileProvidersTest, ExplicitPrefixes)
{
    struct Case {
        const char* query;
        std::optional<QString> text;
    };
    const Case cases[] = {
        {"find", std::nullopt},          {"find   ", std::nullopt},           {"file report", "report"},
        {"Files report", "report"},      {"search files q3", "q3"},           {"search file q3", "q3"},
        {"locate file  a b ", "a b"},    {"finder", std::nullopt},            {"report", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FileProviders::explicitText(QString::fromUtf8(c.query)), c.text) << c.query;
}

TEST_F(FileProvidersTest, StatusLinesOfExplicitSearchesAndSilenceOfImplicitOnes)
{
    // Zero delay lets every case answer at once.
    index.delay = std::chrono::milliseconds(0);
    struct Case {
        const char* what;
        const char* query;
        std::function<void(SlowIndex&, Preferences&)> setUp;
        std::optional<QString> status;
        size_t rows;
    };
    const Case cases[] = {
        {"off, explicit", "find report", [](SlowIndex&, Preferences& p) { p.setBool("searchFiles", false); },
         "File search is off. Enable it in Settings → Search and Features.", 0},
        {"off, implicit", "report", [](SlowIndex&, Preferences& p) { p.setBool("searchFiles", false); },
         std::nullopt, 0},
        {"short, explicit", "find ab", {}, "Type at least 3 characters, or add a filter such as in:downloads.", 0},
        {"short, implicit", "ab", {}, std::nullopt, 0},
        {"found", "find report", {}, std::nullopt, 1},
        {"not found", "find kind:pdf", {},
         "No matching files in your search folders. Check folders, exclusions and the file index in Settings → Search.",
         0},
        {"index fails", "find report", [](SlowIndex& i, Preferences&) { i.status = IndexAnswer::Status::failed; },
         "The file index could not complete the search. Check indexing and folder access, then try again.", 0},
        {"index fails, implicit", "report",
         [](SlowIndex& i, Preferences&) { i.status = IndexAnswer::Status::failed; }, std::nullopt, 0},
        {"an operator the index cannot answer", "find report content:total",
         [](SlowIndex& i, Preferences&) { i.unsupported = {"content:"}; },
         "The file index on this computer cannot search by content:, so that part of the query was left out.", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Resets the preference and index state that the previous case changed.
        prefs.remove("searchFiles");
        index.status = IndexAnswer::Status::ok;
        index.unsupported.clear();
        if (c.setUp)
            c.setUp(index, prefs);
        const AsyncAnswer answer = providers().search(AsyncSource::files, QString::fromUtf8(c.query), {});
        // "No matching files" stands only when the palette shows no other row.
        EXPECT_EQ(answer.status ? answer.status : answer.statusWhenEmpty, c.status);
        // ... with the button that opens the search settings.
        ASSERT_EQ(answer.actionWhenEmpty.has_value(), answer.statusWhenEmpty.has_value());
        if (answer.actionWhenEmpty) {
            EXPECT_EQ(answer.actionWhenEmpty->title, QStringLiteral("Search Settings"));
            prefs.remove("settingsTab");
            // Running the action is expected to store "search" in the "settingsTab" preference.
            answer.actionWhenEmpty->run();
            EXPECT_EQ(prefs.stringValue("settingsTab"), QStringLiteral("search"));
        }
        EXPECT_EQ(answer.rows.size(), c.rows);
        // Indexed file answers are added to the rows already shown instead of replacing them.
        EXPECT_TRUE(answer.append);
        if (!answer.rows.empty()) {
            // Row ids are "file:" plus the absolute path, and the subtitle shows the parent with
            // home as "~".
            EXPECT_EQ(answer.rows[0].id, "file:" + QDir::homePath() + "/Documents/report.txt");
            EXPECT_EQ(answer.rows[0].section, QStringLiteral("Files"));
            EXPECT_EQ(answer.rows[0].subtitle, QStringLiteral("~/Documents"));
        }
    }
}

TEST_F(FileProvidersTest, DeveloperFilesWalkOrAskForAProjectFolder)
{
    // With no project roots the answer is a single row asking the user to choose a folder.
    const AsyncAnswer none = providers().search(AsyncSource::developerFiles, "project files notes", {});
    ASSERT_EQ(none.rows.size(), 1u);
    EXPECT_EQ(none.rows[0].id, "project.choose");
    EXPECT_EQ(none.status, "Project scope uses a folder you explicitly choose.");

    TempDir project;
    writeFile(project.file(".env"), "x");
    writeFile(project.file("src/env.cpp"), "x");
    // The chosen roots come from the "fileSearchRoots" preference; ".env" matches only the file of
    // that name.
    prefs.setStringList("fileSearchRoots", {project.path()});
    const AsyncAnswer hidden = providers().search(AsyncSource::developerFiles, "hidden files .env", {});
    ASSERT_EQ(hidden.rows.size(), 1u);
    EXPECT_EQ(hidden.rows[0].title, ".env");
    EXPECT_EQ(hidden.status, "Hidden files included · names only");
    // Unlike indexed results, a developer file answer replaces the rows.
    EXPECT_FALSE(hidden.append);
    const AsyncAnswer nothing = providers().search(AsyncSource::developerFiles, "hidden files zzz", {});
    EXPECT_EQ(nothing.status, "No matching file names in this scope.");
}

// The palette's rows with only the file providers behind them.
class FileOnlySources final : public NoPaletteSources {
public:
    // No list of its own: the notes and directory modes always wait for theirs.
    bool remoteListPending(const PaletteMode&) override { return true; }
    CommandInstall commandInstaller() override { return {}; }
    // Forwards each palette call to FileProviders and ignores the palette mode.
    explicit FileOnlySources(FileProviders& files) : m_files(files) {}
    bool provides(AsyncSource source) const override { return m_files.provides(source); }
    bool isDeveloperFileQuery(const QString& query) override { return m_files.isDeveloperFileQuery(query); }
    AsyncAnswer search(AsyncSource source, const PaletteMode&, const QString& query,
                       const CancellationToken& token) override
    {
        return m_files.search(source, query, token);
    }

private:
    FileProviders& m_files;
};

TEST_F(FileProvidersTest, QuickKeystrokesShowOnlyTheLastAnswer)
{
    index.delay = std::chrono::milliseconds(400);
    // The real debounce together with a 400 ms index delay gives every keystroke a chance to
    // start, or be cancelled inside, a query.
    FileOnlySources sources(providers(FileProviders::kDebounce));
    TimerScheduler scheduler;
    NotificationCenter notifications;
    PaletteModel model(PaletteEnvironment{.prefs = prefs, .clock = clock, .scheduler = scheduler,
                                          .notifications = &notifications, .sources = &sources});
    model.enter(PaletteMode::root, QString());
    // Three keystrokes closer together than the pause: the first two never reach the index
    // or are cancelled inside it.
    for (const char* typed : {"find rep", "find repo", "find report"}) {
        model.setQuery(QString::fromUtf8(typed));
        // One event pass per keystroke, so later keystrokes arrive before the debounce ends.
        QCoreApplication::processEvents();
    }
    QElapsedTimer waited;
    waited.start();
    // Waits up to 20 s for the first results.
    while (waited.elapsed() < 20'000 && model.results().empty())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    // Give a stale answer time to arrive, if one were going to.
    QElapsedTimer settle;
    settle.start();
    while (settle.elapsed() < 600)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    ASSERT_EQ(model.results().size(), 1u);
    EXPECT_EQ(model.results()[0].title, "report.txt");
    // Queries cancelled inside the index cancel out their starts, so a difference of 1 means
    // exactly one query ran to the end.
    EXPECT_EQ(index.started - index.cancelled, 1);
}

// Root rows shown at once, and a file search answer that arrives after the spinner's delay.
class AppendingSources final : public NoPaletteSources {
public:
    // No list of its own: the notes and directory modes always wait for theirs.
    bool remoteListPending(const PaletteMode&) override { return true; }
    CommandInstall commandInstaller() override { return {}; }
    std::vector<ResultItem> root;
    AsyncAnswer files;
    std::atomic<bool> answered{false};

    std::vector<ResultItem> rootResults(const QString&) override { return root; }
    bool provides(AsyncSource source) const override { return source == AsyncSource::files; }
    AsyncAnswer search(AsyncSource, const PaletteMode&, const QString&, const CancellationToken&) override
    {
        // The 400 ms sleep puts the answer after the spinner's delay; `answered` tells the test
        // thread that the answer was produced.
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
        answered = true;
        return files;
    }
};

TEST_F(FileProvidersTest, AppendedFilesSkipShownRowsWithoutASpinner)
{
    auto row = [](const char* id, std::optional<QString> section = std::nullopt) {
        return ResultItem{.id = QString::fromUtf8(id), .title = QString::fromUtf8(id), .section = section};
    };
    AppendingSources sources;
    sources.root = {row("file:/home/me/a.txt"), row("app:editor")};
    // The answer repeats a.txt, which is already shown, and lists b.txt twice; only one b.txt is
    // expected to be added.
    sources.files = AsyncAnswer{.rows = {row("file:/home/me/a.txt", QStringLiteral("Files")), row("file:/home/me/b.txt"),
                                         row("file:/home/me/b.txt")},
                                .append = true,
                                .statusWhenEmpty = QStringLiteral("nothing")};
    TimerScheduler scheduler;
    NotificationCenter notifications;
    PaletteModel model(PaletteEnvironment{.prefs = prefs, .clock = clock, .scheduler = scheduler,
                                          .notifications = &notifications, .sources = &sources});
    model.enter(PaletteMode::root, QString());
    model.setQuery(QStringLiteral("report"));
    // Records whether the loading state was ever seen while waiting.
    bool spun = false;
    QElapsedTimer waited;
    waited.start();
    // Stops once the answer exists and the appended row has reached the model, or after 20 s.
    while (waited.elapsed() < 20'000 && !(sources.answered && model.results().size() > 2)) {
        spun = spun || model.isLoading();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    EXPECT_FALSE(spun);
    QStringList ids;
    for (const ResultItem& r : model.results())
        ids << r.id;
    ASSERT_EQ(ids, (QStringList{"file:/home/me/a.txt", "app:editor", "file:/home/me/b.txt"}));
    // The appended b.txt row ends up in the Files section although it was built without one.
    EXPECT_EQ(model.results()[2].section, QStringLiteral("Files"));
    // The empty-state text "nothing" does not appear, because there are rows.
    EXPECT_EQ(model.statusMessage(), std::nullopt);
}

} // namespace
} // namespace pelko
