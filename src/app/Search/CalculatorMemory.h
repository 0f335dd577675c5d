#pragma once

#include <QSet>
#include <QString>

#include <optional>

namespace pelko {

class Preferences;

// The calculator's memory: the last answer, which "ans" stands for in a new sum and which the
// recall phrases show again, and the pending answer of the most recent calculator row, which the
// panel commits when the palette hides (so a result seen but not copied is still remembered).
class CalculatorMemory {
public:
    static constexpr const char* kLastAnswerKey = "calculatorLastAnswer";

    explicit CalculatorMemory(Preferences& prefs) : m_prefs(prefs) {}

    // Stored as a double; anything else under the key reads as none. Setting none removes it.
    std::optional<double> last() const;
    void setLast(std::optional<double> value);

    std::optional<double> pending() const { return m_pending; }
    void setPending(std::optional<double> value) { m_pending = value; }
    // The palette hid: a pending answer becomes the last one, then pending is cleared.
    void commitPending();

    // "ans", "last result", "last answer", "previous result", "previous answer", "last sum".
    static const QSet<QString>& recallWords();

    // The text with every "ans" (any case, also inside longer words) replaced by the last answer
    // in parentheses; the empty text when it uses "ans" and there is no last answer.
    QString substitute(const QString& text) const;

private:
    Preferences& m_prefs;
    std::optional<double> m_pending;
};

} // namespace pelko
