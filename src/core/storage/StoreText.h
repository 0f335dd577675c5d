#pragma once

#include <QString>

namespace pelko::StoreText {

// Small rules the stores share for the text they keep.

// Whether a text survives the trip through the database unchanged: stored text is UTF-8, and a
// lone surrogate has no UTF-8 form. The stores refuse such text instead of storing a changed copy.
bool isStorable(const QString& text);

// Ascending Unicode code-point order (QString's own operator< orders UTF-16 units, which puts
// characters beyond U+FFFF before U+E000..U+FFFF).
bool codePointLess(const QString& a, const QString& b);

} // namespace pelko::StoreText
