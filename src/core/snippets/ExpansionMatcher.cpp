/*
 * Keeps a rolling buffer of typed text alongside the UTF-16 offsets where each grapheme starts.
 * The offsets serve for trimming, for deleting and for accepting keyword matches only at grapheme
 * starts. setBuffer recomputes them, while backspace and reset edit them in step with the buffer.
 */
#include "core/snippets/ExpansionMatcher.h"

#include "core/text/Graphemes.h"

#include <algorithm>

namespace pelko {

// A negative maxLength is treated as 0, which leaves the buffer empty after every typed().
ExpansionMatcher::ExpansionMatcher(int maxLength) : m_maxLength(std::max(0, maxLength)) {}

void ExpansionMatcher::setBuffer(QString text)
{
    m_buffer = std::move(text);
    m_boundaries = Graphemes::boundaries(m_buffer);
    const int characters = int(m_boundaries.size()) - 1;
    if (characters <= m_maxLength)
        return;
    // Drops the oldest characters: with maxLength 3 and "abcd", the offsets [0,1,2,3,4] give cut
    // 1, the buffer becomes "bcd" and the offsets shift to [0,1,2,3].
    const int cut = m_boundaries[size_t(characters - m_maxLength)];
    m_buffer = m_buffer.mid(cut);
    m_boundaries.erase(m_boundaries.begin(), m_boundaries.begin() + (characters - m_maxLength));
    for (int& offset : m_boundaries)
        offset -= cut;
}

void ExpansionMatcher::typed(const QString& text)
{
    if (text.isEmpty())
        return;
    // The whole buffer is measured again: a combining mark joins the character before it.
    setBuffer(m_buffer + text);
}

void ExpansionMatcher::backspace()
{
    // Fewer than two offsets means only the trailing 0 is left, which is an empty buffer.
    if (m_boundaries.size() < 2)
        return;
    m_boundaries.pop_back();
    // Truncates to the new last offset, so a letter plus a combining accent (offsets [0,2]) loses
    // both units at once.
    m_buffer.truncate(m_boundaries.back());
}

void ExpansionMatcher::reset()
{
    m_buffer.clear();
    m_boundaries.assign(1, 0);
}

bool ExpansionMatcher::isBoundary(int offset) const
{
    return std::binary_search(m_boundaries.begin(), m_boundaries.end(), offset);
}

std::optional<QString> ExpansionMatcher::match(const std::vector<QString>& keywords) const
{
    // Most keywords fail the cheap suffix test; only the few that pass are measured.
    const QString* best = nullptr;
    int bestLength = 0;
    for (const QString& keyword : keywords) {
        if (keyword.isEmpty() || keyword.size() > m_buffer.size() || !m_buffer.endsWith(keyword))
            continue;
        // A keyword that starts inside a character is rejected: a buffer of "e" plus a combining
        // acute ends with the lone accent, but offset 1 is no boundary.
        if (!isBoundary(int(m_buffer.size() - keyword.size())))
            continue;
        const int length = Graphemes::count(keyword);
        // The strict comparison keeps the earliest of equally long keywords.
        if (length > bestLength) {
            best = &keyword;
            bestLength = length;
        }
    }
    if (!best)
        return std::nullopt;
    return *best;
}

} // namespace pelko
