#pragma once

#include "app/Search/SearchRecords.h"

#include <QHash>
#include <QString>

#include <optional>
#include <vector>

class QWidget;

namespace pelko {

// Asks for the values of a snippet's fields in one dialog above the palette: a line per field,
// holding its default value. The values by field name, none when cancelled.
std::optional<QHash<QString, QString>> askSnippetFields(QWidget* anchor, const QString& name,
                                                        const std::vector<SnippetField>& fields);

} // namespace pelko
