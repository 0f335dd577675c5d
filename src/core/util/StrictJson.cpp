/*
 * Validates JSON text with a hand-written scanner before Qt parses it. wellFormed loops over one
 * expectation state plus a stack of open brackets, so nesting lives on the heap. scalar, string
 * and number each consume one token from the shared cursor m_i and report whether it was valid.
 * parse hands text to QJsonDocument only after the scan passes, then also requires an object or
 * array on top.
 */
#include "core/util/StrictJson.h"

#include <vector>

namespace pelko::StrictJson {

namespace {

class StrictJsonReader {
public:
    explicit StrictJsonReader(QByteArrayView bytes) : m_s(bytes) {}

    bool wellFormed()
    {
        // value and valueOrClose expect a value, the latter also allowing the close of an array
        // just opened; key and keyOrClose do the same for objects; afterValue expects a comma, the
        // matching close, or the end of input.
        enum class Want { value, valueOrClose, key, keyOrClose, afterValue };
        std::vector<char> open; // '{' or '[' for each container not yet closed
        Want want = Want::value;
        for (;;) {
            skipSpace();
            switch (want) {
            case Want::value:
            case Want::valueOrClose: {
                if (atEnd())
                    return false;
                const char c = m_s[m_i];
                // ']' is only accepted straight after '[', so "[]" passes while "[1,]" fails,
                // because after a comma the state is value.
                if (want == Want::valueOrClose && c == ']') {
                    ++m_i;
                    open.pop_back();
                    want = Want::afterValue;
                } else if (c == '{' || c == '[') {
                    ++m_i;
                    open.push_back(c);
                    want = c == '{' ? Want::keyOrClose : Want::valueOrClose;
                } else if (!scalar()) {
                    return false;
                } else {
                    want = Want::afterValue;
                }
                break;
            }
            case Want::key:
            case Want::keyOrClose:
                if (atEnd())
                    return false;
                // Likewise "{}" passes, while a comma right before '}' fails.
                if (want == Want::keyOrClose && m_s[m_i] == '}') {
                    ++m_i;
                    open.pop_back();
                    want = Want::afterValue;
                    break;
                }
                if (m_s[m_i] != '"' || !string())
                    return false;
                skipSpace();
                if (atEnd() || m_s[m_i] != ':')
                    return false;
                ++m_i;
                want = Want::value;
                break;
            case Want::afterValue:
                // With no container left the text must end here: "1 2" and "{}x" fail after the
                // first value.
                if (open.empty())
                    return atEnd();
                if (atEnd())
                    return false;
                if (m_s[m_i] == ',') {
                    ++m_i;
                    want = open.back() == '{' ? Want::key : Want::value;
                } else if (m_s[m_i] == (open.back() == '{' ? '}' : ']')) {
                    ++m_i;
                    open.pop_back();
                } else {
                    return false;
                }
                break;
            }
        }
    }

private:
    bool atEnd() const { return m_i >= m_s.size(); }

    void skipSpace()
    {
        while (!atEnd() && (m_s[m_i] == ' ' || m_s[m_i] == '\t' || m_s[m_i] == '\n' || m_s[m_i] == '\r'))
            ++m_i;
    }

    bool literal(const char* word)
    {
        for (qsizetype k = 0; word[k]; ++k) {
            if (atEnd() || m_s[m_i] != word[k])
                return false;
            ++m_i;
        }
        return true;
    }

    bool scalar()
    {
        // Any other first character goes to number, which rejects whatever cannot start a number.
        switch (m_s[m_i]) {
        case '"': return string();
        case 't': return literal("true");
        case 'f': return literal("false");
        case 'n': return literal("null");
        default: return number();
        }
    }

    static bool isHex(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

    bool string()
    {
        ++m_i; // the opening quote
        while (!atEnd()) {
            const auto c = static_cast<unsigned char>(m_s[m_i]);
            if (c == '"') {
                ++m_i;
                return true;
            }
            // Bare control characters fail; bytes of 0x80 and above pass as they are.
            if (c < 0x20)
                return false;
            if (c != '\\') {
                ++m_i;
                continue;
            }
            ++m_i;
            if (atEnd())
                return false;
            const char e = m_s[m_i];
            if (e == 'u') {
                for (int k = 1; k <= 4; ++k) {
                    if (m_i + k >= m_s.size() || !isHex(m_s[m_i + k]))
                        return false;
                }
                // Skips the 'u' and the four hex digits checked above.
                m_i += 5;
            } else if (e == '"' || e == '\\' || e == '/' || e == 'b' || e == 'f' || e == 'n' || e == 'r' || e == 't') {
                ++m_i;
            } else {
                return false;
            }
        }
        return false;
    }

    bool digits()
    {
        const qsizetype start = m_i;
        while (!atEnd() && m_s[m_i] >= '0' && m_s[m_i] <= '9')
            ++m_i;
        return m_i > start;
    }

    bool number()
    {
        if (m_s[m_i] == '-')
            ++m_i;
        if (atEnd())
            return false;
        // A leading zero stands alone: in "01" only "0" is consumed, and the "1" then fails in
        // afterValue.
        if (m_s[m_i] == '0')
            ++m_i;
        else if (!digits())
            return false;
        // A fraction and an exponent each need at least one digit, so "1." and "1e" fail.
        if (!atEnd() && m_s[m_i] == '.') {
            ++m_i;
            if (!digits())
                return false;
        }
        if (!atEnd() && (m_s[m_i] == 'e' || m_s[m_i] == 'E')) {
            ++m_i;
            if (!atEnd() && (m_s[m_i] == '+' || m_s[m_i] == '-'))
                ++m_i;
            if (!digits())
                return false;
        }
        return true;
    }

    QByteArrayView m_s;
    qsizetype m_i = 0;
};

} // namespace

bool isWellFormed(QByteArrayView bytes)
{
    return StrictJsonReader(bytes).wellFormed();
}

std::optional<QJsonDocument> parse(QByteArrayView bytes)
{
    if (!isWellFormed(bytes))
        return std::nullopt;
    QJsonParseError error{};
    QJsonDocument document = QJsonDocument::fromJson(bytes.toByteArray(), &error);
    // Qt may still refuse text the scan allowed, and a scalar on top is refused here.
    if (error.error != QJsonParseError::NoError || (!document.isObject() && !document.isArray()))
        return std::nullopt;
    return document;
}

} // namespace pelko::StrictJson
