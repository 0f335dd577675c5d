#include "core/storage/StoreText.h"

#include <QStringView>

#include <algorithm>

namespace pelko::StoreText {

bool isStorable(const QString& text)
{
    return QStringView(text).isValidUtf16();
}

namespace {

// Moves surrogates above the rest of the BMP so that unit order becomes code-point order.
inline char16_t codePointRank(char16_t unit)
{
    if (unit >= 0xE000)
        return char16_t(unit - 0x800);
    if (unit >= 0xD800)
        return char16_t(unit + 0x2000);
    return unit;
}

} // namespace

bool codePointLess(const QString& a, const QString& b)
{
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t x = a.at(i).unicode();
        const char16_t y = b.at(i).unicode();
        if (x != y)
            return codePointRank(x) < codePointRank(y);
    }
    return a.size() < b.size();
}

} // namespace pelko::StoreText
