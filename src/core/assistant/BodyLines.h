#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <functional>

namespace pelko {

// Splits a body into lines as its bytes arrive: a line ends at LF, CR LF or CR (a CR at the end
// of one piece and an LF at the start of the next are one break). The last line needs no break.
// One line may not grow past a limit: a longer one ends the split as overflowed.
class BodyLines {
public:
    static constexpr qsizetype kMaxLineBytes = 1024 * 1024;

    // Returns false to stop the split (nothing more is handed over).
    using OnLine = std::function<bool(QByteArrayView line)>;

    explicit BodyLines(OnLine onLine, qsizetype maxLineBytes = kMaxLineBytes)
        : m_onLine(std::move(onLine)), m_maxLineBytes(maxLineBytes)
    {
    }

    // Hands over every line the bytes complete. False once the split stopped or overflowed.
    bool feed(QByteArrayView bytes);
    // Hands over the unfinished last line, if any.
    bool finish();
    bool overflowed() const { return m_overflowed; }

private:
    OnLine m_onLine;
    qsizetype m_maxLineBytes;
    QByteArray m_partial;
    bool m_afterCR = false;
    bool m_stopped = false;
    bool m_overflowed = false;
};

} // namespace pelko
