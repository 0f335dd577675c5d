#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace pelko::QuickText {

// Fills "%@" left to right with the values and writes "%%" as "%". A value's own "%@" stays as
// it is; missing values leave their "%@" empty.
QString fill(const QString& format, const QStringList& values);
// The first of the prefixes that the lower-cased text begins with: the text after it (case kept),
// blank-trimmed; none when no prefix matches or nothing is left.
std::optional<QString> afterPrefix(const QString& text, const QStringList& prefixes);

// The path with the home folder written as "~".
QString abbreviatedHome(const QString& path, const QString& home);

} // namespace pelko::QuickText
