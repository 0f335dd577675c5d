/*
 * Builds the hint as one vertical column: equal stretches above and below centre an icon over a
 * caption. The icon is the symbol's disabled-mode pixmap at kSymbolSize, and the caption is
 * wrapped text in the placeholder-text colour. text() reads the caption back from its label.
 */
#include "app/Panel/PaneHint.h"

#include "app/Panel/PaletteStyle.h"

#include <QLabel>
#include <QVBoxLayout>

namespace pelko {

namespace {
// The symbol at the size of a second-level title.
constexpr int kSymbolSize = 28;
constexpr double kCaptionSize = 11;
} // namespace

PaneHint::PaneHint(const QIcon& symbol, const QString& text, QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(6);
    auto* icon = new QLabel(this);
    icon->setPixmap(symbol.pixmap(kSymbolSize, kSymbolSize, QIcon::Disabled));
    icon->setAlignment(Qt::AlignCenter);
    m_text = new QLabel(text, this);
    // Plain text stops a caption that happens to contain markup from being rendered as rich text.
    m_text->setTextFormat(Qt::PlainText);
    m_text->setAlignment(Qt::AlignCenter);
    m_text->setWordWrap(true);
    m_text->setFont(PaletteStyle::font(PaletteStyle::Typeface::system, kCaptionSize, QFont::Normal));
    m_text->setForegroundRole(QPalette::PlaceholderText);
    layout->addStretch(1);
    layout->addWidget(icon);
    layout->addWidget(m_text);
    layout->addStretch(1);
}

QString PaneHint::text() const
{
    return m_text->text();
}

} // namespace pelko
