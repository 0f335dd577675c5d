#pragma once

#include "core/assistant/AssistantEngine.h"
#include "core/assistant/BundledModel.h"
#include "core/assistant/ModelHub.h"
#include "core/assistant/ModelRuntime.h"

#include <QObject>

#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace pelko {

// The engine of the downloaded on-device model: on first use it downloads the chosen model from
// the hub (when the models folder does not hold it yet) and loads it into the runtime, keeps it
// loaded, keeps one chat session and streams answers. One load runs at a time, and every request
// that comes meanwhile joins it, whichever model it loads. A view follows downloadProgress and
// isLoading through stateChanged. Main thread; the hub and the runtime outlive the engine.
class BundledModelEngine final : public QObject, public AssistantEngine {
    Q_OBJECT
public:
    // The runtime's buffer cache, set at the start of every load.
    static constexpr qint64 kCacheLimitBytes = 64 * 1024 * 1024;

    // How every chat session generates.
    static GenerationParameters generationParameters() { return {}; }

    BundledModelEngine(BundledModel models, ModelHub& hub, ModelRuntime& runtime, QObject* parent = nullptr);
    ~BundledModelEngine() override;

    AnswerStream stream(const QString& prompt, const QString& instructions, bool freshConversation) override;
    // What the chosen model needs before it can answer: the runtime's own text where it cannot
    // run here, the download while one runs, the download button while the model is not on disk.
    std::optional<QString> statusMessage() const override;
    // Forgets the chat session; the model stays loaded.
    void reset() override;

    // Makes the chosen model ready, downloading and loading it when needed; `done` gets none when
    // it is ready, else why not. It runs at once when the model is loaded or the runtime cannot
    // run here, otherwise later. A request that comes while a load runs waits for that load.
    void prepare(std::function<void(const std::optional<AssistantError>& failure)> done);
    // Forgets the loaded model, its session and a running load (whose waiters fail).
    void unload();
    // Deletes the choice's folder (nothing at all for an invalid id), unloads it when it is the
    // loaded one, and posts the assistant settings' change even when the deletion failed.
    void remove(const BundledModel::Choice& choice);

    // The completed fraction of a download being shown; none when no download is shown.
    std::optional<double> downloadProgress() const { return m_downloadProgress; }
    // A download or load is running.
    bool isLoading() const { return m_isLoading; }
    std::optional<QString> loadedID() const { return m_loadedID; }
    // Whether the runtime can run a model on this system: where it cannot, nothing is offered
    // for download.
    bool canDownload() const { return m_runtime.isAvailable(); }

    BundledModel& models() { return m_models; }
    const BundledModel& models() const { return m_models; }

signals:
    // downloadProgress, isLoading or loadedID changed, or a model was removed.
    void stateChanged();

private:
    struct Load;
    struct Turn;

    void downloaded(quint64 load, const ModelHub::Result& result);
    void loaded(quint64 load, const ModelRuntime::Loaded& result);
    // Ends the running load with its outcome and tells every waiter.
    void endLoad(const std::optional<AssistantError>& failure);
    void answer(quint64 turnId, const QString& prompt, const QString& instructions, bool freshConversation);
    void endTurn(quint64 turnId, const std::optional<AssistantError>& failure);

    BundledModel m_models;
    ModelHub& m_hub;
    ModelRuntime& m_runtime;

    std::optional<double> m_downloadProgress;
    bool m_isLoading = false;
    std::optional<QString> m_loadedID;
    std::shared_ptr<LoadedModel> m_model;
    std::shared_ptr<ModelSession> m_session;
    std::optional<QString> m_sessionInstructions;
    std::unique_ptr<Load> m_load;
    // Counts loads: a late report of an earlier one is dropped.
    quint64 m_loadNumber = 0;
    quint64 m_nextTurn = 1;
    std::map<quint64, std::shared_ptr<Turn>> m_turns;
};

} // namespace pelko
