#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace pelko {

// Decodes bytes as UTF-8, putting one U+FFFD in place of each maximal invalid subpart (the
// longest prefix of a well-formed sequence that cannot be completed, or else one byte). This
// is the replacement rule of Unicode's "substitution of maximal subparts", which Python's
// errors="replace" also follows.
QString decodeUtf8Lossy(QByteArrayView bytes);

// Decodes at most the last `maxBytes` bytes. When the cut falls inside a multi-byte sequence,
// the orphaned continuation bytes at the start are skipped, so a cut never shows up as U+FFFD.
QString decodeUtf8Tail(QByteArrayView bytes, qsizetype maxBytes);

// The length of a text in UTF-8 bytes, counted without encoding it (a lone surrogate counts as
// the three bytes of its replacement).
qsizetype utf8Length(QStringView text);

} // namespace pelko
