/*
 * Runs an external agent executable once per prompt and turns its streamed JSON output into an
 * AnswerStream. `stream()` starts a run through the injected `m_startRun`. On the runner's thread
 * a Reader splits standard output into lines, and `parse()` makes each line a text delta, a result
 * line or nothing. Deltas wait in a mailbox until the main thread takes them through the relay
 * object, and `deliver()` yields the text so far. When the run ends, `Reader::conclude` works out
 * an outcome, and `conclude()` finishes or fails the sink and keeps the session ID for resuming. A
 * generation counter, raised by every stream and every reset, tells the current run from overtaken
 * ones.
 */
#include "core/assistant/ClaudeCodeEngine.h"

#include "core/process/Utf8.h"
#include "core/text/Graphemes.h"
#include "core/util/Async.h"
#include "core/util/Log.h"
#include "core/util/StrictJson.h"

#include <QJsonObject>
#include <QMetaObject>
#include <QObject>

#include <limits>
#include <type_traits>
#include <mutex>

namespace pelko {

namespace {

// A member of a typed record: absent or null is none; a value of another type spoils the record
// (`ok` becomes false), as a typed decoder refuses it. T is QString, bool or QJsonObject.
template <typename T>
std::optional<T> field(const QJsonObject& object, const char* key, bool& ok)
{
    const QJsonValue value = object.value(QLatin1String(key));
    // Absent and null leave `ok` untouched; only a present value of the wrong type spoils it.
    if (value.isUndefined() || value.isNull())
        return std::nullopt;
    if constexpr (std::is_same_v<T, QString>) {
        if (value.isString())
            return value.toString();
    } else if constexpr (std::is_same_v<T, bool>) {
        if (value.isBool())
            return value.toBool();
    } else {
        if (value.isObject())
            return value.toObject();
    }
    // `ok` is never set back to true, so a caller can read several members and check it once at
    // the end.
    ok = false;
    return std::nullopt;
}

AssistantError stopped()
{
    return AssistantError::failure(ClaudeCodeEngine::stoppedText());
}

// The runner has no deadline to offer that means "none": the agent may think for as long as the
// user lets it, and a stop comes from the user (or a newer prompt).
constexpr double kNoTimeLimit = std::numeric_limits<double>::infinity();

} // namespace

// One request as the main thread keeps it until its run comes back.
struct ClaudeCodeEngine::Pending {
    std::shared_ptr<AnswerSink> sink;
    // Cancelled by a stop from the stream's consumer, by a newer prompt, by reset, by the
    // destructor, or by deliver() once the request is overtaken; its token goes to both the runner
    // and the reader.
    CancellationSource cancel;
    std::shared_ptr<Reader> reader; // shared with the run
    QString shown;                  // the answer as delivered so far
};

// What a run came to, worked out on the runner's thread.
struct ClaudeCodeEngine::Conclusion {
    // Either the finished answer with its session ID or the error the stream fails with.
    std::variant<Outcome, AssistantError> value;
    // The answer came from the result line alone and has not been delivered yet.
    bool textFromResult = false;
};

// Reads one run's standard output on the runner's thread: lines as they arrive, the answer they
// build, and the result line that ends the reading. Pieces of text wait in a mailbox for the main
// thread, which takes them all at once, so that a quick agent does not queue a copy of the whole
// answer for every piece.
struct ClaudeCodeEngine::Reader {
    CancellationToken cancel;
    int argumentCount = 0;
    bool resuming = false;
    std::function<void()> post; // asks the main thread to take the mailbox

    QByteArray partial; // a line not ended yet
    // Offset in `partial` before which no line feed remains, so each chunk is searched only from
    // its new bytes.
    qsizetype scanned = 0;
    QString answer;
    // The answer's size in UTF-8 bytes, the unit kMaxAnswerBytes is compared in.
    qsizetype answerBytes = 0;
    std::optional<ResultLine> result;
    bool tooLong = false;
    bool cancelled = false;
    // logStart runs from both feed and conclude, so the start is logged once, even for a run with
    // no output.
    bool startLogged = false;

    // Guards `mailbox` and `postPending`: the runner's thread adds to them and the main thread
    // takes them.
    std::mutex mailboxLock;
    QString mailbox;         // pieces the main thread has not taken
    bool postPending = false; // guarded by mailboxLock

    void logStart()
    {
        if (startLogged)
            return;
        startLogged = true;
        qCInfo(pelkoLog, "Claude Code started: %d arguments, resuming %s", argumentCount, resuming ? "true" : "false");
    }

    // False once the reading should end: the result line came, the answer grew too long, or the
    // request was stopped.
    bool feed(QByteArrayView chunk)
    {
        logStart();
        partial.append(chunk);
        qsizetype start = 0;
        for (;;) {
            // Example: "ab" is left from the last chunk (scanned 2) and "c\nd" arrives. The search
            // finds the line feed at 3 and takes "abc", and start becomes 4. Then "d" is kept with
            // scanned 1.
            const qsizetype end = partial.indexOf('\n', scanned);
            if (end < 0)
                break;
            // Once a line ends the reading, the bytes still buffered are dropped unread.
            if (!take(QByteArrayView(partial).sliced(start, end - start))) {
                partial.clear();
                scanned = 0;
                return false;
            }
            start = end + 1;
            scanned = start;
        }
        partial.remove(0, start);
        scanned = partial.size();
        return true;
    }

    // The end of standard output ends its last line too.
    void finish()
    {
        // The last unterminated line is parsed only if nothing has ended the reading yet.
        if (!partial.isEmpty() && !result && !tooLong && !cancelled)
            take(partial);
        partial.clear();
    }

    bool take(QByteArrayView line)
    {
        // Checked before every line, so a stop ends the reading at the next line, even in the
        // middle of a chunk.
        if (cancel.isCancelled()) {
            cancelled = true;
            return false;
        }
        // Lines ended by CR LF lose the CR before parsing.
        if (line.endsWith('\r'))
            line.chop(1);
        Event event = parse(decodeUtf8Lossy(line));
        switch (event.kind) {
        case Event::Kind::delta: {
            // The delta that would pass the limit is not added; the answer stops short and the
            // reading ends.
            const qsizetype bytes = answerBytes + utf8Length(event.text);
            if (bytes > kMaxAnswerBytes) {
                tooLong = true;
                return false;
            }
            answerBytes = bytes;
            answer += event.text;
            bool wake = false;
            {
                std::lock_guard guard(mailboxLock);
                mailbox += event.text;
                // exchange returns the old flag, so only the first delta after a take queues a
                // post. Example: three deltas before the main thread takes the mailbox queue one
                // post, and the mailbox holds all three texts joined.
                wake = !std::exchange(postPending, true);
            }
            // Posted outside the lock, so the main thread's takeMailbox is not held up by the
            // post.
            if (wake)
                post();
            return true;
        }
        case Event::Kind::result:
            // The result line ends the reading; any lines after it are not parsed.
            result = std::move(event.line);
            return false;
        case Event::Kind::ignored:
            return true;
        }
        return true;
    }

    QString takeMailbox()
    {
        std::lock_guard guard(mailboxLock);
        // Clearing the flag under the same lock as the mailbox means a delta added after this take
        // queues a new post.
        postPending = false;
        return std::exchange(mailbox, QString());
    }

    Conclusion conclude(const ScriptRunner::Result& run)
    {
        if (const ScriptRunner::Failure* failure = run.failureIf()) {
            if (failure->kind == ScriptRunner::Failure::Kind::cancelled)
                return {stopped()};
            // The launch failed (or a stream passed the runner's cap): the runner's own text.
            return {AssistantError::failure(failure->description())};
        }
        const ScriptRunner::Output& output = run.output();
        logStart();
        // finish() is skipped when output.stopped is set; otherwise the last unterminated line is
        // still parsed.
        if (!output.stopped)
            finish();
        const QString standardError = output.standardError.trimmed();
        if (!standardError.isEmpty())
            qCWarning(pelkoLog, "Claude Code stderr: %s",
                      qPrintable(Graphemes::left(standardError, kLoggedErrorCharacters)));

        // The order decides the error: an answer that grew too long is reported as such even if a
        // stop came too, and a stop wins over a missing result line.
        if (tooLong)
            return {AssistantError::failure(tooLongText())};
        if (cancelled)
            return {stopped()};
        // Example: the process exits with status 1 and prints nothing on standard error. No result
        // line came, so the message is "exited with status 1" behind toolText's prefix.
        if (!result) {
            const QString message = !standardError.isEmpty()
                                        ? standardError
                                        : QStringLiteral("exited with status %1").arg(output.status);
            return {AssistantError::failure(toolText(message))};
        }
        // An absent is_error counts as success. For a failure the message is standard error, else
        // the result text, else the subtype, else "failed".
        if (result->isError == true) {
            QString message = standardError;
            if (message.isEmpty())
                message = result->result.value_or(QString());
            if (message.isEmpty())
                message = result->subtype.value_or(QString());
            if (message.isEmpty())
                message = QStringLiteral("failed");
            return {AssistantError::failure(toolText(message))};
        }
        // The streamed answer wins; the result line's text is used only when no delta arrived, and
        // it is flagged because it never went through the mailbox.
        Conclusion conclusion{Outcome{answer, result->sessionID}};
        Outcome& outcome = std::get<Outcome>(conclusion.value);
        if (outcome.text.isEmpty() && result->result && !result->result->isEmpty()) {
            outcome.text = *result->result;
            conclusion.textFromResult = true;
        }
        qCInfo(pelkoLog, "Claude Code finished: %d characters, session %s", Graphemes::count(outcome.text),
               qPrintable(outcome.sessionID.value_or(QStringLiteral("none"))));
        return conclusion;
    }
};

QString ClaudeCodeEngine::notInstalledText()
{
    return QStringLiteral("Claude Code was not found. Install it from ") + QLatin1String(kInstallPage)
           + QStringLiteral(", or enter its path in Settings › Assistant & Translation.");
}

QString ClaudeCodeEngine::incompleteText()
{
    return QStringLiteral("Claude Code finished without an answer. Try again.");
}

QString ClaudeCodeEngine::tooLongText()
{
    return QStringLiteral("The answer grew past 512 KB and was stopped.");
}

// Matches are checked in order. "not logged in" or "log in" anywhere, in any case, gives the
// sign-in hint. A case-sensitive "No conversation found" prefix gives the lost-conversation text,
// and anything else is shown behind the prefix.
QString ClaudeCodeEngine::toolText(const QString& message)
{
    if (message.contains(QLatin1String("not logged in"), Qt::CaseInsensitive)
        || message.contains(QLatin1String("log in"), Qt::CaseInsensitive))
        return QStringLiteral("Claude Code is not signed in. In the terminal: claude login");
    if (message.startsWith(QLatin1String("No conversation found")))
        return QStringLiteral("Claude Code lost the conversation. Start a new chat.");
    return QStringLiteral("Claude Code: ") + message;
}

QString ClaudeCodeEngine::stoppedText()
{
    return QStringLiteral("The request was stopped.");
}

ClaudeCodeEngine::ClaudeCodeEngine(Preferences& prefs, NotificationCenter* notifications,
                                   BuiltinCommandsCache* builtinCache, ScriptRunner::StartRun startRun)
    : m_settings(prefs, notifications, builtinCache, [this] { reset(); }), m_startRun(std::move(startRun)),
      m_relay(detail::makeRelay(nullptr))
{
}

ClaudeCodeEngine::~ClaudeCodeEngine()
{
    // Cancels the token given to version runs.
    m_lifetime.cancel();
    // The streams outlive the engine: they end as failed rather than hang.
    std::map<quint64, std::shared_ptr<Pending>> pending = std::move(m_pending);
    for (auto& [generation, request] : pending) {
        request->cancel.cancel();
        request->sink->fail(AssistantError::failure(QStringLiteral("The assistant was closed.")));
    }
}

std::optional<QString> ClaudeCodeEngine::statusMessage() const
{
    // No message while the executable resolves. With nothing configured it reports the tool as not
    // installed; otherwise it names the configured path.
    if (m_settings.resolvedExecutable())
        return std::nullopt;
    const QString configured = m_settings.executable();
    if (configured.isEmpty())
        return notInstalledText();
    return QStringLiteral("Nothing runnable at “") + configured
           + QStringLiteral("”. Check the path in Settings › Assistant & Translation.");
}

void ClaudeCodeEngine::reset()
{
    if (m_active) {
        m_active->cancel.cancel();
        m_active.reset();
    }
    // Raising the generation makes deliveries and conclusions of every earlier run count as
    // overtaken.
    ++m_generation;
    // Forgetting the instructions as well means the next stream starts a new session whatever
    // instructions it brings.
    m_sessionID.reset();
    m_instructionsInUse.reset();
}

QStringList ClaudeCodeEngine::arguments(const QString& instructions, const QString& model,
                                        const std::optional<QString>& resuming)
{
    // Empty strings follow --tools and --setting-sources. Example: with no model and no kept
    // session the list has 11 arguments; with both a model and a session it has 15.
    QStringList list{QStringLiteral("--print"),
                     QStringLiteral("--output-format"),
                     QStringLiteral("stream-json"),
                     QStringLiteral("--include-partial-messages"),
                     QStringLiteral("--verbose"),
                     QStringLiteral("--tools"),
                     QString(),
                     QStringLiteral("--setting-sources"),
                     QString(),
                     QStringLiteral("--append-system-prompt"),
                     instructions};
    if (!model.isEmpty())
        list << QStringLiteral("--model") << model;
    if (resuming)
        list << QStringLiteral("--resume") << *resuming;
    return list;
}

ChildEnvironment ClaudeCodeEngine::environment()
{
    ChildEnvironment env = ScriptRunner::environment(QString());
    // Set inside the agent's own shells; a child that inherits it would take itself for nested.
    env.remove(QStringLiteral("CLAUDECODE"));
    env.set(QStringLiteral("CLAUDE_CODE_ENTRYPOINT"), QStringLiteral("pelko"));
    return env;
}

ClaudeCodeEngine::Event ClaudeCodeEngine::parse(const QString& line)
{
    // Any line that is not valid UTF-16, not a strict JSON object, or has no string "type" is
    // ignored.
    if (!line.isValidUtf16())
        return Event::ignored();
    const QByteArray bytes = line.toUtf8();
    const std::optional<QJsonDocument> document = StrictJson::parse(bytes);
    if (!document || !document->isObject())
        return Event::ignored();
    const QJsonObject envelope = document->object();
    const QJsonValue type = envelope.value(QLatin1String("type"));
    if (!type.isString())
        return Event::ignored();

    // The envelope is decoded whole before its type is looked at: a malformed "event" spoils any line.
    bool ok = true;
    std::optional<QString> eventType;
    std::optional<QString> deltaType;
    std::optional<QString> text;
    // Members are read only as deep as they exist: no "event" object means no delta is read.
    if (const std::optional<QJsonObject> event = field<QJsonObject>(envelope, "event", ok)) {
        eventType = field<QString>(*event, "type", ok);
        if (const std::optional<QJsonObject> delta = field<QJsonObject>(*event, "delta", ok)) {
            deltaType = field<QString>(*delta, "type", ok);
            text = field<QString>(*delta, "text", ok);
        }
    }
    if (!ok)
        return Event::ignored();

    const QString kind = type.toString();
    if (kind == QLatin1String("stream_event")) {
        // Only a non-empty text delta of a content block counts; every other stream event is
        // ignored.
        if (eventType == QLatin1String("content_block_delta") && deltaType == QLatin1String("text_delta") && text
            && !text->isEmpty())
            return Event::delta(*text);
        return Event::ignored();
    }
    if (kind == QLatin1String("result")) {
        ResultLine result;
        result.subtype = field<QString>(envelope, "subtype", ok);
        // A mistyped member ignores the whole result line. The reading then goes on as if no
        // result came, and a run that ends without one fails.
        result.isError = field<bool>(envelope, "is_error", ok);
        result.result = field<QString>(envelope, "result", ok);
        result.sessionID = field<QString>(envelope, "session_id", ok);
        if (!ok)
            return Event::ignored();
        return Event::result(std::move(result));
    }
    return Event::ignored();
}

AnswerStream ClaudeCodeEngine::stream(const QString& prompt, const QString& instructions, bool freshConversation)
{
    // The older run is cancelled, but its Pending stays in m_pending until its conclusion arrives
    // and fails it as stopped.
    if (m_active) {
        m_active->cancel.cancel();
        m_active.reset();
    }
    // The session is resumed only for a follow-up prompt with the same instructions as the last
    // stream. Example: changed instructions give a run without --resume.
    if (freshConversation || !m_instructionsInUse || *m_instructionsInUse != instructions)
        m_sessionID.reset();
    m_instructionsInUse = instructions;

    const std::optional<QString> executable = m_settings.resolvedExecutable();
    const QStringList list = arguments(instructions, m_settings.model(), m_sessionID);
    // Raised even when the executable is missing below, so any earlier run becomes overtaken
    // either way.
    const quint64 generation = ++m_generation;

    auto [stream, sink] = AnswerStream::make();
    // Fails the stream at once; nothing is added to m_pending or started.
    if (!executable) {
        sink->fail(AssistantError::failure(notInstalledText()));
        return std::move(stream);
    }

    auto pending = std::make_shared<Pending>();
    pending->sink = sink;
    m_pending.emplace(generation, pending);
    m_active = pending;
    // A stop from the stream's consumer cancels the run through a copy of the same source.
    sink->onStop([cancel = pending->cancel]() mutable { cancel.cancel(); });

    auto reader = std::make_shared<Reader>();
    pending->reader = reader;
    reader->cancel = pending->cancel.token();
    reader->argumentCount = int(list.size());
    // Used only for the start log line.
    reader->resuming = list.contains(QStringLiteral("--resume"));
    const std::shared_ptr<QObject> relay = m_relay;
    const std::weak_ptr<bool> alive = m_alive;
    // Queues deliver() on the relay object. The copied relay pointer keeps it alive, and the alive
    // check skips the call once the engine is gone.
    reader->post = [this, relay, alive, generation] {
        QMetaObject::invokeMethod(relay.get(), [this, alive, generation] {
            if (alive.lock())
                deliver(generation);
        }, Qt::QueuedConnection);
    };

    ScriptRunner::Request request;
    request.program = *executable;
    request.arguments = list;
    request.customEnvironment = environment();
    request.standardInput = prompt.toUtf8();
    // Infinite, so the runner never ends a run for taking long.
    request.timeout = kNoTimeLimit;
    request.outputCap = kStreamCap;
    // feed's false return ends the reading of standard output.
    request.onStandardOutput = [reader](QByteArrayView chunk) { return reader->feed(chunk); };
    m_startRun(std::move(request), pending->cancel.token(),
               [this, reader, relay, alive, generation](const ScriptRunner::Result& result) {
                   // Worked out on the runner's thread, then passed to the main thread behind a
                   // shared pointer that the queued call captures.
                   auto conclusion = std::make_shared<Conclusion>(reader->conclude(result));
                   QMetaObject::invokeMethod(relay.get(), [this, alive, generation, conclusion] {
                       if (alive.lock())
                           conclude(generation, std::move(*conclusion));
                   }, Qt::QueuedConnection);
               });
    return std::move(stream);
}

void ClaudeCodeEngine::deliver(quint64 generation)
{
    const auto found = m_pending.find(generation);
    if (found == m_pending.end())
        return;
    Pending& pending = *found->second;
    // Taken before the overtaken check, so an overtaken run's mailbox is emptied too and its
    // postPending is cleared.
    const QString pieces = pending.reader->takeMailbox();
    if (generation != m_generation) {
        // Overtaken: nothing more of it is shown, and its run is told to stop.
        pending.cancel.cancel();
        return;
    }
    if (pieces.isEmpty())
        return;
    // `shown` accumulates, so each yield carries the whole answer so far, not only the new pieces.
    pending.shown += pieces;
    pending.sink->yield(pending.shown);
}

void ClaudeCodeEngine::conclude(quint64 generation, Conclusion conclusion)
{
    // Pieces read before the run ended are delivered first.
    deliver(generation);
    // A generation not found here has already been concluded.
    const auto found = m_pending.find(generation);
    if (found == m_pending.end())
        return;
    const std::shared_ptr<Pending> pending = std::move(found->second);
    m_pending.erase(found);
    // Only this run's own entry is cleared; a newer active run stays.
    if (m_active == pending)
        m_active.reset();

    if (const AssistantError* error = std::get_if<AssistantError>(&conclusion.value)) {
        // A run that failed leaves the session as it was.
        pending->sink->fail(*error);
        return;
    }
    const Outcome& outcome = std::get<Outcome>(conclusion.value);
    // A successful run that was stopped or overtaken still fails as stopped, and its session ID is
    // not kept.
    if (pending->cancel.isCancelled() || generation != m_generation) {
        pending->sink->fail(stopped());
        return;
    }
    // Kept before the empty check, so a run that ends without text still lets the next prompt
    // resume its session.
    m_sessionID = outcome.sessionID;
    if (outcome.text.isEmpty()) {
        pending->sink->fail(AssistantError::failure(incompleteText()));
        return;
    }
    // Yielded only when the text came from the result line; a streamed answer was already yielded
    // whole by deliver().
    if (conclusion.textFromResult)
        pending->sink->yield(outcome.text);
    pending->sink->finish();
}

void ClaudeCodeEngine::version(std::function<void(const VersionCheck&)> done)
{
    const std::shared_ptr<QObject> relay = m_relay;
    const std::weak_ptr<bool> alive = m_alive;
    const auto answer = [relay, alive](std::function<void(const VersionCheck&)> report, VersionCheck check) {
        QMetaObject::invokeMethod(relay.get(), [alive, report = std::move(report), check = std::move(check)] {
            if (alive.lock())
                report(check);
        }, Qt::QueuedConnection);
    };
    const std::optional<QString> executable = m_settings.resolvedExecutable();
    if (!executable) {
        // Even this early answer is queued through the relay, so `done` never runs inside
        // version() itself.
        answer(std::move(done), AssistantError::failure(notInstalledText()));
        return;
    }
    ScriptRunner::Request request;
    request.program = *executable;
    request.arguments = {QStringLiteral("--version")};
    request.timeout = kVersionTimeout;
    // Uses the lifetime token, so destroying the engine cancels a version check still running.
    m_startRun(std::move(request), m_lifetime.token(),
               [answer, done = std::move(done)](const ScriptRunner::Result& result) mutable {
                   if (const ScriptRunner::Failure* failure = result.failureIf()) {
                       answer(std::move(done), AssistantError::failure(toolText(failure->description())));
                       return;
                   }
                   const ScriptRunner::Output& output = result.output();
                   const QString printed = output.standardOutput.trimmed();
                   // Success needs exit status 0 and non-empty standard output; anything else
                   // reports standard error through toolText.
                   if (output.status == 0 && !printed.isEmpty())
                       answer(std::move(done), printed);
                   else
                       answer(std::move(done), AssistantError::failure(toolText(output.standardError.trimmed())));
               });
}

} // namespace pelko
