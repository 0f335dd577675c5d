/*
 * Stands in for the on-device model runtime; loads and replies stay pending until the test settles
 * them. load records a Load and returns a handle, and the test later calls succeed or fail on that
 * Load. A successful load passes a Model to done. Each makeSession call on that Model records a
 * Session with its instructions and parameters, and each respond records a Reply that the test
 * feeds through piece and end. Load and Reply are each shared between a list and a Cancels handle,
 * whose destruction sets cancelled so later results no longer reach the caller.
 */
#pragma once

#include "core/assistant/ModelRuntime.h"

#include <memory>
#include <vector>

namespace pelko::test {

// A model runtime the test drives by hand: loads and replies wait until the test finishes them.
class FakeModelRuntime final : public ModelRuntime {
public:
    struct Reply {
        QString prompt;
        ModelSession::OnPiece onPiece;
        ModelSession::OnEnd onEnd;
        bool cancelled = false;

        // False once the engine stopped listening.
        bool piece(const QString& text) { return !cancelled && onPiece(text); }
        // After cancellation onEnd is not called, so a reply the engine stopped never reports an
        // end.
        void end(const std::optional<AssistantError>& failure = std::nullopt)
        {
            if (!cancelled)
                onEnd(failure);
        }
    };

    struct Session final : ModelSession {
        QString instructions;
        GenerationParameters parameters;
        std::vector<std::shared_ptr<Reply>> replies;

        std::unique_ptr<RuntimeCall> respond(const QString& prompt, OnPiece onPiece, OnEnd onEnd) override
        {
            // The shared pointer lets the test reach the reply through replies while the engine
            // holds only the Cancels handle.
            auto reply = std::make_shared<Reply>(Reply{prompt, std::move(onPiece), std::move(onEnd)});
            replies.push_back(reply);
            return std::make_unique<Cancels<Reply>>(reply);
        }
    };

    struct Model final : LoadedModel {
        QString folder;
        std::vector<std::shared_ptr<Session>> sessions;

        std::shared_ptr<ModelSession> makeSession(const QString& instructions,
                                                  const GenerationParameters& parameters) override
        {
            auto session = std::make_shared<Session>();
            session->instructions = instructions;
            session->parameters = parameters;
            sessions.push_back(session);
            return session;
        }
    };

    struct Load {
        QString folder;
        QStringList extraEndTokens;
        std::function<void(const Loaded&)> done;
        bool cancelled = false;
        std::shared_ptr<Model> model;

        void succeed()
        {
            // A model is built even for a cancelled load, so the test can still inspect model;
            // only done is held back.
            model = std::make_shared<Model>();
            model->folder = folder;
            if (!cancelled)
                done(model);
        }
        void fail(const QString& message)
        {
            if (!cancelled)
                done(AssistantError::failure(message));
        }
    };

    bool isAvailable() const override { return available; }
    QString unavailableText() const override { return QStringLiteral("The built-in model is not available on this system."); }
    // The required file is the config.json that FakeModelHub's complete writes, so a finished fake
    // download meets this runtime's check.
    QStringList downloadPatterns() const override { return {QStringLiteral("*.json"), QStringLiteral("*.safetensors")}; }
    QStringList requiredFiles() const override { return {QStringLiteral("config.json")}; }
    // Every call is appended, so a test can check both how often the limit was set and to what.
    void setCacheLimit(qint64 bytes) override { cacheLimits.push_back(bytes); }
    std::unique_ptr<RuntimeCall> load(const QString& snapshotFolder, const QStringList& extraEndTokens,
                                      std::function<void(const Loaded&)> done) override
    {
        auto load = std::make_shared<Load>(Load{snapshotFolder, extraEndTokens, std::move(done), false, nullptr});
        loads.push_back(load);
        return std::make_unique<Cancels<Load>>(load);
    }

    bool available = true;
    std::vector<qint64> cacheLimits;
    std::vector<std::shared_ptr<Load>> loads;

private:
    // One handle type serves both Load and Reply; Work only needs a cancelled flag.
    template <typename Work>
    class Cancels final : public RuntimeCall {
    public:
        explicit Cancels(std::shared_ptr<Work> work) : m_work(std::move(work)) {}
        // Destroying the handle sets the shared flag that the Work checks before each callback.
        ~Cancels() override { m_work->cancelled = true; }

    private:
        std::shared_ptr<Work> m_work;
    };
};

} // namespace pelko::test
