#pragma once

#include "app/Search/SearchRecords.h"

#include <QHash>
#include <QString>

#include <optional>
#include <vector>

class QWidget;

namespace pelko {

class WindowFocus;

// Asks for the values of a snippet's fields in one dialog above the palette: the snippet's name,
// a labelled line per field holding its default value (the name as its placeholder, the first
// one focused), and the buttons `primaryLabel` and Cancel. The values by field name, none when
// cancelled. With `focus`, the window manager is asked to bring the dialog to the front, since
// the palette that called it is already hidden and another app holds the focus.
std::optional<QHash<QString, QString>> askSnippetFields(QWidget* anchor, const QString& name,
                                                        const std::vector<SnippetField>& fields, const QString& primaryLabel,
                                                        WindowFocus* focus = nullptr);

} // namespace pelko
