/*
 * Strips spaces and tabs from both ends by moving two indices inward and copying only the span
 * left between them.
 */
#include "core/text/Trim.h"

namespace pelko {

QString trimSpacesAndTabs(const QString& text)
{
    qsizetype start = 0;
    qsizetype end = text.size();
    auto blank = [](QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); };
    while (start < end && blank(text.at(start)))
        ++start;
    // This loop stops at `start`, so a text of only blanks gives an empty string.
    while (end > start && blank(text.at(end - 1)))
        --end;
    return text.mid(start, end - start);
}

} // namespace pelko
