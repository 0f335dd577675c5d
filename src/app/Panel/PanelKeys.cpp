/*
 * Turns a Qt key press into the palette's keyboard decisions without touching any widget.
 * Press::of captures the event together with the input-method and selection state.
 * handleEquivalent maps Ctrl combinations to the callbacks in an Equivalents bundle, and
 * fieldCommand maps navigation and editing keys to a FieldCommand. Both decisions give up while an
 * input method is composing, so the composed text keeps its keys. Any callback may be empty: an
 * empty Boolean one counts as "not handled" and an empty void one is skipped.
 */
#include "app/Panel/PanelKeys.h"

#include <QKeyEvent>

#include <optional>

namespace pelko::PanelKeys {

namespace {

// The modifiers that make a press a command. Shift is left out so it can refine a binding
// (Ctrl+Shift+Z) rather than rule it out.
constexpr Qt::KeyboardModifiers kCommandMask = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;

// The key's character without modifiers: a lower-case letter, a digit, "," or "\r" (Return and
// Enter); 0 for the others. Shift-comma arrives as "<" on most layouts and still counts as ",".
char characterOf(const Press& press)
{
    const int key = press.key;
    // Qt's codes for letters and digits are contiguous, so the offset gives the character: Key_D
    // minus Key_A is 3, which yields 'd'. Letters come out lower-case whatever Shift says.
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return char('a' + (key - Qt::Key_A));
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return char('0' + (key - Qt::Key_0));
    if (key == Qt::Key_Comma || (key == Qt::Key_Less && (press.modifiers & Qt::ShiftModifier)))
        return ',';
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        return '\r';
    return 0;
}

template <typename F, typename... Args>
bool answers(const F& callback, Args... args)
{
    // An empty std::function counts as unhandled, so the press goes on to the next binding.
    return callback && callback(args...);
}

template <typename F>
void call(const F& callback)
{
    if (callback)
        callback();
}

} // namespace

Press Press::of(const QKeyEvent& event, bool composing, bool fieldHasSelection)
{
    // Qt marks keypad keys with KeypadModifier; the decisions look at the real modifiers only.
    return Press{event.key(), event.modifiers() & ~Qt::KeypadModifier, composing, fieldHasSelection};
}

bool handleEquivalent(const Press& press, const Equivalents& e)
{
    if (press.composing)
        return false;
    // Exactly Ctrl among Ctrl, Alt and Meta, with Shift allowed alongside: Ctrl+Alt+Z and a plain
    // Z are not equivalents.
    if ((press.modifiers & kCommandMask) != Qt::ControlModifier)
        return false;
    const bool shift = press.modifiers & Qt::ShiftModifier;
    const char c = characterOf(press);

    // Order matters. undoDeletion sees Ctrl+Z first, and only when it declines does the press
    // reach the field's undo below. copyRow likewise takes Ctrl+C only with no selected text, so a
    // selection is copied by the field.
    if (c == 'z' && !shift && answers(e.undoDeletion))
        return true;
    // Ctrl+3 passes 3. Ctrl+0 and shifted digits are not offered here and reach the switch's
    // default, which returns false.
    if (!shift && c >= '1' && c <= '9' && answers(e.commandDigit, c - '0'))
        return true;
    // These four are consumed even when their callback is empty. Shift does not matter, so
    // Ctrl+Shift+Return and Ctrl+< count as well.
    if (c == ',') {
        call(e.openSettings);
        return true;
    }
    if (c == '\r') {
        call(e.commandReturn);
        return true;
    }
    if (c == 'k' && !shift) {
        call(e.actions);
        return true;
    }
    if (c == 'y' && !shift) {
        call(e.quickLook);
        return true;
    }
    if (c == 'c' && !shift && !press.fieldHasSelection && answers(e.copyRow))
        return true;

    using Edit = Equivalents::Edit;
    std::optional<Edit> edit;
    // The remaining letters become field edits. Shift only tells redo from undo, so Ctrl+Shift+C
    // still copies. Any other character, including 0 for unmapped keys, returns false.
    switch (c) {
    case 'a': edit = Edit::selectAll; break;
    case 'c': edit = Edit::copy; break;
    case 'v': edit = Edit::paste; break;
    case 'x': edit = Edit::cut; break;
    case 'z': edit = shift ? Edit::redo : Edit::undo; break;
    default: return false;
    }
    return answers(e.edit, *edit);
}

FieldCommand fieldCommand(const Press& press)
{
    if (press.composing)
        return FieldCommand::none;
    // Only Shift and the command modifiers take part, so `plain` and `ctrl` ignore any other flag
    // Qt sets.
    const Qt::KeyboardModifiers mods = press.modifiers & (kCommandMask | Qt::ShiftModifier);
    const bool plain = mods == Qt::NoModifier;
    const bool ctrl = mods == Qt::ControlModifier;
    switch (press.key) {
    case Qt::Key_Up: return plain ? FieldCommand::moveUp : FieldCommand::none;
    case Qt::Key_Down: return plain ? FieldCommand::moveDown : FieldCommand::none;
    case Qt::Key_P: return ctrl ? FieldCommand::moveUp : FieldCommand::none;
    case Qt::Key_N:
    case Qt::Key_J: return ctrl ? FieldCommand::moveDown : FieldCommand::none;
    case Qt::Key_Return:
    // Ctrl+Return is not a submit here; it is left to handleEquivalent's commandReturn.
    case Qt::Key_Enter: return plain || mods == Qt::ShiftModifier ? FieldCommand::submit : FieldCommand::none;
    // Escape and Backtab act under any modifiers. Qt reports Shift+Tab as Backtab, which is why
    // Tab itself needs `plain`.
    case Qt::Key_Escape: return FieldCommand::cancel;
    case Qt::Key_Period: return ctrl ? FieldCommand::cancel : FieldCommand::none;
    case Qt::Key_Tab: return plain ? FieldCommand::tab : FieldCommand::none;
    case Qt::Key_Backtab: return FieldCommand::backtab;
    case Qt::Key_Backspace: return ctrl ? FieldCommand::deleteToStart : FieldCommand::none;
    default: return FieldCommand::none;
    }
}

} // namespace pelko::PanelKeys
