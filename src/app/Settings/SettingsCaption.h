#pragma once

class QLabel;
class QString;
class QWidget;

namespace pelko {

// A settings page's caption: plain text that wraps, in the caption size.
QLabel* settingsCaption(const QString& text, QWidget* parent);
// The same in the secondary colour, for explanations under the controls.
QLabel* secondaryCaption(const QString& text, QWidget* parent);

} // namespace pelko
