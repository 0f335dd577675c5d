// The X11 key grabs under a private X server: shortcuts sent with xdotool reach their handlers,
// a re-recorded shortcut answers only under its new keys, and a combination another client
// holds is reported as taken.
#include "app/Hotkeys/HotkeyConflicts.h"
#include "app/Hotkeys/Hotkeys.h"
#include "app/Hotkeys/HyperKey.h"
#include "app/Hotkeys/ShortcutRegistrar.h"
#include "core/prefs/Preferences.h"
#include "platform/linux/XcbConnection.h"
#include "platform/linux/XcbGlobalHotkeys.h"
#include "platform/linux/XcbHyperKey.h"

#include "support/EventWait.h"
#include "support/Requirements.h"
#include "support/XServer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <map>
#include <set>
#include <vector>

namespace pelko {
namespace {

// Runs xdotool with the arguments (bounded) and then lets the events arrive.
void xdotool(const QStringList& arguments)
{
    QProcess process;
    process.start(QStringLiteral("xdotool"), arguments);
    ASSERT_TRUE(process.waitForFinished(5000)) << arguments.join(u' ').toStdString();
    ASSERT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
}

// Processes events until `done` holds or the time is up; answers `done`.
using test::processEventsUntil;

// Lets the events of the last moment arrive (for checks that something did not happen).
void settle()
{
    processEventsUntil([] { return false; }, 300);
}

class GlobalHotkeysX11 : public testing::Test {
protected:
    void SetUp() override
    {
        PELKO_REQUIRE_TOOL("xdotool");
        server = std::make_unique<test::XServer>(test::XServer::Options{true, 1280, 800});
        PELKO_REQUIRE(server->isRunning(), server->problem());
        connection = XcbConnection::open();
        ASSERT_TRUE(connection);
        hotkeys = std::make_unique<XcbGlobalHotkeys>(connection, Availability::yes());
        ASSERT_TRUE(hotkeys->availability());
        registrar = std::make_unique<ShortcutRegistrar>(preferences, *hotkeys);
    }

    void TearDown() override
    {
        registrar.reset();
        hotkeys.reset();
        connection.reset();
        server.reset();
    }

    Preferences preferences;
    std::unique_ptr<test::XServer> server;
    std::shared_ptr<XcbConnection> connection;
    std::unique_ptr<XcbGlobalHotkeys> hotkeys;
    std::unique_ptr<ShortcutRegistrar> registrar;
};

TEST_F(GlobalHotkeysX11, SentShortcutsReachTheirHandlersUnderEveryLockState)
{
    struct Case {
        const char* stored;
        const char* sent;
        const char* lockKey; // toggled before sending and back afterwards; null for none
    };
    const Case cases[] = {
        {"Ctrl+space", "ctrl+space", nullptr},
        {"Ctrl+Alt+v", "ctrl+alt+v", nullptr},
        {"Ctrl+space", "ctrl+space", "Num_Lock"},
        {"Ctrl+Alt+v", "ctrl+alt+v", "Caps_Lock"},
        {"Shift+Ctrl+Super+F5", "shift+ctrl+super+F5", nullptr},
    };
    int down = 0;
    int up = 0;
    registrar->onKeyDown(QStringLiteral("togglePalette"), [&] { ++down; });
    registrar->onKeyUp(QStringLiteral("togglePalette"), [&] { ++up; });
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.stored) + (c.lockKey ? std::string(" with ") + c.lockKey : std::string()));
        registrar->setShortcut(QStringLiteral("togglePalette"), KeyCombination::fromStorageText(QString::fromLatin1(c.stored)));
        ASSERT_TRUE(registrar->status(QStringLiteral("togglePalette"))) << registrar->status(QStringLiteral("togglePalette")).reason.toStdString();
        if (c.lockKey)
            xdotool({QStringLiteral("key"), QString::fromLatin1(c.lockKey)});
        down = up = 0;
        xdotool({QStringLiteral("key"), QString::fromLatin1(c.sent)});
        EXPECT_TRUE(processEventsUntil([&] { return down == 1 && up == 1; })) << "down " << down << ", up " << up;
        if (c.lockKey)
            xdotool({QStringLiteral("key"), QString::fromLatin1(c.lockKey)});
    }
}

TEST_F(GlobalHotkeysX11, AHeldKeyGivesOneKeyDownAndOneKeyUp)
{
    int down = 0;
    int up = 0;
    registrar->declare(QStringLiteral("dictation"));
    registrar->setShortcut(QStringLiteral("dictation"), KeyCombination{KeyCombination::Ctrl, QStringLiteral("d")});
    registrar->onKeyDown(QStringLiteral("dictation"), [&] { ++down; });
    registrar->onKeyUp(QStringLiteral("dictation"), [&] { ++up; });
    xdotool({QStringLiteral("keydown"), QStringLiteral("ctrl+d")});
    // Longer than the server's repeat delay, so that the key repeats while held.
    processEventsUntil([] { return false; }, 1200);
    EXPECT_EQ(down, 1);
    EXPECT_EQ(up, 0);
    xdotool({QStringLiteral("keyup"), QStringLiteral("d")});
    xdotool({QStringLiteral("keyup"), QStringLiteral("ctrl")});
    EXPECT_TRUE(processEventsUntil([&] { return up == 1; }));
    settle();
    EXPECT_EQ(down, 1);
    EXPECT_EQ(up, 1);
}

TEST_F(GlobalHotkeysX11, AReRecordedShortcutFiresUnderItsNewKeysOnly)
{
    int fired = 0;
    Hotkeys::Actions actions;
    actions.showPalette = [&](const PaletteMode&, const QString&) { ++fired; };
    Hotkeys::install(*registrar, preferences, actions);
    xdotool({QStringLiteral("key"), QStringLiteral("ctrl+space")});
    ASSERT_TRUE(processEventsUntil([&] { return fired == 1; }));

    // Recorded the way the settings page (or another process sharing the file) writes it.
    preferences.setString(ShortcutRegistrar::storageKey(QStringLiteral("togglePalette")), QStringLiteral("Ctrl+Alt+p"));
    xdotool({QStringLiteral("key"), QStringLiteral("ctrl+space")});
    settle();
    EXPECT_EQ(fired, 1);
    xdotool({QStringLiteral("key"), QStringLiteral("ctrl+alt+p")});
    EXPECT_TRUE(processEventsUntil([&] { return fired == 2; }));

    // Cleared: the default does not come back and nothing answers.
    registrar->setShortcut(QStringLiteral("togglePalette"), std::nullopt);
    xdotool({QStringLiteral("key"), QStringLiteral("ctrl+alt+p")});
    xdotool({QStringLiteral("key"), QStringLiteral("ctrl+space")});
    settle();
    EXPECT_EQ(fired, 2);
}

TEST_F(GlobalHotkeysX11, ACombinationAnotherClientHoldsIsReportedAsTaken)
{
    // Another client grabs Ctrl+Space first.
    const std::shared_ptr<XcbConnection> other = XcbConnection::open();
    ASSERT_TRUE(other);
    XcbGlobalHotkeys otherHotkeys(other, Availability::yes());
    ASSERT_TRUE(otherHotkeys.grab(KeyCombination{KeyCombination::Ctrl, QStringLiteral("space")}));

    int clipboardShown = 0;
    Hotkeys::Actions actions;
    actions.showPalette = [&](const PaletteMode& mode, const QString&) { clipboardShown += mode == PaletteMode::clipboard; };
    Hotkeys::install(*registrar, preferences, actions);

    const Availability status = registrar->status(QStringLiteral("togglePalette"));
    EXPECT_FALSE(status);
    EXPECT_EQ(status.reason, QStringLiteral("Another program uses this shortcut."));
    EXPECT_EQ(registrar->takenNames(), std::vector<QString>{QStringLiteral("togglePalette")});
    const std::vector<HotkeyConflicts::Conflict> expected = {
        {QStringLiteral("Ctrl+Space"), {QStringLiteral("Another program"), QStringLiteral("Toggle Pelko")}}};
    EXPECT_EQ(HotkeyConflicts::current(*registrar, nullptr), expected);

    // The refusal takes nothing from the other shortcuts.
    xdotool({QStringLiteral("key"), QStringLiteral("ctrl+alt+v")});
    EXPECT_TRUE(processEventsUntil([&] { return clipboardShown == 1; }));

    // Once the other client lets go, recording the shortcut again takes it.
    otherHotkeys.release(KeyCombination{KeyCombination::Ctrl, QStringLiteral("space")});
    other->atom("PELKO_TEST_SYNC"); // a round trip: the server has seen the ungrab
    registrar->reset(QStringLiteral("togglePalette"));
    registrar->setShortcut(QStringLiteral("togglePalette"), KeyCombination{KeyCombination::Ctrl, QStringLiteral("space")});
    EXPECT_TRUE(registrar->status(QStringLiteral("togglePalette")));
    EXPECT_TRUE(HotkeyConflicts::current(*registrar, nullptr).empty());
}

// The server's keysyms per keycode (first column) and the Lock modifier's keycodes.
struct KeyboardState {
    std::map<int, uint32_t> keysyms;
    std::set<int> lockKeys;
};

KeyboardState readKeyboard(xcb_connection_t* c)
{
    KeyboardState state;
    const xcb_setup_t* setup = xcb_get_setup(c);
    const int count = setup->max_keycode - setup->min_keycode + 1;
    xcb_get_keyboard_mapping_reply_t* map =
        xcb_get_keyboard_mapping_reply(c, xcb_get_keyboard_mapping(c, setup->min_keycode, uint8_t(count)), nullptr);
    const xcb_keysym_t* keysyms = xcb_get_keyboard_mapping_keysyms(map);
    for (int i = 0; i < count; ++i)
        state.keysyms[setup->min_keycode + i] = keysyms[i * map->keysyms_per_keycode];
    std::free(map);
    xcb_get_modifier_mapping_reply_t* mods = xcb_get_modifier_mapping_reply(c, xcb_get_modifier_mapping(c), nullptr);
    const xcb_keycode_t* codes = xcb_get_modifier_mapping_keycodes(mods);
    for (int i = 0; i < mods->keycodes_per_modifier; ++i)
        if (codes[mods->keycodes_per_modifier + i])
            state.lockKeys.insert(codes[mods->keycodes_per_modifier + i]);
    std::free(mods);
    return state;
}

TEST_F(GlobalHotkeysX11, TheHyperKeyTurnsCapsLockIntoF18AndBackLeavingOtherKeysAlone)
{
    const KeyboardState before = readKeyboard(connection->get());
    ASSERT_EQ(before.keysyms.at(XcbHyperKey::kEvdevCapsLock), XcbHyperKey::kCapsLock);
    XcbHyperKey mapping(connection, Availability::yes());
    HyperKey hyperKey(preferences, mapping);

    ASSERT_TRUE(hyperKey.setEnabled(true));
    EXPECT_TRUE(hyperKey.isEnabled());
    KeyboardState on = readKeyboard(connection->get());
    EXPECT_EQ(on.keysyms.at(XcbHyperKey::kEvdevCapsLock), XcbHyperKey::kF18);
    EXPECT_FALSE(on.lockKeys.count(XcbHyperKey::kEvdevCapsLock));
    on.keysyms[XcbHyperKey::kEvdevCapsLock] = XcbHyperKey::kCapsLock;
    EXPECT_EQ(on.keysyms, before.keysyms);
    // Applying again (the next launch) changes nothing.
    EXPECT_TRUE(hyperKey.apply());
    EXPECT_EQ(readKeyboard(connection->get()).keysyms.at(XcbHyperKey::kEvdevCapsLock), XcbHyperKey::kF18);

    ASSERT_TRUE(hyperKey.setEnabled(false));
    const KeyboardState off = readKeyboard(connection->get());
    EXPECT_EQ(off.keysyms, before.keysyms);
    EXPECT_EQ(off.lockKeys, before.lockKeys);
}

TEST_F(GlobalHotkeysX11, LosingTheXServerEndsEveryGrabOnceWithTheReason)
{
    const QString lostReason = QStringLiteral("The connection to the X server was lost.");
    const KeyCombination palette{KeyCombination::Ctrl, QStringLiteral("space")};
    const KeyCombination clipboard{KeyCombination::Ctrl | KeyCombination::Alt, QStringLiteral("v")};
    // Only names with handlers hold grabs.
    registrar->onKeyDown(QStringLiteral("togglePalette"), [] {});
    registrar->setShortcut(QStringLiteral("togglePalette"), palette);
    registrar->declare(QStringLiteral("clipboard"));
    registrar->onKeyDown(QStringLiteral("clipboard"), [] {});
    registrar->setShortcut(QStringLiteral("clipboard"), clipboard);
    ASSERT_TRUE(registrar->status(QStringLiteral("togglePalette")));
    ASSERT_TRUE(registrar->status(QStringLiteral("clipboard")));
    std::vector<QString> lost;
    QObject::connect(hotkeys.get(), &GlobalHotkeys::lost, [&](const QString& reason) { lost.push_back(reason); });
    std::set<QString> changed;
    QObject::connect(registrar.get(), &ShortcutRegistrar::changed, [&](const QString& name) { changed.insert(name); });

    server.reset();
    ASSERT_TRUE(processEventsUntil([&] { return !lost.empty(); }, 15000)) << "the lost connection was not noticed";
    EXPECT_EQ(lost, std::vector<QString>{lostReason});
    EXPECT_TRUE(connection->isBroken());
    EXPECT_EQ(changed, (std::set<QString>{QStringLiteral("togglePalette"), QStringLiteral("clipboard")}));
    for (const char* name : {"togglePalette", "clipboard"})
        EXPECT_EQ(registrar->status(QString::fromLatin1(name)).reason, lostReason) << name;
    EXPECT_EQ(hotkeys->availability().reason, lostReason);

    // Every later use answers with the reason, sends nothing and does not crash.
    EXPECT_EQ(hotkeys->grab(KeyCombination{KeyCombination::Super, QStringLiteral("F5")}).reason, lostReason);
    EXPECT_EQ(hotkeys->grab(palette).reason, lostReason);
    hotkeys->release(clipboard);
    registrar->setShortcut(QStringLiteral("togglePalette"), KeyCombination{KeyCombination::Alt, QStringLiteral("space")});
    EXPECT_FALSE(registrar->status(QStringLiteral("togglePalette")));
    connection->scheduleDrain();
    settle();
    EXPECT_EQ(lost.size(), 1u);
    // TearDown then ends the grabs and the connection without an X server.
}

TEST(HyperKeyWithoutX11, TheSettingGoesBackOffWithTheReason)
{
    Preferences preferences;
    XcbHyperKey mapping(nullptr, Availability::no(needsX11SessionReason()));
    HyperKey hyperKey(preferences, mapping);
    EXPECT_EQ(hyperKey.setEnabled(true).reason, QStringLiteral("This needs an X11 session."));
    EXPECT_FALSE(hyperKey.isEnabled());
    EXPECT_EQ(preferences.boolValue(QStringLiteral("hyperKeyEnabled")), false);
}

TEST(GlobalHotkeysWithoutX11, EveryGrabSaysItNeedsAnX11Session)
{
    XcbGlobalHotkeys hotkeys(nullptr, Availability::no(needsX11SessionReason()));
    Preferences preferences;
    ShortcutRegistrar registrar(preferences, hotkeys);
    Hotkeys::install(registrar, preferences, {});
    EXPECT_EQ(hotkeys.grab(KeyCombination{KeyCombination::Ctrl, QStringLiteral("space")}).reason,
              QStringLiteral("This needs an X11 session."));
    EXPECT_EQ(registrar.status(QStringLiteral("togglePalette")).reason, QStringLiteral("This needs an X11 session."));
    EXPECT_EQ(registrar.shortcut(QStringLiteral("togglePalette")), (KeyCombination{KeyCombination::Ctrl, QStringLiteral("space")}));
    EXPECT_TRUE(registrar.takenNames().empty());
}

} // namespace
} // namespace pelko
