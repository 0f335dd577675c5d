// The listen-only key listener on a private X server: what xdotool types arrives on the main
// thread as key events with the text the current layout gives them (Shift, a layout switched
// mid-word, a dead key with its letter), and with the modifiers held; after the last subscriber
// leaves nothing more arrives.
#include "platform/linux/XRecordKeyListener.h"
#include "core/hotkeys/KeyCombination.h"
#include "platform/linux/XcbConnection.h"
#include "support/DesktopDriver.h"
#include "support/EventWait.h"
#include "support/Requirements.h"
#include "support/XServer.h"

#include <gtest/gtest.h>

namespace pelko {
namespace {

void runTool(const QString& program, const QStringList& arguments)
{
    ASSERT_TRUE(test::toolOutput(program, arguments).has_value()) << program.toStdString();
}

TEST(KeyListenerOnX11, TypedKeysArriveWithTheTextOfTheCurrentLayoutAndTheirModifiers)
{
    PELKO_REQUIRE_TOOL("xdotool");
    PELKO_REQUIRE_TOOL("setxkbmap");
    test::XServer x;
    PELKO_REQUIRE(x.isRunning(), x.problem());
    std::shared_ptr<XcbConnection> connection = XcbConnection::open();
    ASSERT_TRUE(connection);
    XRecordKeyListener listener(connection, Availability::yes());
    ASSERT_TRUE(listener.availability());
    runTool(QStringLiteral("setxkbmap"), {QStringLiteral("us")});

    std::vector<KeyEvent> events;
    const KeyListener::Subscription subscription = listener.subscribe([&](const KeyEvent& event) { events.push_back(event); });
    ASSERT_NE(subscription.token, 0) << subscription.availability.reason.toStdString();

    // The texts of the presses that type something, once `count` of them have come.
    const auto typedTexts = [&](int count) {
        QStringList texts;
        test::processEventsUntil([&] {
            texts.clear();
            for (const KeyEvent& event : events)
                if (event.press && !event.text.isEmpty())
                    texts << event.text;
            return texts.size() >= count;
        });
        events.clear();
        return texts;
    };
    // A mapping change reaches the listener on its own connection; it is read before more keys.
    const auto switchLayout = [&](const QStringList& arguments) {
        runTool(QStringLiteral("setxkbmap"), arguments);
        test::processEventsUntil([] { return false; }, 500);
    };

    runTool(QStringLiteral("xdotool"), {QStringLiteral("type"), QStringLiteral("aB;")});
    EXPECT_EQ(typedTexts(3), (QStringList{QStringLiteral("a"), QStringLiteral("B"), QStringLiteral(";")}));

    runTool(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("ctrl+c")});
    ASSERT_TRUE(test::processEventsUntil([&] {
        return std::any_of(events.begin(), events.end(), [](const KeyEvent& e) { return e.press && e.key == QLatin1String("c"); });
    }));
    for (const KeyEvent& event : events) {
        if (event.press && event.key == QLatin1String("c")) {
            EXPECT_TRUE(event.modifiers & KeyCombination::Ctrl);
        }
    }
    events.clear();

    // German swaps Y and Z: the key xdotool presses for "z" is the one that typed "y" before.
    switchLayout({QStringLiteral("de")});
    runTool(QStringLiteral("xdotool"), {QStringLiteral("type"), QStringLiteral("z")});
    EXPECT_EQ(typedTexts(1), QStringList{QStringLiteral("z")});

    // A dead acute and "e" type one "é".
    switchLayout({QStringLiteral("us"), QStringLiteral("-variant"), QStringLiteral("intl")});
    runTool(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("dead_acute"), QStringLiteral("e")});
    EXPECT_EQ(typedTexts(1), QStringList{QStringLiteral("é")});

    // Without subscribers nothing more is followed.
    listener.unsubscribe(subscription.token);
    runTool(QStringLiteral("xdotool"), {QStringLiteral("type"), QStringLiteral("q")});
    test::processEventsUntil([] { return false; }, 500);
    EXPECT_TRUE(events.empty());
}

} // namespace
} // namespace pelko
