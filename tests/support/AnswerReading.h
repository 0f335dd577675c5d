#pragma once

// Reading an assistant engine's answer stream in tests, and what a chat request sent.

#include "core/assistant/AnswerStream.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

namespace pelko::test {

// What a stream delivered so far: its elements, and once it ended, how.
struct AnswerReading {
    QStringList elements;
    bool ended = false;
    std::optional<AssistantError> failure;
};

// Starts reading the stream; the reading fills as the event loop runs.
inline std::shared_ptr<AnswerReading> startReading(AnswerStream& stream)
{
    auto reading = std::make_shared<AnswerReading>();
    stream.read([reading](const QString& text) { reading->elements << text; },
                [reading](const std::optional<AssistantError>& failure) {
                    reading->ended = true;
                    reading->failure = failure;
                });
    return reading;
}

// The roles and contents a chat request's body sent in "messages", as "role: content".
inline QStringList sentMessages(const QByteArray& body)
{
    QStringList out;
    for (const QJsonValue& message : QJsonDocument::fromJson(body).object().value("messages").toArray())
        out << message["role"].toString() + ": " + message["content"].toString();
    return out;
}

// Four prompts to an engine whose every answer is "Hi", and the messages each request must
// carry: a follow-up sends the history, new instructions or a fresh conversation start again.
struct FollowUpTurn {
    const char* prompt;
    const char* instructions;
    bool fresh;
    QStringList sent;
};

inline std::vector<FollowUpTurn> followUpTurns()
{
    return {
        {"one", "A", false, {"system: A", "user: one"}},
        {"two", "A", false, {"system: A", "user: one", "assistant: Hi", "user: two"}},
        {"three", "B", false, {"system: B", "user: three"}},
        {"four", "B", true, {"system: B", "user: four"}},
    };
}

} // namespace pelko::test
