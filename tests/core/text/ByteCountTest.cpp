// File sizes as the rows, the detail panes and the drive cards write them.
#include "core/text/ByteCount.h"

#include <gtest/gtest.h>

namespace pelko {
namespace {

TEST(ByteCount, FileSizesAreDecimalInTheLocalesDigits)
{
    struct Case {
        qint64 bytes;
        const char* locale;
        const char* shown;
    };
    const Case cases[] = {
        {0, "C", "0 bytes"},
        {999, "C", "999 bytes"},
        {1'500, "C", "1.5 kB"},
        {1'000'000, "C", "1.0 MB"},
        {3'200'000'000, "C", "3.2 GB"},
        {1'024, "C", "1.0 kB"}, // decimal units: a KiB is not a whole kB
        {1'500, "de_DE", "1,5 kB"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ByteCount::file(c.bytes, QLocale(QString::fromLatin1(c.locale))), QString::fromUtf8(c.shown))
            << c.bytes << " " << c.locale;
}

} // namespace
} // namespace pelko
