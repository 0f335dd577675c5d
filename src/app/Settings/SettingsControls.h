#pragma once

#include <QString>

class QFont;
class QGroupBox;
class QIcon;
class QLabel;
class QWidget;

namespace pelko::SettingsControls {

// The small plain-text note under or beside a setting, wrapped to its width.
QLabel* captionLabel(const QString& text, QWidget* parent);
// A titled section of a page, anchored for the settings search with its title.
QGroupBox* section(const QString& title, QWidget* parent);
// The system's monospaced font at the given point size; 0 keeps the font's own size.
QFont monospace(double pointSize = 0);
// The icon of a row symbol: the theme's picture, else the bundled one.
QIcon symbol(const QString& name);

} // namespace pelko::SettingsControls
