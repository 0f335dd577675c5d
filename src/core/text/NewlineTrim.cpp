/*
 * Classifies line breaks and trims or splits text on them. trimmed() removes SpaceTrim's blanks
 * plus line breaks from both ends; lines() cuts at each break, treating CR LF as one, and can stop
 * after a given number of lines.
 */
#include "core/text/NewlineTrim.h"

#include "core/text/SpaceTrim.h"

namespace pelko::NewlineTrim {

bool isLineBreak(char32_t c)
{
    return (c >= 0x0A && c <= 0x0D) || c == 0x85 || c == 0x2028 || c == 0x2029;
}

bool isSpaceOrLineBreak(char32_t c)
{
    return isLineBreak(c) || SpaceTrim::isSpace(c);
}

QString trimmed(const QString& text)
{
    // Like the blanks, every line break lies in the Basic Multilingual Plane.
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isSpaceOrLineBreak(text.at(begin).unicode()))
        ++begin;
    while (end > begin && isSpaceOrLineBreak(text.at(end - 1).unicode()))
        --end;
    return text.mid(begin, end - begin);
}

QStringList lines(const QString& text, qsizetype limit)
{
    QStringList out;
    if (limit == 0)
        return out;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!isLineBreak(text.at(i).unicode()))
            continue;
        // A trailing break leaves an empty last line after the loop, so "a\n" gives ["a", ""].
        out << text.mid(start, i - start);
        if (out.size() == limit)
            return out;
        // Skipping the LF keeps "a\r\nb" as two lines, ["a", "b"], instead of three.
        if (text.at(i) == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n')
            ++i;
        start = i + 1;
    }
    out << text.mid(start);
    return out;
}

} // namespace pelko::NewlineTrim
