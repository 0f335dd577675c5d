/*
 * Drives the downloaded on-device model in two stages: a single Load carries a hub download and
 * then a runtime load, and each stream call registers a Turn that waits on prepare before its
 * session answers. Results from the hub and the runtime arrive in callbacks tagged with the load's
 * number, so a report for a Load that has ended or been replaced is ignored. m_turns owns every
 * open turn by id; a turn leaves it when its answer ends, when its consumer stops, or when the
 * engine is destroyed.
 */
#include "core/assistant/BundledModelEngine.h"

#include <QTimer>

namespace pelko {

namespace {

QString unloadedText()
{
    return QStringLiteral("The model was unloaded before it was ready.");
}

} // namespace

// The one running load: waiters collects every prepare callback that arrived while it ran, and
// download and then runtimeCall hold the handles of its two stages.
struct BundledModelEngine::Load {
    quint64 number = 0;
    QString id;
    QStringList extraEOSTokens;
    std::vector<std::function<void(const std::optional<AssistantError>&)>> waiters;
    std::unique_ptr<ModelDownload> download;
    std::unique_ptr<RuntimeCall> runtimeCall;
};

// One prompt's answer.
struct BundledModelEngine::Turn {
    std::shared_ptr<AnswerSink> sink;
    std::shared_ptr<ModelSession> session;
    std::unique_ptr<RuntimeCall> call;
    // The text received so far. Each piece is appended and the whole text is yielded, so the
    // consumer always sees the full answer rather than only the newest piece.
    QString answer;
};

BundledModelEngine::BundledModelEngine(BundledModel models, ModelHub& hub, ModelRuntime& runtime, QObject* parent)
    : QObject(parent), m_models(std::move(models)), m_hub(hub), m_runtime(runtime)
{
}

BundledModelEngine::~BundledModelEngine()
{
    // The streams outlive the engine: they end as failed rather than hang.
    std::map<quint64, std::shared_ptr<Turn>> turns = std::move(m_turns);
    for (auto& [id, turn] : turns) {
        turn->call.reset();
        turn->sink->fail(AssistantError::failure(QStringLiteral("The assistant was closed.")));
    }
    if (m_load) {
        m_load->download.reset();
        m_load->runtimeCall.reset();
    }
}

std::optional<QString> BundledModelEngine::statusMessage() const
{
    // Checked in this order: a runtime that cannot run wins over a running download, which wins
    // over the on-disk check. None means the chosen model is on disk.
    if (!m_runtime.isAvailable())
        return m_runtime.unavailableText();
    const BundledModel::Choice choice = m_models.choice();
    if (m_downloadProgress)
        return QStringLiteral("Downloading ") + choice.name + QStringLiteral("…");
    if (m_models.isDownloaded(choice))
        return std::nullopt;
    return choice.name + QStringLiteral(" is not downloaded yet (") + choice.sizeLabel()
           + QStringLiteral("). Settings › Assistant & Translation has the button.");
}

void BundledModelEngine::reset()
{
    m_session.reset();
    m_sessionInstructions.reset();
}

void BundledModelEngine::prepare(std::function<void(const std::optional<AssistantError>&)> done)
{
    if (!m_runtime.isAvailable()) {
        done(AssistantError::failure(m_runtime.unavailableText()));
        return;
    }
    const BundledModel::Choice choice = m_models.choice();
    // Ready at once only when the loaded model is the one chosen now; after the user picks another
    // model, this falls through to a new load.
    if (m_model && m_loadedID == choice.id) {
        done(std::nullopt);
        return;
    }
    // A load is running: the caller waits for it, even when it loads a model other than the
    // current choice.
    if (m_load) {
        m_load->waiters.push_back(std::move(done));
        return;
    }
    m_runtime.setCacheLimit(kCacheLimitBytes);
    // m_load is null here, so unload only drops the previous model and session and fails no
    // waiters.
    unload();
    const bool onDisk = m_models.isDownloaded(choice);
    m_isLoading = true;
    // Progress is shown only for a real download.
    if (!onDisk)
        m_downloadProgress = 0.0;
    auto load = std::make_unique<Load>();
    // Numbers start at 1 and only grow, so a callback carrying an older number never matches
    // m_load.
    load->number = ++m_loadNumber;
    load->id = choice.id;
    load->extraEOSTokens = choice.extraEOSTokens;
    load->waiters.push_back(std::move(done));
    Load* running = load.get();
    m_load = std::move(load);
    emit stateChanged();

    const quint64 number = running->number;
    running->download = m_hub.download(
        choice.id, m_runtime.downloadPatterns(), m_models.requiredFiles(),
        [this, number](double fraction) {
            // Shown on the next turn of the loop, and only while this load still shows a download:
            // reports that come after the end are dropped.
            QTimer::singleShot(0, this, [this, number, fraction] {
                if (m_downloadProgress && m_load && m_load->number == number) {
                    m_downloadProgress = fraction;
                    emit stateChanged();
                }
            });
        },
        [this, number](const ModelHub::Result& result) { downloaded(number, result); });
}

void BundledModelEngine::downloaded(quint64 load, const ModelHub::Result& result)
{
    // Drops the report of a load that has already ended or been replaced.
    if (!m_load || m_load->number != load)
        return;
    if (const AssistantError* failure = std::get_if<AssistantError>(&result)) {
        m_load->download.reset();
        m_models.announceChange();
        endLoad(*failure);
        return;
    }
    // On success the result is the snapshot folder, which the runtime loads with the choice's
    // extra end tokens; its outcome comes back through loaded with the same load number.
    m_load->runtimeCall = m_runtime.load(std::get<QString>(result), m_load->extraEOSTokens,
                                         [this, load](const ModelRuntime::Loaded& loaded) { this->loaded(load, loaded); });
}

void BundledModelEngine::loaded(quint64 load, const ModelRuntime::Loaded& result)
{
    if (!m_load || m_load->number != load)
        return;
    if (const AssistantError* failure = std::get_if<AssistantError>(&result)) {
        m_models.announceChange();
        endLoad(*failure);
        return;
    }
    // The model and its id are set before endLoad, so waiters called there find m_model and
    // m_loadedID ready for answer.
    m_model = std::get<std::shared_ptr<LoadedModel>>(result);
    m_loadedID = m_load->id;
    m_models.announceChange();
    endLoad(std::nullopt);
}

void BundledModelEngine::endLoad(const std::optional<AssistantError>& failure)
{
    // m_load is cleared first, so a waiter that calls prepare starts a fresh load rather than
    // joining this ended one. The new state is published before any waiter runs.
    const std::unique_ptr<Load> ended = std::move(m_load);
    m_isLoading = false;
    m_downloadProgress.reset();
    emit stateChanged();
    ended->download.reset();
    ended->runtimeCall.reset();
    for (const auto& waiter : ended->waiters)
        waiter(failure);
}

void BundledModelEngine::unload()
{
    // hadModel decides whether a stateChanged is owed when no load is running; when a load is
    // running, endLoad emits its own.
    const bool hadModel = m_model || m_loadedID;
    m_model.reset();
    m_loadedID.reset();
    m_session.reset();
    m_sessionInstructions.reset();
    if (m_load) {
        m_load->download.reset();
        m_load->runtimeCall.reset();
        // Nothing runs any more: the state says so, and whoever waited hears it.
        endLoad(AssistantError::failure(unloadedText()));
        return;
    }
    if (hadModel)
        emit stateChanged();
}

void BundledModelEngine::remove(const BundledModel::Choice& choice)
{
    // An invalid id returns before any change, so not even the settings change is posted.
    if (!ModelHubCache::isValidRepositoryId(choice.id))
        return;
    m_models.deleteFolder(choice);
    if (m_loadedID == choice.id)
        unload();
    m_models.announceChange();
    emit stateChanged();
}

AnswerStream BundledModelEngine::stream(const QString& prompt, const QString& instructions, bool freshConversation)
{
    auto [stream, sink] = AnswerStream::make();
    const quint64 id = m_nextTurn++;
    auto turn = std::make_shared<Turn>();
    turn->sink = sink;
    m_turns.emplace(id, std::move(turn));
    // The consumer stopped: the reply stops with it, and a load it waited for runs on.
    sink->onStop([this, id] { m_turns.erase(id); });
    // Only the turn id is captured: if the consumer has stopped meanwhile, answer and endTurn find
    // no turn and do nothing.
    prepare([this, id, prompt, instructions, freshConversation](const std::optional<AssistantError>& failure) {
        if (failure) {
            endTurn(id, failure);
            return;
        }
        answer(id, prompt, instructions, freshConversation);
    });
    return std::move(stream);
}

void BundledModelEngine::answer(quint64 turnId, const QString& prompt, const QString& instructions,
                                bool freshConversation)
{
    const auto found = m_turns.find(turnId);
    // The consumer may have stopped while the load ran, which removed its turn.
    if (found == m_turns.end() || !m_model)
        return;
    const std::shared_ptr<Turn> turn = found->second;
    bool responding = false;
    // The kept session counts as responding while any open turn still holds a call on it.
    // KeptSession then decides whether the session can be reused for these instructions, or
    // whether a new one replaces m_session.
    for (const auto& [id, other] : m_turns)
        responding = responding || (other->session && other->session == m_session && other->call);
    const KeptSession kept{.exists = m_session != nullptr, .instructions = m_sessionInstructions, .responding = responding};
    if (!kept.reusableFor(instructions, freshConversation)) {
        m_session = m_model->makeSession(instructions, generationParameters());
        m_sessionInstructions = instructions;
    }
    // Each turn holds its own pointer to the session, so reset or a new session elsewhere does not
    // take this one away mid-answer.
    turn->session = m_session;
    turn->call = m_session->respond(
        prompt,
        [this, turnId](const QString& piece) {
            const auto open = m_turns.find(turnId);
            // False once the turn is gone or its sink has closed, and again when the sink closes
            // after this piece.
            if (open == m_turns.end() || !open->second->sink->isOpen())
                return false;
            const std::shared_ptr<Turn> current = open->second;
            current->answer += piece;
            current->sink->yield(current->answer);
            return current->sink->isOpen();
        },
        [this, turnId](const std::optional<AssistantError>& failure) { endTurn(turnId, failure); });
}

void BundledModelEngine::endTurn(quint64 turnId, const std::optional<AssistantError>& failure)
{
    const auto found = m_turns.find(turnId);
    if (found == m_turns.end())
        return;
    // The turn leaves the map before its sink is told, so a stop handler that runs during finish
    // or fail finds nothing left to erase.
    const std::shared_ptr<Turn> turn = std::move(found->second);
    m_turns.erase(found);
    turn->call.reset();
    if (failure)
        turn->sink->fail(*failure);
    else
        turn->sink->finish();
}

} // namespace pelko
