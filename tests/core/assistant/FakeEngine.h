#pragma once

#include "core/assistant/AssistantEngine.h"

#include <QStringList>

#include <vector>

namespace pelko::test {

// An engine that records what the router hands it and answers with one element.
class FakeEngine final : public AssistantEngine {
public:
    struct Call {
        QString prompt;
        QString instructions;
        bool fresh = false;
    };

    FakeEngine(QString name, QStringList* resets) : m_name(std::move(name)), m_resets(resets) {}

    AnswerStream stream(const QString& prompt, const QString& instructions, bool freshConversation) override
    {
        calls.push_back({prompt, instructions, freshConversation});
        auto [stream, sink] = AnswerStream::make();
        sink->yield(m_name + ": " + prompt);
        sink->finish();
        return std::move(stream);
    }
    std::optional<QString> statusMessage() const override { return status; }
    void reset() override { m_resets->append(m_name); }

    std::vector<Call> calls;
    std::optional<QString> status;

private:
    QString m_name;
    QStringList* m_resets;
};

// Reads a stream to its end: the elements, then the failure (none when it ended normally).
struct ReadAnswer {
    QStringList elements;
    bool ended = false;
    std::optional<AssistantError> failure;
};

// Starts reading a stream; the answer fills in as the stream delivers.
inline std::shared_ptr<ReadAnswer> startReading(AnswerStream& stream)
{
    auto out = std::make_shared<ReadAnswer>();
    stream.read([out](const QString& text) { out->elements << text; },
                [out](const std::optional<AssistantError>& failure) {
                    out->ended = true;
                    out->failure = failure;
                });
    return out;
}

inline ReadAnswer readAll(AnswerStream& stream)
{
    return *startReading(stream);
}

} // namespace pelko::test
