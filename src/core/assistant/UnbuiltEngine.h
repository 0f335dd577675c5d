#pragma once

#include "core/assistant/AssistantEngine.h"

namespace pelko {

// The stand-in for an engine this build does not have: never ready, it says so by name, and a
// prompt fails at once with the same text. It keeps no conversation.
class UnbuiltEngine final : public AssistantEngine {
public:
    explicit UnbuiltEngine(QString name) : m_name(std::move(name)) {}

    AnswerStream stream(const QString& prompt, const QString& instructions, bool freshConversation) override;
    std::optional<QString> statusMessage() const override;
    void reset() override {}

private:
    QString m_name;
};

} // namespace pelko
