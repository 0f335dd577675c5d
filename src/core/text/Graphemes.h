#pragma once

#include <QString>

#include <vector>

namespace pelko::Graphemes {

// User-perceived characters (grapheme clusters). Every count, cut and highlight position that
// the user sees is in these units; UTF-16 offsets appear only where a Qt API wants them.

// UTF-16 offsets where each character starts, plus text.size() at the end.
std::vector<int> boundaries(const QString& text);
int count(const QString& text);
// The first `n` characters (all of them when there are fewer).
QString left(const QString& text, int n);
// Characters [from, from + n).
QString mid(const QString& text, int from, int n = -1);
// The UTF-16 offset where character `index` starts (text.size() when index >= count).
int offsetOf(const QString& text, int index);
// Each character as its own string.
std::vector<QString> split(const QString& text);

} // namespace pelko::Graphemes
