#pragma once

#include "app/Model/BuiltinServices.h"
#include "core/assistant/Intelligence.h"

#include <functional>
#include <memory>

namespace pelko {

class BuiltinCommandsCache;
class BundledModelEngine;
class IntelligenceEngine;
class LocalModelEngine;
class ModelHubClient;
class ModelRuntime;
class NetworkStreamingHttp;
class NotificationCenter;
class Preferences;
class UnbuiltEngine;

// The assistant of the running app (and of the command-line mode): the HTTP layer, one engine
// per provider and the router over them, and the readiness the built-in table's Ask rows read.
// Engines this build does not have answer as not available by name.
class AppAssistant final : public AssistantServices {
public:
    struct Context {
        Preferences& prefs;
        NotificationCenter* notifications = nullptr;
        BuiltinCommandsCache* builtinCache = nullptr;
        // Where the downloaded on-device models go (Paths::models).
        QString modelsFolder;
        // Shows a message on the palette's status line (the root list, with its fix-it button).
        std::function<void(const QString& message)> report;
    };

    explicit AppAssistant(Context context);
    ~AppAssistant() override;
    AppAssistant(const AppAssistant&) = delete;
    AppAssistant& operator=(const AppAssistant&) = delete;

    Intelligence& router() { return *m_router; }
    const Intelligence& router() const { return *m_router; }
    LocalModelEngine& localEngine() { return *m_local; }
    // The downloaded model's engine, with its catalogue and choice (models()).
    BundledModelEngine& bundledEngine() { return *m_bundled; }
    AssistantSettings settings() const { return m_router->settings(); }

    std::optional<QString> statusMessage() override { return m_router->statusMessage(); }
    QString privacyNote() override { return m_router->privacyNote(); }
    Provider provider() override { return m_router->provider(); }
    // No presets are built yet: no preset row is offered.
    std::vector<AskPreset> presets() override { return {}; }
    // The writing actions are not built yet: they say so.
    void openWritingAction(const QString& action, const QString& text) override;

private:
    Context m_context;
    std::unique_ptr<NetworkStreamingHttp> m_http;
    std::unique_ptr<IntelligenceEngine> m_system;
    std::unique_ptr<ModelRuntime> m_runtime;
    std::unique_ptr<ModelHubClient> m_hub;
    std::unique_ptr<BundledModelEngine> m_bundled;
    std::unique_ptr<LocalModelEngine> m_local;
    std::unique_ptr<UnbuiltEngine> m_remote;
    std::unique_ptr<UnbuiltEngine> m_claudeCode;
    std::unique_ptr<Intelligence> m_router;
};

} // namespace pelko
