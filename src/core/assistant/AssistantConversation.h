#pragma once

#include "core/assistant/AnswerStream.h"
#include "core/assistant/AssistantError.h"

#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QUuid>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace pelko {

// The palette's chat: the messages the user and the assistant exchanged, the one reply that may
// be streaming, and its error. It does not know the engines: send() is handed a function that
// starts the answer stream, and every element of that stream replaces the reply's text whole.
//
// A reply that is stopped, restored over or overtaken changes nothing more: each element is
// fenced by the conversation still existing, its reading not being cancelled and the reply's
// request id still being the newest. `changed` reports real changes of a field; `onChange` runs
// after each change the conversation makes itself (sending, every element, the end of a reply,
// stop, restore), not after the owner's own writes. Main thread only.
class AssistantConversation final : public QObject {
    Q_OBJECT
public:
    struct Message {
        enum class Role { user, assistant };

        QUuid id;
        Role role = Role::user;
        QString text;

        bool operator==(const Message&) const = default;

        static QString rawValue(Role role);
        // {"id": upper-case UUID, "role": "user" | "assistant", "text": ...}.
        QJsonObject toJson() const;
        // All three keys are required; the id may be written in either case.
        static std::optional<Message> fromJson(const QJsonValue& value);
        // A UUID in its standard 36-character text form, in either case.
        static std::optional<QUuid> idFromJson(const QJsonValue& value);
    };

    enum class Field { messages, isLoading, error };

    // The text shown when a reply ends without any text; it is never translated.
    static constexpr const char* kNoAnswer = "No answer came back. Try sending your message again.";

    // Starts the answer stream of one reply; called once per send.
    using StreamStarter = std::function<AnswerStream()>;
    // The user text of an answer's failure (the router's wording).
    using Describe = std::function<QString(const AssistantError& error)>;

    explicit AssistantConversation(Describe describe, QObject* parent = nullptr);
    ~AssistantConversation() override;
    AssistantConversation(const AssistantConversation&) = delete;
    AssistantConversation& operator=(const AssistantConversation&) = delete;

    // Oldest first. The owner stops a reply before it replaces or empties the messages.
    const std::vector<Message>& messages() const { return m_messages; }
    void setMessages(std::vector<Message> messages);
    bool isLoading() const { return m_isLoading; }
    const std::optional<QString>& error() const { return m_error; }
    void setError(const std::optional<QString>& error);
    // True while the messages are those of a chat reopened from the history (restore()), also
    // after more were added to it; a write of the messages by the owner ends it.
    bool isRestored() const { return m_isRestored; }

    // Sends the text as typed (not trimmed) and reads the reply from the stream `start` opens.
    // Nothing happens while a reply streams, or when the text is only blanks and line breaks.
    void send(const QString& text, const StreamStarter& start);
    // Ends the current reply at once, keeping what arrived; the error stays as it was.
    void stop();
    // Makes the messages the conversation, with no reply and no error (a chat reopened from the
    // history).
    void restore(std::vector<Message> messages);

    std::function<void()> onChange;

signals:
    void changed(pelko::AssistantConversation::Field field);

private:
    struct Reply;

    void element(const QUuid& message, const QString& text);
    void ended(const std::optional<AssistantError>& failure);
    void finish();
    void cancelReading();
    void dropEmptyReply();
    void setLoading(bool loading);
    void writeMessages(std::vector<Message> messages);
    void notify();

    Describe m_describe;
    std::vector<Message> m_messages;
    bool m_isLoading = false;
    std::optional<QString> m_error;
    bool m_isRestored = false;
    // The reply being read; its stream is stopped when the reading is cancelled.
    std::unique_ptr<Reply> m_reply;
    QUuid m_requestID = QUuid::createUuid();
};

} // namespace pelko
