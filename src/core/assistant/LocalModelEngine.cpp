/*
 * Sends each prompt, with the conversation kept so far, as one streamed chat-completions request,
 * and turns the answer's event lines into a growing text on the prompt's AnswerStream. Each
 * request in flight is a Turn kept in m_turns under a number. Its HTTP callbacks and the stream's
 * stop callback look it up by that number, and whichever of record or fail comes first removes it,
 * so later callbacks find nothing and do nothing. A reply joins the kept conversation only when
 * its turn's conversation number still matches the engine's. Model listings run the same way
 * through m_listings and answer their callback once.
 */
#include "core/assistant/LocalModelEngine.h"

#include "core/assistant/AnswerSize.h"
#include "core/assistant/BodyLines.h"
#include "core/process/Utf8.h"
#include "core/text/SpaceTrim.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

#include <algorithm>

namespace pelko {

namespace {

QUrl withPath(QUrl url, const char* path)
{
    QString joined = url.path();
    if (!joined.endsWith(u'/'))
        joined += u'/';
    url.setPath(joined + QLatin1String(path));
    return url;
}

bool isSuccess(int status)
{
    return status >= 200 && status <= 299;
}

// The model listing's body: {"data": [{"id": "..."}, ...]}, "data" optional, every entry with a
// text "id". Anything else is the reason it could not be read.
std::variant<QStringList, QString> modelIds(const QByteArray& body)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError)
        return error.errorString();
    if (!document.isObject())
        return QStringLiteral("the answer is not a JSON object");
    const QJsonValue data = document.object().value(QLatin1String("data"));
    QStringList ids;
    // A body without "data", or with a null one, is a server that offers no models: an empty list,
    // not an error.
    if (data.isUndefined() || data.isNull())
        return ids;
    if (!data.isArray())
        return QStringLiteral("\"data\" is not a list");
    for (const QJsonValue& entry : data.toArray()) {
        // One entry that is no object or lacks a text id rejects the whole listing, not just that
        // entry.
        const QJsonValue id = entry.toObject().value(QLatin1String("id"));
        if (!entry.isObject() || !id.isString())
            return QStringLiteral("an entry has no text \"id\"");
        ids << id.toString();
    }
    // Sorted, so the same models give the same list whatever order the server sends them in.
    std::sort(ids.begin(), ids.end());
    return ids;
}

} // namespace

// One prompt's request in flight.
struct LocalModelEngine::Turn {
    // The engine's conversation number when the prompt was sent; record compares it to decide
    // whether the reply still belongs to the kept conversation.
    quint64 conversation = 0;
    std::shared_ptr<AnswerSink> sink;
    // The turn's HTTP request; record, fail and the destructor reset it before they end the
    // stream.
    std::unique_ptr<HttpCall> call;
    std::unique_ptr<BodyLines> lines;
    QString answer;
    // The UTF-8 bytes of `answer`, counted piece by piece against kMaxAnswerBytes.
    qsizetype answerBytes = 0;
    // Set by onLine when a piece would pass the limit; the data and end callbacks then fail the
    // turn with tooLongText.
    bool tooLong = false;
};

// One model listing in flight: the status from the head, the body gathered so far, and whether it
// grew past kMaxListBytes.
struct LocalModelEngine::Listing {
    std::unique_ptr<HttpCall> call;
    int status = 0;
    QByteArray body;
    bool tooLong = false;
};

QString LocalModelEngine::badEndpointText()
{
    return QStringLiteral("The model server address in Settings › Assistant & Translation is not a URL.");
}

QString LocalModelEngine::badStatusText(int status, const QString& model, bool chat)
{
    if (chat && status == 404)
        return QStringLiteral("The server does not know the model “") + model
               + QStringLiteral("”. Pull it first, or pick another in Settings.");
    return QStringLiteral("The model server answered with HTTP %1.").arg(status);
}

QString LocalModelEngine::tooLongText()
{
    return QStringLiteral("The response exceeded Pelko's size limit. Ask for a shorter answer.");
}

LocalModelEngine::LocalModelEngine(AssistantSettings settings, StreamingHttp& http)
    : m_settings(settings), m_http(http)
{
}

LocalModelEngine::~LocalModelEngine()
{
    // The streams outlive the engine: they end as failed rather than hang.
    std::map<quint64, std::shared_ptr<Turn>> turns = std::move(m_turns);
    // The map is moved out first, so any lookup made while these sinks fail finds an empty map.
    for (auto& [id, turn] : turns) {
        turn->call.reset();
        turn->sink->fail(AssistantError::failure(QStringLiteral("The assistant was closed.")));
    }
}

std::optional<QString> LocalModelEngine::statusMessage() const
{
    if (!m_settings.endpointURL())
        return badEndpointText();
    if (m_settings.model().isEmpty())
        return QStringLiteral("Pick a model in Settings › Assistant & Translation. Pelko lists whatever the server has.");
    return std::nullopt;
}

void LocalModelEngine::reset()
{
    m_messages.clear();
    m_instructionsInUse.reset();
    // Bumping the number orphans answers still streaming: record sees a different number and
    // leaves the emptied conversation alone.
    ++m_conversation;
}

std::optional<QString> LocalModelEngine::delta(QStringView line)
{
    // Blank lines, event names and comment lines carry no "data:" prefix and give nothing. For
    // `data: {"choices":[{"delta":{"content":"Hi"}}]}` the text after the five-character prefix
    // parses to an object and the result is "Hi".
    const QString trimmed = SpaceTrim::trimmed(line.toString());
    if (!trimmed.startsWith(QLatin1String("data:")))
        return std::nullopt;
    const QString rest = SpaceTrim::trimmed(trimmed.mid(5));
    // The server's end marker carries no text; the end of the body, not this line, closes the
    // turn.
    if (rest == QLatin1String("[DONE]"))
        return std::nullopt;
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(rest.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    // Read like a typed record: a member of the wrong type spoils the whole line, a missing or
    // null one is simply absent.
    const QJsonValue choices = document.object().value(QLatin1String("choices"));
    if (choices.isUndefined() || choices.isNull())
        return std::nullopt;
    if (!choices.isArray())
        return std::nullopt;
    const QJsonArray list = choices.toArray();
    // Any choice that is not an object spoils the line, even when the first one is well formed.
    for (const QJsonValue& choice : list)
        if (!choice.isObject())
            return std::nullopt;
    if (list.isEmpty())
        return std::nullopt;
    // Only the first choice is read.
    const QJsonValue delta = list.first().toObject().value(QLatin1String("delta"));
    if (!delta.isObject())
        return std::nullopt;
    const QJsonValue content = delta.toObject().value(QLatin1String("content"));
    // An empty piece counts as none, so onLine neither counts it nor yields an unchanged answer.
    if (!content.isString() || content.toString().isEmpty())
        return std::nullopt;
    return content.toString();
}

QByteArray LocalModelEngine::requestBody(const QString& model, const std::vector<Message>& messages)
{
    QJsonArray list;
    for (const Message& message : messages)
        list.append(QJsonObject{{QStringLiteral("role"), message.role}, {QStringLiteral("content"), message.content}});
    const QJsonObject body{{QStringLiteral("model"), model},
                           {QStringLiteral("messages"), list},
                           {QStringLiteral("stream"), true}};
    // The "stream": true member asks the server for event lines instead of one finished body.
    return QJsonDocument(body).toJson(QJsonDocument::Compact);
}

AnswerStream LocalModelEngine::stream(const QString& prompt, const QString& instructions, bool freshConversation)
{
    // A new conversation starts on request, on the first prompt after construction or reset, and
    // whenever the instructions differ from those the kept one was opened with; a change of
    // instructions alone drops the earlier turns.
    if (freshConversation || !m_instructionsInUse || *m_instructionsInUse != instructions) {
        m_messages = {Message{QStringLiteral("system"), instructions}};
        m_instructionsInUse = instructions;
        ++m_conversation;
    }
    // The prompt joins the conversation before the request goes out, so it stays there whether or
    // not an answer is recorded.
    m_messages.push_back(Message{QStringLiteral("user"), prompt});

    auto [stream, sink] = AnswerStream::make();
    const std::optional<QUrl> endpoint = m_settings.endpointURL();
    // Failing the sink before returning hands the caller a stream that is already over.
    if (!endpoint) {
        sink->fail(AssistantError::failure(badEndpointText()));
        return std::move(stream);
    }

    HttpRequest request;
    request.method = "POST";
    request.url = withPath(*endpoint, "v1/chat/completions");
    request.headers = {{"Content-Type", "application/json"}};
    request.body = requestBody(m_settings.model(), m_messages);
    request.idleTimeoutMs = m_idleTimeoutMs;

    // Turns and listings draw from one counter, so an id names one request of either kind.
    const quint64 id = m_nextId++;
    auto turn = std::make_shared<Turn>();
    // The line reader reaches the turn through this pointer; the reader belongs to the turn, so
    // the pointer cannot outlive what it points to.
    Turn* open = turn.get();
    open->conversation = m_conversation;
    open->sink = sink;
    open->lines = std::make_unique<BodyLines>([this, open](QByteArrayView line) { return onLine(*open, line); });
    m_turns.emplace(id, std::move(turn));

    // The stream stopped between lines: what came so far is the reply.
    sink->onStop([this, id] { record(id); });
    // Each callback holds its turn while it works: a consumer that stops the stream from inside
    // an element ends the turn, which must not vanish under the line being read.
    StreamingHttp::Receiver receiver{
        .head = [this, id](int status) {
            // A status of 0 is let through; any other outside 200 to 299 fails the turn, naming
            // the stored model on a 404.
            if (status != 0 && !isSuccess(status))
                fail(id, AssistantError::failure(badStatusText(status, m_settings.model(), true)));
        },
        .data = [this, id](QByteArrayView bytes) {
            const std::shared_ptr<Turn> turn = find(id);
            // feed gives false when onLine stops reading or the reader itself overflows; only a
            // size cause fails the turn here, so a false from a stream its consumer closed fails
            // nothing.
            if (turn && !turn->lines->feed(bytes) && (turn->tooLong || turn->lines->overflowed()))
                fail(id, AssistantError::failure(tooLongText()));
        },
        .end = [this, id](const std::optional<HttpFailure>& failure) {
            const std::shared_ptr<Turn> turn = find(id);
            if (!turn)
                return;
            if (failure) {
                fail(id, AssistantError::transportFailure(*failure));
                return;
            }
            // tooLong is read only after finish, so a last line that finish hands to onLine still
            // counts against the limit.
            turn->lines->finish();
            if (turn->tooLong)
                fail(id, AssistantError::failure(tooLongText()));
            else
                record(id);
        }};
    open->call = m_http.send(request, std::move(receiver));
    return std::move(stream);
}

std::shared_ptr<LocalModelEngine::Turn> LocalModelEngine::find(quint64 turnId) const
{
    const auto found = m_turns.find(turnId);
    return found == m_turns.end() ? nullptr : found->second;
}

bool LocalModelEngine::onLine(Turn& turn, QByteArrayView line)
{
    // A consumer that already closed the stream ends reading at once.
    if (!turn.sink->isOpen())
        return false;
    const std::optional<QString> piece = delta(QString::fromUtf8(line));
    if (!piece)
        return true;
    // Bytes are counted before the piece is kept: with 3 bytes left, a 4-byte piece sets tooLong
    // and is dropped, so the answer never passes the limit.
    turn.answerBytes += utf8Length(*piece);
    if (turn.answerBytes > kMaxAnswerBytes) {
        turn.tooLong = true;
        return false;
    }
    turn.answer += *piece;
    // Each yield carries the whole answer so far, not just the new piece.
    turn.sink->yield(turn.answer);
    // The consumer may close the stream inside yield; reading stops then.
    return turn.sink->isOpen();
}

void LocalModelEngine::record(quint64 turnId)
{
    const auto found = m_turns.find(turnId);
    if (found == m_turns.end())
        return;
    // Moving the turn out before erasing keeps it alive until this method returns, though the map
    // no longer holds it.
    const std::shared_ptr<Turn> turn = std::move(found->second);
    m_turns.erase(found);
    // A reply to a conversation that was reset or replaced meanwhile stays out of the history but
    // still ends its stream normally.
    if (turn->conversation == m_conversation)
        m_messages.push_back(Message{QStringLiteral("assistant"), turn->answer});
    turn->call.reset();
    turn->sink->finish();
}

void LocalModelEngine::fail(quint64 turnId, const AssistantError& error)
{
    const auto found = m_turns.find(turnId);
    if (found == m_turns.end())
        return;
    const std::shared_ptr<Turn> turn = std::move(found->second);
    m_turns.erase(found);
    turn->call.reset();
    turn->sink->fail(error);
}

void LocalModelEngine::listModels(std::function<void(const ModelList&)> done)
{
    // Without a URL, `done` runs before listModels returns; otherwise it runs from the end
    // callback.
    const std::optional<QUrl> endpoint = m_settings.endpointURL();
    if (!endpoint) {
        done(AssistantError::failure(badEndpointText()));
        return;
    }
    HttpRequest request;
    request.url = withPath(*endpoint, "v1/models");
    request.idleTimeoutMs = kListTimeoutMs;

    const quint64 id = m_nextId++;
    // The map owns the listing; head and data write through the raw pointer, which stays valid
    // until end takes the listing out of the map.
    auto listing = std::make_unique<Listing>();
    Listing* open = listing.get();
    m_listings.emplace(id, std::move(listing));
    StreamingHttp::Receiver receiver{
        .head = [open](int status) { open->status = status; },
        .data = [open](QByteArrayView bytes) {
            // Once over the limit, further bytes are ignored, and the cleared body frees what was
            // gathered.
            if (open->tooLong)
                return;
            open->body += bytes;
            if (open->body.size() > kMaxListBytes) {
                open->tooLong = true;
                open->body.clear();
            }
        },
        .end = [this, id, done = std::move(done)](const std::optional<HttpFailure>& failure) {
            const auto found = m_listings.find(id);
            if (found == m_listings.end())
                return;
            const std::unique_ptr<Listing> listing = std::move(found->second);
            m_listings.erase(found);
            // The call is finished: it may go now, the callback runs on.
            const std::function<void(const ModelList&)> report = done;
            if (failure) {
                report(AssistantError::transportFailure(*failure));
                return;
            }
            // The status is checked before the size, so an oversized error page still reports its
            // HTTP status.
            if (!isSuccess(listing->status)) {
                report(AssistantError::failure(badStatusText(listing->status, m_settings.model(), false)));
                return;
            }
            if (listing->tooLong) {
                report(AssistantError::failure(tooLongText()));
                return;
            }
            std::variant<QStringList, QString> ids = modelIds(listing->body);
            if (const QString* reason = std::get_if<QString>(&ids)) {
                report(AssistantError::failure(QStringLiteral("The model server's list of models could not be read: ")
                                               + *reason + QLatin1Char('.')));
                return;
            }
            report(std::get<QStringList>(std::move(ids)));
        }};
    open->call = m_http.send(request, std::move(receiver));
}

} // namespace pelko
