#pragma once

#include "core/assistant/AssistantError.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace pelko {

class AnswerSink;

// The growing answer of one assistant request, as its consumer reads it. Every element is the
// whole answer so far, never a piece: a consumer shows the newest element in place of the one
// before. The stream ends once, normally or with an error. Elements made before read() is called
// are kept and handed over by read(). Stopping the stream (or destroying it) tells the engine,
// which cancels its work; no callback runs after that. Main thread only.
class AnswerStream {
public:
    using OnText = std::function<void(const QString& answerSoFar)>;
    using OnEnd = std::function<void(const std::optional<AssistantError>& failure)>;

    // A stream and the sink its engine fills.
    static std::pair<AnswerStream, std::shared_ptr<AnswerSink>> make();
    // A stream that fails at once with the error.
    static AnswerStream failing(const AssistantError& error);

    AnswerStream(AnswerStream&& other) noexcept = default;
    AnswerStream& operator=(AnswerStream&& other) noexcept;
    AnswerStream(const AnswerStream&) = delete;
    AnswerStream& operator=(const AnswerStream&) = delete;
    ~AnswerStream();

    // Starts reading: the kept elements (and the end, if it came) are handed over at once, the
    // rest as they come. The callbacks may stop or destroy the stream.
    void read(OnText onText, OnEnd onEnd);
    void stop();

private:
    explicit AnswerStream(std::shared_ptr<AnswerSink> sink) : m_sink(std::move(sink)) {}
    std::shared_ptr<AnswerSink> m_sink;
};

// The engine's side of an answer stream.
class AnswerSink : public std::enable_shared_from_this<AnswerSink> {
public:
    void yield(const QString& answerSoFar);
    void finish();
    void fail(const AssistantError& error);
    // Runs once when the consumer stops listening before the end (at once when it already has).
    void onStop(std::function<void()> stopped);
    // True once the consumer stopped listening.
    bool isStopped() const { return m_stopped; }
    // True while elements can still be delivered.
    bool isOpen() const { return !m_stopped && !m_ended; }

private:
    friend class AnswerStream;
    void read(AnswerStream::OnText onText, AnswerStream::OnEnd onEnd);
    void stop();
    void end(const std::optional<AssistantError>& failure);
    void deliver();

    std::vector<QString> m_kept;
    std::optional<std::optional<AssistantError>> m_end;
    AnswerStream::OnText m_onText;
    AnswerStream::OnEnd m_onEnd;
    std::function<void()> m_onStop;
    bool m_reading = false;
    bool m_delivering = false;
    bool m_stopped = false;
    bool m_ended = false;
};

} // namespace pelko
