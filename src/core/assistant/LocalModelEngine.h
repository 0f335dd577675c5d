#pragma once

#include "core/assistant/AnswerSize.h"
#include "core/assistant/AssistantEngine.h"
#include "core/assistant/AssistantSettings.h"
#include "core/assistant/ChatMessage.h"
#include "core/assistant/StreamingHttp.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

namespace pelko {

// The engine of a model server the user runs (on this machine or any address they enter) that
// speaks the chat-completions protocol. Each prompt sends the whole kept conversation as one
// streamed request to <endpoint>/v1/chat/completions and reads the server-sent-event lines of
// the answer as they arrive; the models the server offers come from <endpoint>/v1/models.
// Main thread only; the settings' preferences store and the HTTP layer outlive the engine.
class LocalModelEngine final : public AssistantEngine {
public:
    // The longest a chat answer may fall silent, and a model listing may take to answer.
    static constexpr int kChatIdleTimeoutMs = 120000;
    static constexpr int kListTimeoutMs = 5000;
    // The longest answer kept, in UTF-8 bytes; a longer one fails rather than grow without end.
    static constexpr qsizetype kMaxAnswerBytes = AnswerSize::kMaxBytes;
    // The most bytes a model listing may have.
    static constexpr qsizetype kMaxListBytes = 8 * 1024 * 1024;

    using Message = ChatMessage;

    // The engine's own failures, as user texts.
    static QString badEndpointText();
    // An answer's status outside 200...299; `model` is the stored model, named by the 404 of a
    // chat request (a listing's 404 usually means a wrong address, so it gets the general text).
    static QString badStatusText(int status, const QString& model, bool chat);
    static QString tooLongText();

    LocalModelEngine(AssistantSettings settings, StreamingHttp& http);
    ~LocalModelEngine() override;
    LocalModelEngine(const LocalModelEngine&) = delete;
    LocalModelEngine& operator=(const LocalModelEngine&) = delete;

    AnswerStream stream(const QString& prompt, const QString& instructions, bool freshConversation) override;
    // Never asks the server: whether the address is a URL and a model is chosen.
    std::optional<QString> statusMessage() const override;
    // Empties the conversation; answers still streaming keep streaming but are not recorded.
    void reset() override;

    // The identifiers of the server's models, sorted, or why there are none. `done` runs once,
    // later (or at once when the address is no URL).
    using ModelList = std::variant<QStringList, AssistantError>;
    void listModels(std::function<void(const ModelList&)> done);

    // The text piece one line of the streamed answer carries, none when it carries none.
    static std::optional<QString> delta(QStringView line);
    // The chat request's body: exactly "model", "messages" and "stream".
    static QByteArray requestBody(const QString& model, const std::vector<Message>& messages);

    // The conversation kept between prompts: a system entry, then the turns in order.
    const std::vector<Message>& messages() const { return m_messages; }
    // The instructions the kept conversation was opened with; none before the first prompt and
    // after a reset.
    const std::optional<QString>& instructionsInUse() const { return m_instructionsInUse; }

    // How long a chat answer may fall silent before it fails as timed out.
    void setIdleTimeout(int milliseconds) { m_idleTimeoutMs = milliseconds; }

private:
    struct Turn;
    struct Listing;

    std::shared_ptr<Turn> find(quint64 turnId) const;
    // Takes one body line; false once the turn reads no further.
    bool onLine(Turn& turn, QByteArrayView line);
    // Records the reply (when its conversation is still the kept one) and forgets the turn.
    void record(quint64 turnId);
    void fail(quint64 turnId, const AssistantError& error);

    AssistantSettings m_settings;
    StreamingHttp& m_http;
    std::vector<Message> m_messages;
    std::optional<QString> m_instructionsInUse;
    // Changes with every new conversation and reset: a reply goes only into the conversation its
    // prompt was asked in.
    quint64 m_conversation = 0;
    int m_idleTimeoutMs = kChatIdleTimeoutMs;
    quint64 m_nextId = 1;
    std::map<quint64, std::shared_ptr<Turn>> m_turns;
    std::map<quint64, std::unique_ptr<Listing>> m_listings;
};

} // namespace pelko
