// Each recogniser's edge cases as a table: what a text yields, or that it yields nothing.
#include "QuickFixture.h"

#include "app/Quick/ColorAnswers.h"
#include "app/Quick/QRCode.h"
#include "app/Quick/QuickCapture.h"
#include "app/Quick/ReminderCapture.h"
#include "app/Quick/TypedContact.h"
#include "app/Quick/WindowSizeRequest.h"

#include <gtest/gtest.h>

using namespace pelko;
using namespace pelko::testing;

namespace {

using Text = std::optional<QString>;

// Each case names a recogniser, an input and the expected text. None means the text is not
// recognised, while an empty string means recognised with nothing left, as with "define ?" and
// "what does mean".
TEST(QuickRecognisers, PrefixedTexts)
{
    struct Case {
        std::function<Text(const QString&)> recogniser;
        QString input;
        Text expected;
    };
    // The lambdas wrap the static functions so all three fit the one std::function type in Case.
    const auto qr = [](const QString& t) { return QRCode::text(t); };
    const auto capture = [](const QString& t) { return QuickCapture::text(t); };
    const auto define = [](const QString& t) { return QuickAnswers::definitionTarget(t); };
    // The cases fix the edges. A lone "qr code" keeps "code" as the text, and a prefix joined to a
    // word ("qrhello", "notebook") is no match. Trailing spaces and punctuation go while case
    // stays. A word before "meaning" or "definition" counts only when it is a single word.
    const std::vector<Case> cases{
        {qr, "qr code hello", "hello"},
        {qr, "QRCode hello", "hello"},
        {qr, "qr hello", "hello"},
        {qr, "qr", {}},
        {qr, "qrhello", {}},
        {qr, "qr code", "code"},
        {qr, "qr code Mixed Case ", "Mixed Case"},
        {capture, "note: buy milk", "buy milk"},
        {capture, "Note:buy milk", "buy milk"},
        {capture, "n: buy milk", "buy milk"},
        {capture, "inbox buy milk", "buy milk"},
        {capture, "capture buy milk", "buy milk"},
        {capture, "note: Keep Case", "Keep Case"},
        {capture, "note:", {}},
        {capture, "note:    ", {}},
        {capture, "inbox", {}},
        {capture, "notebook", {}},
        {capture, "n:x", "x"},
        {define, "define Serendipity?", "Serendipity"},
        {define, "define gamut?.", "gamut"},
        {define, "def cat", "cat"},
        {define, "dict cat", "cat"},
        {define, "definition of cat", "cat"},
        {define, "meaning of cat", "cat"},
        {define, "what is the meaning of cat", "cat"},
        {define, "what does the word cat mean", "cat"},
        {define, "what does cat mean", "cat"},
        {define, "what does mean", ""},
        {define, "cat meaning", "cat"},
        {define, "cat definition", "cat"},
        {define, "black cat meaning", {}},
        {define, "define", {}},
        {define, "define ?", ""},
        {define, "serendipity", {}},
    };
    // The streamed input names the failing case in the test output.
    for (const Case& c : cases)
        EXPECT_EQ(c.recogniser(c.input), c.expected) << c.input.toStdString();
}

// Levels 0 to 100 are accepted in any case, with or without a % sign and with surrounding spaces.
// 101, 1000, a negative and a number joined to the word are rejected.
TEST(QuickRecognisers, VolumeLevels)
{
    const std::vector<std::pair<QString, std::optional<int>>> cases{
        {"vol 50", 50},  {"Volume 100%", 100}, {"sound 0", 0},     {"vol 7 %", 7},   {"  VOL 12  ", 12},
        {"vol 101", {}}, {"vol50", {}},        {"vol 1000", {}},   {"volume", {}},  {"vol -5", {}},
    };
    for (const auto& [text, level] : cases)
        EXPECT_EQ(VolumeCommand::level(text), level) << text.toStdString();
}

TEST(QuickRecognisers, WindowSizes)
{
    struct Case {
        QString text;
        std::optional<int> width, height, percent;
        QString title;
    };
    // The separators x, × and * all read as width by height. "high" and "tall" both set the
    // height, and the title says "tall"; parts not given stay empty.
    const std::vector<Case> cases{
        {"window 1280x800", 1280, 800, {}, "Resize window to 1280 × 800"},
        {"window 1280 × 800", 1280, 800, {}, "Resize window to 1280 × 800"},
        {"resize the window to 1280*800", 1280, 800, {}, "Resize window to 1280 × 800"},
        {"window 50%", {}, {}, 50, "Resize window to 50% of the screen"},
        {"window to 100 %", {}, {}, 100, "Resize window to 100% of the screen"},
        {"window 1400 wide", 1400, {}, {}, "Resize window to 1400 wide"},
        {"window 900 high", {}, 900, {}, "Resize window to 900 tall"},
        {"window 900 tall", {}, 900, {}, "Resize window to 900 tall"},
    };
    for (const Case& c : cases) {
        const auto size = WindowSizeRequest::parse(c.text);
        // ASSERT ends the test before size is dereferenced when parsing fails.
        ASSERT_TRUE(size) << c.text.toStdString();
        EXPECT_EQ(size->width, c.width) << c.text.toStdString();
        EXPECT_EQ(size->height, c.height) << c.text.toStdString();
        EXPECT_EQ(size->percent, c.percent) << c.text.toStdString();
        EXPECT_EQ(size->title, c.title) << c.text.toStdString();
    }
    // Rejected: a percentage at either end outside the accepted range, a size as small as 99x99, a
    // missing number and the word "windows".
    for (const QString text : {"window 5%", "window 120%", "window 99x99", "window", "window 1280x", "windows 1280x800"})
        EXPECT_FALSE(WindowSizeRequest::parse(text)) << text.toStdString();
}

TEST(QuickRecognisers, ColorFormRequests)
{
    using Split = ColorFormatRequest::Split;
    // A known target format after "to", "->", "in" or "→" splits off lower-cased, and a hex colour
    // is lower-cased too. An unknown format such as cmyk, or no format at all, leaves the whole
    // text unchanged with no format.
    const std::vector<std::pair<QString, Split>> cases{
        {"#ff8800 to rgb", {"#ff8800", "rgb"}},
        {"#FF8800 -> SwiftUI", {"#ff8800", "swiftui"}},
        {"teal in HSL", {"teal", "hsl"}},
        {"teal → hex", {"teal", "hex"}},
        {"#ff8800 to cmyk", {"#ff8800 to cmyk", {}}},
        {"Teal", {"Teal", {}}},
    };
    for (const auto& [text, split] : cases)
        EXPECT_EQ(ColorFormatRequest::split(text), split) << text.toStdString();
}

TEST(QuickRecognisers, TypedContacts)
{
    QuickWorld world;
    struct Case {
        QString text;
        QString id; // empty: no row
        QString title = {};
    };
    const std::vector<Case> cases{
        {"hello world", ""},
        {"open mail app", ""},
        {"+49 (30) 123-4567", "typed:phone", "Call +49 (30) 123-4567"},
        {"12345 67", "typed:phone"},
        {"123456", ""},
        {"2026-03-05", "typed:phone"},
        {"pelko.io", "typed:url", "Open pelko.io"},
        {"pelko.io/docs/Start", "typed:url", "Open pelko.io"},
        {"pelko.zz", ""},
        {"www.pelko.zz", "typed:url", "Open www.pelko.zz"},
        {"HTTPS://Example.org/X", "typed:url", "Open example.org"},
        {"Someone@Example.COM", "typed:mail", "Email Someone@Example.COM"},
        {"a@b.c", ""},
        {"10.0.0.1", ""},
    };
    for (const Case& c : cases) {
        const std::vector<ResultItem> rows = TypedContact::rows(c.text, world.env);
        if (c.id.isEmpty()) {
            EXPECT_TRUE(rows.empty()) << c.text.toStdString();
            continue;
        }
        ASSERT_EQ(rows.size(), 1u) << c.text.toStdString();
        EXPECT_EQ(rows[0].id, c.id) << c.text.toStdString();
        if (!c.title.isEmpty()) {
            EXPECT_EQ(rows[0].title, c.title) << c.text.toStdString();
        }
    }
}

TEST(QuickRecognisers, PhoneRowDialsDigitsOnly)
{
    QuickWorld world;
    const std::vector<ResultItem> rows = TypedContact::rows("+49 (30) 123-4567", world.env);
    ASSERT_EQ(rows.size(), 1u);
    // Primary opens tel:, alternate opens sms: and the one extra action copies. Each drops the
    // spaces, brackets and dashes but keeps the +, and the desktop log shows a hide before each
    // open and after the copy.
    rows[0].action();
    rows[0].alternateAction();
    ASSERT_EQ(rows[0].extraActions.size(), 1u);
    rows[0].extraActions[0].action();
    EXPECT_EQ(world.search.desktop.calls,
              QStringList({"hide", "open tel:+49301234567", "hide", "open sms:+49301234567", "copy", "hide"}));
    EXPECT_EQ(world.search.desktop.copied, "+49301234567");
}

TEST(QuickRecognisers, Reminders)
{
    const QDateTime now = QDateTime(QDate(2026, 3, 5), QTime(9, 30), QTimeZone::utc());
    struct Case {
        QString text;
        std::optional<QString> title;
        std::optional<qint64> dueAfterSeconds = {};
    };
    // Durations in minutes, hours or days may come before or after the task: 20 min is 1200 s and
    // 3d is 259200 s. The task's first letter is raised, and with no duration due stays empty. A
    // bare "to" becomes the title itself, and a dangling "on" is dropped. "reminder: x" and an
    // empty task before "in 5 minutes" give no request, and an overlong number stays in the title.
    const std::vector<Case> cases{
        {"remind me to call mum in 20 min", "Call mum", 20 * 60},
        {"remind me in 2 hours to stretch", "Stretch", 2 * 3600},
        {"reminder: water plants in 3d", "Water plants", 3 * 86400},
        {"remind me to feed cat in 5 m", "Feed cat", 5 * 60},
        {"remind me to stand in 1 hrs", "Stand", 3600},
        {"remind me", {}},
        {"remind me to", "To"},
        {"reminder: x", {}},
        {"remind me to in 5 minutes", {}},
        {"remind me to pay rent on", "Pay rent"},
        {"REMIND ME TO PAY", "PAY"},
        {"remind me to call in 99999999999999999999 minutes", "Call in 99999999999999999999 minutes"},
        {"call mum", {}},
    };
    for (const Case& c : cases) {
        const auto request = ReminderCapture::parse(c.text, now);
        // Comparing has_value first ends the test before *c.title is read when the two differ.
        ASSERT_EQ(request.has_value(), c.title.has_value()) << c.text.toStdString();
        if (!request)
            continue;
        EXPECT_EQ(request->title, *c.title) << c.text.toStdString();
        EXPECT_EQ(request->original, c.text);
        if (c.dueAfterSeconds) {
            EXPECT_EQ(request->due, now.addSecs(*c.dueAfterSeconds)) << c.text.toStdString();
        } else {
            EXPECT_FALSE(request->due) << c.text.toStdString();
        }
    }
    // Both now and the zone are UTC, so the phrase reads 09:30 on 5 March 2026 and the task date
    // is 2026-03-05.
    EXPECT_EQ(ReminderCapture::detectorPhrase(now, QTimeZone::utc()), "at 09:30 on 5 March 2026");
    EXPECT_EQ(ReminderCapture::taskDate(now, QTimeZone::utc()), "2026-03-05");
}

// A missing scheme becomes https and the path keeps its case; both sides pass through QUrl, so its
// own normalising cancels out. Rejected: a host with a port and no dot, a link already on the
// shortener's host, several words and the bare keyword.
TEST(QuickRecognisers, ShortenRequests)
{
    URLShortener shortener(QUrl("https://is.gd"));
    const std::vector<std::pair<QString, std::optional<QString>>> cases{
        {"shorten Example.com/Some/Path", "https://Example.com/Some/Path"},
        {"SHORTEN URL https://pelko.io/a?b=c", "https://pelko.io/a?b=c"},
        {"short link pelko.io", "https://pelko.io"},
        {"tinyurl pelko.io/x", "https://pelko.io/x"},
        {"shorten myhost:8080", {}},
        {"shorten https://is.gd/abc", {}},
        {"shorten two words", {}},
        {"shorten", {}},
    };
    for (const auto& [text, url] : cases) {
        const std::optional<QUrl> request = shortener.request(text);
        ASSERT_EQ(request.has_value(), url.has_value()) << text.toStdString();
        if (request) {
            EXPECT_EQ(request->toString(), QUrl(*url).toString()) << text.toStdString();
        }
    }
}

} // namespace
