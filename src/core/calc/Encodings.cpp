/*
 * Converts between text and bytes for the calculator: Base64 and percent-encoding in both
 * directions, strict UTF-8 decoding, and hex digests. decodeUrl ends in utf8(), so both decoders
 * reject the same invalid bytes.
 */
#include "core/calc/Encodings.h"

#include <QStringDecoder>

namespace pelko::Encodings {

std::optional<QByteArray> decodeBase64(const QString& text)
{
    QByteArray b64;
    // The extra three bytes leave room for the padding added below.
    b64.reserve(text.size() + 3);
    for (QChar c : text) {
        if (c.unicode() > 0x7f)
            return std::nullopt;
        const char a = char(c.unicode());
        b64.append(a == '-' ? '+' : a == '_' ? '/' : a);
    }
    // For example, "YQ" becomes "YQ==" and decodes to "a".
    while (b64.size() % 4 != 0)
        b64.append('=');
    auto decoded = QByteArray::fromBase64Encoding(b64, QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return std::nullopt;
    return std::move(decoded.decoded);
}

QString encodeBase64(const QByteArray& bytes)
{
    return QString::fromLatin1(bytes.toBase64());
}

QString encodeUrl(const QString& text)
{
    // Letters, digits and "-._~" are never encoded; the kept sub-delimiters and ":@" are named.
    return QString::fromLatin1(text.toUtf8().toPercentEncoding(QByteArrayLiteral("!$'()*,;:@")));
}

std::optional<QString> utf8(const QByteArray& bytes)
{
    // Stateless keeps no partial sequence between calls, so a sequence cut off at the end of this
    // input counts as an error instead of waiting for more bytes.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

std::optional<QString> decodeUrl(const QString& text)
{
    // The work is done on UTF-8 bytes, so non-ASCII characters pass through as their own bytes and
    // mix with the decoded %XX bytes before the final UTF-8 check.
    const QByteArray in = text.toUtf8();
    QByteArray out;
    out.reserve(in.size());
    auto hex = [](char c) {
        if (c >= '0' && c <= '9')
            return c - '0';
        if (c >= 'a' && c <= 'f')
            return c - 'a' + 10;
        if (c >= 'A' && c <= 'F')
            return c - 'A' + 10;
        return -1;
    };
    for (qsizetype i = 0; i < in.size(); ++i) {
        if (in[i] != '%') {
            out.append(in[i]);
            continue;
        }
        // A lone "%", or "%4" at the end, fails. "%41" as the last three characters passes,
        // because i + 2 is still inside the input.
        if (i + 2 >= in.size())
            return std::nullopt;
        const int hi = hex(in[i + 1]);
        const int lo = hex(in[i + 2]);
        if (hi < 0 || lo < 0)
            return std::nullopt;
        out.append(char(hi * 16 + lo));
        i += 2;
    }
    // "%C3%A9" gives "é", while "%FF" on its own is not UTF-8 and gives none.
    return utf8(out);
}

QString digest(const QString& text, QCryptographicHash::Algorithm algorithm)
{
    return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), algorithm).toHex());
}

} // namespace pelko::Encodings
