#pragma once

#include "core/assistant/AssistantError.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <variant>

namespace pelko {

// How a chat session generates, handed to the runtime whole. The values are the downloaded
// model's; a runtime that lacks a knob leaves it at its own "off".
struct GenerationParameters {
    int maxTokens = 600;
    double temperature = 0.4;
    double topP = 1.0;
    int topK = 0;   // 0: off
    double minP = 0; // 0: off
    std::optional<double> repetitionPenalty = 1.1;
    int repetitionContextSize = 20;
    std::optional<double> presencePenalty;
    int presenceContextSize = 20;
    std::optional<double> frequencyPenalty;
    int frequencyContextSize = 20;
    // Prompt tokens processed per step.
    int prefillStepSize = 512;
    // The key-value cache: no size limit and no quantisation unless set.
    std::optional<int> maxKVSize;
    std::optional<int> kvBits;
    int kvGroupSize = 64;
    int quantizedKVStart = 0;
    std::optional<quint64> seed;

    bool operator==(const GenerationParameters&) const = default;
};

// Work the runtime does for a caller; destroying it cancels the work, and no callback runs after.
// It may be destroyed from inside one of its own callbacks.
class RuntimeCall {
public:
    virtual ~RuntimeCall() = default;
};

// One chat conversation on a loaded model: it keeps the turns from one reply to the next and
// applies the model's chat template.
class ModelSession {
public:
    // Gets each new piece of the reply; false stops the reply.
    using OnPiece = std::function<bool(const QString& piece)>;
    using OnEnd = std::function<void(const std::optional<AssistantError>& failure)>;

    virtual ~ModelSession() = default;
    // Streams the reply to a text prompt; the callbacks run later on the calling thread.
    virtual std::unique_ptr<RuntimeCall> respond(const QString& prompt, OnPiece onPiece, OnEnd onEnd) = 0;
};

// A model in memory.
class LoadedModel {
public:
    virtual ~LoadedModel() = default;
    virtual std::shared_ptr<ModelSession> makeSession(const QString& instructions,
                                                      const GenerationParameters& parameters) = 0;
};

// The local language-model runtime the downloaded models run on. Main thread; the heavy work
// runs on the runtime's own threads and reports back on the calling thread.
class ModelRuntime {
public:
    using Loaded = std::variant<std::shared_ptr<LoadedModel>, AssistantError>;

    virtual ~ModelRuntime() = default;

    // Whether this system can run a downloaded model at all; when not, `unavailableText` says so
    // and nothing is downloaded.
    virtual bool isAvailable() const = 0;
    virtual QString unavailableText() const = 0;
    // The files of a model repository the runtime loads (glob patterns on the repository's file
    // names), and the ones a snapshot must hold to count as downloaded.
    virtual QStringList downloadPatterns() const = 0;
    virtual QStringList requiredFiles() const = 0;

    // The most memory the runtime keeps in its buffer cache.
    virtual void setCacheLimit(qint64 bytes) = 0;
    // Loads the model whose files are in `snapshotFolder`; generation also ends at any of
    // `extraEndTokens`. `done` runs once, later.
    virtual std::unique_ptr<RuntimeCall> load(const QString& snapshotFolder, const QStringList& extraEndTokens,
                                              std::function<void(const Loaded&)> done) = 0;
};

} // namespace pelko
