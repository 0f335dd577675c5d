#pragma once

#include "core/assistant/AnswerStream.h"

#include <QString>

#include <optional>

namespace pelko {

// What every model engine offers the router (Intelligence), the only caller of engines. Main
// thread only.
class AssistantEngine {
public:
    virtual ~AssistantEngine() = default;

    // Answers the prompt under the system instructions, continuing the engine's kept conversation
    // unless `freshConversation` asks for a new one. The engine keeps the conversation until
    // reset() or the next fresh one; stopping the stream cancels the engine's work.
    virtual AnswerStream stream(const QString& prompt, const QString& instructions, bool freshConversation) = 0;
    // None when the engine can answer now, else what the user must do first.
    virtual std::optional<QString> statusMessage() const = 0;
    // Forgets the kept conversation.
    virtual void reset() = 0;
};

// When an engine that holds a model session may give a prompt to the session it kept: only
// when no fresh conversation is asked for, a session is kept, it was opened with exactly these
// instructions, and it is not answering at this moment. Otherwise a new session is opened.
struct KeptSession {
    bool exists = false;
    std::optional<QString> instructions;
    bool responding = false;

    bool reusableFor(const QString& wantedInstructions, bool freshConversation) const
    {
        return !freshConversation && exists && instructions && *instructions == wantedInstructions && !responding;
    }
};

} // namespace pelko
