// What the palette's views read around the rows: placeholder and chip, the cards that replace
// the rows, the detail pane and what it inspects, and the header count.
#include "PaletteFixture.h"

#include "app/Model/ContactIntent.h"
#include "core/storage/ScreenUsageStore.h"

#include <gtest/gtest.h>

#include <cmath>

namespace pelko {
namespace {

using test::row;

// Takes the row by value and returns it with only `filePath` changed, so one `row()` result can be
// given any path without touching the caller's copy.
ResultItem withFile(ResultItem item, const QString& path)
{
    item.filePath = path;
    return item;
}

// Each case enters its mode in a fresh fixture and reads both the placeholder and the chip. The
// root case is the only one here whose chip is `std::nullopt`, and the contacts intent changes
// both strings ("Call" and "FaceTime" instead of "Contacts").
TEST(PaletteDerivedState, PlaceholderAndChipFollowTheModeAndWhatOtherSubsystemsKnow)
{
    struct Case {
        const char* label;
        PaletteMode mode;
        std::optional<ContactIntent> intent;
        const char* menuApp;
        const char* placeholder;
        std::optional<QString> chip;
    };
    const Case cases[] = {
        {"root", PaletteMode::root, {}, "", "Search, or type ? for examples…", std::nullopt},
        {"ask without a preset", PaletteMode::askWith(std::nullopt), {}, "",
         "Ask anything — answers stay on this computer…", QStringLiteral("Ask AI")},
        {"menu before its app is known", PaletteMode::menu, {}, "", "Search menu items of the front app…",
         QStringLiteral("Menu")},
        {"menu of a known app", PaletteMode::menu, {}, "Files", "Search menu items of Files…", QStringLiteral("Menu")},
        {"contacts", PaletteMode::contacts, {}, "", "Search contacts…", QStringLiteral("Contacts")},
        {"contacts to call", PaletteMode::contacts, ContactIntent::call, "", "Who do you want to call?",
         QStringLiteral("Call")},
        {"contacts to facetime", PaletteMode::contacts, ContactIntent::facetime, "", "Who do you want to facetime?",
         QStringLiteral("FaceTime")},
        {"an extension's section", PaletteMode::nativeCommandsFor(QStringLiteral("github"), QStringLiteral("Issues")),
         {}, "", "Search or enter details…", QStringLiteral("GitHub · Issues")},
        {"an extension", PaletteMode::nativeCommandsFor(QStringLiteral("github")), {}, "", "Choose a command…",
         QStringLiteral("GitHub")},
        {"processes", PaletteMode::processes, {}, "", "Search running processes…", QStringLiteral("Activity Monitor")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // A new fixture per case, so no mode, preference or source value carries from one case to
        // the next.
        test::PaletteFixture f;
        // Set for every case, but only the ask placeholder is expected to quote this note, between
        // "Ask anything — " and the ellipsis.
        f.sources.privacyNote = QStringLiteral("answers stay on this computer");
        // The two menu cases differ only in this name: with "Files" the placeholder names the app,
        // otherwise it says "the front app".
        f.sources.menuApp = QString::fromUtf8(c.menuApp);
        PaletteModel& model = f.make();
        // The query is empty in every case, and the intent is given only for the two contacts
        // cases that expect "Call" or "FaceTime".
        model.enter(c.mode, QString(), c.intent);
        EXPECT_EQ(model.placeholder(), QString::fromUtf8(c.placeholder));
        EXPECT_EQ(model.modeChip(), c.chip);
    }
}

// An answer set after entering the ask mode is enough to switch the placeholder; no query is
// typed.
TEST(PaletteDerivedState, AnAnswerTurnsTheAskPlaceholderIntoAFollowUp)
{
    test::PaletteFixture f;
    PaletteModel& model = f.make();
    model.enter(PaletteMode::askWith(std::nullopt), QString());
    model.setAnswerText(QStringLiteral("42"));
    EXPECT_EQ(model.placeholder(), QStringLiteral("Ask a follow-up…"));
}

// The setup shows in exactly one combination: disconnected, privacy off and the passwords mode.
// Each other case flips one of these three and expects it hidden.
TEST(PaletteDerivedState, PasswordSetupShowsOnlyWhileDisconnectedAndNotPrivate)
{
    struct Case {
        bool connected;
        bool privacy;
        PaletteMode mode;
        bool expected;
    };
    const Case cases[] = {
        {false, false, PaletteMode::passwords, true},
        {true, false, PaletteMode::passwords, false},
        {false, true, PaletteMode::passwords, false},
        {false, false, PaletteMode::root, false},
    };
    for (const Case& c : cases) {
        test::PaletteFixture f;
        // `passwords` is the connection state the model reads; false means no password source is
        // connected.
        f.sources.passwords = c.connected;
        f.prefs.setBool(QStringLiteral("privacyMode"), c.privacy);
        PaletteModel& model = f.make();
        model.enter(c.mode, QString());
        EXPECT_EQ(model.showsPasswordSetup(), c.expected) << c.connected << c.privacy;
    }
}

// The pane needs both room and content. The 240 and 239 cases fix the threshold: 240 points of
// spare width is enough, 239 is not. Privacy hides it even with 800 points and rows. Clipboard and
// screen time need rows, notes also need an index, root shows it for a connection request even
// without rows, and apps never show it.
TEST(PaletteDerivedState, DetailPaneNeedsRoomAndSomethingToShow)
{
    const ConnectionRequest wifi{QStringLiteral("wifi"), QStringLiteral("Wi-Fi"), QString()};
    struct Case {
        const char* label;
        PaletteMode mode;
        double spare;
        bool privacy;
        bool rows;
        bool notesIndexed;
        std::optional<ConnectionRequest> connection;
        bool expected;
    };
    // A NaN spare width stands for room that is not known; the case expects the pane hidden, even
    // though 240 or more would otherwise show it.
    const double nan = std::nan("");
    const Case cases[] = {
        {"processes with room", PaletteMode::processes, 240, false, false, false, {}, true},
        {"one point short", PaletteMode::processes, 239, false, false, false, {}, false},
        {"room unknown", PaletteMode::processes, nan, false, false, false, {}, false},
        {"privacy hides it", PaletteMode::processes, 800, true, true, false, {}, false},
        {"clipboard with rows", PaletteMode::clipboard, 300, false, true, false, {}, true},
        {"clipboard without rows", PaletteMode::clipboard, 300, false, false, false, {}, false},
        {"screen time with rows", PaletteMode::screenTime, 300, false, true, false, {}, true},
        {"notes without an index", PaletteMode::notes, 300, false, true, false, {}, false},
        {"notes with an index", PaletteMode::notes, 300, false, true, true, {}, true},
        {"root naming a topic, no rows", PaletteMode::root, 300, false, false, false, wifi, true},
        {"plain root", PaletteMode::root, 300, false, true, false, {}, false},
        {"apps never", PaletteMode::apps, 300, false, true, false, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        test::PaletteFixture f;
        f.panel.spare = c.spare;
        f.prefs.setBool(QStringLiteral("privacyMode"), c.privacy);
        f.sources.connection = c.connection;
        if (c.notesIndexed)
            f.sources.noteIndex = {NoteEntry{QStringLiteral("n1"), QStringLiteral("Groceries")}};
        // The same row goes into the mode's list and into root's results for "q", so the single
        // query passed to `enter` yields a row whichever mode the case uses.
        if (c.rows) {
            f.sources.lists[int(c.mode.kind())] = {row(QStringLiteral("x:1"))};
            f.sources.root[QStringLiteral("q")] = {row(QStringLiteral("x:1"))};
        }
        PaletteModel& model = f.make();
        model.enter(c.mode, QStringLiteral("q"));
        EXPECT_EQ(model.showsDetail(), c.expected);
    }
}

// Selection falls back when the selected row has no process: row 0 is a verb row ("proc." with a
// dot) and row 1's id "12x" does not parse, so selecting row 0 inspects 311, the first parsable
// row.
TEST(PaletteDerivedState, TheInspectedProcessIsTheSelectedOneOrElseTheFirst)
{
    test::PaletteFixture f;
    f.sources.lists[int(PaletteMode::processes)] = {row(QStringLiteral("proc.quitAll")), row(QStringLiteral("proc:12x")),
                                                    row(QStringLiteral("proc:311")), row(QStringLiteral("proc:42"))};
    PaletteModel& model = f.make();
    model.enter(PaletteMode::processes, QString());
    model.select(0);
    EXPECT_EQ(model.inspectedPID(), 311); // the verb row and a malformed id give no process
    model.select(3);
    EXPECT_EQ(model.inspectedPID(), 42);

    struct Case {
        const char* id;
        std::optional<qint32> pid;
    };
    // Only a plain decimal after "proc:" that fits in `qint32` gives a pid. A sign, an empty
    // number, 99999999999 (larger than 2147483647) or another prefix such as "app:" give none.
    const Case cases[] = {{"proc:7", 7},      {"proc:", std::nullopt},           {"proc:-3", std::nullopt},
                          {"proc:+3", std::nullopt}, {"proc:99999999999", std::nullopt}, {"app:7", std::nullopt}};
    for (const Case& c : cases) {
        const ResultItem item = row(QString::fromLatin1(c.id));
        EXPECT_EQ(PaletteModel::pid(&item), c.pid) << c.id;
    }
    EXPECT_EQ(PaletteModel::pid(nullptr), std::nullopt);
}

// In root the query decides: a path starting with "~" or "/", after leading blanks are trimmed,
// previews the file, but "/" alone and a plain name do not. A ".desktop" file is never previewed.
// In the recent mode an empty query still previews.
TEST(PaletteDerivedState, FilesArePreviewedForPathQueriesAndRecentItemsButNeverForApps)
{
    struct Case {
        const char* label;
        PaletteMode mode;
        const char* query;
        const char* path;
        bool inspected;
    };
    const Case cases[] = {
        {"a home path", PaletteMode::root, "~/notes", "/home/u/notes.txt", true},
        {"an absolute path with leading blanks", PaletteMode::root, "  /etc/hosts", "/etc/hosts", true},
        {"the root folder alone", PaletteMode::root, "/", "/", false},
        {"a name", PaletteMode::root, "notes", "/home/u/notes.txt", false},
        {"an app's desktop file", PaletteMode::root, "~/apps", "/home/u/apps/editor.desktop", false},
        {"recent files", PaletteMode::recent, "", "/home/u/report.pdf", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        test::PaletteFixture f;
        PaletteModel& model = f.make();
        // The mode is entered with an empty query and the query is set afterwards, so the preview
        // depends on `setQuery`'s text. `setResults` then replaces the rows with the single file
        // row.
        model.enter(c.mode, QString());
        model.setQuery(QString::fromUtf8(c.query));
        model.setResults({withFile(row(QStringLiteral("file:1")), QString::fromUtf8(c.path))});
        model.select(0);
        EXPECT_EQ(model.inspectedFile(), c.inspected ? std::optional<QString>(QString::fromUtf8(c.path)) : std::nullopt);
    }
}

// Ids are looked up in the fixture's stores rather than taken from the row. "clip:99" parses but
// has no stored entry, "clip:x1" does not parse, and "clipboard.clear" is a verb row, so only
// "clip:12" yields an entry.
TEST(PaletteDerivedState, ClipboardEntriesAndNotesAreLookedUpByTheSelectedRowsId)
{
    test::PaletteFixture f;
    f.sources.clips[12] = ClipboardEntry{.id = 12, .content = QStringLiteral("hello")};
    f.sources.noteIndex = {NoteEntry{QStringLiteral("a"), QStringLiteral("First")},
                           NoteEntry{QStringLiteral("b"), QStringLiteral("Second")}};
    f.sources.lists[int(PaletteMode::clipboard)] = {row(QStringLiteral("clip:12")), row(QStringLiteral("clip:99")),
                                                    row(QStringLiteral("clip:x1")), row(QStringLiteral("clipboard.clear"))};
    f.sources.lists[int(PaletteMode::notes)] = {row(QStringLiteral("note:b")), row(QStringLiteral("note:zz"))};
    PaletteModel& model = f.make();

    model.enter(PaletteMode::clipboard, QString());
    const std::optional<qint64> expected[] = {12, std::nullopt, std::nullopt, std::nullopt};
    for (int i = 0; i < 4; ++i) {
        model.select(i);
        const std::optional<ClipboardEntry> entry = model.inspectedClipboard();
        EXPECT_EQ(entry ? std::optional<qint64>(entry->id) : std::nullopt, expected[i]) << i;
    }
    // A notes list exists in the sources, but in the clipboard mode no note is inspected.
    EXPECT_EQ(model.inspectedNote(), std::nullopt); // notes only in the notes mode

    model.enter(PaletteMode::notes, QString());
    model.select(0);
    ASSERT_TRUE(model.inspectedNote());
    EXPECT_EQ(model.inspectedNote()->title, QStringLiteral("Second"));
    model.select(1);
    EXPECT_EQ(model.inspectedNote(), std::nullopt);
    // Likewise, clipboard lookup is off in the notes mode, even with "note:zz" selected.
    EXPECT_EQ(model.inspectedClipboard(), std::nullopt);
}

// Today holds 3000 s for Editor and 1000 s for Browser, 4000 s in all. Browser's 500 s yesterday
// shows only in the series, so shares are computed from today's seconds alone.
TEST(PaletteDerivedState, ScreenTimeDetailIsTheAppsShareOrTheWholeDay)
{
    test::PaletteFixture f;
    ScreenUsageStore& usage = *f.stores.screenUsage;
    const QDateTime now = f.clock.now();
    usage.add(3000, QStringLiteral("org.editor"), QStringLiteral("Editor"), now);
    usage.add(1000, QStringLiteral("org.browser"), QStringLiteral("Browser"), now);
    usage.add(500, QStringLiteral("org.browser"), QStringLiteral("Browser"), now.addDays(-1));
    f.sources.lists[int(PaletteMode::screenTime)] = {row(QStringLiteral("usage:summary")), row(QStringLiteral("usage:org.editor")),
                                                     row(QStringLiteral("usage:org.browser")), row(QStringLiteral("usage:org.idle")),
                                                     row(QStringLiteral("usage:break"))};
    PaletteModel& model = f.make();
    // No mode has been entered yet, so there is no screen-time detail even though the list is
    // filled.
    EXPECT_EQ(model.usageDetail(), std::nullopt); // outside screen time

    model.enter(PaletteMode::screenTime, QString());
    model.select(0);
    std::optional<UsageDetail> detail = model.usageDetail();
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->title, QStringLiteral("Screen time"));
    EXPECT_EQ(detail->bundleID, std::nullopt);
    EXPECT_EQ(detail->todaySeconds, 4000);
    EXPECT_EQ(detail->share, 100);
    // The series spans 14 days with today last, so index 12 is yesterday: 500 s here from Browser,
    // and 4000 s for today.
    ASSERT_EQ(detail->series.size(), 14u);
    EXPECT_EQ(detail->series.back().seconds, 4000);
    EXPECT_EQ(detail->series[12].seconds, 500);

    model.select(1);
    detail = model.usageDetail();
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->title, QStringLiteral("Editor"));
    EXPECT_EQ(detail->bundleID, QStringLiteral("org.editor"));
    EXPECT_EQ(detail->todaySeconds, 3000);
    // 3000 of today's 4000 seconds is 75 percent; Browser's 1000 seconds below give 25.
    EXPECT_EQ(detail->share, 75);

    model.select(2);
    detail = model.usageDetail();
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->share, 25);
    EXPECT_EQ(detail->series[12].seconds, 500);
    EXPECT_EQ(detail->series.back().seconds, 1000);

    model.select(3);
    // "org.idle" has no seconds recorded, and the row gives no detail at all, rather than a zero
    // share.
    EXPECT_EQ(model.usageDetail(), std::nullopt); // an app with no seconds today
    // The "break" row is expected to give a detail with a share of 100, like the summary row.
    model.select(4);
    ASSERT_TRUE(model.usageDetail());
    EXPECT_EQ(model.usageDetail()->share, 100);
}

// Rows 2, 5 and 9 carry a section. Only rows 1 to 8 are counted, so the headers of rows 2 and 5
// count and row 9's does not, giving 2.
TEST(PaletteDerivedState, HeadersAreCountedAmongTheFirstEightRows)
{
    test::PaletteFixture f;
    PaletteModel& model = f.make();
    model.enter(PaletteMode::root, QString());
    std::vector<ResultItem> rows;
    for (int i = 1; i <= 10; ++i) {
        ResultItem item = row(QStringLiteral("r%1").arg(i));
        if (i == 2 || i == 5 || i == 9)
            item.section = QStringLiteral("Section %1").arg(i);
        rows.push_back(item);
    }
    model.setResults(rows);
    EXPECT_EQ(model.visibleHeaderCount(), 2);
}

} // namespace
} // namespace pelko
