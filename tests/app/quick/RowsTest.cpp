// What the answer rows show and what their actions hand over.
#include "QuickFixture.h"

#include "app/Quick/ClipboardCount.h"
#include "app/Quick/ColorAnswers.h"
#include "app/Quick/CommandRows.h"
#include "app/Quick/ReminderCapture.h"
#include "app/Quick/WindowSizeRequest.h"
#include "core/calc/ColorParser.h"
#include "core/calc/UnitConverter.h"
#include "core/quicklinks/Quicklinks.h"

#include <gtest/gtest.h>

using namespace pelko;
using namespace pelko::testing;

namespace {

// Keeps only rows; trailing answers such as the assistant row are dropped.
std::vector<ResultItem> rowsOf(QuickWorld& world, const QString& query)
{
    return world.ask(query).rows;
}

// copyItem rows copy and hide on Return, and copy then paste on the alternate. The desktop log
// accumulates across both actions, hence the four entries.
TEST(ValueRows, CopyAndPasteTheValue)
{
    QuickWorld world;
    const ResultItem row = QuickAnswers::copyItem("dev:0", "Title", "Sub", "clock", "the value", world.env);
    EXPECT_EQ(row.accessory, "Copy");
    EXPECT_EQ(row.primaryLabel, "Copy");
    EXPECT_EQ(row.alternateLabel, "Paste");
    EXPECT_FALSE(row.usageKey);
    EXPECT_EQ(row.afterRun, ResultItem::AfterRun::nothing);
    row.action();
    EXPECT_EQ(world.search.desktop.calls, QStringList({"copy", "hide"}));
    row.alternateAction();
    EXPECT_EQ(world.search.desktop.calls, QStringList({"copy", "hide", "copy", "paste"}));
    EXPECT_EQ(world.search.desktop.copied, "the value");
}

// 5000 km is 5,000,000 m, so the title shows the formatted number with commas while the action
// copies the same number with every comma removed.
TEST(ValueRows, UnitRowsCopyTheNumberWithoutSeparators)
{
    QuickWorld world;
    const std::vector<ResultItem> rows = rowsOf(world, "5000 km to m");
    ASSERT_FALSE(rows.empty());
    EXPECT_TRUE(rows[0].id.startsWith("unit:0:"));
    const auto conversions = UnitConverter::convert("5000 km to m");
    ASSERT_FALSE(conversions.empty());
    EXPECT_EQ(rows[0].title, conversions[0].formatted());
    EXPECT_TRUE(rows[0].title.contains(','));
    rows[0].action();
    EXPECT_EQ(world.search.desktop.copied, UnitConverter::formatNumber(conversions[0].result).remove(','));
    EXPECT_FALSE(world.search.desktop.copied.contains(','));
}

// Unit rows are capped at six and numbered in order from unit:0: to unit:5:; fewer conversions
// give one row each.
TEST(ValueRows, AtMostSixConversionsWithDistinctIds)
{
    QuickWorld world;
    const auto conversions = UnitConverter::convert("3 miles");
    const std::vector<ResultItem> rows = rowsOf(world, "3 miles");
    QStringList ids;
    for (const ResultItem& row : rows)
        if (row.id.startsWith("unit:"))
            ids.append(row.id);
    EXPECT_EQ(ids.size(), std::min<qsizetype>(6, qsizetype(conversions.size())));
    for (int i = 0; i < ids.size(); ++i)
        EXPECT_TRUE(ids[i].startsWith(QStringLiteral("unit:%1:").arg(i)));
}

// The time-zone row copies exactly the text it shows as its title.
TEST(ValueRows, TimeZoneRowCopiesTheTime)
{
    QuickWorld world;
    const std::vector<ResultItem> rows = rowsOf(world, "time in tokyo");
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows[0].id, "tz:Asia/Tokyo");
    rows[0].action();
    EXPECT_EQ(world.search.desktop.copied, rows[0].title);
}

// The cases pin each icon boundary: volume 0 is speaker.slash, 49 is speaker.wave.1 and 50 is
// speaker.wave.3, while brightness 39 is sun.min and 40 is sun.max. None of these rows keeps a
// usage key.
TEST(CommandRows, IconsAndTitles)
{
    QuickWorld world;
    struct Case {
        ResultItem row;
        QString title;
        QString symbol;
    };
    const std::vector<Case> cases{
        {CommandRows::volume(0, world.env), "Set volume to 0%", "speaker.slash"},
        {CommandRows::volume(49, world.env), "Set volume to 49%", "speaker.wave.1"},
        {CommandRows::volume(50, world.env), "Set volume to 50%", "speaker.wave.3"},
        {CommandRows::brightness(39, world.env), "Set brightness to 39%", "sun.min"},
        {CommandRows::brightness(40, world.env), "Set brightness to 40%", "sun.max"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.row.title, c.title);
        EXPECT_EQ(c.row.icon, ItemIcon::symbol(c.symbol)) << c.title.toStdString();
        EXPECT_EQ(c.row.accessory, "⏎");
        EXPECT_FALSE(c.row.usageKey);
    }
    // Whole amounts print without a decimal point, fractions keep their digits, and 1e30 falls
    // back to exponent form.
    EXPECT_EQ(CommandRows::amountText(100), "100");
    EXPECT_EQ(CommandRows::amountText(12.5), "12.5");
    EXPECT_EQ(CommandRows::amountText(1e30), "1e+30");
}

// The level reaches the FakeVolume with no report. Once the volume is unavailable, the next row's
// action reports exactly one message.
TEST(CommandRows, VolumeGoesToTheSoundServer)
{
    QuickWorld world;
    CommandRows::volume(35, world.env).action();
    EXPECT_EQ(world.volume.levels, std::vector<int>({35}));
    EXPECT_TRUE(world.services.reports.isEmpty());
    world.volume.available = false;
    CommandRows::volume(36, world.env).action();
    EXPECT_EQ(world.services.reports.size(), 1);
}

TEST(CommandRows, BrightnessNoDisplayReports)
{
    QuickWorld world;
    // With zero displays taking the value, the row reports instead of staying silent.
    world.services.displays = 0;
    CommandRows::brightness(60, world.env).action();
    EXPECT_EQ(world.services.reports,
              QStringList({"No display accepted a brightness value. The keyboard keys still work."}));
}

// With the clock at 09:00, a 90-second timer fires at 09:01:30 under the label Timer and is not an
// alarm. The alarm subtitle says Today for 18:00, which is later than now, and Tomorrow for 07:00,
// which is earlier. Running the alarm adds a second timer, marked as an alarm, that fires at
// exactly the time given.
TEST(CommandRows, TimersAndAlarms)
{
    QuickWorld world;
    world.search.clock.setNow(QDateTime(QDate(2026, 3, 5), QTime(9, 0), QTimeZone::utc()));
    const ResultItem timer = CommandRows::quickTimer(90, world.env);
    EXPECT_EQ(timer.accessory, "Return");
    EXPECT_FALSE(timer.primaryLabel);
    timer.action();
    ASSERT_EQ(world.services.timers.size(), 1u);
    EXPECT_EQ(world.services.timers[0].label, "Timer");
    EXPECT_EQ(world.services.timers[0].total, 90);
    EXPECT_EQ(world.services.timers[0].fires, world.search.clock.now().addSecs(90));
    EXPECT_FALSE(world.services.timers[0].isAlarm);

    const QDateTime later(QDate(2026, 3, 5), QTime(18, 0), QTimeZone::utc());
    const QDateTime past(QDate(2026, 3, 5), QTime(7, 0), QTimeZone::utc());
    EXPECT_EQ(CommandRows::wakeAlarm(later, world.env).subtitle, "Today · rings on top of everything");
    EXPECT_EQ(CommandRows::wakeAlarm(past, world.env).subtitle, "Tomorrow · rings on top of everything");
    CommandRows::wakeAlarm(later, world.env).action();
    ASSERT_EQ(world.services.timers.size(), 2u);
    EXPECT_TRUE(world.services.timers[1].isAlarm);
    EXPECT_EQ(world.services.timers[1].label, "Alarm");
    EXPECT_EQ(world.services.timers[1].fires, later);
}

// {query} is replaced by the percent-encoded query, so "a b&c" becomes a%20b%26c. The subtitle is
// the URL's host and the usage key is quicklink: plus the keyword. An empty query gives an Open
// row with the placeholder removed, ending at q=. A text that is no URL, or a relative one, gives
// no row.
TEST(CommandRows, QuicklinksFillOrDropThePlaceholder)
{
    QuickWorld world;
    const Quicklink link{.name = "GitHub", .url = "https://github.com/search?q={query}", .keyword = "gh"};
    const auto search = CommandRows::quicklink(link, "a b&c", world.env);
    ASSERT_TRUE(search);
    EXPECT_EQ(search->title, "Search GitHub for “a b&c”");
    EXPECT_EQ(search->usageKey, "quicklink:gh");
    EXPECT_EQ(search->subtitle, "github.com");
    search->alternateAction();
    EXPECT_EQ(world.search.desktop.copied, "https://github.com/search?q=a%20b%26c");
    const auto open = CommandRows::quicklink(link, "", world.env);
    ASSERT_TRUE(open);
    EXPECT_EQ(open->title, "Open GitHub");
    open->action();
    EXPECT_EQ(world.search.desktop.calls.last(), "open https://github.com/search?q=");
    EXPECT_FALSE(CommandRows::quicklink(Quicklink{.name = "Bad", .url = "not a url {query}", .keyword = "b"}, "", world.env));
    EXPECT_FALSE(CommandRows::quicklink(Quicklink{.name = "Relative", .url = "search?q={query}", .keyword = "r"}, "x", world.env));
}

TEST(CommandRows, TypedQuicklinkKeywordsGiveOneRow)
{
    QuickWorld world;
    // The defaults plus a second link on the keyword wiki; a bare "wiki" still yields only one
    // row, the default link's Open Wikipedia.
    world.search.quicklinks.list = Quicklinks::defaults();
    world.search.quicklinks.list.push_back(
        Quicklink{.name = "Wiki de", .url = "https://de.wikipedia.org/w/index.php?search={query}", .keyword = "wiki"});
    struct Case {
        QString query;
        std::optional<QString> title; // absent: no quicklink row
        QString copied;
    };
    // Outer whitespace, including a non-breaking space and a tab, is trimmed, and the keyword
    // matches in any case. The characters /, + and é are percent-encoded, but the apostrophe is
    // not. An unknown keyword, or one followed by a tab instead of a space, gives no quicklink
    // row.
    const Case cases[] = {
        {"g tide tables", "Search Google for “tide tables”", "https://www.google.com/search?q=tide%20tables"},
        {QStringLiteral("\u00A0 G  Tide/Tables+ \t"), "Search Google for “Tide/Tables+”", "https://www.google.com/search?q=Tide%2FTables%2B"},
        {"wiki", "Open Wikipedia", "https://en.wikipedia.org/w/index.php?search="},
        {"yt café's", "Search YouTube for “café's”", "https://www.youtube.com/results?search_query=caf%C3%A9's"},
        {"gx tides", std::nullopt, ""},
        {"g\ttides", std::nullopt, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.query.toStdString());
        std::vector<ResultItem> links;
        // The matching rows are moved out of the vector rowsOf returns, which lives for the loop.
        for (ResultItem& row : rowsOf(world, c.query))
            if (row.id.startsWith("quicklink:"))
                links.push_back(std::move(row));
        // ASSERT ends the test before links[0] is read on a count mismatch.
        ASSERT_EQ(links.size(), c.title ? 1u : 0u);
        if (!c.title)
            continue;
        EXPECT_EQ(links[0].title, *c.title);
        links[0].alternateAction();
        EXPECT_EQ(world.search.desktop.copied, c.copied);
    }
}

// Only the script command whose manifest keyword is cur is used. The conversion becomes exactly
// one row with the codes upper-cased in its title, and its action enters that command. A crypto
// pair gets a different subtitle.
TEST(CommandRows, CurrencyEntersTheScriptCommand)
{
    QuickWorld world;
    ScriptCommand command{.path = "/c/cur.sh"};
    command.manifest.keyword = "cur";
    world.search.commands.list = {ScriptCommand{.path = "/c/other.sh"}, command};
    const std::vector<ResultItem> rows = rowsOf(world, "12.5 eur to gbp");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].title, "Convert 12.5 EUR to GBP");
    EXPECT_TRUE(rows[0].subtitle->startsWith("Daily reference rates · needs internet · the same as cur "));
    rows[0].action();
    EXPECT_TRUE(world.search.desktop.calls.last().startsWith("enter command:"));
    const std::vector<ResultItem> coins = rowsOf(world, "1 btc to usd");
    ASSERT_EQ(coins.size(), 1u);
    EXPECT_TRUE(coins[0].subtitle->startsWith("CoinGecko spot price"));
}

// The query is trimmed before use. The assistant row goes to trailing rather than rows, quotes the
// query beside the privacy note, takes its icon from assistantSymbol and passes the trimmed query
// to ask.
TEST(CommandRows, AssistantRowCarriesTheQuery)
{
    QuickWorld world;
    world.services.assistantReady = true;
    const QuickAnswers::Answers answers = world.ask("  why is the sky blue?  ");
    ASSERT_EQ(answers.trailing.size(), 1u);
    EXPECT_EQ(answers.trailing[0].subtitle, "“why is the sky blue?” · stays on this computer");
    EXPECT_EQ(answers.trailing[0].icon, ItemIcon::symbol("cpu"));
    answers.trailing[0].action();
    EXPECT_EQ(world.services.calls.last(), "ask why is the sky blue?");
}

// Both actions copy the image through the services; the primary then hides and the alternate
// pastes, so each log gains one entry per action.
TEST(CommandRows, QrRowCopiesAndPastesTheImage)
{
    QuickWorld world;
    const std::vector<ResultItem> rows = rowsOf(world, "qr code hello");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].title, "QR code for “hello”");
    EXPECT_EQ(rows[0].icon.kind(), ItemIcon::Kind::image);
    rows[0].action();
    rows[0].alternateAction();
    EXPECT_EQ(world.services.calls, QStringList({"copyImage", "copyImage"}));
    EXPECT_EQ(world.search.desktop.calls, QStringList({"hide", "paste"}));
    ASSERT_EQ(world.services.images.size(), 2u);
    EXPECT_EQ(world.services.images[0].width(), 29 * 17);
    ASSERT_EQ(rows[0].extraActions.size(), 1u);
    EXPECT_EQ(rows[0].extraActions[0].id, "qr.save");
}

TEST(WindowRows, ResizeFailureReports)
{
    QuickWorld world;
    // The row is built once, and its action reads resizeFailure when it runs. So the first run
    // reports nothing and the second reports the text set in between.
    const ResultItem row = WindowSizeRequest::row(*WindowSizeRequest::parse("window 50%"), world.env);
    row.action();
    EXPECT_EQ(world.services.calls.last(), "resize -1 -1 50");
    EXPECT_TRUE(world.services.reports.isEmpty());
    world.services.resizeFailure = "This needs an X11 session.";
    row.action();
    EXPECT_EQ(world.services.reports, QStringList({"This needs an X11 session."}));
}

// The screen starts at x 1920, so its right edge is 3520. A 600x400 window at 2320,200 has its
// centre at 2620,400, and at 800x600 that centre gives 2220,100. A 200x200 window at 3300,100,
// centred at 3400,200, would grow to span 3000,-100 to 3800,500. It is therefore moved left to end
// at 3520 and down to 0, giving 2720,0. A size larger than the screen becomes the screen.
TEST(WindowRows, TheNewSizeKeepsTheCentreAndStaysOnTheScreen)
{
    const QRect screen(1920, 0, 1600, 900); // the second of two screens
    struct Case {
        const char* name;
        const char* query;
        QRect window;
        QRect expected;
    };
    const Case cases[] = {
        {"both sides, centre kept", "window 800x600", QRect(2320, 200, 600, 400), QRect(2220, 100, 800, 600)},
        {"width alone keeps the height", "window 1000 wide", QRect(2320, 200, 600, 400), QRect(2120, 200, 1000, 400)},
        {"height alone keeps the width", "window 500 tall", QRect(2320, 200, 600, 400), QRect(2320, 150, 600, 500)},
        {"percent of the screen", "window 50%", QRect(2320, 200, 600, 400), QRect(2220, 175, 800, 450)},
        {"pushed back inside at the right edge", "window 800x600", QRect(3300, 100, 200, 200), QRect(2720, 0, 800, 600)},
        {"larger than the screen is cut to it", "window 2560x1440", QRect(2320, 200, 600, 400), screen},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<WindowSizeRequest::Size> size = WindowSizeRequest::parse(c.query);
        ASSERT_TRUE(size);
        EXPECT_EQ(WindowSizeRequest::resized(c.window, screen, *size), c.expected);
    }
}

// The requested form comes first, then hex, rgb and hsl, then the palette row; the four colour
// rows share one swatch image. An unknown format gives no rows at all.
TEST(ColorRows, FourFormsSharingOneSwatchThenThePalette)
{
    QuickWorld world;
    const std::vector<ResultItem> rows = ColorAnswers::rows("#ff8800 -> swiftui", world.env);
    ASSERT_EQ(rows.size(), 5u);
    const ColorValue color = *ColorParser::parse("#ff8800");
    EXPECT_EQ(rows[0].id, "color:SwiftUI");
    EXPECT_EQ(rows[0].title, color.swiftUI());
    EXPECT_EQ(rows[1].title, color.hex());
    EXPECT_EQ(rows[2].title, color.rgb());
    EXPECT_EQ(rows[3].title, color.hsl());
    EXPECT_EQ(rows[0].icon, rows[3].icon);
    EXPECT_EQ(rows[0].icon.kind(), ItemIcon::Kind::image);
    EXPECT_EQ(rows[4].title, "Generate a palette from " + color.hex());
    rows[1].alternateAction();
    EXPECT_EQ(world.search.desktop.copied, color.hex());
    rows[4].action();
    EXPECT_EQ(world.search.desktop.calls.last(), "enter root:palette " + color.hex());
    EXPECT_TRUE(ColorAnswers::rows("#ff8800 to cmyk", world.env).empty());
}

// Half-transparent red stays within 0.02 of alpha 0.5 at the centre of the swatch.
TEST(ColorRows, SwatchKeepsTheTransparency)
{
    const QImage swatch = ColorAnswers::swatch(ColorValue(1, 0, 0, 0.5), 28, 7);
    EXPECT_EQ(swatch.width(), 56);
    const QColor centre = swatch.pixelColor(28, 28);
    EXPECT_NEAR(centre.alphaF(), 0.5, 0.02);
    EXPECT_EQ(swatch.pixelColor(0, 0).alpha(), 0); // the rounded corner stays clear
}

// A random request puts the base colour row first, and its alternate enters the palette command
// with a hex. A seeded request gives one row per palette: the title joins hexes with two spaces,
// Return copies them one per line, and the alternate copies them comma-separated and pastes. The
// extra actions are css, swift, json and image, then one baseN per colour.
TEST(PaletteRows, RandomBaseFirstSeededWithout)
{
    QuickWorld world;
    const std::vector<ResultItem> random = PaletteResults::items(PaletteGenerator::Random{}, world.env);
    ASSERT_GE(random.size(), 2u);
    EXPECT_EQ(random[0].id, "palette:base");
    random[0].alternateAction();
    ASSERT_TRUE(world.search.desktop.calls.last().startsWith("enter root:palette #"));

    const ColorValue base = *ColorParser::parse("#3366cc");
    const std::vector<ResultItem> seeded = PaletteResults::items(PaletteGenerator::Seeded{base}, world.env);
    const std::vector<ColorPalette> palettes = PaletteGenerator::palettes(base);
    ASSERT_EQ(seeded.size(), palettes.size());
    const ResultItem& first = seeded[0];
    EXPECT_EQ(first.id, "palette:" + palettes[0].name);
    EXPECT_EQ(first.title, palettes[0].hexes().join("  "));
    first.action();
    EXPECT_EQ(world.search.desktop.copied, palettes[0].hexes().join("\n"));
    first.alternateAction();
    EXPECT_EQ(world.search.desktop.copied, palettes[0].hexes().join(", "));
    EXPECT_EQ(world.search.desktop.calls.last(), "paste");
    QStringList extra;
    for (const ExtraAction& action : first.extraActions)
        extra.append(action.id);
    QStringList expected{"css", "swift", "json", "image"};
    for (size_t i = 0; i < palettes[0].colors.size(); ++i)
        expected.append(QStringLiteral("base%1").arg(i));
    EXPECT_EQ(extra, expected);
    EXPECT_EQ(first.extraActions[2].subtitle, palettes[0].json());
    // The image action hands a 2000 by 400 picture to the services.
    first.extraActions[3].action();
    ASSERT_EQ(world.services.images.size(), 1u);
    EXPECT_EQ(world.services.images[0].width(), 2000);
    EXPECT_EQ(world.services.images[0].height(), 400);
}

TEST(PaletteRows, StripDrawsEqualBands)
{
    const std::vector<ColorValue> colors{ColorValue(1, 0, 0), ColorValue(0, 1, 0), ColorValue(0, 0, 1),
                                         ColorValue(1, 1, 0), ColorValue(0, 1, 1)};
    // Five colours in one strip give equal bands; the check samples each band's middle pixel at
    // i*400+200.
    const QImage strip = PaletteResults::strip(colors, 1000, 200, 0);
    for (int i = 0; i < 5; ++i) {
        const QColor middle = strip.pixelColor(i * 400 + 200, 200);
        EXPECT_EQ(middle.rgb(), QColor::fromRgbF(colors[size_t(i)].red, colors[size_t(i)].green, colors[size_t(i)].blue).rgb());
    }
    // A one-colour strip with rounded corners is solid blue at the centre and clear at the corner.
    const QImage single = PaletteResults::strip({ColorValue(0, 0, 1)}, 28, 28, 6);
    EXPECT_EQ(single.pixelColor(28, 28).rgb(), QColor(0, 0, 255).rgb());
    EXPECT_EQ(single.pixelColor(0, 0).alpha(), 0);
}

TEST(ClipboardCountRows, CountsTheClipboard)
{
    struct Case {
        QString text;
        ClipboardCount::Counts counts;
    };
    // Counts run in the order the row shows: characters, words, lines, then the two letter counts.
    // "a\r\nb" is four code units but three characters, so CR LF counts as one, and a trailing
    // newline starts a third line. The last case counts e with its accent, the toned thumb and the
    // flag as one character each, 5 with the two spaces.
    const std::vector<Case> cases{
        {"hello world", {11, 2, 1, 10, 10}},
        {"one\ntwo\n", {8, 2, 3, 6, 6}},
        {"a\r\nb", {3, 2, 2, 2, 2}},
        {"   ", {3, 0, 1, 0, 0}},
        {QString::fromUtf8("e\u0301 👍🏽 🇲🇰"), {5, 3, 1, 2, 3}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ClipboardCount::count(c.text), c.counts) << c.text.toStdString();

    QuickWorld world;
    world.services.clipboard = "hello world";
    // "word count" and a bare "count" give the row, but "count the words" does not. Return copies
    // the title text, and with no clipboard the row has id count:empty.
    const auto rows = ClipboardCount::rows("word count", world.env);
    ASSERT_TRUE(rows);
    EXPECT_EQ((*rows)[0].title, "11 characters, 2 words, 1 lines");
    EXPECT_EQ((*rows)[0].subtitle, "The clipboard · 10 letters, 10 without spaces · Return copies the summary");
    (*rows)[0].action();
    EXPECT_EQ(world.search.desktop.copied, "11 characters, 2 words, 1 lines");
    EXPECT_FALSE(ClipboardCount::rows("count the words", world.env));
    world.services.clipboard.reset();
    EXPECT_EQ((*ClipboardCount::rows("count", world.env))[0].id, "count:empty");
}

TEST(ReminderRows, SaveOrAddAsTask)
{
    QuickWorld world;
    world.search.clock.setNow(QDateTime(QDate(2026, 3, 5), QTime(9, 30), QTimeZone::utc()));
    // With the clock at 09:30, "in 20 min" makes the due time 09:50. Return hands over the
    // reminder text with the detector phrase and hides, and the alternate adds a task dated
    // 2026-03-05. A failure from the callback goes to report, and a reminder with no time says so
    // in its subtitle.
    const auto request = ReminderCapture::parse("remind me to call mum in 20 min", world.search.clock.now());
    const ResultItem row = ReminderCapture::row(*request, world.env);
    EXPECT_EQ(row.title, "Remind me: Call mum");
    EXPECT_TRUE(row.subtitle->startsWith("09:50")) << row.subtitle->toStdString();
    row.action();
    EXPECT_EQ(world.services.calls.last(), "reminder Call mum at 09:50 on 5 March 2026");
    EXPECT_EQ(world.search.desktop.calls.last(), "hide");
    row.alternateAction();
    EXPECT_EQ(world.services.calls.last(), "task Call mum 2026-03-05");

    world.services.reminderFailure = "Reminders access is off.";
    row.action();
    EXPECT_EQ(world.services.reports, QStringList({"Reminders access is off."}));
    const auto untimed = ReminderCapture::parse("remind me to breathe", world.search.clock.now());
    EXPECT_TRUE(ReminderCapture::row(*untimed, world.env).subtitle->startsWith("no time · "));
}

} // namespace
