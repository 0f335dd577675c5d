/*
 * Splits text into grapheme clusters with QTextBoundaryFinder and converts between cluster indices
 * and UTF-16 offsets. boundaries() is the basis of count() and split(); offsetOf() walks the
 * finder directly and is what left() and mid() use to cut.
 */
#include "core/text/Graphemes.h"

#include <QTextBoundaryFinder>

namespace pelko::Graphemes {

std::vector<int> boundaries(const QString& text)
{
    std::vector<int> out;
    out.reserve(size_t(text.size()) + 1);
    // An empty text still has one boundary, 0, so split() returns no pieces and count() would give
    // 0.
    if (text.isEmpty()) {
        out.push_back(0);
        return out;
    }
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    for (int pos = 0; pos >= 0; pos = int(finder.toNextBoundary()))
        out.push_back(pos);
    // Guarantees the list ends at text.size() even if the finder's last reported boundary is
    // earlier.
    if (out.back() != text.size())
        out.push_back(int(text.size()));
    return out;
}

int count(const QString& text)
{
    if (text.isEmpty())
        return 0;
    // Fast path: text without surrogates, combining marks or joiners is one character per unit.
    bool simple = true;
    for (QChar c : text) {
        const ushort u = c.unicode();
        // Units from U+0300 up cover combining marks, joiners and surrogates; a carriage return is
        // excluded because CR LF forms one cluster.
        if (u >= 0x300 || u == 0x0D) {
            simple = false;
            break;
        }
    }
    if (simple)
        return int(text.size());
    return int(boundaries(text).size()) - 1;
}

int offsetOf(const QString& text, int index)
{
    if (index <= 0)
        return 0;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    int pos = 0;
    for (int i = 0; i < index; ++i) {
        pos = int(finder.toNextBoundary());
        // An index past the last character maps to text.size(), so left() then returns the whole
        // text.
        if (pos < 0)
            return int(text.size());
    }
    return pos;
}

QString left(const QString& text, int n)
{
    if (n <= 0)
        return {};
    return text.left(offsetOf(text, n));
}

QString mid(const QString& text, int from, int n)
{
    const int start = offsetOf(text, from);
    if (n < 0)
        return text.mid(start);
    // The count `n` is measured from the cut point, so mid("héllo", 1, 2) gives "él".
    const QString rest = text.mid(start);
    return rest.left(offsetOf(rest, n));
}

std::vector<QString> split(const QString& text)
{
    const std::vector<int> b = boundaries(text);
    std::vector<QString> out;
    out.reserve(b.size());
    for (size_t i = 0; i + 1 < b.size(); ++i)
        out.push_back(text.mid(b[i], b[i + 1] - b[i]));
    return out;
}

} // namespace pelko::Graphemes
