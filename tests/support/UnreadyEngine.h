#pragma once

#include "core/assistant/AssistantEngine.h"

namespace pelko::test {

// An engine a test does not talk to: never ready, it says so by name, and a prompt fails at once
// with the same text. It keeps no conversation.
class UnreadyEngine final : public AssistantEngine {
public:
    explicit UnreadyEngine(QString name) : m_name(std::move(name)) {}

    AnswerStream stream(const QString&, const QString&, bool) override
    {
        return AnswerStream::failing(AssistantError::failure(*statusMessage()));
    }
    std::optional<QString> statusMessage() const override
    {
        return m_name + QStringLiteral(" is not available here.");
    }
    void reset() override {}

private:
    QString m_name;
};

} // namespace pelko::test
