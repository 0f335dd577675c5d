#pragma once

#include <QFrame>
#include <QIcon>
#include <QTextEdit>

#include <functional>

class QLabel;
class QPushButton;

namespace pelko {

// The selectable, wrapping text of a chat message. It is as tall as its text at the width it is
// given and never asks for more width than that, so a long line or a word without spaces wraps
// instead of widening the palette. A text that only grows (a streaming reply) is appended to the
// document, so that one update lays out only the last paragraph again. A copy of a selection is
// plain text.
class ChatBubbleText final : public QTextEdit {
    Q_OBJECT
public:
    explicit ChatBubbleText(QWidget* parent = nullptr);

    // Whether the preferred width is the text's own (a user message hugs its text); otherwise
    // the text takes the width it is given (a reply fills its row).
    bool hugsText = false;

    void setMessage(const QString& text);
    const QString& message() const { return m_text; }
    // The height of the text laid out at `width`.
    int heightAt(int width);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    // How wide the longest line is when nothing wraps (a user message hugs its text).
    int idealWidth() const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    // Plain text, as the message has it.
    QMimeData* createMimeDataFromSelection() const override;

private:
    void fitHeight();
    // The text as the document holds it, continuing after what it holds already.
    QString shown(QStringView text);
    // Puts the whole message into the document afresh, as one block per paragraph.
    void rebuild();
    // Cuts the lines of a long last paragraph that growth can no longer change into a block of
    // their own, exactly where their last line ends, so that the next growth lays out only the
    // rest. The cut does not show: the lines break where they broke. A new width rebuilds.
    void settleLines();

    QString m_text;
    mutable int m_idealWidth = -1;
    int m_run = 0; // characters since the last white space or break, at the end of the text
    QChar m_previous;
    // Whether a paragraph of the document is cut into settled blocks.
    bool m_settled = false;
};

// One message of the chat: the sender, the text (or "Thinking…" while a reply has no text yet
// and is streaming) and, for a reply with text, Copy and the paste button. A user message sits on
// a fill of the text colour at 6.5 %, a reply on 2.5 %.
class ChatBubble final : public QFrame {
    Q_OBJECT
public:
    enum class Role { user, assistant };
    struct Actions {
        std::function<void(const QString& text)> copy;
        std::function<void(const QString& text)> paste;
        // The paste button's title, read each time the bubble shows its buttons.
        std::function<QString()> pasteLabel;
        std::function<QIcon(const QString& symbol)> symbols;
    };

    ChatBubble(Role role, Actions actions, QWidget* parent = nullptr);

    Role role() const { return m_role; }
    void setSender(const QString& sender);
    // The message's text; `loading` is the conversation's streaming flag.
    void setContent(const QString& text, bool loading);
    const QString& text() const { return m_body->message(); }
    bool showsThinking() const;
    bool showsActions() const;
    QPushButton* copyButton() const { return m_copy; }
    QPushButton* pasteButton() const { return m_paste; }
    ChatBubbleText* body() const { return m_body; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Role m_role;
    Actions m_actions;
    QLabel* m_sender = nullptr;
    QWidget* m_thinking = nullptr;
    ChatBubbleText* m_body = nullptr;
    QWidget* m_buttons = nullptr;
    QPushButton* m_copy = nullptr;
    QPushButton* m_paste = nullptr;
};

} // namespace pelko
