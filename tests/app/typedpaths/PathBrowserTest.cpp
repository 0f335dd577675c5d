/*
 * Tests PathBrowser, which turns typed path text into palette rows from a folder listing read in
 * the background. PathWorld wires one browser to a fake palette (its query, whether it is shown, a
 * refresh counter), a FakeClock and a reader that counts reads; by default it lists a temporary
 * home folder with TypedPath::entries. items() gives a loading placeholder while a read is in
 * flight, and the stored listing once it lands. type() sets the query, asks for rows and waits
 * until isReading() is false. HeldReads blocks reads until they are released or cancelled, to test
 * cancelling and when the palette is refreshed.
 */
#include "app/Files/PathBrowser.h"

#include "app/Search/SearchSources.h"
#include "support/FakeDesktop.h"
#include "core/prefs/Preferences.h"
#include "core/util/FakeClock.h"
#include "support/EventWait.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <mutex>

namespace pelko {
namespace {

using test::TempDir;
using test::writeFile;

class OpeningDesktop final : public testing::FakeDesktop {
public:
    // Records hide and open in the order they are called, so a test can check the palette is
    // hidden before something opens.
    void hidePalette() override { events << QStringLiteral("hide"); }
    void open(const QString& target) override { events << QStringLiteral("open:") + target; }
    QStringList events;
};

std::vector<QString> ids(const std::vector<ResultItem>& rows)
{
    std::vector<QString> result;
    for (const ResultItem& row : rows)
        result.push_back(row.id);
    return result;
}

// The pointer points into rows, so it is valid only while that vector is alive and unchanged;
// nullptr when no row has the id.
const ResultItem* rowWithId(const std::vector<ResultItem>& rows, const QString& id)
{
    for (const ResultItem& row : rows)
        if (row.id == id)
            return &row;
    return nullptr;
}

// A palette around one browser: its query, whether it is shown, how often it was refreshed, and
// a reader that counts its reads (the disk's, unless a test gives its own).
struct PathWorld {
    // An empty reader means the default disk reader over the temporary home.
    explicit PathWorld(PathBrowser::Reader reader = {})
    {
        // The home holds two folders, a plain file and a hidden file, which the listing tests
        // expect.
        for (const char* folder : {"Documents", "Desktop"})
            QDir().mkpath(home.file(QString::fromLatin1(folder)));
        writeFile(home.file(QStringLiteral("notes.txt")), "x");
        writeFile(home.file(QStringLiteral(".profile")), "x");
        const QString homePath = home.path();
        if (!reader)
            reader = [homePath](const QString& text, bool hidden, const CancellationToken& token) {
                return TypedPath::entries(text, TypedPath::kReadLimit, homePath, hidden, token);
            };
        browser = std::make_unique<PathBrowser>(PathBrowser::Context{
            .prefs = prefs,
            .clock = clock,
            .home = homePath,
            .dataHome = homePath + QStringLiteral("/.local/share"),
            .desktop = &desktop,
            .paletteShown = [this] { return shown; },
            .paletteQuery = [this] { return query; },
            .refreshPalette = [this] { ++refreshes; },
            .read = [this, reader](const QString& text, bool hidden, const CancellationToken& token) {
                // The counters are atomics so a read on another thread can update them while the
                // test reads them.
                ++reads;
                lastHidden = hidden;
                return reader(text, hidden, token);
            }});
    }

    // Asks for the rows of the query as the palette does and waits for a read it started.
    std::vector<ResultItem> type(const QString& text)
    {
        // The query is set before asking, so a read that lands sees the palette still showing this
        // text and refreshes it.
        query = text;
        std::vector<ResultItem> rows = browser->items(text);
        settle();
        return rows;
    }
    // Processes events until no read is in flight, for at most 10000 ms.
    void settle() { test::processEventsUntil([this] { return !browser->isReading(); }, 10000); }

    TempDir home;
    Preferences prefs;
    FakeClock clock;
    OpeningDesktop desktop;
    QString query;
    bool shown = true;
    int refreshes = 0;
    std::atomic<int> reads{0};
    std::atomic<bool> lastHidden{false};
    std::unique_ptr<PathBrowser> browser;
};

// The first ask starts one read and shows only the placeholder. When the read lands it refreshes
// the palette once, because the shown query still matches.
TEST(PathBrowser, ReadsOnceShowsLoadingThenTheListingAndTrustsItForFiveSeconds)
{
    PathWorld w;
    const std::vector<ResultItem> loading = w.type(QStringLiteral("~"));
    ASSERT_EQ(ids(loading), std::vector<QString>{QStringLiteral("path.loading")});
    EXPECT_EQ(loading[0].title, QStringLiteral("Reading folder…"));
    // Return on the placeholder says why nothing opens yet.
    loading[0].action();
    EXPECT_EQ(w.desktop.status, std::optional<QString>(QStringLiteral("Reading folder…")));
    EXPECT_EQ(w.reads, 1);
    EXPECT_EQ(w.refreshes, 1) << "the landed read refreshes the palette that still shows the text";

    const std::vector<ResultItem> rows = w.browser->items(QStringLiteral("~"));
    // The folder itself comes first, then its entries sorted, without .profile because hidden
    // files are off, then the hidden-files and refresh rows.
    EXPECT_EQ(ids(rows), (std::vector<QString>{"file:" + w.home.path(), "file:" + w.home.file("Desktop"),
                                               "file:" + w.home.file("Documents"), "file:" + w.home.file("notes.txt"),
                                               "path.hidden", "path.refresh"}));
    EXPECT_EQ(rows[0].subtitle, QStringLiteral("This folder · the rows below are inside it"));
    EXPECT_EQ(rows[1].subtitle, QStringLiteral("~"));
    EXPECT_EQ(rowWithId(rows, "path.hidden")->title, QStringLiteral("Include Hidden Files"));
    EXPECT_EQ(rowWithId(rows, "path.refresh")->subtitle, std::nullopt);

    // At exactly five seconds the listing is still used; one second later the same text reads
    // again.
    w.clock.advance(std::chrono::seconds(5));
    EXPECT_EQ(w.browser->items(QStringLiteral("~")).size(), rows.size());
    EXPECT_EQ(w.reads, 1);
    w.clock.advance(std::chrono::seconds(1));
    EXPECT_EQ(ids(w.type(QStringLiteral("~"))), std::vector<QString>{QStringLiteral("path.loading")});
    EXPECT_EQ(w.reads, 2);
}

// "~/d" lists Desktop and Documents, so the prefix matches either letter case. A file's path lists
// only that file. A missing path gets a note on the refresh row, while a prefix that matches
// nothing gets no note.
TEST(PathBrowser, PrefixFileAndMissingPathsListTheirOwnRows)
{
    PathWorld w;
    struct Case {
        QString text;
        std::vector<QString> ids;
        std::optional<QString> note; // on the refresh row
    };
    const Case cases[] = {
        {QStringLiteral("~/d"), {"file:" + w.home.file("Desktop"), "file:" + w.home.file("Documents"), "path.hidden", "path.refresh"}, std::nullopt},
        {QStringLiteral("~/notes.txt"), {"file:" + w.home.file("notes.txt"), "path.hidden", "path.refresh"}, std::nullopt},
        {QStringLiteral("~/nowhere/at/all"), {"path.hidden", "path.refresh"}, QStringLiteral("Nothing exists at this path.")},
        {QStringLiteral("~/zz"), {"path.hidden", "path.refresh"}, std::nullopt},
    };
    for (const Case& c : cases) {
        w.type(c.text);
        const std::vector<ResultItem> rows = w.browser->items(c.text);
        EXPECT_EQ(ids(rows), c.ids) << c.text.toStdString();
        EXPECT_EQ(rowWithId(rows, "path.refresh")->subtitle, c.note) << c.text.toStdString();
        // When the text names an entry rather than a folder, the first row is that entry, not the
        // "This folder" row.
        if (!c.ids.empty() && c.ids.front().startsWith(QLatin1String("file:"))) {
            EXPECT_NE(rows.front().subtitle, QStringLiteral("This folder · the rows below are inside it"));
        }
    }
}

TEST(PathBrowser, ShowsFiftyAtATimeAndNotesTheReadLimit)
{
    // The listing holds the folder plus TypedPath::kReadLimit entries, 2001 hits in all, which the
    // subtitles report as "of 2001" and "First 2,000".
    PathWorld w([](const QString&, bool, const CancellationToken&) {
        TypedPath::Listing listing;
        listing.hits.push_back(FileHit{.path = QStringLiteral("/big"), .name = QStringLiteral("big")});
        for (int i = 0; i < TypedPath::kReadLimit; ++i)
            listing.hits.push_back(FileHit{.path = QStringLiteral("/big/f%1").arg(i), .name = QStringLiteral("f%1").arg(i)});
        return listing;
    });
    w.type(QStringLiteral("/big"));
    std::vector<ResultItem> rows = w.browser->items(QStringLiteral("/big"));
    // 53 rows: the first 50 hits, then the more, hidden and refresh rows.
    ASSERT_EQ(rows.size(), 53u);
    const ResultItem* more = rowWithId(rows, "path.more");
    ASSERT_NE(more, nullptr);
    EXPECT_EQ(more->title, QStringLiteral("Show More Files"));
    EXPECT_EQ(more->subtitle, QStringLiteral("50 of 2001 · type a longer path to narrow"));
    EXPECT_EQ(rowWithId(rows, "path.refresh")->subtitle, QStringLiteral("First 2,000 entries; type a longer path to narrow"));

    const int before = w.refreshes;
    // Showing more only refreshes the palette: 103 rows (100 hits plus three), and reads stays 1.
    more->action();
    EXPECT_EQ(w.refreshes, before + 1);
    rows = w.browser->items(QStringLiteral("/big"));
    EXPECT_EQ(rows.size(), 103u);
    EXPECT_EQ(rowWithId(rows, "path.more")->subtitle, QStringLiteral("100 of 2001 · type a longer path to narrow"));
    EXPECT_EQ(w.reads, 1);
}

// Hidden and plain listings are stored under different keys, so turning hidden files on reads
// again with hidden set.
TEST(PathBrowser, HiddenFilesAreReadUnderTheirOwnKey)
{
    PathWorld w;
    w.type(QStringLiteral("~/"));
    std::vector<ResultItem> rows = w.browser->items(QStringLiteral("~/"));
    EXPECT_EQ(rowWithId(rows, "file:" + w.home.file(".profile")), nullptr);
    rowWithId(rows, "path.hidden")->action();

    EXPECT_EQ(ids(w.type(QStringLiteral("~/"))), std::vector<QString>{QStringLiteral("path.loading")});
    EXPECT_TRUE(w.lastHidden);
    rows = w.browser->items(QStringLiteral("~/"));
    EXPECT_NE(rowWithId(rows, "file:" + w.home.file(".profile")), nullptr);
    EXPECT_EQ(rowWithId(rows, "path.hidden")->title, QStringLiteral("Hide Hidden Files"));

    // Back to the first listing, still fresh: no read.
    rowWithId(rows, "path.hidden")->action();
    EXPECT_EQ(rowWithId(w.browser->items(QStringLiteral("~/")), "file:" + w.home.file(".profile")), nullptr);
    EXPECT_EQ(w.reads, 2);

    // Refresh drops the listing, so the next ask reads again.
    rowWithId(w.browser->items(QStringLiteral("~/")), "path.refresh")->action();
    EXPECT_EQ(ids(w.type(QStringLiteral("~/"))), std::vector<QString>{QStringLiteral("path.loading")});
    EXPECT_EQ(w.reads, 3);
}

// A reader that holds every read until it is cancelled or let go.
struct HeldReads {
    std::mutex mutex;
    std::condition_variable changed;
    bool released = false;
    std::atomic<int> cancelled{0};

    PathBrowser::Reader reader()
    {
        return [this](const QString& text, bool, const CancellationToken& token) {
            // When cancelled, the callback wakes the waiter at once instead of letting it sleep
            // the full ten seconds. It takes the lock first, so the wake cannot slip between the
            // waiter's check and its wait.
            const int id = token.onCancel([this] {
                std::lock_guard lock(mutex);
                changed.notify_all();
            });
            {
                std::unique_lock lock(mutex);
                // The wait ends when release() is called, when the token is cancelled, or after
                // ten seconds.
                changed.wait_for(lock, std::chrono::seconds(10), [&] { return released || token.isCancelled(); });
            }
            // The callback is dropped once the wait is over, because it captures this HeldReads.
            token.removeCallback(id);
            if (token.isCancelled())
                ++cancelled;
            // Each read returns a single hit named after its text, so a test can tell which read
            // landed.
            return TypedPath::Listing{.hits = {FileHit{.path = text, .name = text}}};
        };
    }
    void release()
    {
        std::lock_guard lock(mutex);
        released = true;
        changed.notify_all();
    }
};

TEST(PathBrowser, ANewTextCancelsTheReadInFlightAndARepeatStartsNone)
{
    HeldReads held;
    PathWorld w(held.reader());
    // Asking twice for "/a" starts only one read; asking for "/b" cancels it.
    w.query = QStringLiteral("/a");
    w.browser->items(QStringLiteral("/a"));
    w.browser->items(QStringLiteral("/a"));
    EXPECT_TRUE(test::processEventsUntil([&] { return w.reads == 1; }, 10000));
    w.query = QStringLiteral("/b");
    w.browser->items(QStringLiteral("/b"));
    EXPECT_TRUE(test::processEventsUntil([&] { return held.cancelled == 1; }, 10000));
    held.release();
    w.settle();
    // Two reads ran, but only the "/b" read matched the palette's query when it landed, so there
    // is one refresh.
    EXPECT_EQ(w.reads, 2);
    EXPECT_EQ(w.refreshes, 1);
    // A cancelled read's result is not stored, so "/a" still shows the placeholder.
    EXPECT_EQ(ids(w.browser->items(QStringLiteral("/a"))), std::vector<QString>{QStringLiteral("path.loading")})
        << "the cancelled read was not kept";
    w.settle();
}

// A read that lands refreshes the palette only while it is shown and its query is unchanged. An
// extra letter or a hidden palette means no refresh.
TEST(PathBrowser, ALandedReadRefreshesOnlyThePaletteThatStillAsks)
{
    struct Case {
        bool shown;
        QString queryWhenLanded;
        int refreshes;
    };
    const Case cases[] = {
        {true, QStringLiteral("open documents"), 1},
        {true, QStringLiteral("open documentsx"), 0},
        {false, QStringLiteral("open documents"), 0},
    };
    for (const Case& c : cases) {
        HeldReads held;
        PathWorld w(held.reader());
        w.shown = c.shown;
        w.query = QStringLiteral("open documents");
        // folderPath maps the typed word "documents" under home to the Documents folder, with a
        // trailing slash, in the letter case on disk.
        const QString folder = w.browser->folderPath(QStringLiteral("documents"), w.home.path()).value_or(QString());
        EXPECT_EQ(folder, w.home.file(QStringLiteral("Documents/")));
        w.browser->items(folder);
        w.query = c.queryWhenLanded;
        held.release();
        w.settle();
        EXPECT_EQ(w.refreshes, c.refreshes) << c.queryWhenLanded.toStdString();
    }
}

TEST(PathBrowser, AnEntryGoneSinceTheReadOpensItsFolderInstead)
{
    // The only hit names a file in a folder that does not exist.
    PathWorld w([](const QString&, bool, const CancellationToken&) {
        return TypedPath::Listing{.hits = {FileHit{.path = QStringLiteral("/nonexistent-folder/gone.txt"), .name = QStringLiteral("gone.txt")}}};
    });
    w.type(QStringLiteral("/nonexistent-folder/g"));
    const std::vector<ResultItem> rows = w.browser->items(QStringLiteral("/nonexistent-folder/g"));
    ASSERT_FALSE(rows.empty());
    // The row offers the parent folder instead and carries no filePath.
    EXPECT_EQ(rows[0].subtitle, QStringLiteral("Gone, or its name cannot be read · Return opens its folder"));
    EXPECT_FALSE(rows[0].filePath.has_value());
    rows[0].action();
    // Return hides the palette first, then opens the folder the entry was in.
    EXPECT_EQ(w.desktop.events, (QStringList{QStringLiteral("hide"), QStringLiteral("open:/nonexistent-folder")}));
}

// Building rows asks the disk nothing: what each row says (folder or file, there or gone) is what
// the background read found, so a folder on a mount that stopped answering cannot hold up typing.
TEST(PathBrowser, RowsSayWhatTheBackgroundReadFound)
{
    PathWorld w;
    w.type(QStringLiteral("~/"));
    // Changed behind the browser's back after the read landed.
    ASSERT_TRUE(QDir(w.home.file(QStringLiteral("Desktop"))).removeRecursively());
    writeFile(w.home.file(QStringLiteral("Desktop")), "now a file");
    ASSERT_TRUE(QFile::remove(w.home.file(QStringLiteral("notes.txt"))));

    const std::vector<ResultItem> rows = w.browser->items(QStringLiteral("~/"));
    const ResultItem* desktop = rowWithId(rows, "file:" + w.home.file(QStringLiteral("Desktop")));
    const ResultItem* notes = rowWithId(rows, "file:" + w.home.file(QStringLiteral("notes.txt")));
    ASSERT_TRUE(desktop && notes);
    // The rows still show Desktop as a folder and notes.txt as present, because they come from the
    // stored listing.
    EXPECT_EQ(desktop->accessory, QStringLiteral("Folder"));
    EXPECT_EQ(notes->accessory, QStringLiteral("File"));
    EXPECT_EQ(notes->subtitle, QStringLiteral("~"));
    EXPECT_EQ(rows.front().subtitle, QStringLiteral("This folder · the rows below are inside it"));

    // A fresh read sees the change.
    w.clock.advance(PathBrowser::kFresh + std::chrono::seconds(1));
    w.type(QStringLiteral("~/"));
    const std::vector<ResultItem> fresh = w.browser->items(QStringLiteral("~/"));
    ASSERT_TRUE(rowWithId(fresh, "file:" + w.home.file(QStringLiteral("Desktop"))));
    EXPECT_EQ(rowWithId(fresh, "file:" + w.home.file(QStringLiteral("Desktop")))->accessory, QStringLiteral("File"));
    EXPECT_EQ(rowWithId(fresh, "file:" + w.home.file(QStringLiteral("notes.txt"))), nullptr);
}

// After kMaxKeys + 1 keys, ~/k0 is still stored. One more key empties the whole store rather than
// dropping only the oldest, so ~/k0 must be read again.
TEST(PathBrowser, ManyKeysEmptyTheStore)
{
    PathWorld w;
    for (int i = 0; i <= PathBrowser::kMaxKeys; ++i)
        w.type(QStringLiteral("~/k%1").arg(i));
    EXPECT_NE(ids(w.browser->items(QStringLiteral("~/k0"))).front(), QStringLiteral("path.loading"));
    w.type(QStringLiteral("~/one-more"));
    EXPECT_EQ(ids(w.type(QStringLiteral("~/k0"))).front(), QStringLiteral("path.loading"));
}

} // namespace
} // namespace pelko
