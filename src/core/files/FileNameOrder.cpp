/*
 * Compares two file names run by run, alternating digit runs and text runs. Digit runs compare by
 * numeric value after their leading zeros are stripped. Text runs go through the given collator,
 * first over their common length and then in full.
 */
#include "core/files/FileNameOrder.h"

#include <algorithm>

namespace pelko::FileNameOrder {

int compare(const QString& a, const QString& b, const QCollator& collator)
{
    qsizetype i = 0;
    qsizetype j = 0;
    while (i < a.size() && j < b.size()) {
        if (a.at(i).isDigit() && b.at(j).isDigit()) {
            qsizetype ei = i;
            qsizetype ej = j;
            while (ei < a.size() && a.at(ei).isDigit())
                ++ei;
            while (ej < b.size() && b.at(ej).isDigit())
                ++ej;
            QStringView da = QStringView(a).mid(i, ei - i);
            QStringView db = QStringView(b).mid(j, ej - j);
            // Strips leading zeros but keeps at least one digit, so "007" and "7" compare equal
            // and "0" stays "0". As a result "file007" and "file7" compare as 0.
            while (da.size() > 1 && da.front() == u'0')
                da = da.mid(1);
            while (db.size() > 1 && db.front() == u'0')
                db = db.mid(1);
            // Without leading zeros a longer run is a larger number, so length decides before any
            // digit and no run is ever converted to an integer: "10" (2 digits) beats "9" (1
            // digit).
            if (da.size() != db.size())
                return da.size() < db.size() ? -1 : 1;
            if (const int order = da.compare(db); order != 0)
                return order;
            i = ei;
            j = ej;
            continue;
        }
        qsizetype ei = i;
        qsizetype ej = j;
        while (ei < a.size() && !a.at(ei).isDigit())
            ++ei;
        while (ej < b.size() && !b.at(ej).isDigit())
            ++ej;
        const QString ta = a.mid(i, ei - i);
        const QString tb = b.mid(j, ej - j);
        // Compare the text runs up to the shorter one's length first, so a following digit run
        // still counts by value.
        const qsizetype common = std::min(ta.size(), tb.size());
        if (const int order = collator.compare(ta.left(common), tb.left(common)); order != 0)
            return order;
        // The common prefix was equal, so the collator now decides between runs of different
        // length, such as "ab" against "abc".
        if (ta.size() != tb.size())
            return collator.compare(ta, tb);
        i = ei;
        j = ej;
    }
    // At least one name has run out. The one with fewer characters left sorts first, so "file"
    // comes before "file2"; when both are exhausted the result is 0.
    return (a.size() - i) < (b.size() - j) ? -1 : (a.size() - i) > (b.size() - j) ? 1 : 0;
}

} // namespace pelko::FileNameOrder
