#pragma once

#include "core/assistant/AssistantEngine.h"

namespace pelko {

// The engine of the system's own on-device language model. No such model exists on this
// system: the engine always reports itself unavailable, and the router never reads the
// provider that would choose it (a stored choice of it reads as the default provider).
class IntelligenceEngine final : public AssistantEngine {
public:
    AnswerStream stream(const QString& prompt, const QString& instructions, bool freshConversation) override;
    std::optional<QString> statusMessage() const override;
    // It keeps no session, so there is nothing to forget.
    void reset() override {}
};

} // namespace pelko
