/*
 * Small builders shared by settings pages: caption labels, titled group boxes that the settings
 * search can find, a monospaced system font and row icons taken from the symbol table. Each
 * function stands alone and keeps no state; section is the one that also marks its widget for the
 * search, under its title.
 */
#include "app/Settings/SettingsControls.h"

#include "app/Settings/SettingAnchor.h"
#include "app/Settings/SettingsResultDelegate.h"
#include "platform/SymbolIcons.h"

#include <QFontDatabase>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>

namespace pelko::SettingsControls {

QLabel* captionLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setFont(SettingsResultDelegate::captionFont(label->font()));
    return label;
}

QGroupBox* section(const QString& title, QWidget* parent)
{
    auto* box = new QGroupBox(title, parent);
    // The whole box is marked with its title, so a jump to that title scrolls to the box and rings
    // it.
    settingAnchor(box, title);
    return box;
}

QFont monospace(double pointSize)
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    // Only a positive size is applied: 0 or a negative value keeps the size of the system fixed
    // font.
    if (pointSize > 0)
        font.setPointSizeF(pointSize);
    return font;
}

QIcon symbol(const QString& name)
{
    const SymbolIcons::Mapping mapping = SymbolIcons::lookup(name);
    // The theme's icon under the mapped name is used if the theme has one; otherwise the icon is
    // loaded from the bundled resource.
    return QIcon::fromTheme(mapping.themeName, QIcon(mapping.fallbackResource));
}

} // namespace pelko::SettingsControls
