/*
 * Builds the wrapped plain-text caption labels of settings pages at the size
 * SettingsResultDelegate::captionFont gives; the secondary variant reuses it and only adds the
 * placeholder colour role.
 */
#include "app/Settings/SettingsCaption.h"

#include "app/Settings/SettingsResultDelegate.h"

#include <QLabel>

namespace pelko {

QLabel* settingsCaption(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    // Plain text, so characters that look like markup are shown as they are.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setFont(SettingsResultDelegate::captionFont(label->font()));
    return label;
}

QLabel* secondaryCaption(const QString& text, QWidget* parent)
{
    QLabel* label = settingsCaption(text, parent);
    label->setForegroundRole(QPalette::PlaceholderText);
    return label;
}

} // namespace pelko
