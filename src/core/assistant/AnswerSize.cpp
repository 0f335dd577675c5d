/*
 * Counts how many bytes a UTF-16 text takes in UTF-8 by looking at each code unit, without
 * converting the text.
 */
#include "core/assistant/AnswerSize.h"

#include <QChar>

namespace pelko::AnswerSize {

qsizetype utf8Length(QStringView text)
{
    qsizetype bytes = 0;
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t unit = text[i].unicode();
        if (unit < 0x80) {
            bytes += 1;
        } else if (unit < 0x800) {
            bytes += 2;
        } else if (QChar::isHighSurrogate(unit) && i + 1 < size && QChar::isLowSurrogate(text[i + 1].unicode())) {
            bytes += 4;
            ++i;
        } else {
            bytes += 3;
        }
    }
    return bytes;
}

} // namespace pelko::AnswerSize
