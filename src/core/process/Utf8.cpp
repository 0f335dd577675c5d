#include "core/process/Utf8.h"

#include <cstdint>
#include <cstring>

namespace pelko {
namespace {

constexpr char16_t kReplacement = 0xFFFD;

// The allowed range of the second byte of a sequence, which depends on the lead byte; the
// third and fourth bytes are always 80..BF. Ranges outside these reject overlong forms,
// surrogates and values above U+10FFFF.
struct Lead {
    int length;  // 0 for a byte that can never start a sequence
    uint8_t low;
    uint8_t high;
};

Lead leadOf(uint8_t b)
{
    if (b >= 0xC2 && b <= 0xDF)
        return {2, 0x80, 0xBF};
    if (b == 0xE0)
        return {3, 0xA0, 0xBF};
    if (b == 0xED)
        return {3, 0x80, 0x9F};
    if (b >= 0xE1 && b <= 0xEF)
        return {3, 0x80, 0xBF};
    if (b == 0xF0)
        return {4, 0x90, 0xBF};
    if (b >= 0xF1 && b <= 0xF3)
        return {4, 0x80, 0xBF};
    if (b == 0xF4)
        return {4, 0x80, 0x8F};
    return {0, 0, 0};
}

} // namespace

QString decodeUtf8Lossy(QByteArrayView bytes)
{
    const auto* p = reinterpret_cast<const uint8_t*>(bytes.data());
    const qsizetype n = bytes.size();
    // Every input byte yields at most one UTF-16 unit (a four-byte sequence yields two).
    QString out(n, Qt::Uninitialized);
    char16_t* dst = reinterpret_cast<char16_t*>(out.data());
    char16_t* const start = dst;

    qsizetype i = 0;
    while (i < n) {
        // Runs of ASCII are the common case; copy them eight bytes at a time.
        while (i + 8 <= n) {
            uint64_t word;
            std::memcpy(&word, p + i, 8);
            if (word & 0x8080808080808080ull)
                break;
            for (int k = 0; k < 8; ++k)
                *dst++ = p[i + k];
            i += 8;
        }
        if (i >= n)
            break;
        const uint8_t b = p[i];
        if (b < 0x80) {
            *dst++ = b;
            ++i;
            continue;
        }
        const Lead lead = leadOf(b);
        if (lead.length == 0) {
            *dst++ = kReplacement;
            ++i;
            continue;
        }
        uint32_t cp = b & (0xFF >> (lead.length + 1));
        qsizetype j = i + 1;
        bool complete = true;
        for (int k = 1; k < lead.length; ++k, ++j) {
            const uint8_t low = k == 1 ? lead.low : 0x80;
            const uint8_t high = k == 1 ? lead.high : 0xBF;
            if (j >= n || p[j] < low || p[j] > high) {
                complete = false;
                break;
            }
            cp = (cp << 6) | (p[j] & 0x3F);
        }
        if (!complete) {
            // The bytes from i up to j form the maximal subpart; the byte at j starts anew.
            *dst++ = kReplacement;
            i = j;
            continue;
        }
        if (cp >= 0x10000) {
            cp -= 0x10000;
            *dst++ = char16_t(0xD800 + (cp >> 10));
            *dst++ = char16_t(0xDC00 + (cp & 0x3FF));
        } else {
            *dst++ = char16_t(cp);
        }
        i = j;
    }
    out.truncate(dst - start);
    return out;
}

QString decodeUtf8Tail(QByteArrayView bytes, qsizetype maxBytes)
{
    if (bytes.size() <= maxBytes)
        return decodeUtf8Lossy(bytes);
    QByteArrayView tail = bytes.last(maxBytes);
    for (int skipped = 0; skipped < 3 && !tail.isEmpty() && (uint8_t(tail.front()) & 0xC0) == 0x80; ++skipped)
        tail = tail.sliced(1);
    return decodeUtf8Lossy(tail);
}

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

} // namespace pelko
