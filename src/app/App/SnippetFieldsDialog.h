#pragma once

#include "app/Search/SearchRecords.h"

#include <QHash>
#include <QString>

#include <optional>
#include <vector>

class QWidget;

namespace pelko {

// Asks for the values of a snippet's fields in one dialog above the palette: the snippet's name,
// a labelled line per field holding its default value (the name as its placeholder, the first
// one focused), and the buttons `primaryLabel` and Cancel. The values by field name, none when
// cancelled.
std::optional<QHash<QString, QString>> askSnippetFields(QWidget* anchor, const QString& name,
                                                        const std::vector<SnippetField>& fields, const QString& primaryLabel);

} // namespace pelko
