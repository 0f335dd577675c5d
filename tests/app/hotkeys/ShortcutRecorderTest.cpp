// The shortcut recorder control, offscreen: key presses become recorded shortcuts in the
// registrar, Escape and Backspace, the clear and default buttons, and the lines that say why a
// shortcut does not work.
#include "app/Hotkeys/ShortcutRecorder.h"
#include "app/Hotkeys/ShortcutRegistrar.h"
#include "core/prefs/Preferences.h"
#include "platform/fake/FakeGlobalHotkeys.h"

#include <QPushButton>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QToolButton>

#include <gtest/gtest.h>

namespace pelko {
namespace {

// kSuperK is never declared in the registrar below, so it is free for a test to record or to mark
// as taken. Modifiers are a bitmask of KeyCombination flags, and the key is a name string such as
// "space" or "v".
const KeyCombination kCtrlSpace{KeyCombination::Ctrl, QStringLiteral("space")};
const KeyCombination kCtrlAltV{KeyCombination::Ctrl | KeyCombination::Alt, QStringLiteral("v")};
const KeyCombination kSuperK{KeyCombination::Super, QStringLiteral("k")};

// A key typed on the widget, as the window system delivers it.
void type(QWidget* widget, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    // sendEvent delivers the press and then the release synchronously, so the widget has handled
    // both before type returns. A test can check the recorder's state on the very next line.
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QCoreApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers);
    QCoreApplication::sendEvent(widget, &release);
}

// Fixture with a registrar over fresh preferences and a FakeGlobalHotkeys backend. It holds three
// names: togglePalette with default Ctrl+Space, clipboardHistory with default Ctrl+Alt+V, and
// snippets with no default. It also owns every recorder widget it creates.
struct Recorder {
    // The session Availability goes straight to the backend. The "no X11 session" case passes
    // Availability::no with a reason, and that reason later appears verbatim as a recorder's
    // status text.
    explicit Recorder(Availability session = Availability::yes()) : backend(std::move(session))
    {
        registrar.declare(QStringLiteral("togglePalette"), kCtrlSpace);
        registrar.declare(QStringLiteral("clipboardHistory"), kCtrlAltV);
        registrar.declare(QStringLiteral("snippets"));
        // Only a name with a handler holds a grab.
        for (const char* name : {"togglePalette", "clipboardHistory", "snippets"})
            registrar.onKeyDown(QString::fromLatin1(name), [] {});
    }

    // Each recorder is heap-allocated and kept in a vector of unique_ptr. The vector can grow on
    // later calls without moving the widget, so references returned earlier stay valid for the
    // whole test.
    ShortcutRecorder& control(const QString& name, const QString& title)
    {
        auto recorder = std::make_unique<ShortcutRecorder>(registrar, name, title);
        recorder->show();
        recorders.push_back(std::move(recorder));
        return *recorders.back();
    }

    // Member order matters: preferences and backend are constructed before the registrar that
    // takes them. The recorders are declared last, so they are destroyed first, before the
    // registrar they refer to.
    Preferences preferences;
    FakeGlobalHotkeys backend;
    ShortcutRegistrar registrar{preferences, backend};
    std::vector<std::unique_ptr<ShortcutRecorder>> recorders;
};

// Checks the static mapping from a Qt key and modifiers to an optional KeyCombination. For
// example, PageDown with Alt becomes {Alt, "Next"}, and Ctrl+Shift+5 becomes {Shift|Ctrl, "5"}.
TEST(ShortcutRecorder, KeyPressesBecomeCombinationsOnlyWithAModifierOrAsFunctionKeys)
{
    struct Case {
        int key;
        Qt::KeyboardModifiers modifiers;
        std::optional<KeyCombination> expected;
    };
    const Case cases[] = {
        {Qt::Key_Space, Qt::ControlModifier, kCtrlSpace},
        {Qt::Key_V, Qt::ControlModifier | Qt::AltModifier, kCtrlAltV},
        {Qt::Key_K, Qt::MetaModifier, kSuperK},
        {Qt::Key_5, Qt::ControlModifier | Qt::ShiftModifier, KeyCombination{KeyCombination::Shift | KeyCombination::Ctrl, QStringLiteral("5")}},
        {Qt::Key_Left, Qt::ControlModifier | Qt::AltModifier, KeyCombination{KeyCombination::Ctrl | KeyCombination::Alt, QStringLiteral("Left")}},
        {Qt::Key_PageDown, Qt::AltModifier, KeyCombination{KeyCombination::Alt, QStringLiteral("Next")}},
        {Qt::Key_Comma, Qt::ControlModifier, KeyCombination{KeyCombination::Ctrl, QStringLiteral("comma")}},
        // The hyper key's F18 may be a shortcut on its own, as may every function key.
        {Qt::Key_F18, Qt::NoModifier, KeyCombination{0, QStringLiteral("F18")}},
        {Qt::Key_F1, Qt::ShiftModifier, KeyCombination{KeyCombination::Shift, QStringLiteral("F1")}},
        // Typing keys without Ctrl, Alt or Super stay typing keys.
        {Qt::Key_A, Qt::NoModifier, std::nullopt},
        {Qt::Key_A, Qt::ShiftModifier, std::nullopt},
        {Qt::Key_Space, Qt::NoModifier, std::nullopt},
        // A lone modifier and keys without an X name wait for more.
        {Qt::Key_Control, Qt::ControlModifier, std::nullopt},
        {Qt::Key_Shift, Qt::ShiftModifier, std::nullopt},
        {Qt::Key_Meta, Qt::MetaModifier, std::nullopt},
        {Qt::Key_unknown, Qt::ControlModifier, std::nullopt},
        {Qt::Key_Eacute, Qt::ControlModifier, std::nullopt},
    };
    // On a failure the key code is printed in hex, which is how the failing table row is
    // identified.
    for (const Case& c : cases)
        EXPECT_EQ(ShortcutRecorder::combination(c.key, c.modifiers), c.expected) << std::hex << c.key;
}

TEST(ShortcutRecorder, RecordsTheTypedCombinationIntoTheRegistrarAndTheGrabFollows)
{
    Recorder r;
    ShortcutRecorder& recorder = r.control(QStringLiteral("snippets"), QStringLiteral("Snippets"));
    // A name with no shortcut shows the placeholder text. With nothing set and no default to
    // differ from, neither clear nor reset is offered.
    EXPECT_EQ(recorder.buttonText(), QStringLiteral("Record Shortcut"));
    EXPECT_FALSE(recorder.canClear());
    EXPECT_FALSE(recorder.canReset());

    recorder.recordButton()->click();
    ASSERT_TRUE(recorder.isRecording());
    EXPECT_EQ(recorder.buttonText(), QStringLiteral("Type a shortcut…"));
    // A lone modifier, then a plain letter: still recording.
    type(recorder.recordButton(), Qt::Key_Control, Qt::ControlModifier);
    // A plain S has none of Ctrl, Alt or Super, so it is ignored. Recording continues and nothing
    // reaches the registrar.
    type(recorder.recordButton(), Qt::Key_S);
    EXPECT_TRUE(recorder.isRecording());
    EXPECT_EQ(r.registrar.shortcut(QStringLiteral("snippets")), std::nullopt);

    // The first qualifying combination ends recording. The registrar stores it, the backend grabs
    // it, and both buttonText and the button's own text show the label.
    type(recorder.recordButton(), Qt::Key_K, Qt::MetaModifier);
    EXPECT_FALSE(recorder.isRecording());
    EXPECT_EQ(r.registrar.shortcut(QStringLiteral("snippets")), kSuperK);
    EXPECT_TRUE(r.backend.isGrabbed(kSuperK));
    EXPECT_EQ(recorder.buttonText(), QStringLiteral("Super+K"));
    EXPECT_EQ(recorder.recordButton()->text(), QStringLiteral("Super+K"));
    EXPECT_TRUE(recorder.canClear());
    // Without a default, restoring it clears the name.
    EXPECT_TRUE(recorder.canReset());
    // Since snippets has no default, reset leaves it unset and the backend releases the grab.
    recorder.resetButton()->click();
    EXPECT_EQ(r.registrar.shortcut(QStringLiteral("snippets")), std::nullopt);
    EXPECT_FALSE(r.backend.isGrabbed(kSuperK));
}

TEST(ShortcutRecorder, EscapeCancelsBackspaceClearsAndTheDefaultComesBack)
{
    Recorder r;
    ShortcutRecorder& recorder = r.control(QStringLiteral("togglePalette"), QStringLiteral("Toggle Pelko"));
    // The name starts at its default, which is why reset is not offered yet.
    EXPECT_EQ(recorder.buttonText(), QStringLiteral("Ctrl+Space"));
    EXPECT_FALSE(recorder.canReset());

    recorder.startRecording();
    // Escape ends recording and keeps the old shortcut.
    type(recorder.recordButton(), Qt::Key_Escape);
    EXPECT_FALSE(recorder.isRecording());
    EXPECT_EQ(r.registrar.shortcut(QStringLiteral("togglePalette")), kCtrlSpace);

    recorder.startRecording();
    // Backspace ends recording by clearing the shortcut, unlike Escape.
    type(recorder.recordButton(), Qt::Key_Backspace);
    EXPECT_FALSE(recorder.isRecording());
    EXPECT_EQ(r.registrar.shortcut(QStringLiteral("togglePalette")), std::nullopt);
    // Cleared defaults stay cleared: the stored-empty rule.
    EXPECT_EQ(r.preferences.stringValue(ShortcutRegistrar::storageKey(QStringLiteral("togglePalette"))), QString());
    EXPECT_EQ(recorder.buttonText(), QStringLiteral("Record Shortcut"));
    // Reset becomes available because the current value (none) now differs from the Ctrl+Space
    // default.
    EXPECT_TRUE(recorder.canReset());

    recorder.resetButton()->click();
    EXPECT_EQ(r.registrar.shortcut(QStringLiteral("togglePalette")), kCtrlSpace);
    EXPECT_TRUE(r.backend.isGrabbed(kCtrlSpace));

    // The clear button has the same effect as Backspace, and it also releases the grab.
    recorder.clearButton()->click();
    EXPECT_EQ(r.registrar.shortcut(QStringLiteral("togglePalette")), std::nullopt);
    EXPECT_FALSE(r.backend.isGrabbed(kCtrlSpace));
}

// Each case builds its own Recorder inside a block scope, so widgets and registrar state never
// carry over between cases.
TEST(ShortcutRecorder, SaysWhyAShortcutDoesNotWork)
{
    {
        SCOPED_TRACE("another program holds the combination");
        Recorder r;
        // The backend marks the combination as taken before it is assigned. The status then
        // appears after a direct setShortcut on the registrar, with no typing, so the recorder
        // reacts to registrar changes made from anywhere.
        r.backend.markTaken(kSuperK);
        ShortcutRecorder& recorder = r.control(QStringLiteral("snippets"), QStringLiteral("Snippets"));
        r.registrar.setShortcut(QStringLiteral("snippets"), kSuperK);
        EXPECT_EQ(recorder.statusText(), QStringLiteral("Another program uses this shortcut."));
    }
    {
        SCOPED_TRACE("a second binding of Pelko uses it");
        Recorder r;
        ShortcutRecorder& palette = r.control(QStringLiteral("togglePalette"), QStringLiteral("Toggle Pelko"));
        ShortcutRecorder& snippets = r.control(QStringLiteral("snippets"), QStringLiteral("Snippets"));
        EXPECT_EQ(palette.statusText(), QString());
        snippets.startRecording();
        // Ctrl+Space typed on snippets duplicates togglePalette's default, so the two names
        // conflict.
        type(snippets.recordButton(), Qt::Key_Space, Qt::ControlModifier);
        EXPECT_EQ(snippets.statusText(), QStringLiteral("Also used for Toggle Pelko."));
        // The other control hears of it through the registrar.
        EXPECT_EQ(palette.statusText(), QStringLiteral("Also used for Snippets."));
        // Unsetting snippets removes the conflict, and the palette control's status goes back to
        // empty without any action on that control.
        r.registrar.setShortcut(QStringLiteral("snippets"), std::nullopt);
        EXPECT_EQ(palette.statusText(), QString());
    }
    {
        SCOPED_TRACE("no X11 session");
        Recorder r(Availability::no(QStringLiteral("This needs an X11 session.")));
        ShortcutRecorder& recorder = r.control(QStringLiteral("snippets"), QStringLiteral("Snippets"));
        EXPECT_EQ(recorder.statusText(), QStringLiteral("This needs an X11 session."));
    }
}

TEST(ShortcutRecorder, LeavingTheControlStopsRecordingWithoutAChange)
{
    Recorder r;
    ShortcutRecorder& recorder = r.control(QStringLiteral("clipboardHistory"), QStringLiteral("Clipboard History"));
    // A second widget that can take focus is shown alongside the recorder.
    QWidget other;
    other.setFocusPolicy(Qt::StrongFocus);
    other.show();
    recorder.startRecording();
    // The focus-out event is sent straight to the record button. Recording stops and
    // clipboardHistory keeps its default.
    QFocusEvent focusOut(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(recorder.recordButton(), &focusOut);
    EXPECT_FALSE(recorder.isRecording());
    EXPECT_EQ(r.registrar.shortcut(QStringLiteral("clipboardHistory")), kCtrlAltV);
}

} // namespace
} // namespace pelko
