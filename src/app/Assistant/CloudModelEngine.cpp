/*
 * Streams one chat answer at a time from a cloud vendor. stream() reads the saved configuration
 * and the key, builds the request and sends it; the head, data and end callbacks find their answer
 * by id through active(), so the callbacks of a replaced answer do nothing. Body bytes pass
 * through BodyLines to onLine, which parses each line, adds text and yields the growing text to
 * the sink, and records the end marker or a failure to stop reading. complete() then judges the
 * answer, and end() drops the call and settles the sink. m_messages is only assigned from a
 * current, completed answer.
 */
#include "app/Assistant/CloudModelEngine.h"

#include "app/Assistant/CloudKeychain.h"
#include "core/assistant/AnswerSize.h"
#include "core/assistant/BodyLines.h"
#include "core/assistant/CloudSettings.h"
#include "core/assistant/CloudStreamEvent.h"
#include "core/assistant/StreamingHttp.h"
#include "core/process/Utf8.h"

namespace pelko {

namespace {

// Wraps the kind in a CloudFailure to get the AssistantError that sinks take.
AssistantError failureOf(CloudFailure::Kind kind)
{
    return CloudFailure::of(kind).error();
}

} // namespace

// The answer in flight.
struct CloudModelEngine::Answer {
    // The m_generation value taken when the answer started; callbacks compare it to find out
    // whether the answer is still in flight.
    quint64 id = 0;
    CloudVendor vendor = CloudVendor::openAI;
    std::vector<ChatMessage> outgoing;
    std::shared_ptr<AnswerSink> sink;
    std::unique_ptr<HttpCall> call;
    std::unique_ptr<BodyLines> lines;
    QString text;
    // UTF-8 bytes of the text so far, checked against AnswerSize::kMaxBytes before each piece is
    // added.
    qsizetype bytes = 0;
    // Set by the vendor's end marker; an answer whose body ends without it counts as incomplete.
    bool done = false;
    // Why the reading stopped at a line, when it did not stop at the end marker.
    std::optional<AssistantError> failure;
};

CloudModelEngine::CloudModelEngine(AssistantSettings settings, StreamingHttp& http, CloudKeychain& keychain)
    : m_settings(settings), m_http(http), m_keychain(keychain)
{
}

CloudModelEngine::~CloudModelEngine()
{
    // The consumer of an answer still in flight gets the cancellation error instead of being left
    // waiting.
    cancelActive();
}

std::optional<QString> CloudModelEngine::statusMessage() const
{
    // The configuration is read fresh on each call, so the message follows the latest saved
    // settings.
    const CloudConfiguration config = CloudSettings::stored(m_settings.preferences());
    if (!config.endpoint() || config.model.isEmpty())
        return CloudFailure::of(CloudFailure::Kind::configuration).message();
    return std::nullopt;
}

void CloudModelEngine::reset()
{
    cancelActive();
    // Bumping the generation makes any later line of an earlier answer count as cancelled in
    // onLine.
    ++m_generation;
    m_messages.clear();
    m_instructionsInUse.clear();
}

void CloudModelEngine::cancelActive()
{
    // m_active is cleared before the sink fails, so a consumer that reacts by starting another
    // answer finds nothing in flight.
    if (const std::shared_ptr<Answer> answer = std::exchange(m_active, nullptr)) {
        answer->call.reset();
        answer->sink->fail(AssistantError::cancellation());
    }
}

std::shared_ptr<CloudModelEngine::Answer> CloudModelEngine::active(quint64 id) const
{
    return m_active && m_active->id == id ? m_active : nullptr;
}

AnswerStream CloudModelEngine::stream(const QString& prompt, const QString& instructions, bool freshConversation)
{
    const CloudConfiguration config = CloudSettings::stored(m_settings.preferences());
    cancelActive();
    // A first answer has no configuration in use, so the comparison also clears the history then.
    if (freshConversation || m_configurationInUse != config || m_instructionsInUse != instructions)
        m_messages.clear();
    m_configurationInUse = config;
    m_instructionsInUse = instructions;

    // Example: with 26 kept entries and kHistorySent at 20, entries 6 to 25 go out, followed by
    // the prompt as a "user" entry.
    const std::size_t kept = std::min(m_messages.size(), kHistorySent);
    std::vector<ChatMessage> outgoing(m_messages.end() - std::ptrdiff_t(kept), m_messages.end());
    outgoing.push_back({QStringLiteral("user"), prompt});
    const quint64 id = ++m_generation;

    auto [stream, sink] = AnswerStream::make();
    const CloudKeychain::Read key = m_keychain.read(config);
    // Each early failure returns a stream that has already failed, with no call sent and m_active
    // still empty after cancelActive().
    if (const CloudFailure* failure = std::get_if<CloudFailure>(&key)) {
        sink->fail(failure->error());
        return std::move(stream);
    }
    const std::optional<QString>& stored = std::get<std::optional<QString>>(key);
    // A missing or empty key reports the same configuration failure that statusMessage() gives for
    // a missing endpoint or model.
    if (!stored || stored->isEmpty()) {
        sink->fail(failureOf(CloudFailure::Kind::configuration));
        return std::move(stream);
    }
    std::variant<HttpRequest, CloudFailure> request = config.request(*stored, instructions, outgoing);
    if (const CloudFailure* failure = std::get_if<CloudFailure>(&request)) {
        sink->fail(failure->error());
        return std::move(stream);
    }

    auto answer = std::make_shared<Answer>();
    answer->id = id;
    answer->vendor = config.vendor;
    answer->outgoing = std::move(outgoing);
    answer->sink = sink;
    // The line callback takes a raw pointer; BodyLines is owned by the answer, so it cannot
    // outlive it.
    Answer* open = answer.get();
    answer->lines = std::make_unique<BodyLines>([this, open](QByteArrayView line) { return onLine(*open, line); });
    // Set before the call is sent, since every callback finds its answer through active(id).
    m_active = answer;

    // The consumer stopped listening: the request goes, nothing more is delivered.
    sink->onStop([this, id] {
        // Null once the answer has ended or been replaced, so a late stop does nothing.
        if (const std::shared_ptr<Answer> stopped = active(id)) {
            m_active.reset();
            stopped->call.reset();
        }
    });
    // Each callback holds the answer while it works: a consumer that starts another answer from
    // inside an element ends this one, which must not vanish under the line being read.
    StreamingHttp::Receiver receiver{
        .head = [this, id](int status) {
            // A refused answer's body is never read: the call goes at once.
            if (const std::shared_ptr<Answer> answer = active(id); answer && (status < 200 || status > 299))
                end(answer, CloudFailure::http(status).error());
        },
        .data = [this, id](QByteArrayView bytes) {
            const std::shared_ptr<Answer> answer = active(id);
            // feed() returning false means onLine stopped reading (end marker or failure) or the
            // line buffer overflowed; the answer is settled at once instead of waiting for the end
            // callback.
            if (!answer || answer->lines->feed(bytes))
                return;
            if (answer->lines->overflowed())
                answer->failure = failureOf(CloudFailure::Kind::tooLong);
            complete(answer);
        },
        .end = [this, id](const std::optional<HttpFailure>& failure) {
            const std::shared_ptr<Answer> answer = active(id);
            if (!answer)
                return;
            // A transport failure ends the answer with that failure, however much text had already
            // arrived.
            if (failure) {
                end(answer, AssistantError::transportFailure(*failure));
                return;
            }
            // Closes the line reader before complete() judges the answer.
            answer->lines->finish();
            complete(answer);
        }};
    // Kept in the answer, so that end() can drop the request.
    answer->call = m_http.send(std::get<HttpRequest>(request), std::move(receiver));
    return std::move(stream);
}

bool CloudModelEngine::onLine(Answer& answer, QByteArrayView line)
{
    // Once reading has stopped, later lines are refused without being parsed.
    if (answer.failure || answer.done)
        return false;
    // A closed sink or a newer generation means the consumer has moved on; recording cancellation
    // stops the reading.
    if (!answer.sink->isOpen() || answer.id != m_generation) {
        answer.failure = AssistantError::cancellation();
        return false;
    }
    const CloudStreamEvent::Parsed parsed = CloudStreamEvent::parse(line, answer.vendor);
    if (const CloudFailure* failure = std::get_if<CloudFailure>(&parsed)) {
        answer.failure = failure->error();
        return false;
    }
    if (const CloudStreamEvent::BadJson* bad = std::get_if<CloudStreamEvent::BadJson>(&parsed)) {
        answer.failure = AssistantError::failure(bad->description);
        return false;
    }
    const CloudStreamEvent& event = std::get<CloudStreamEvent>(parsed);
    switch (event.kind) {
    case CloudStreamEvent::Kind::ignored:
        return true;
    // Returning false stops reading; complete() accepts the answer because done is set.
    case CloudStreamEvent::Kind::done:
        answer.done = true;
        return false;
    case CloudStreamEvent::Kind::text:
        break;
    }
    // The size check comes before the text is appended, so the kept text never exceeds the limit.
    answer.bytes += utf8Length(event.text);
    if (answer.bytes > AnswerSize::kMaxBytes) {
        answer.failure = failureOf(CloudFailure::Kind::tooLong);
        return false;
    }
    answer.text += event.text;
    // The sink always receives the whole text so far, not just the new piece.
    answer.sink->yield(answer.text);
    return true;
}

void CloudModelEngine::complete(const std::shared_ptr<Answer>& answer)
{
    // Does nothing when another answer has taken over, or when this one has already ended.
    if (active(answer->id) != answer)
        return;
    if (answer->failure) {
        end(answer, answer->failure);
        return;
    }
    // Covers a body that ended without the end marker, and an end marker that came with no text.
    if (!answer->done || answer->text.isEmpty()) {
        end(answer, failureOf(CloudFailure::Kind::incomplete));
        return;
    }
    if (answer->id != m_generation) {
        end(answer, AssistantError::cancellation());
        return;
    }
    // The history becomes what was sent plus the reply. Example: with 26 kept entries, it holds 20
    // + 1 + 1 = 22 afterwards.
    m_messages = answer->outgoing;
    m_messages.push_back({QStringLiteral("assistant"), answer->text});
    end(answer, std::nullopt);
}

void CloudModelEngine::end(const std::shared_ptr<Answer>& answer, const std::optional<AssistantError>& failure)
{
    // m_active is cleared only while it is still this answer, so ending a replaced answer never
    // clears its successor.
    if (m_active == answer)
        m_active.reset();
    // The request is dropped before the sink is settled.
    answer->call.reset();
    if (failure)
        answer->sink->fail(*failure);
    else
        answer->sink->finish();
}

} // namespace pelko
