/*
 * Keeps the chat's messages, loading flag and error, and runs at most one reply at a time. send()
 * appends the user's message and an empty assistant message, opens the answer stream with the
 * caller's function, and each element overwrites that assistant message, found by its id. Every
 * callback checks the QPointer, a shared cancelled flag and the request id, so a reply that is
 * stopped, restored over or followed by a newer send changes nothing. A reply ends through
 * finish() or stop(); both remove an assistant message left exactly empty.
 */
#include "core/assistant/AssistantConversation.h"

#include "core/text/NewlineTrim.h"

#include <QJsonValue>
#include <QPointer>

#include <algorithm>

namespace pelko {

QString AssistantConversation::Message::rawValue(Role role)
{
    return role == Role::user ? QStringLiteral("user") : QStringLiteral("assistant");
}

QJsonObject AssistantConversation::Message::toJson() const
{
    // Written in upper case without braces, in the 36-character form idFromJson reads back.
    return QJsonObject{{QStringLiteral("id"), id.toString(QUuid::WithoutBraces).toUpper()},
                       {QStringLiteral("role"), rawValue(role)},
                       {QStringLiteral("text"), text}};
}

std::optional<QUuid> AssistantConversation::Message::idFromJson(const QJsonValue& value)
{
    // Braces and other forms QUuid would take are refused; only the nil UUID reads as null.
    static const QString nil = QStringLiteral("00000000-0000-0000-0000-000000000000");
    if (!value.isString())
        return std::nullopt;
    const QString text = value.toString();
    // Exactly 36 characters rules out the braced form (38) and the compact form without dashes
    // (32).
    if (text.size() != 36)
        return std::nullopt;
    const QUuid id = QUuid::fromString(text);
    // QUuid::fromString gives the nil UUID for text it cannot parse, so nil is accepted only when
    // it was written out literally.
    if (id.isNull() && text != nil)
        return std::nullopt;
    return id;
}

std::optional<AssistantConversation::Message> AssistantConversation::Message::fromJson(const QJsonValue& value)
{
    if (!value.isObject())
        return std::nullopt;
    const QJsonObject object = value.toObject();
    const std::optional<QUuid> id = idFromJson(object.value(QStringLiteral("id")));
    const QJsonValue role = object.value(QStringLiteral("role"));
    const QJsonValue text = object.value(QStringLiteral("text"));
    if (!id || !text.isString())
        return std::nullopt;
    // The role here is provisional; it is set from the JSON just below, and any other value
    // rejects the message.
    Message message{.id = *id, .role = Role::user, .text = text.toString()};
    if (role == QJsonValue(rawValue(Role::user)))
        message.role = Role::user;
    else if (role == QJsonValue(rawValue(Role::assistant)))
        message.role = Role::assistant;
    else
        return std::nullopt;
    return message;
}

// The reading of one reply: stopping its stream tells the engine to give up.
struct AssistantConversation::Reply {
    AnswerStream stream;
    // Shared with the stream's callbacks, which hold a copy and check it, so they do nothing once
    // the reading was cancelled.
    std::shared_ptr<bool> cancelled;
};

AssistantConversation::AssistantConversation(Describe describe, QObject* parent)
    : QObject(parent), m_describe(std::move(describe))
{
}

AssistantConversation::~AssistantConversation()
{
    cancelReading();
}

void AssistantConversation::setMessages(std::vector<Message> messages)
{
    // A write of the messages by the owner ends the restored state.
    m_isRestored = false;
    writeMessages(std::move(messages));
}

void AssistantConversation::setError(const std::optional<QString>& error)
{
    if (m_error == error)
        return;
    m_error = error;
    emit changed(Field::error);
}

void AssistantConversation::setLoading(bool loading)
{
    if (m_isLoading == loading)
        return;
    m_isLoading = loading;
    emit changed(Field::isLoading);
}

void AssistantConversation::writeMessages(std::vector<Message> messages)
{
    // Equal messages emit no signal, so `changed` reports only real changes.
    if (m_messages == messages)
        return;
    m_messages = std::move(messages);
    emit changed(Field::messages);
}

void AssistantConversation::notify()
{
    if (onChange)
        onChange();
}

void AssistantConversation::send(const QString& text, const StreamStarter& start)
{
    if (m_isLoading || NewlineTrim::trimmed(text).isEmpty())
        return;
    setError(std::nullopt);
    const Message reply{.id = QUuid::createUuid(), .role = Message::Role::assistant, .text = QString()};
    // The new messages are built on a copy and written once, so `changed` fires once for both
    // additions.
    std::vector<Message> messages = m_messages;
    messages.push_back(Message{.id = QUuid::createUuid(), .role = Message::Role::user, .text = text});
    messages.push_back(reply);
    writeMessages(std::move(messages));
    const QUuid request = QUuid::createUuid();
    // A new request id makes callbacks of any earlier reply stale.
    m_requestID = request;
    setLoading(true);
    AnswerStream stream = start();
    notify();

    auto cancelled = std::make_shared<bool>(false);
    // Any earlier reading is cancelled before the new reply is stored in its place.
    cancelReading();
    m_reply = std::make_unique<Reply>(Reply{std::move(stream), cancelled});
    QPointer<AssistantConversation> self(this);
    // The reply is found again by its id rather than its position, so an element reaches the right
    // message.
    const QUuid message = reply.id;
    // The callbacks may end the reply, which destroys the stream they are called from; the
    // stream allows that.
    m_reply->stream.read(
        [self, cancelled, request, message](const QString& answerSoFar) {
            if (self && !*cancelled && self->m_requestID == request)
                self->element(message, answerSoFar);
        },
        [self, cancelled, request](const std::optional<AssistantError>& failure) {
            if (self && !*cancelled && self->m_requestID == request)
                self->ended(failure);
        });
}

void AssistantConversation::element(const QUuid& message, const QString& text)
{
    // If the owner replaced the messages, the id is no longer found.
    const auto it = std::find_if(m_messages.begin(), m_messages.end(), [&](const Message& m) { return m.id == message; });
    if (it == m_messages.end()) {
        // The reply's message is gone (the owner replaced the messages without stopping first):
        // nothing is left to grow, so the reply ends here.
        stop();
        return;
    }
    if (it->text != text) {
        it->text = text;
        emit changed(Field::messages);
    }
    notify();
}

void AssistantConversation::ended(const std::optional<AssistantError>& failure)
{
    // The owner's wording is used when a describer was given, else the error's own message.
    if (failure)
        setError(m_describe ? m_describe(*failure) : failure->message);
    else if (!m_messages.empty() && m_messages.back().text.isEmpty())
        setError(QString::fromLatin1(kNoAnswer));
    finish();
}

void AssistantConversation::finish()
{
    setLoading(false);
    // This destroys the stream while its end callback may be running, which the sink's alive
    // pointer allows.
    m_reply.reset();
    dropEmptyReply();
    notify();
}

void AssistantConversation::stop()
{
    // A fresh request id makes any callback still on its way stale, even one already past the
    // cancelled check.
    m_requestID = QUuid::createUuid();
    cancelReading();
    setLoading(false);
    dropEmptyReply();
    notify();
}

void AssistantConversation::restore(std::vector<Message> messages)
{
    cancelReading();
    setLoading(false);
    setError(std::nullopt);
    writeMessages(std::move(messages));
    m_isRestored = true;
    notify();
}

void AssistantConversation::cancelReading()
{
    // Moved out first, so m_reply is already empty when stopping the stream runs the engine's stop
    // hook.
    if (std::unique_ptr<Reply> reply = std::move(m_reply)) {
        *reply->cancelled = true;
        reply->stream.stop();
    }
}

void AssistantConversation::dropEmptyReply()
{
    // Exactly empty: a reply of blanks is still the assistant's answer.
    if (m_messages.empty() || m_messages.back().role != Message::Role::assistant || !m_messages.back().text.isEmpty())
        return;
    std::vector<Message> messages = m_messages;
    messages.pop_back();
    writeMessages(std::move(messages));
}

} // namespace pelko
