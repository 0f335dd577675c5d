/*
 * Parses one /proc/<pid>/stat line into a ProcStat. The pid is read before the first '('. After
 * the last ')', the code reads the state (field 3), the parent pid (field 4) and the start time
 * (field 22), and each number must parse in full through std::from_chars.
 */
#include "core/process/ProcStat.h"

#include <charconv>

namespace pelko {
namespace {

template<typename T>
bool parseNumber(QByteArrayView text, T& value)
{
    if (text.isEmpty())
        return false;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // The whole token must be a number: "12x" fails because ptr stops before end.
    return ec == std::errc() && ptr == end;
}

} // namespace

std::optional<ProcStat> parseProcStat(QByteArrayView line)
{
    const qsizetype open = line.indexOf('(');
    const qsizetype close = line.lastIndexOf(')');
    // An open of 0 means there is no pid before the '('.
    if (open <= 0 || close < open)
        return std::nullopt;

    ProcStat stat;
    if (!parseNumber(line.first(open).trimmed(), stat.pid))
        return std::nullopt;

    // Fields 3 onward, separated by single spaces.
    QByteArrayView rest = line.sliced(close + 1);
    int field = 3;
    // Fields 5 to 21 are scanned but not kept, and a line that ends before field 22 gives nullopt.
    // For example, in "42 (a) b) S 1 …" the text after the last ')' is " S 1 …", so the state is
    // 'S'.
    while (field <= 22) {
        while (!rest.isEmpty() && (rest.front() == ' ' || rest.front() == '\n'))
            rest = rest.sliced(1);
        if (rest.isEmpty())
            return std::nullopt;
        qsizetype end = 0;
        while (end < rest.size() && rest[end] != ' ' && rest[end] != '\n')
            ++end;
        const QByteArrayView token = rest.first(end);
        if (field == 3) {
            if (token.size() != 1)
                return std::nullopt;
            stat.state = token.front();
        } else if (field == 4) {
            if (!parseNumber(token, stat.ppid))
                return std::nullopt;
        } else if (field == 22) {
            if (!parseNumber(token, stat.startTime))
                return std::nullopt;
        }
        rest = rest.sliced(end);
        ++field;
    }
    return stat;
}

} // namespace pelko
