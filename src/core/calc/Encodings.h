#pragma once

#include <QByteArray>
#include <QCryptographicHash>
#include <QString>

#include <optional>

namespace pelko::Encodings {

// Base64 that also takes the URL-safe alphabet and missing padding: "-" and "_" stand for "+"
// and "/", "=" is added up to a multiple of four, and then the standard alphabet is decoded
// strictly (white space or any other character fails).
std::optional<QByteArray> decodeBase64(const QString& text);

// Standard Base64 with padding and no line breaks.
QString encodeBase64(const QByteArray& bytes);

// Percent-encoding of a query value: letters, digits, "-._~", the sub-delimiters other than
// "&+=", and ":@" stay; everything else is written as UTF-8 bytes "%XX".
QString encodeUrl(const QString& text);

// Every "%XX" becomes that byte ("+" stays); none when a "%" lacks two hex digits or the bytes
// are not UTF-8.
std::optional<QString> decodeUrl(const QString& text);

// Strict UTF-8 decoding; none for bytes that are not UTF-8.
std::optional<QString> utf8(const QByteArray& bytes);

// Lower-case hex digest of the UTF-8 bytes of the text.
QString digest(const QString& text, QCryptographicHash::Algorithm algorithm);

} // namespace pelko::Encodings
