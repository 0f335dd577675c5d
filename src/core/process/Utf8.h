#pragma once

#include <QByteArrayView>
#include <QString>

namespace pelko {

// Decodes bytes as UTF-8, putting one U+FFFD in place of each maximal invalid subpart (the
// longest prefix of a well-formed sequence that cannot be completed, or else one byte). This
// is the replacement rule of Unicode's "substitution of maximal subparts", which Python's
// errors="replace" also follows.
QString decodeUtf8Lossy(QByteArrayView bytes);

// Decodes at most the last `maxBytes` bytes. When the cut falls inside a multi-byte sequence,
// the orphaned continuation bytes at the start are skipped, so a cut never shows up as U+FFFD.
QString decodeUtf8Tail(QByteArrayView bytes, qsizetype maxBytes);

} // namespace pelko
