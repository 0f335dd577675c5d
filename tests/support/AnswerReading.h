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

} // namespace pelko::test
