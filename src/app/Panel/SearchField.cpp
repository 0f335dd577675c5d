/*
 * Implements the search field. Edits reach onTextEdited unless an input method is composing, and
 * PanelKeys sorts key presses into field commands that call the palette's callbacks. Tab and
 * Shift+Tab are caught in event(), before Qt's focus chain can take them, and go through the same
 * handle() as the other keys. SearchFieldHandle::focus() picks the composer when it is visible,
 * else the field.
 */
#include "app/Panel/SearchField.h"

#include "app/Panel/PanelKeys.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QTextEdit>

namespace pelko {

SearchField::SearchField(QWidget* parent) : QLineEdit(parent)
{
    setFrame(false);
    setAttribute(Qt::WA_MacShowFocusRect, false);
    // textEdited fires only for user edits, not for setText, so setQuery does not echo back
    // through onTextEdited.
    connect(this, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (!m_composing && onTextEdited)
            onTextEdited(text);
    });
}

void SearchField::setQuery(const QString& query)
{
    if (m_composing || text() == query)
        return;
    setText(query);
}

void SearchField::setMasked(bool masked)
{
    setEchoMode(masked ? QLineEdit::Password : QLineEdit::Normal);
}

void SearchField::inputMethodEvent(QInputMethodEvent* event)
{
    // Set before the edit is applied: a commit that ends the composition is reported like
    // typing, one that starts a new pre-edit is reported with the edit that ends it.
    m_composing = !event->preeditString().isEmpty();
    QLineEdit::inputMethodEvent(event);
}

bool SearchField::event(QEvent* event)
{
    // Tab would otherwise move the focus before keyPressEvent sees it.
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) && handle(key))
            return true;
    }
    return QLineEdit::event(event);
}

void SearchField::keyPressEvent(QKeyEvent* event)
{
    if (handle(event))
        return;
    QLineEdit::keyPressEvent(event);
}

bool SearchField::handle(QKeyEvent* event)
{
    using PanelKeys::FieldCommand;
    // The composing state and whether text is selected go into the press, so the key mapping can
    // depend on them.
    const FieldCommand command = PanelKeys::fieldCommand(PanelKeys::Press::of(*event, m_composing, hasSelectedText()));
    // An unset callback is skipped, but the key still counts as handled.
    auto call = [](const std::function<void()>& callback) {
        if (callback)
            callback();
    };
    switch (command) {
    case FieldCommand::none:
        return false;
    case FieldCommand::moveUp:
        call(onMoveUp);
        return true;
    case FieldCommand::moveDown:
        call(onMoveDown);
        return true;
    case FieldCommand::submit:
        call(onSubmit);
        return true;
    case FieldCommand::cancel:
        call(onCancel);
        return true;
    case FieldCommand::tab:
        // Returning false lets QLineEdit::event move the focus as usual.
        if (tabsToControls)
            return false;
        // onTab may take the key by returning true; when it is unset or declines, Tab moves down a
        // row.
        if (!(onTab && onTab()))
            call(onMoveDown);
        return true;
    case FieldCommand::backtab:
        if (tabsToControls)
            return false;
        call(onMoveUp);
        return true;
    case FieldCommand::deleteToStart:
        // The callback gets the first say. If it declines, the text before the caret is selected
        // and deleted, and any text after it stays: "abc|def" becomes "|def".
        if (onDeleteCommand && onDeleteCommand())
            return true;
        // Ctrl+Backspace stands for deleting to the start of the line.
        if (cursorPosition() > 0) {
            cursorBackward(true, cursorPosition());
            del();
        }
        return true;
    }
    return false;
}

void SearchFieldHandle::focus() const
{
    // A visible composer takes the focus; a hidden or destroyed one (null QPointer) falls through
    // to the field.
    if (m_composer && m_composer->isVisible()) {
        m_composer->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (m_field && m_field->window()) {
        m_field->setFocus(Qt::OtherFocusReason);
        // The selection is cleared and the caret moved to the end, so typing appends rather than
        // replacing selected text.
        m_field->deselect();
        m_field->setCursorPosition(int(m_field->text().size()));
    }
}

} // namespace pelko
