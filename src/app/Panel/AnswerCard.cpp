/*
 * Builds a caption label over a borderless, transparent, read-only text browser and fills both in
 * setContent(). Both fonts are the application font at pixel sizes scaled from 14 and 12, so a
 * single textScale sizes both. The caption is also kept in its own field, so caption() can tell
 * absent from empty, which the emptied label cannot.
 */
#include "app/Panel/AnswerCard.h"

#include "core/i18n/Localization.h"

#include <QApplication>
#include <QLabel>
#include <QTextBrowser>
#include <QTextDocument>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace pelko {

namespace {

QFont scaled(double pixels)
{
    QFont font = QApplication::font();
    // Sizes are rounded to whole pixels and kept at least 1, because a font needs a positive pixel
    // size. For example, scale 1.1 gives a 15 px body and a 13 px caption.
    font.setPixelSize(std::max(1, int(std::lround(pixels))));
    return font;
}

} // namespace

QFont AnswerCard::bodyFont(double textScale) { return scaled(14 * textScale); }
QFont AnswerCard::captionFont(double textScale) { return scaled(12 * textScale); }

QString AnswerCard::privacyText()
{
    return Localization::string(QStringLiteral("Answer hidden in Privacy Mode"));
}

AnswerCard::AnswerCard(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(kInsetX, kInsetY, kInsetX, kInsetY);
    layout->setSpacing(6);
    m_caption = new QLabel(this);
    m_caption->setTextFormat(Qt::PlainText);
    m_body = new QTextBrowser(this);
    m_body->setFrameShape(QFrame::NoFrame);
    // Links in the body are not followed.
    m_body->setOpenLinks(false);
    m_body->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_body->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_body->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The viewport, the widget and the style sheet are all made transparent so the palette's
    // background shows through.
    m_body->viewport()->setAutoFillBackground(false);
    m_body->setAutoFillBackground(false);
    m_body->setStyleSheet(QStringLiteral("QTextBrowser { background: transparent; }"));
    layout->addWidget(m_caption);
    // A stretch of 1 gives the body all the height the caption leaves. It scrolls vertically and
    // never horizontally.
    layout->addWidget(m_body, 1);
    layout->setAlignment(Qt::AlignTop | Qt::AlignLeft);
}

void AnswerCard::setContent(const QString& text, const std::optional<QString>& caption, double textScale,
                            bool increasedContrast)
{
    m_captionText = caption;
    // A hidden caption takes no layout space, so the body moves up.
    m_caption->setVisible(caption.has_value());
    m_caption->setText(caption.value_or(QString()));
    m_caption->setFont(captionFont(textScale));
    QPalette palette = m_caption->palette();
    QColor colour = palette.color(QPalette::WindowText);
    // Without increased contrast, the caption's text colour is set to 0.62 alpha.
    if (!increasedContrast)
        colour.setAlphaF(0.62f);
    palette.setColor(QPalette::WindowText, colour);
    m_caption->setPalette(palette);

    // A zero document margin leaves the 16 by 12 insets alone to place the text.
    m_body->document()->setDocumentMargin(0);
    m_body->setFont(bodyFont(textScale));
    m_body->setPlainText(text);
}

QString AnswerCard::text() const
{
    return m_body->toPlainText();
}

std::optional<QString> AnswerCard::caption() const
{
    return m_captionText;
}

} // namespace pelko
