/*
 * Splits streamed body bytes into lines, carrying an unfinished line in m_partial between feed
 * calls and remembering a trailing CR. feed hands each completed line to the callback and finish
 * hands over the remainder once; the split stops for good when the callback refuses, a line passes
 * the limit, or finish has run.
 */
#include "core/assistant/BodyLines.h"

namespace pelko {

bool BodyLines::feed(QByteArrayView bytes)
{
    qsizetype start = 0;
    const qsizetype size = bytes.size();
    if (m_stopped)
        return false;
    // Pieces "a\r" and "\nb": the first feed delivers "a" and sets m_afterCR, and here the LF is
    // skipped, so no empty line appears.
    if (m_afterCR && size > 0) {
        m_afterCR = false;
        if (bytes[0] == '\n')
            start = 1;
    }
    for (qsizetype i = start; i < size; ++i) {
        const char c = bytes[i];
        if (c != '\n' && c != '\r')
            continue;
        QByteArrayView line = bytes.sliced(start, i - start);
        if (!m_partial.isEmpty()) {
            m_partial += line;
            line = m_partial;
        }
        // The limit counts the joined line, including the part carried over from earlier pieces.
        if (line.size() > m_maxLineBytes) {
            m_overflowed = m_stopped = true;
            return false;
        }
        if (!m_onLine(line)) {
            m_stopped = true;
            return false;
        }
        m_partial.clear();
        if (c == '\r') {
            if (i + 1 < size) {
                if (bytes[i + 1] == '\n')
                    ++i;
            } else {
                m_afterCR = true;
            }
        }
        start = i + 1;
    }
    m_partial += bytes.sliced(start);
    if (m_partial.size() > m_maxLineBytes) {
        m_overflowed = m_stopped = true;
        return false;
    }
    return true;
}

bool BodyLines::finish()
{
    if (m_stopped)
        return false;
    m_stopped = true;
    if (m_partial.isEmpty())
        return true;
    const QByteArray line = std::exchange(m_partial, QByteArray());
    return m_onLine(line);
}

} // namespace pelko
