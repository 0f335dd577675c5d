#pragma once

#include <QString>

#include <optional>
#include <vector>

namespace pelko {

// The last characters typed, to tell when they end with a snippet's keyword. Characters are
// user-perceived ones (an emoji with its modifiers, a letter with its accents): the buffer keeps
// at most `maxLength` of them, Backspace takes one away, and a keyword matches only where it
// starts at a character boundary of the buffer.
class ExpansionMatcher final {
public:
    static constexpr int kExpanderMaxLength = 40;

    explicit ExpansionMatcher(int maxLength = kExpanderMaxLength);

    const QString& buffer() const { return m_buffer; }
    int maxLength() const { return m_maxLength; }

    // Appends the text; past maxLength only the last maxLength characters are kept.
    void typed(const QString& text);
    // Removes the last character; nothing on an empty buffer.
    void backspace();
    void reset();

    // Of the non-empty keywords the buffer ends with (case-sensitive), the longest in characters;
    // of equally long ones the first in the list; none when none matches.
    std::optional<QString> match(const std::vector<QString>& keywords) const;

    bool operator==(const ExpansionMatcher& other) const
    {
        return m_buffer == other.m_buffer && m_maxLength == other.m_maxLength;
    }

private:
    void setBuffer(QString text);
    bool isBoundary(int offset) const;

    QString m_buffer;
    int m_maxLength;
    // UTF-16 offsets where each character of the buffer starts, then m_buffer.size().
    std::vector<int> m_boundaries{0};
};

} // namespace pelko
