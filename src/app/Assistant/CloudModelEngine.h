#pragma once

#include "core/assistant/AssistantEngine.h"
#include "core/assistant/AssistantSettings.h"
#include "core/assistant/ChatMessage.h"
#include "core/assistant/CloudConfiguration.h"

#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace pelko {

class CloudKeychain;
class StreamingHttp;

// The engine of a cloud chat vendor, reached with the user's API key from the keyring. Each
// answer reads the saved configuration and the key at its start and sends the kept conversation
// (its last 20 entries) with the prompt as one streamed request; the answer needs the stream's
// end marker to count. One answer runs at a time: a new one, or a reset, ends the one in flight
// with the cancellation error, and only a current, completed answer extends the conversation.
// Main thread only; the preferences, the HTTP layer and the keychain outlive the engine.
class CloudModelEngine final : public AssistantEngine {
public:
    // The conversation entries sent before the new prompt.
    static constexpr std::size_t kHistorySent = 20;

    CloudModelEngine(AssistantSettings settings, StreamingHttp& http, CloudKeychain& keychain);
    ~CloudModelEngine() override;
    CloudModelEngine(const CloudModelEngine&) = delete;
    CloudModelEngine& operator=(const CloudModelEngine&) = delete;

    AnswerStream stream(const QString& prompt, const QString& instructions, bool freshConversation) override;
    // Whether the saved configuration has an endpoint and a model; the key is not looked at.
    std::optional<QString> statusMessage() const override;
    void reset() override;

    // The kept conversation: "user" and "assistant" entries, oldest first.
    const std::vector<ChatMessage>& messages() const { return m_messages; }
    const QString& instructionsInUse() const { return m_instructionsInUse; }
    const std::optional<CloudConfiguration>& configurationInUse() const { return m_configurationInUse; }

private:
    struct Answer;

    // Ends the answer in flight, if any, with the cancellation error.
    void cancelActive();
    // Takes one body line of the answer; false once it reads no further.
    bool onLine(Answer& answer, QByteArrayView line);
    // The answer's end after its last line (the end marker, or the body's end).
    void complete(const std::shared_ptr<Answer>& answer);
    void end(const std::shared_ptr<Answer>& answer, const std::optional<AssistantError>& failure);
    // The answer while it is the one in flight.
    std::shared_ptr<Answer> active(quint64 id) const;

    AssistantSettings m_settings;
    StreamingHttp& m_http;
    CloudKeychain& m_keychain;
    std::vector<ChatMessage> m_messages;
    QString m_instructionsInUse;
    std::optional<CloudConfiguration> m_configurationInUse;
    // Identifies the newest answer: one started under another value is stale.
    quint64 m_generation = 0;
    std::shared_ptr<Answer> m_active;
};

} // namespace pelko
