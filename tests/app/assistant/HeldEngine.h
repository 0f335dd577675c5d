#pragma once

#include "core/assistant/AssistantEngine.h"
#include "core/assistant/Intelligence.h"
#include "core/prefs/Preferences.h"

#include <QStringList>

#include <memory>
#include <vector>

namespace pelko::test {

// An engine whose answers the test writes: each stream's sink is kept for the test to yield,
// finish or fail; `stops` counts the streams their reader stopped, `resets` the resets.
class HeldEngine final : public AssistantEngine {
public:
    struct Call {
        QString prompt;
        QString instructions;
        bool fresh = false;
    };

    AnswerStream stream(const QString& prompt, const QString& instructions, bool freshConversation) override
    {
        calls.push_back({prompt, instructions, freshConversation});
        auto [stream, sink] = AnswerStream::make();
        sink->onStop([this] { ++stops; });
        sinks.push_back(sink);
        return std::move(stream);
    }
    std::optional<QString> statusMessage() const override { return status; }
    void reset() override { ++resets; }

    AnswerSink& last() { return *sinks.back(); }
    QStringList prompts() const
    {
        QStringList out;
        for (const Call& call : calls)
            out << call.prompt;
        return out;
    }

    std::vector<Call> calls;
    std::vector<std::shared_ptr<AnswerSink>> sinks;
    std::optional<QString> status;
    int stops = 0;
    int resets = 0;
};

// A router whose every provider answers through one held engine; the local server is chosen.
struct HeldRouter {
    HeldRouter()
        : intelligence(AssistantSettings(prefs), {.system = engine, .bundled = engine, .local = engine, .remote = engine,
                                                  .claudeCode = engine})
    {
        AssistantSettings(prefs).setProvider(AssistantSettings::Provider::local);
        prefs.setString("assistantModel", "qwen");
    }
    Preferences prefs;
    HeldEngine engine;
    Intelligence intelligence;
};

} // namespace pelko::test
