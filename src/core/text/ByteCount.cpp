/*
 * Decimal (SI) units with one decimal, via QLocale's formattedDataSize.
 */
#include "core/text/ByteCount.h"

namespace pelko::ByteCount {

QString file(qint64 bytes, const QLocale& locale)
{
    return locale.formattedDataSize(bytes, 1, QLocale::DataSizeSIFormat);
}

} // namespace pelko::ByteCount
