/*
 * Strips non-spacing marks after canonical decomposition, then recomposes and applies Qt's full
 * case folding, so "Café" becomes "cafe".
 */
#include "core/text/Folding.h"

namespace pelko::Folding {

QString fold(const QString& text)
{
    const QString decomposed = text.normalized(QString::NormalizationForm_D);
    QString out;
    out.reserve(decomposed.size());
    for (QChar c : decomposed) {
        if (c.category() == QChar::Mark_NonSpacing)
            continue;
        out.append(c);
    }
    return out.normalized(QString::NormalizationForm_C).toCaseFolded();
}

} // namespace pelko::Folding
