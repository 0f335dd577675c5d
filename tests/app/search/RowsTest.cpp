/*
 * Checks the row builders behind the palette's modes and shared rows: ClipboardFilter's token
 * parsing and matching, ClipboardResults' lists, fields and actions, SnippetResults,
 * ScriptResults, RootSearch's app and command rows, and CalculatorMemory. Most tests build a
 * SearchWorld, make rows from its fakes, call the rows' actions, and then read what the fake
 * desktop recorded. That covers calls in order, copied or written text, status, scripts run and
 * usage. One test instead wires a real ClipboardHistory to an in-memory store, to show that long
 * texts are listed cut short but written back whole.
 */
#include "SearchFixture.h"

#include "support/TestEnvironment.h"
#include "app/Clipboard/ClipboardHistory.h"
#include "app/Search/ClipboardFilter.h"
#include "app/Search/ClipboardResults.h"
#include "app/Search/RootSearch.h"
#include "app/Search/ScriptResults.h"
#include "app/Search/SnippetResults.h"
#include "core/clipboard/ClipboardStore.h"
#include "core/storage/AppStores.h"
#include "core/util/ManualScheduler.h"

#include <gtest/gtest.h>

using namespace pelko;
using namespace pelko::testing;
using namespace pelko::test;

TEST(ClipboardFilter, ParsesTokensAndTestsEntries)
{
    struct ParseCase {
        QString query;
        ClipboardFilter expected;
    };
    // Tokens are case-insensitive and may carry a colon, as Pinned: does. Plural kinds fold to the
    // singular, so images becomes image and files becomes file, and from: values are lowered. A
    // token with no value stays as plain text. When kind is given twice, the last one wins.
    // Leftover words keep their order, with a run of spaces reduced to one.
    const std::vector<ParseCase> parses = {
        {"kind:images from:Safari hello", {.text = "hello", .kind = QString("image"), .source = QString("safari")}},
        {"kind: from: pinned", {.text = "kind: from:", .pinnedOnly = true}},
        {"Pinned: KIND:gif  two words", {.text = "two words", .kind = QString("gif"), .pinnedOnly = true}},
        {"kind:url kind:files", {.kind = QString("file")}},
    };
    for (const ParseCase& c : parses)
        EXPECT_EQ(ClipboardFilter::parse(c.query), c.expected) << qPrintable(c.query);

    using Kind = ClipboardEntry::Kind;
    struct AllowCase {
        QString query;
        Kind kind;
        QString content;
        bool pinned;
        std::optional<QString> source;
        bool allowed;
    };
    // kind:link accepts a text entry that is a single URL once trimmed, but rejects one with a
    // space inside and rejects an image. kind:gif accepts an image entry, and kind:file accepts a
    // files entry. from:googlechrome matches the source Google Chrome, ignoring case and spaces,
    // and fails when the entry has no source. pinned rejects unpinned entries.
    const std::vector<AllowCase> allows = {
        {"kind:link", Kind::text, " https://example.org/a \n", false, {}, true},
        {"kind:link", Kind::text, "https://example.org/a b", false, {}, false},
        {"kind:link", Kind::image, "https://example.org", false, {}, false},
        {"kind:gif", Kind::image, "x.png", false, {}, true},
        {"kind:image", Kind::text, "x", false, {}, false},
        {"kind:file", Kind::files, "[]", false, {}, true},
        {"from:googlechrome", Kind::text, "x", false, QString("Google Chrome"), true},
        {"from:firefox", Kind::text, "x", false, {}, false},
        {"pinned", Kind::text, "x", false, {}, false},
        {"pinned kind:text", Kind::text, "x", true, {}, true},
    };
    for (const AllowCase& c : allows) {
        EXPECT_EQ(ClipboardFilter::parse(c.query).allows(c.kind, c.content, c.pinned, c.source), c.allowed)
            << qPrintable(c.query + " / " + c.content);
    }
}

TEST(ClipboardResults, ListsFilteredEntriesWithinTheirLimits)
{
    SearchWorld w;
    // Odd ids are images and ids 0 to 2 are pinned, so each filter below picks a known share of
    // the 700 entries.
    for (int i = 0; i < 700; ++i) {
        w.clipboard.list.push_back({.id = i, .kind = i % 2 ? ClipboardEntry::Kind::image : ClipboardEntry::Kind::text,
                                    .content = QString("entry %1").arg(i), .preview = QString("entry %1").arg(i),
                                    .pinned = i < 3});
    }
    struct Case {
        QString query;
        int asked;
        int shown;
        QString first;
    };
    // asked is the limit passed to the store. A plain query asks for 80. The kind and pinned
    // filters ask for 600, and the filtered rows are cut back to 80. entry 69 matches entry 69 and
    // entry 690 to 699, eleven rows with 69 first. kind:image starts at clip:1, the first odd id.
    for (const Case& c : std::vector<Case>{{"", 80, 80, "clip:0"}, {"kind:image", 600, 80, "clip:1"},
                                           {"pinned", 600, 3, "clip:0"}, {"entry 69", 80, 11, "clip:69"}}) {
        const std::vector<ResultItem> rows = ClipboardResults::results(c.query, w.env);
        EXPECT_EQ(w.clipboard.lastLimit, c.asked) << qPrintable(c.query);
        EXPECT_EQ(int(rows.size()), c.shown) << qPrintable(c.query);
        ASSERT_FALSE(rows.empty());
        EXPECT_EQ(rows.front().id, c.first);
    }
    // A failing store yields an empty list.
    w.clipboard.fails = true;
    EXPECT_TRUE(ClipboardResults::results("", w.env).empty());
}

TEST(ClipboardResults, RowsShowEachKind)
{
    // Only the thumbnail shot.png.thumb.png exists in the images folder. The pinned image row gets
    // an image icon, while the private image with the same content gets a symbol.
    TempDir images;
    writeFile(images.file("shot.png.thumb.png"), "not really a png");
    SearchWorld w;
    w.env.imagesFolder = images.path();
    using Kind = ClipboardEntry::Kind;
    struct Case {
        const char* name;
        ClipboardEntry entry;
        bool privacy;
        QString title;
        QString subtitle;
        ItemIcon::Kind icon;
        QString accessory;
    };
    const QDateTime created = w.clock.now();
    // An empty preview reads as (whitespace), and 2000 bytes show as 2.0 kB after the source and
    // age. An image with recognised text puts the first line of that text in the title. Privacy
    // masks an image title with dots and shows a file's preview instead of its paths. A files
    // entry shows its count and first path. Content that is not a JSON array falls back to the
    // preview and the source app.
    const std::vector<Case> cases = {
        {"empty text", {.id = 1, .preview = "", .createdAt = created, .sourceApp = QString("Kate"), .byteCount = 2000},
         false, "(whitespace)", "Kate · just now · 2.0 kB", ItemIcon::Kind::symbol, "Copy"},
        {"pinned image with text", {.id = 2, .kind = Kind::image, .content = "shot.png", .preview = "Image",
                                    .byteCount = 10, .pinned = true, .imageText = QString("Total\nsecond line")},
         false, "Image · Total", "10 bytes", ItemIcon::Kind::image, "Pinned"},
        {"private image", {.id = 3, .kind = Kind::image, .content = "shot.png", .preview = "Image",
                           .imageText = QString("Total")}, true, "••••••", "0 bytes", ItemIcon::Kind::symbol, "Copy"},
        {"two files", {.id = 4, .kind = Kind::files, .content = R"(["/home/u/a.txt","/home/u/b.txt"])", .preview = "a.txt"},
         false, "2 files", "/home/u/a.txt", ItemIcon::Kind::file, "Copy"},
        {"private file", {.id = 5, .kind = Kind::files, .content = R"(["/home/u/a.txt"])", .preview = "a.txt"}, true,
         "a.txt", "a.txt", ItemIcon::Kind::file, "Copy"},
        {"files without an array", {.id = 6, .kind = Kind::files, .content = "nonsense", .preview = "x",
                                    .sourceApp = QString("Files")}, false, "x", "Files", ItemIcon::Kind::symbol, "Copy"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        w.prefs.setBool("privacyMode", c.privacy);
        const ResultItem row = ClipboardResults::item(c.entry, w.env);
        EXPECT_EQ(row.title, c.title);
        EXPECT_EQ(row.subtitle.value_or(""), c.subtitle);
        EXPECT_EQ(row.icon.kind(), c.icon);
        EXPECT_EQ(row.accessory.value_or(""), c.accessory);
        // None of these rows carries a usage key.
        EXPECT_FALSE(row.usageKey);
    }
    w.prefs.setBool("privacyMode", false);
    // With pasting on, the accessory reads Paste. Between them, the primary and alternate actions
    // record only a paste and a hide.
    w.desktop.paste = true;
    ResultItem row = ClipboardResults::item({.id = 9, .preview = "hi"}, w.env);
    EXPECT_EQ(row.accessory.value_or(""), "Paste");
    row.action();
    row.alternateAction();
    EXPECT_EQ(w.desktop.calls, QStringList({"paste", "hide"}));
    // When the entry is no longer available, the action records no call and leaves a status
    // instead, so the clipboard keeps its content.
    w.desktop.entryAvailable = false;
    w.desktop.calls.clear();
    row.action();
    EXPECT_TRUE(w.desktop.calls.isEmpty());
    EXPECT_EQ(w.desktop.status.value_or(""), "The copied file or image is no longer available. Your clipboard was kept.");

    // The single extra action toggles the pin. On an unpinned entry it pins id 9 and re-enters
    // clipboard mode, while a pinned entry is offered Unpin.
    ASSERT_EQ(row.extraActions.size(), 1u);
    EXPECT_EQ(row.extraActions[0].title, "Pin to Top");
    row.extraActions[0].action();
    EXPECT_EQ(w.clipboard.pinChanges, (std::vector<std::pair<qint64, bool>>{{9, true}}));
    EXPECT_EQ(w.desktop.calls.last(), "enter clipboard:");
    EXPECT_EQ(ClipboardResults::pinAction({.id = 9, .pinned = true}, w.env).title, "Unpin");
}

// The history lists a long text by its first part only, and pastes or copies all of it.
TEST(ClipboardResults, ALongTextIsListedCutShortAndWrittenBackWhole)
{
    SearchWorld w;
    // A real ClipboardHistory over an in-memory AppStores replaces the fake store, so search goes
    // through ClipboardStore's own listing.
    ManualScheduler scheduler{&w.clock};
    AppStores stores = AppStores::open(QStringLiteral(":memory:"), true, w.prefs, w.clock);
    ClipboardHistory history(w.clock, scheduler, QString());
    history.attach(stores.clipboard);
    w.env.sources.clipboard = &history;
    // The long text is over 100 KiB, far beyond kListedTextLength, with markers at both ends. The
    // short note is inserted five seconds later, so it lists first in the unfiltered history.
    const QString log = QStringLiteral("log start ") + QString(100 * 1024, QLatin1Char('x')) + QStringLiteral(" log end");
    const QString note = QStringLiteral("short note");
    const qint64 logId = stores.clipboard->insert(ClipboardEntry::Kind::text, log, log.left(500), log.toUtf8(),
                                                  std::nullopt, log.size(), w.clock.now().addSecs(-5));
    stores.clipboard->insert(ClipboardEntry::Kind::text, note, note, note.toUtf8(), std::nullopt, note.size(), w.clock.now());

    struct Case {
        const char* query;
        size_t row; // of the long text
    };
    // The long text is the second row unfiltered and the first row for log start.
    const Case cases[] = {{"", 1}, {"log start", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.query);
        const std::vector<ClipboardEntry> listed = *history.search(QString::fromUtf8(c.query), 80);
        ASSERT_GT(listed.size(), c.row);
        EXPECT_EQ(listed[c.row].id, logId);
        // The listed entry holds only kListedTextLength characters, yet both actions below write
        // the full log. So the written text does not come from the listed content.
        EXPECT_EQ(listed[c.row].content.size(), ClipboardStore::kListedTextLength);
        const std::vector<ResultItem> rows = ClipboardResults::results(QString::fromUtf8(c.query), w.env);
        ASSERT_GT(rows.size(), c.row);
        w.desktop.written.clear();
        rows[c.row].action();
        rows[c.row].alternateAction();
        ASSERT_EQ(w.desktop.written.size(), 2u);
        EXPECT_EQ(w.desktop.written[0].content, log);
        EXPECT_EQ(w.desktop.written[1].content, log);
    }

    // Gone by the time it is pasted: the clipboard is left as it was, and the user is told.
    const std::vector<ResultItem> rows = ClipboardResults::results(QStringLiteral("log start"), w.env);
    ASSERT_FALSE(rows.empty());
    // Deleting the entry after listing leaves the row stale; its action writes nothing and sets
    // the status message.
    stores.clipboard->deleteEntry(logId);
    w.desktop.written.clear();
    rows.front().action();
    EXPECT_TRUE(w.desktop.written.empty());
    EXPECT_EQ(w.desktop.status.value_or(""), "The copied file or image is no longer available. Your clipboard was kept.");
}

TEST(SnippetResults, OrdersMatchesAndFillsFields)
{
    SearchWorld w;
    w.snippets.list = {{.name = "Address", .body = "Main street 1\nTown"},
                       {.name = "Greeting", .body = "Dear {who=friend}, {when=today}", .keyword = QString("gr")},
                       {.name = "Thanks", .body = "Thank you for the address"}};
    auto titles = [](const std::vector<ResultItem>& rows) {
        QStringList out;
        for (const ResultItem& row : rows)
            out.append(row.title);
        return out;
    };
    // A blank query lists every snippet by name. address matches the Address name and the Thanks
    // body, and the two come back in that order.
    EXPECT_EQ(titles(SnippetResults::results(" ", w.env)), QStringList({"Address", "Greeting", "Thanks"}));
    EXPECT_EQ(titles(SnippetResults::results("address", w.env)), QStringList({"Address", "Thanks"}));

    // The subtitle is the body's first line. The primary action copies the whole body and then
    // pastes it.
    const ResultItem plain = SnippetResults::item(w.snippets.list[0], w.env);
    EXPECT_EQ(plain.id, "snippet:Address");
    EXPECT_EQ(plain.subtitle.value_or(""), "Main street 1");
    plain.action();
    EXPECT_EQ(w.desktop.copied, "Main street 1\nTown");
    EXPECT_EQ(w.desktop.calls, QStringList({"copy", "paste"}));

    const ResultItem fields = SnippetResults::item(w.snippets.list[1], w.env);
    EXPECT_EQ(fields.accessory.value_or(""), "Copy · gr");
    w.desktop.calls.clear();
    // Greeting has fields. The palette hides, asks for them under the snippet's name, copies the
    // text with {who=friend} and {when=today} filled in, and hides again. Cancelling the prompt
    // copies nothing.
    fields.alternateAction();
    EXPECT_EQ(w.desktop.copied, "Dear WHO, WHEN");
    EXPECT_EQ(w.desktop.calls, QStringList({"hide", "ask Greeting", "copy", "hide"}));
    w.desktop.cancelsFields = true;
    w.desktop.copied.clear();
    fields.action();
    EXPECT_TRUE(w.desktop.copied.isEmpty());
}

TEST(ScriptResults, RowsRunCopyOrOpenInTheEditor)
{
    TempDir dir;
    writeFile(dir.file("code.desktop"), "[Desktop Entry]\n");
    SearchWorld w;
    const ScriptCommand command{.path = "/cmds/repos.sh", .manifest = {.name = "Repos"}};
    // A result with no id gets one built from the command path, its index 3 and its title. With no
    // arg, the title x becomes the script's argument, and the run counts toward cmd:repos.sh, the
    // command's file name.
    const ResultItem plain = ScriptResults::item({.title = "x", .actions = {{.title = "Delete", .arg = "rm",
                                                                            .confirmation = QString("Sure?")}}},
                                                 3, command, w.env);
    EXPECT_EQ(plain.id, "script:/cmds/repos.sh:3:x");
    EXPECT_EQ(plain.primaryLabel.value_or(""), "Run");
    EXPECT_EQ(plain.alternateLabel.value_or(""), "Copy argument");
    plain.action();
    ASSERT_EQ(w.desktop.scripts.size(), 1u);
    EXPECT_EQ(w.desktop.scripts[0].second.value_or(""), "x");
    EXPECT_EQ(w.usage.usage("cmd:repos.sh")->count, 1);

    ASSERT_EQ(plain.extraActions.size(), 1u);
    // The extra action carries a confirmation, and refusing it leaves the script count at one.
    EXPECT_EQ(plain.extraActions[0].id, "script.extra.0");
    w.desktop.confirms = false;
    plain.extraActions[0].action();
    EXPECT_EQ(w.desktop.scripts.size(), 1u);

    // With a path, the row opens that path in the editor named by the chosen desktop file,
    // labelled by the file's base name, code. The id uses p1 in place of index and title.
    // Confirmation comes before hiding and opening, and a refusal stops right after confirm. The
    // alternate action copies the arg proj.
    const CommandResult withPath{.title = "Project", .arg = QString("proj"), .id = QString("p1"),
                                 .confirmation = QString("Open it?"), .path = QString("/src/p")};
    w.desktop.confirms = true;
    w.prefs.setString("preferredProjectEditorPath", dir.file("code.desktop"));
    const ResultItem edited = ScriptResults::item(withPath, 0, command, w.env);
    EXPECT_EQ(edited.id, "script:/cmds/repos.sh:p1");
    EXPECT_EQ(edited.primaryLabel.value_or(""), "Open in code");
    EXPECT_EQ(edited.alternateLabel.value_or(""), "Copy Path");
    w.desktop.calls.clear();
    edited.action();
    EXPECT_EQ(w.desktop.calls, QStringList({"confirm", "hide", "openWith " + dir.file("code.desktop") + " /src/p"}));
    edited.alternateAction();
    EXPECT_EQ(w.desktop.copied, "proj");
    w.desktop.confirms = false;
    w.desktop.calls.clear();
    edited.action();
    EXPECT_EQ(w.desktop.calls, QStringList({"confirm"}));
}

TEST(SharedRows, AppCommandAndCalculatorRows)
{
    SearchWorld w;
    // bare has no desktop id, so its usage key equals its path-based id. named has a desktop id
    // and is listed among the apps with actions.
    const AppEntry bare{.name = "Tool", .path = "/apps/tool.desktop"};
    const AppEntry named{.name = "Kate", .path = "/apps/org.kde.kate.desktop", .desktopId = "org.kde.kate"};
    w.apps.withActions = {named.path};
    const ResultItem toolRow = RootSearch::appItem(bare, {0}, w.env);
    EXPECT_EQ(toolRow.id, "app:/apps/tool.desktop");
    EXPECT_EQ(toolRow.usageKey.value_or(""), toolRow.id);
    EXPECT_EQ(toolRow.accessory.value_or(""), "Application");
    const ResultItem kateRow = RootSearch::appItem(named, {}, w.env);
    EXPECT_EQ(kateRow.usageKey.value_or(""), "app:org.kde.kate");
    EXPECT_EQ(kateRow.accessory.value_or(""), "App actions · Ctrl+K");
    // Launching hides the palette and launches the app by its path.
    kateRow.action();
    EXPECT_EQ(w.desktop.calls, QStringList({"hide"}));
    EXPECT_EQ(w.apps.launched, QStringList({named.path}));

    // gh.sh is a list command, so its row enters command mode. up.sh has an empty subtitle, which
    // leaves the plain Command subtitle, no accessory and a Run label. Running up.sh passes no
    // argument.
    const ScriptCommand list{.path = "/cmds/gh.sh", .manifest = {.name = "Repos", .keyword = QString("gh")}};
    const ScriptCommand action{.path = "/cmds/up.sh", .manifest = {.name = "Up", .subtitle = QString("")}};
    w.commands.listCommands = {list.path};
    const ResultItem listRow = RootSearch::commandItem(list, w.env);
    EXPECT_EQ(listRow.subtitle.value_or(""), "Command · gh");
    EXPECT_EQ(listRow.accessory.value_or(""), "⏎ to open");
    ASSERT_NE(listRow.action.mode(), nullptr);
    EXPECT_EQ(listRow.action.mode()->kind(), PaletteMode::command);
    const ResultItem actionRow = RootSearch::commandItem(action, w.env);
    EXPECT_EQ(actionRow.subtitle.value_or(""), "Command");
    EXPECT_FALSE(actionRow.accessory);
    EXPECT_EQ(actionRow.primaryLabel.value_or(""), "Run");
    w.desktop.calls.clear();
    actionRow.action();
    EXPECT_EQ(w.desktop.calls, QStringList({"hide"}));
    ASSERT_EQ(w.desktop.scripts.size(), 1u);
    EXPECT_FALSE(w.desktop.scripts[0].second);

    // A calculator row seen but not run is remembered when the palette hides; running one
    // remembers it at once and copies the plain number.
    std::vector<ResultItem> rows = RootSearch(w.env).results("1234.5*1");
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows.front().title, "= 1,234.5");
    // Seeing the row only leaves a pending answer. commitPending moves it into last and clears
    // pending.
    EXPECT_FALSE(w.memory.last());
    w.memory.commitPending();
    EXPECT_EQ(w.memory.last(), 1234.5);
    EXPECT_FALSE(w.memory.pending());
    rows = RootSearch(w.env).results("ans*2");
    // ans becomes 1234.5, so the row copies 2469 without grouping. It stores that value at once
    // and carries no usage key.
    rows.front().action();
    EXPECT_EQ(w.desktop.copied, "2469");
    EXPECT_EQ(w.memory.last(), 2469);
    EXPECT_FALSE(rows.front().usageKey);
}

TEST(CalculatorMemory, SubstitutesTheLastAnswer)
{
    struct Case {
        QString text;
        std::optional<double> last;
        QString expected;
    };
    // Without a last answer, any text with ans yields an empty text. With one, ans is replaced
    // case-insensitively by the value in parentheses, even inside words, so answer becomes (3)wer.
    for (const Case& c : std::vector<Case>{{"2+2", std::nullopt, "2+2"},
                                           {"ANS*2", std::nullopt, ""},
                                           {"ANS*2", 1234.5, "(1234.5)*2"},
                                           {"answer", 3.0, "(3)wer"}}) {
        Preferences prefs;
        CalculatorMemory memory(prefs);
        memory.setLast(c.last);
        EXPECT_EQ(memory.substitute(c.text), c.expected) << qPrintable(c.text);
    }
    // A string value stored under calculatorLastAnswer is not read back as a last answer.
    Preferences prefs;
    prefs.setString("calculatorLastAnswer", "12");
    EXPECT_FALSE(CalculatorMemory(prefs).last());
}
