#include "core/text/SummaryLine.h"

#include "core/text/Graphemes.h"

namespace pelko {
namespace {

bool isLineBreak(QChar c)
{
    switch (c.unicode()) {
    case 0x000A: // line feed
    case 0x000B: // vertical tab
    case 0x000C: // form feed
    case 0x000D: // carriage return
    case 0x0085: // next line
    case 0x2028: // line separator
    case 0x2029: // paragraph separator
        return true;
    default:
        return false;
    }
}

} // namespace

QString summaryLine(const QString& text, int limit)
{
    if (limit <= 0)
        return {};

    // The first line with any content; a line break directly after another yields an empty
    // piece, which is skipped like a missing line.
    qsizetype start = 0;
    qsizetype end = 0;
    while (start < text.size()) {
        end = start;
        while (end < text.size() && !isLineBreak(text.at(end)))
            ++end;
        if (end > start)
            break;
        start = end + 1;
    }
    if (start >= text.size())
        return {};

    QString line;
    line.reserve(end - start);
    bool pendingSpace = false;
    for (qsizetype i = start; i < end; ++i) {
        const QChar c = text.at(i);
        if (c.isSpace()) {
            pendingSpace = !line.isEmpty();
            continue;
        }
        if (pendingSpace) {
            line += QLatin1Char(' ');
            pendingSpace = false;
        }
        line += c;
    }
    return Graphemes::left(line, limit);
}

} // namespace pelko
