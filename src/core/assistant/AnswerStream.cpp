/*
 * Joins the consumer's stream and the engine's sink through one shared AnswerSink. The sink keeps
 * elements and the end until read() hands them over, then passes later ones on as they come; once
 * ended it accepts nothing more. Stopping or destroying the stream marks the sink stopped, drops
 * its callbacks and runs the engine's stop hook once.
 */
#include "core/assistant/AnswerStream.h"

namespace pelko {

std::pair<AnswerStream, std::shared_ptr<AnswerSink>> AnswerStream::make()
{
    auto sink = std::make_shared<AnswerSink>();
    return {AnswerStream(sink), sink};
}

AnswerStream AnswerStream::failing(const AssistantError& error)
{
    auto [stream, sink] = make();
    sink->fail(error);
    // The stream is a structured binding, which is not moved implicitly on return, and the type
    // cannot be copied.
    return std::move(stream);
}

AnswerStream& AnswerStream::operator=(AnswerStream&& other) noexcept
{
    if (this != &other) {
        // The stream's own sink is stopped first, so its engine is told to cancel before the other
        // sink takes its place.
        stop();
        m_sink = std::move(other.m_sink);
    }
    return *this;
}

AnswerStream::~AnswerStream()
{
    stop();
}

void AnswerStream::read(OnText onText, OnEnd onEnd)
{
    if (m_sink)
        m_sink->read(std::move(onText), std::move(onEnd));
}

void AnswerStream::stop()
{
    // Moving the sink out leaves m_sink null, so a second stop, the destructor or a moved-from
    // stream does nothing.
    if (std::shared_ptr<AnswerSink> sink = std::move(m_sink))
        sink->stop();
}

void AnswerSink::yield(const QString& answerSoFar)
{
    if (!isOpen())
        return;
    // Every element is kept until delivered, so two yields before read() are both handed over in
    // order.
    m_kept.push_back(answerSoFar);
    deliver();
}

void AnswerSink::finish()
{
    end(std::nullopt);
}

void AnswerSink::fail(const AssistantError& error)
{
    end(error);
}

void AnswerSink::end(const std::optional<AssistantError>& failure)
{
    if (!isOpen())
        return;
    m_ended = true;
    // An answer that already ended no longer calls the engine's stop hook.
    m_onStop = nullptr;
    m_end = failure;
    deliver();
}

void AnswerSink::onStop(std::function<void()> stopped)
{
    if (m_stopped) {
        if (stopped)
            stopped();
        return;
    }
    // After the end the hook is dropped, so a stop that comes later never calls it.
    if (!m_ended)
        m_onStop = std::move(stopped);
}

void AnswerSink::read(AnswerStream::OnText onText, AnswerStream::OnEnd onEnd)
{
    // Only the first read() takes effect; a later one, or one after stop, is ignored.
    if (m_stopped || m_reading)
        return;
    m_reading = true;
    m_onText = std::move(onText);
    m_onEnd = std::move(onEnd);
    deliver();
}

void AnswerSink::stop()
{
    if (m_stopped)
        return;
    m_stopped = true;
    m_kept.clear();
    m_onText = nullptr;
    m_onEnd = nullptr;
    // Exchanged out so the hook runs at most once, even if it calls back into the sink.
    if (std::function<void()> stopped = std::exchange(m_onStop, nullptr))
        stopped();
}

void AnswerSink::deliver()
{
    // A callback may yield, stop or drop the stream; the loop picks up where it stands.
    if (!m_reading || m_delivering)
        return;
    // Keeps the sink alive if a callback destroys the stream, which may be its last other owner.
    const std::shared_ptr<AnswerSink> alive = shared_from_this();
    m_delivering = true;
    std::size_t next = 0;
    // An index loop, because a callback may yield and append to m_kept while it runs; re-entry is
    // blocked and this loop picks the new element up.
    while (!m_stopped && next < m_kept.size()) {
        const QString element = m_kept[next++];
        if (m_onText)
            m_onText(element);
    }
    m_kept.clear();
    // m_end is a nested optional: the outer one says the answer ended, the inner one holds the
    // failure, if any.
    if (!m_stopped && m_end) {
        AnswerStream::OnEnd onEnd = std::exchange(m_onEnd, nullptr);
        const std::optional<AssistantError> failure = *m_end;
        m_end.reset();
        m_onText = nullptr;
        // Once the end is delivered the sink stops reading, so nothing is delivered after it.
        m_reading = false;
        if (onEnd)
            onEnd(failure);
    }
    m_delivering = false;
}

} // namespace pelko
