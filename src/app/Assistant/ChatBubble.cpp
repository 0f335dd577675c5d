#include "app/Assistant/ChatBubble.h"

#include "app/Assistant/ChatStyle.h"
#include "app/Panel/BusySpinner.h"
#include "app/Panel/PaletteStyle.h"
#include "core/i18n/Localization.h"

#include <QAbstractTextDocumentLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMimeData>
#include <QTextDocumentFragment>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QResizeEvent>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QVBoxLayout>

#include <cmath>

namespace pelko {

namespace {

constexpr int kBubblePadding = 12;
constexpr double kExtraLineSpacing = 4;

// Words longer than this get a zero-width break opportunity after every so many characters.
constexpr int kLongestRun = 64;
constexpr QChar kBreak(0x200B);

// Whether a break may go right before `c`, after `previous`: not inside a character or an
// emoji sequence (surrogate halves, combining marks, joiners, variation selectors).
bool breaksBefore(QChar previous, QChar c)
{
    if (c.isLowSurrogate() || c.isMark() || c == QChar(0x200D) || c == QChar(0xFE0E) || c == QChar(0xFE0F))
        return false;
    return previous != QChar(0x200D);
}

// A paragraph's last block longer than this has its settled lines cut off; the cut keeps at least
// kLiveTail characters in the last block, the part growth may still move to another line.
constexpr int kSettleAbove = 4096;
constexpr int kLiveTail = 1024;
// Marks a block that goes on with the paragraph of the block before it.
constexpr int kContinuesParagraph = QTextFormat::UserProperty + 1;

QTextBlockFormat messageBlockFormat()
{
    QTextBlockFormat format;
    format.setLineHeight(kExtraLineSpacing, QTextBlockFormat::LineDistanceHeight);
    return format;
}

} // namespace

ChatBubbleText::ChatBubbleText(QWidget* parent) : QTextEdit(parent)
{
    setReadOnly(true);
    setAcceptRichText(false);
    setUndoRedoEnabled(false);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // A click may select and Ctrl+C copy, but the composer keeps the focus otherwise.
    setFocusPolicy(Qt::ClickFocus);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    viewport()->setAutoFillBackground(false);
    QPalette pal = palette();
    pal.setColor(QPalette::Base, Qt::transparent);
    setPalette(pal);
    setFont(PaletteStyle::font(PaletteStyle::Typeface::system, 14, QFont::Normal));
    document()->setDocumentMargin(0);
    setFixedHeight(fontMetrics().height());
}

QString ChatBubbleText::shown(QStringView text)
{
    // The line breaker searches a word for a break at every line it makes, which is slow for a
    // word of many thousand characters; the zero-width spaces give it a place to break. They
    // depend only on what came before, so a growing text grows its shown form the same way.
    QString out;
    out.reserve(text.size() + text.size() / kLongestRun);
    for (const QChar c : text) {
        if (c.isSpace()) {
            m_run = 0;
        } else {
            if (m_run >= kLongestRun && breaksBefore(m_previous, c)) {
                out += kBreak;
                m_run = 0;
            }
            ++m_run;
        }
        m_previous = c;
        out += c;
    }
    return out;
}

QMimeData* ChatBubbleText::createMimeDataFromSelection() const
{
    // Blocks join with a line break, except where a long paragraph was cut for its layout.
    const QTextCursor selection = textCursor();
    const int from = selection.selectionStart();
    const int to = selection.selectionEnd();
    QString text;
    bool first = true;
    for (QTextBlock block = document()->findBlock(from); block.isValid() && block.position() <= to;
         block = block.next()) {
        if (!first && !block.blockFormat().boolProperty(kContinuesParagraph))
            text += QLatin1Char('\n');
        first = false;
        const int start = std::max(from, block.position()) - block.position();
        const int end = std::min(to, block.position() + block.length() - 1) - block.position();
        text += block.text().mid(start, std::max(0, end - start));
    }
    auto* data = new QMimeData;
    data->setText(text.remove(kBreak).replace(QChar::Nbsp, QLatin1Char(' ')));
    return data;
}

void ChatBubbleText::setMessage(const QString& text)
{
    if (text == m_text)
        return;
    if (!m_text.isEmpty() && text.startsWith(m_text)) {
        // A selection that reaches the end would grow with the text: it is put back as it was.
        const QTextCursor selection = textCursor();
        const int anchor = selection.anchor();
        const int position = selection.position();
        QTextCursor end(document());
        end.movePosition(QTextCursor::End);
        end.insertText(shown(QStringView(text).mid(m_text.size())));
        if (textCursor().anchor() != anchor || textCursor().position() != position) {
            QTextCursor restored(document());
            restored.setPosition(anchor);
            restored.setPosition(position, QTextCursor::KeepAnchor);
            setTextCursor(restored);
        }
        m_text = text;
        fitHeight();
        // Only growth settles lines: a message given whole is laid out whole once anyway.
        settleLines();
    } else {
        m_text = text;
        rebuild();
        fitHeight();
    }
    m_idealWidth = -1;
    updateGeometry();
}

void ChatBubbleText::rebuild()
{
    m_run = 0;
    m_previous = QChar();
    m_settled = false;
    document()->setPlainText(shown(m_text));
    QTextCursor all(document());
    all.select(QTextCursor::Document);
    all.mergeBlockFormat(messageBlockFormat());
}

void ChatBubbleText::settleLines()
{
    const QTextBlock last = document()->lastBlock();
    const QTextLayout* layout = last.layout();
    if (last.length() <= kSettleAbove || !layout || layout->lineCount() < 2 || document()->textWidth() <= 0)
        return;
    // The start of the last line that begins before the live tail: every line before it breaks
    // where it does whatever is appended.
    int cut = 0;
    for (int i = layout->lineCount() - 1; i > 0 && cut == 0; --i) {
        if (layout->lineAt(i).textStart() <= last.length() - kLiveTail)
            cut = layout->lineAt(i).textStart();
    }
    if (cut <= 0)
        return;
    QTextBlockFormat format = messageBlockFormat();
    format.setProperty(kContinuesParagraph, true);
    // The paragraph's direction stays the one its start decided.
    format.setLayoutDirection(last.textDirection());
    QTextCursor cursor(document());
    cursor.setPosition(last.position() + cut);
    cursor.insertBlock(format);
    m_settled = true;
}

int ChatBubbleText::heightAt(int width)
{
    // Setting the width lays the whole document out again, even an unchanged width. Settled
    // lines broke at the old width, so the message is put in afresh first.
    if (document()->textWidth() != width) {
        if (m_settled)
            rebuild();
        document()->setTextWidth(width);
    }
    return int(std::ceil(document()->size().height()));
}

void ChatBubbleText::fitHeight()
{
    const int width = viewport()->width();
    if (width <= 0)
        return;
    const int h = std::max(fontMetrics().height(), heightAt(width));
    if (h != height())
        setFixedHeight(h);
}

void ChatBubbleText::resizeEvent(QResizeEvent* event)
{
    // The editor lays the document out at its new width itself: settled lines, which broke at the
    // old width, are joined again first.
    if (m_settled && event->size().width() != event->oldSize().width())
        rebuild();
    QTextEdit::resizeEvent(event);
    fitHeight();
}

int ChatBubbleText::idealWidth() const
{
    if (m_idealWidth >= 0)
        return m_idealWidth;
    // A line of 400 characters is wider than any palette, so longer ones are not measured whole.
    constexpr qsizetype kMeasured = 400;
    const QFontMetrics metrics(font());
    int widest = 0;
    for (const QStringView line : QStringView(m_text).split(QLatin1Char('\n')))
        widest = std::max(widest, metrics.horizontalAdvance(line.left(kMeasured).toString()));
    m_idealWidth = widest + 2;
    return m_idealWidth;
}

QSize ChatBubbleText::sizeHint() const
{
    return {hugsText ? idealWidth() : 0, height()};
}

QSize ChatBubbleText::minimumSizeHint() const
{
    return {0, height()};
}

ChatBubble::ChatBubble(Role role, Actions actions, QWidget* parent)
    : QFrame(parent), m_role(role), m_actions(std::move(actions))
{
    setObjectName(role == Role::user ? QStringLiteral("userBubble") : QStringLiteral("replyBubble"));
    // A reply fills the row; a user message hugs its text (the row keeps room beside both).
    setSizePolicy(role == Role::user ? QSizePolicy::Preferred : QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(kBubblePadding, kBubblePadding, kBubblePadding, kBubblePadding);
    column->setSpacing(8);
    column->setSizeConstraint(QLayout::SetDefaultConstraint);

    m_sender = new QLabel(this);
    ChatStyle::apply(*m_sender, ChatStyle::Text::caption, ChatStyle::Tone::secondary, QFont::DemiBold);
    column->addWidget(m_sender);

    m_thinking = new QWidget(this);
    auto* thinking = new QHBoxLayout(m_thinking);
    thinking->setContentsMargins(0, 0, 0, 0);
    thinking->setSpacing(8);
    thinking->addWidget(new BusySpinner(m_thinking));
    auto* label = new QLabel(Localization::string(QStringLiteral("Thinking…")), m_thinking);
    ChatStyle::apply(*label, ChatStyle::Text::callout, ChatStyle::Tone::secondary);
    thinking->addWidget(label);
    thinking->addStretch(1);
    m_thinking->hide();
    column->addWidget(m_thinking);

    m_body = new ChatBubbleText(this);
    m_body->hugsText = role == Role::user;
    column->addWidget(m_body);

    m_buttons = new QWidget(this);
    auto* buttons = new QHBoxLayout(m_buttons);
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(14);
    auto button = [this, buttons](const QString& symbol) {
        auto* b = new QPushButton(m_buttons);
        b->setFlat(true);
        b->setFocusPolicy(Qt::NoFocus);
        b->setCursor(Qt::PointingHandCursor);
        b->setFont(ChatStyle::font(ChatStyle::Text::caption));
        if (m_actions.symbols)
            b->setIcon(m_actions.symbols(symbol));
        b->setIconSize(QSize(11, 11));
        buttons->addWidget(b);
        return b;
    };
    m_copy = button(QStringLiteral("doc.on.doc"));
    m_copy->setText(Localization::string(QStringLiteral("Copy")));
    m_paste = button(QStringLiteral("arrow.up.right"));
    buttons->addStretch(1);
    connect(m_copy, &QPushButton::clicked, this, [this] {
        if (m_actions.copy)
            m_actions.copy(text());
    });
    connect(m_paste, &QPushButton::clicked, this, [this] {
        if (m_actions.paste)
            m_actions.paste(text());
    });
    m_buttons->hide();
    column->addWidget(m_buttons);
}

void ChatBubble::setSender(const QString& sender)
{
    if (m_sender->text() != sender)
        m_sender->setText(sender);
}

void ChatBubble::setContent(const QString& text, bool loading)
{
    const bool thinking = text.isEmpty() && loading;
    const bool buttons = m_role == Role::assistant && !text.isEmpty();
    m_body->setMessage(text);
    if (m_thinking->isVisibleTo(this) != thinking) {
        m_thinking->setVisible(thinking);
        m_body->setVisible(!thinking);
    }
    if (buttons && !m_buttons->isVisibleTo(this) && m_actions.pasteLabel)
        m_paste->setText(m_actions.pasteLabel());
    if (m_buttons->isVisibleTo(this) != buttons)
        m_buttons->setVisible(buttons);
}

bool ChatBubble::showsThinking() const
{
    return m_thinking->isVisibleTo(this);
}

bool ChatBubble::showsActions() const
{
    return m_buttons->isVisibleTo(this);
}

void ChatBubble::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()), 12, 12);
    p.fillPath(shape, ChatStyle::fill(palette(), m_role == Role::user ? 0.065 : 0.025));
}

} // namespace pelko
