#include "core/text/SpaceTrim.h"

#include <QChar>

namespace pelko::SpaceTrim {

bool isSpace(char32_t c)
{
    return c == U'\t' || QChar::category(c) == QChar::Separator_Space;
}

QString trimmed(const QString& text)
{
    // Every space separator and the tab lie in the Basic Multilingual Plane, so UTF-16 units
    // can be tested one by one.
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isSpace(text.at(begin).unicode()))
        ++begin;
    while (end > begin && isSpace(text.at(end - 1).unicode()))
        --end;
    return text.mid(begin, end - begin);
}

QString prepared(const QString& text)
{
    return trimmed(text).toLower();
}

} // namespace pelko::SpaceTrim
