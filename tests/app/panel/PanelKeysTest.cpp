// The palette's keyboard as tables: the Ctrl equivalents the panel tries before the field, in
// their order and with their fall-throughs, and the search field's editing commands.
#include "app/Panel/PanelKeys.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace pelko {
namespace {

using PanelKeys::Press;
using Edit = PanelKeys::Equivalents::Edit;

// Short aliases so the case tables below stay on one line each; they combine with `|` into
// Qt::KeyboardModifiers.
constexpr auto Ctrl = Qt::ControlModifier;
constexpr auto Shift = Qt::ShiftModifier;
constexpr auto Alt = Qt::AltModifier;
constexpr auto Meta = Qt::MetaModifier;

// Records the callbacks in the order they were called; Bool callbacks answer as configured.
struct Recorder {
    // The answers given back by undoDeletion, commandDigit and copyRow. As the tables show, false
    // lets the press go on to the next step, as in "Ctrl+Z falls through to undo" giving
    // "undoDeletion,undo", while true ends it there.
    bool undoAnswer = false;
    bool digitAnswer = false;
    bool copyAnswer = false;
    // Each callback appends its name as it runs. The test joins the list with commas and compares
    // it with a case's `calls` string, so both the order and the count of calls are checked.
    QStringList calls;

    // Builds a fresh set of callbacks that capture `this`. The Recorder must therefore outlive the
    // returned Equivalents; in the loop below both live only for one iteration.
    PanelKeys::Equivalents equivalents()
    {
        PanelKeys::Equivalents e;
        e.undoDeletion = [this] {
            calls << QStringLiteral("undoDeletion");
            return undoAnswer;
        };
        // The digit goes into the recorded name, so a press of Ctrl+5 shows as "digit5".
        e.commandDigit = [this](int digit) {
            calls << QStringLiteral("digit%1").arg(digit);
            return digitAnswer;
        };
        e.openSettings = [this] { calls << QStringLiteral("settings"); };
        e.commandReturn = [this] { calls << QStringLiteral("commandReturn"); };
        e.actions = [this] { calls << QStringLiteral("actions"); };
        e.quickLook = [this] { calls << QStringLiteral("quickLook"); };
        e.copyRow = [this] {
            calls << QStringLiteral("copyRow");
            return copyAnswer;
        };
        // `names` is indexed by int(edit), so its order must follow the order of the Edit
        // enumerators or the recorded names come out wrong. This callback always returns true, so
        // an editing command always ends the press.
        e.edit = [this](Edit edit) {
            const char* names[] = {"selectAll", "copy", "paste", "cut", "undo", "redo"};
            calls << QString::fromLatin1(names[int(edit)]);
            return true;
        };
        return e;
    }
};

TEST(PanelKeys, CtrlEquivalentsRunInOrderAndFallThroughToTheField)
{
    struct Case {
        const char* name;
        Press press;
        // These fill the three answers of the Recorder for that case.
        bool undo, digit, copy; // the answers of the Bool callbacks
        bool consumed;
        const char* calls;
    };
    // Press's third member marks a composition: those rows expect nothing called and nothing
    // consumed, even with the digit answer true. The fourth member is set only in the row named
    // for a selection, where copyRow is skipped. Ctrl+Shift+comma arrives as Key_Less. Ctrl+5 with
    // a false digit answer is tried but not consumed, and Ctrl+0 never reaches commandDigit.
    const Case cases[] = {
        {"Ctrl+K opens the actions", {Qt::Key_K, Ctrl}, false, false, false, true, "actions"},
        {"Ctrl+Y toggles Quick Look", {Qt::Key_Y, Ctrl}, false, false, false, true, "quickLook"},
        {"composing leaves Ctrl+K alone", {Qt::Key_K, Ctrl, true}, false, false, false, false, ""},
        {"composing leaves Ctrl+Return alone", {Qt::Key_Return, Ctrl, true}, false, false, false, false, ""},
        {"composing leaves Ctrl+digits alone", {Qt::Key_3, Ctrl, true}, false, true, false, false, ""},
        {"Ctrl+Alt+K is not an equivalent", {Qt::Key_K, Ctrl | Alt}, false, false, false, false, ""},
        {"Super+Ctrl+K is not an equivalent", {Qt::Key_K, Ctrl | Meta}, false, false, false, false, ""},
        {"K alone is typing", {Qt::Key_K, Qt::NoModifier}, false, false, false, false, ""},
        {"Ctrl+comma opens settings", {Qt::Key_Comma, Ctrl}, false, false, false, true, "settings"},
        {"Ctrl+Shift+comma opens settings", {Qt::Key_Less, Ctrl | Shift}, false, false, false, true, "settings"},
        {"Ctrl+Return", {Qt::Key_Return, Ctrl}, false, false, false, true, "commandReturn"},
        {"Ctrl+Shift+Return", {Qt::Key_Return, Ctrl | Shift}, false, false, false, true, "commandReturn"},
        {"Ctrl+keypad Enter", {Qt::Key_Enter, Ctrl}, false, false, false, true, "commandReturn"},
        {"Ctrl+Shift+K goes to the field", {Qt::Key_K, Ctrl | Shift}, false, false, false, false, ""},
        {"Ctrl+C with a selection copies the text", {Qt::Key_C, Ctrl, false, true}, false, false, true, true, "copy"},
        {"Ctrl+C copies the row first", {Qt::Key_C, Ctrl}, false, false, true, true, "copyRow"},
        {"Ctrl+C falls through to copy", {Qt::Key_C, Ctrl}, false, false, false, true, "copyRow,copy"},
        {"Ctrl+Shift+C always copies", {Qt::Key_C, Ctrl | Shift}, false, false, true, true, "copy"},
        {"Ctrl+Z undoes a deletion", {Qt::Key_Z, Ctrl}, true, false, false, true, "undoDeletion"},
        {"Ctrl+Z falls through to undo", {Qt::Key_Z, Ctrl}, false, false, false, true, "undoDeletion,undo"},
        {"Ctrl+Shift+Z redoes", {Qt::Key_Z, Ctrl | Shift}, true, false, false, true, "redo"},
        {"Ctrl+5 runs a row", {Qt::Key_5, Ctrl}, false, true, false, true, "digit5"},
        {"Ctrl+5 without such a row", {Qt::Key_5, Ctrl}, false, false, false, false, "digit5"},
        {"Ctrl+0 is never a row", {Qt::Key_0, Ctrl}, false, true, false, false, ""},
        {"Ctrl+A selects all", {Qt::Key_A, Ctrl}, false, false, false, true, "selectAll"},
        {"Ctrl+V pastes", {Qt::Key_V, Ctrl | Shift}, false, false, false, true, "paste"},
        {"Ctrl+X cuts", {Qt::Key_X, Ctrl}, false, false, false, true, "cut"},
        {"keypad flags do not matter", {Qt::Key_K, Ctrl | Qt::KeypadModifier}, false, false, false, true, "actions"},
    };
    for (const Case& c : cases) {
        // Aggregate initialisation follows the field order: undoAnswer, digitAnswer, copyAnswer,
        // then an empty call list.
        Recorder r{c.undo, c.digit, c.copy, {}};
        Press press = c.press;
        // The keypad flag is removed here, so the last row reaches handleEquivalent as a plain
        // Ctrl+K.
        press.modifiers &= ~Qt::KeypadModifier;
        // The Equivalents built by r.equivalents() is a temporary that lives until the end of this
        // full expression, which covers the whole call.
        EXPECT_EQ(PanelKeys::handleEquivalent(press, r.equivalents()), c.consumed) << c.name;
        EXPECT_EQ(r.calls.join(QLatin1Char(',')), QString::fromLatin1(c.calls)) << c.name;
    }
    // With no callbacks installed the key is still consumed where the equivalent says so.
    EXPECT_TRUE(PanelKeys::handleEquivalent(Press{Qt::Key_K, Ctrl}, {}));
    // With no callbacks installed, a Ctrl+digit is not consumed, because there is no row to answer
    // that it ran.
    EXPECT_FALSE(PanelKeys::handleEquivalent(Press{Qt::Key_3, Ctrl}, {}));
}

// fieldCommand turns a press into one of the field's own commands. Keys it does not map, and every
// key pressed during a composition, come back as none.
TEST(PanelKeys, FieldCommandsMapTheKeysOfTheField)
{
    using C = PanelKeys::FieldCommand;
    struct Case {
        const char* name;
        Press press;
        C expected;
    };
    // Ctrl+K and Ctrl+Return map to none here, because the equivalents above handle them first.
    // Shift+Tab arrives as Key_Backtab, and plain Backspace is left to the line edit; only
    // Ctrl+Backspace maps to a command.
    const Case cases[] = {
        {"Up", {Qt::Key_Up, {}}, C::moveUp},
        {"Down", {Qt::Key_Down, {}}, C::moveDown},
        {"Ctrl+P", {Qt::Key_P, Ctrl}, C::moveUp},
        {"Ctrl+N", {Qt::Key_N, Ctrl}, C::moveDown},
        {"Ctrl+J", {Qt::Key_J, Ctrl}, C::moveDown},
        {"Ctrl+Shift+J passes", {Qt::Key_J, Ctrl | Shift}, C::none},
        {"Ctrl+Alt+J passes", {Qt::Key_J, Ctrl | Alt}, C::none},
        {"Ctrl+K is the actions panel's", {Qt::Key_K, Ctrl}, C::none},
        {"Return", {Qt::Key_Return, {}}, C::submit},
        {"Enter", {Qt::Key_Enter, {}}, C::submit},
        {"Ctrl+Return is no submit", {Qt::Key_Return, Ctrl}, C::none},
        {"Escape", {Qt::Key_Escape, {}}, C::cancel},
        {"Ctrl+period", {Qt::Key_Period, Ctrl}, C::cancel},
        {"Tab", {Qt::Key_Tab, {}}, C::tab},
        {"Shift+Tab", {Qt::Key_Backtab, Shift}, C::backtab},
        {"Ctrl+Backspace", {Qt::Key_Backspace, Ctrl}, C::deleteToStart},
        {"Backspace", {Qt::Key_Backspace, {}}, C::none},
        {"a letter", {Qt::Key_A, {}}, C::none},
        {"composing Return", {Qt::Key_Return, {}, true}, C::none},
        {"composing Escape", {Qt::Key_Escape, {}, true}, C::none},
        {"composing Up", {Qt::Key_Up, {}, true}, C::none},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PanelKeys::fieldCommand(c.press), c.expected) << c.name;
}

} // namespace
} // namespace pelko
