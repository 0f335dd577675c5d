#pragma once

#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

namespace pelko {

// The category title of an app for the apps mode and the app grid, from the Categories key of its
// desktop entry: the first row of the table (in table order) whose freedesktop main category the
// entry lists gives the title; otherwise the first declared category with its hyphens turned into
// spaces and each word capitalised; "Other" when the entry declares none. Titles are not translated.
namespace AppCategories {

inline const QString kOther = QStringLiteral("Other");

// Main category → title, most specific first (Audio and Video before AudioVideo).
const std::vector<std::pair<QString, QString>>& table();

QString title(const QStringList& categories);

// "Other" after every other title; the rest in plain string order (by UTF-16 code units).
bool titleLess(const QString& a, const QString& b);

} // namespace AppCategories

} // namespace pelko
