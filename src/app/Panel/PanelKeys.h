#pragma once

#include <Qt>

#include <functional>

class QKeyEvent;

namespace pelko {

// The palette's keyboard, as pure decisions over a key press. The other platform's Command key
// is Ctrl here; a Control binding whose Ctrl combination is already a Command binding is dropped
// (Control-K, which would move up, is Ctrl+K: the actions panel).
namespace PanelKeys {

// A key press as the decisions see it.
struct Press {
    int key = 0;
    Qt::KeyboardModifiers modifiers{};
    bool composing = false;         // an input method is composing in the search field
    bool fieldHasSelection = false; // the search field has selected text

    static Press of(const QKeyEvent& event, bool composing, bool fieldHasSelection);
};

// The panel's Ctrl equivalents, tried before the focused field sees the key. Callbacks answering
// Bool say "handled"; the edit commands go to the field.
struct Equivalents {
    std::function<bool()> undoDeletion;
    std::function<bool(int digit)> commandDigit;
    std::function<void()> openSettings;
    std::function<void()> commandReturn;
    std::function<void()> actions;
    std::function<void()> quickLook;
    std::function<bool()> copyRow;
    enum class Edit { selectAll, copy, paste, cut, undo, redo };
    // Sends an edit command to the field; false when it takes none.
    std::function<bool(Edit edit)> edit;
};
// True when the press was consumed; false leaves it to the focused widget's own handling.
bool handleEquivalent(const Press& press, const Equivalents& equivalents);

// The search field's editing commands.
enum class FieldCommand { none, moveUp, moveDown, submit, cancel, tab, backtab, deleteToStart };
FieldCommand fieldCommand(const Press& press);

} // namespace PanelKeys

} // namespace pelko
