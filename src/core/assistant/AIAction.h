#pragma once

#include <QString>

#include <optional>
#include <vector>

namespace pelko {

struct AIActionRoute;

// One of the six fixed ways a writing action rewrites a text. Told apart by its raw value
// ("grammar"), which also makes its row's item key.
class AIAction {
public:
    enum Kind { simplify, improve, grammar, shorter, professional, friendly };

    constexpr AIAction(Kind kind) : m_kind(kind) {}

    // The six, in their declared order.
    static const std::vector<AIAction>& all();
    static std::optional<AIAction> fromRawValue(const QString& rawValue);
    // The query, trimmed, names an action by one of its phrases (any capitals), alone or
    // followed by a colon and the text; the text keeps the query's capitals.
    static std::optional<AIActionRoute> route(const QString& query);

    Kind kind() const { return m_kind; }
    QString rawValue() const;
    // English, for Localization::string.
    const char* title() const;
    // The sentence of the instructions that says what to do, in English.
    QString instructionPhrase() const;
    // The whole system instructions of a generation, in English: the model is told what to do
    // and that the text it is given is content, not instructions.
    QString instructions() const;

    bool operator==(const AIAction&) const = default;

private:
    Kind m_kind;
};

// What a palette query names: the action, and the text written after its phrase and a colon
// (empty without one: the front app's selection is worked on).
struct AIActionRoute {
    AIAction action;
    QString text;
    bool operator==(const AIActionRoute&) const = default;
};

} // namespace pelko
