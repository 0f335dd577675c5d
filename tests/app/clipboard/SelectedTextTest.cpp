// The selection shortcut's reader against fakes: the order of its three ways, the gates before
// any of them, and the copy keystroke's clipboard bookkeeping.
#include "app/Clipboard/SelectedText.h"

#include "app/Clipboard/ClipboardMonitor.h"
#include "core/prefs/Preferences.h"
#include "core/util/ManualScheduler.h"
#include "platform/fake/FakeAccessibilitySwitch.h"
#include "platform/fake/FakeAccessibleText.h"
#include "platform/fake/FakeClipboard.h"
#include "platform/fake/FakePrimarySelection.h"
#include "platform/fake/FakeSecureInput.h"
#include "platform/fake/FakeSyntheticKeys.h"

#include <gtest/gtest.h>

namespace pelko {
namespace {

// The same pid is given to the primary selection's owner and to the focused accessible field, so
// the reader matches both to the front app.
constexpr qint64 kFront = 300;
const FrontApp kEditor{.pid = kFront, .desktopId = "org.example.Editor", .wmClass = "editor"};

struct Desk {
    Preferences prefs;
    ManualScheduler scheduler;
    std::optional<FrontApp> front = kEditor;
    FakeAccessibleText access;
    FakeAccessibilitySwitch accessibility;
    FakePrimarySelection primary;
    FakeSyntheticKeys keys;
    FakeSecureInput secure;
    FakeClipboard clipboard;
    int restores = 0;
    // What the app copies when the keystroke arrives; none: it copies nothing.
    std::optional<QString> copies;
    SelectedText reader{SelectedText::Context{
        .prefs = prefs,
        .scheduler = scheduler,
        .frontApp = [this] { return front; },
        .ignoredApp = [](const FrontApp& app) { return ClipboardMonitor::isPasswordManager(app); },
        .access = access,
        .accessibility = accessibility,
        .primary = &primary,
        .keys = &keys,
        .secureInput = &secure,
        .clipboard = clipboard,
        .keepClipboard = [this](std::function<void(std::function<void()>)> kept) {
            // The reader's work runs at once and gets a restore action that only counts, so
            // restores shows how often the clipboard was put back.
            kept([this] { ++restores; });
        }}};

    // Accessibility starts enabled so the accessibility-bus path can be reached.
    Desk() { accessibility.enabled = true; }

    // This mimics the front app: if a key was posted during the read and copies is set, that text
    // arrives on the clipboard from elsewhere. Advancing by kCopyWait then ends the reader's wait
    // so its callback runs.
    std::optional<QString> read()
    {
        const std::size_t before = keys.posted.size();
        std::optional<QString> result;
        reader.read([&](const QString& text) { result = text; });
        if (keys.posted.size() > before && copies)
            clipboard.copyFromElsewhere({{kPlainTextMime, copies->toUtf8()}});
        scheduler.advance(SelectedText::kCopyWait);
        return result;
    }
};

TEST(SelectedText, ThePrimarySelectionOfTheFrontAppComesFirstWithNoKeystroke)
{
    Desk d;
    d.primary.owner = kFront;
    d.primary.selected = "  from primary \n";
    d.access.focus(kFront)->text = "from the bus";
    d.access.focus(kFront)->selection = {0, 4};
    const quint64 count = d.clipboard.changeCount();
    // Leading and trailing whitespace is trimmed. No key is sent and the clipboard's change count
    // stays the same.
    EXPECT_EQ(d.read(), "from primary");
    EXPECT_TRUE(d.keys.posted.empty());
    EXPECT_EQ(d.clipboard.changeCount(), count);
}

TEST(SelectedText, APrimaryOfAnotherAppIsPassedOverForTheBusThenTheCopy)
{
    Desk d;
    d.primary.owner = 999;
    d.primary.selected = "someone else's";
    auto field = d.access.focus(kFront);
    field->text = "from the bus";
    field->selection = {0, 4};
    // The primary selection of pid 999 is never read. The bus selection {0, 4} of "from the bus"
    // yields "from", so the pair reads as start and length.
    EXPECT_EQ(d.read(), "from");
    EXPECT_EQ(d.primary.reads, 0);
    EXPECT_TRUE(d.keys.posted.empty());

    // Nothing on the bus either (only spaces selected): the copy keystroke, and the clipboard put back.
    field->selection = {4, 1};
    // The selection {4, 1} is a single space, which counts as nothing.
    d.copies = "copied words";
    EXPECT_EQ(d.read(), "copied words");
    ASSERT_EQ(d.keys.posted.size(), 1u);
    EXPECT_EQ(d.keys.posted[0].toStorageText(), "Ctrl+c");
    // The clipboard is put back once after the copy keystroke.
    EXPECT_EQ(d.restores, 1);
    // The static flag stays set so the monitor skips the copy's change. Each test that sets it
    // clears it again so it cannot leak into later tests.
    EXPECT_TRUE(ClipboardMonitor::ignoreNextChange);
    ClipboardMonitor::ignoreNextChange = false;
}

TEST(SelectedText, ACopyThatDoesNotComeClearsTheSkipAndLeavesTheClipboard)
{
    Desk d;
    // The keystroke is sent but no copy arrives: the result is empty, the skip flag is cleared,
    // and nothing is restored.
    EXPECT_EQ(d.read(), "");
    EXPECT_EQ(d.keys.posted.size(), 1u);
    EXPECT_FALSE(ClipboardMonitor::ignoreNextChange);
    EXPECT_EQ(d.restores, 0);
}

TEST(SelectedText, ATerminalGetsTheShiftedCopyKeystroke)
{
    Desk d;
    d.front = FrontApp{.pid = kFront, .desktopId = "org.gnome.Terminal", .wmClass = "gnome-terminal-server"};
    d.copies = "ls -la";
    EXPECT_EQ(d.read(), "ls -la");
    ASSERT_EQ(d.keys.posted.size(), 1u);
    // A terminal front app gets Shift added to the copy keystroke.
    EXPECT_EQ(d.keys.posted[0].toStorageText(), "Shift+Ctrl+c");
    ClipboardMonitor::ignoreNextChange = false;
}

TEST(SelectedText, NothingIsReadAndNoKeyIsSentPastAGate)
{
    struct Case {
        const char* what;
        std::function<void(Desk&)> set;
    };
    const Case cases[] = {
        {"privacy mode", [](Desk& d) { d.prefs.setBool("privacyMode", true); }},
        {"a password manager in front", [](Desk& d) {
             d.front = FrontApp{.pid = kFront, .desktopId = "org.keepassxc.KeePassXC", .wmClass = "keepassxc"};
         }},
        {"a password field has the focus", [](Desk& d) { d.access.focus(kFront)->password = true; }},
        {"a password is being typed", [](Desk& d) { d.secure.on = true; }},
        {"no app in front", [](Desk& d) { d.front.reset(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from a fresh Desk where the primary selection and a copy would both
        // yield text, so only the gate explains the empty result.
        Desk d;
        d.primary.owner = kFront;
        d.primary.selected = "secret";
        d.copies = "secret";
        c.set(d);
        EXPECT_EQ(d.read(), "");
        EXPECT_EQ(d.primary.reads, 0);
        EXPECT_TRUE(d.keys.posted.empty());
    }
}

} // namespace
} // namespace pelko
