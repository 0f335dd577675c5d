#include "app/Assistant/ChatComposer.h"

#include "app/Panel/PaletteStyle.h"
#include "app/Panel/SearchField.h"

#include <QGuiApplication>
#include <QInputMethod>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTextDocument>
#include <QTextFrame>
#include <QTimer>

namespace pelko {

ChatComposer::ChatComposer(SearchFieldHandle& handle, QWidget* parent) : QTextEdit(parent)
{
    setAcceptRichText(false);
    setFrameShape(QFrame::NoFrame);
    setAttribute(Qt::WA_MacShowFocusRect, false);
    setAccessibleName(QStringLiteral("Message"));
    setFont(PaletteStyle::font(PaletteStyle::Typeface::system, 15, QFont::Normal));
    setLineWrapMode(QTextEdit::WidgetWidth);
    // A word longer than the line breaks anywhere instead of widening the text.
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setTabChangesFocus(true);
    viewport()->setAutoFillBackground(false);
    QPalette pal = palette();
    pal.setColor(QPalette::Base, Qt::transparent);
    setPalette(pal);
    applyInsets();

    connect(this, &QTextEdit::textChanged, this, [this] { reportEdit(); });
    handle.setComposer(this);
    QTimer::singleShot(0, this, [&handle] { handle.focus(); });
}

void ChatComposer::applyInsets()
{
    // 8 above and below; at the sides only the 5 a line keeps free, where the placeholder starts.
    document()->setDocumentMargin(0);
    QTextFrameFormat frame = document()->rootFrame()->frameFormat();
    if (frame.topMargin() == 8 && frame.bottomMargin() == 8 && frame.leftMargin() == 5)
        return;
    frame.setTopMargin(8);
    frame.setBottomMargin(8);
    frame.setLeftMargin(5);
    frame.setRightMargin(5);
    document()->rootFrame()->setFrameFormat(frame);
}

void ChatComposer::setText(const QString& text)
{
    // The last text reported or shown is the editor's own outside a composition, so the
    // document need not be read back at every update.
    if (m_composing || text == m_reported)
        return;
    m_settingText = true;
    setPlainText(text);
    applyInsets();
    moveCursor(QTextCursor::End);
    m_settingText = false;
    m_reported = text;
}

void ChatComposer::reportEdit()
{
    if (m_settingText || m_composing)
        return;
    const QString text = toPlainText();
    if (text == m_reported)
        return;
    m_reported = text;
    if (onTextEdited)
        onTextEdited(text);
}

void ChatComposer::inputMethodEvent(QInputMethodEvent* event)
{
    // Set before the edit is applied: a commit that ends the composition is reported like
    // typing, one that starts a new pre-edit is reported with the edit that ends it.
    m_composing = !event->preeditString().isEmpty();
    m_preedit = event->preeditString();
    QTextEdit::inputMethodEvent(event);
    if (!m_composing)
        reportEdit();
}

void ChatComposer::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (m_composing) {
        // The input method's key: Return ends the composition and sends nothing. Where no
        // input method takes the commit, the pre-edit text is committed as it stands.
        if (enter) {
            QGuiApplication::inputMethod()->commit();
            if (m_composing) {
                QInputMethodEvent commit;
                commit.setCommitString(m_preedit);
                inputMethodEvent(&commit);
            }
            event->accept();
            return;
        }
        QTextEdit::keyPressEvent(event);
        return;
    }
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    if (enter && mods == Qt::ShiftModifier) {
        // A line break, not a paragraph separator, so the text stays one plain string.
        insertPlainText(QStringLiteral("\n"));
        event->accept();
        return;
    }
    if (enter && mods == Qt::NoModifier) {
        if (onSubmit)
            onSubmit();
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_Escape && mods == Qt::NoModifier) {
        if (onCancel)
            onCancel();
        event->accept();
        return;
    }
    QTextEdit::keyPressEvent(event);
}

} // namespace pelko
