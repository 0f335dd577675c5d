#pragma once

#include "app/Model/BuiltinServices.h"
#include "core/assistant/Intelligence.h"

#include <QList>
#include <QSslCertificate>

#include <functional>
#include <memory>

namespace pelko {

class AIActions;
class BuiltinCommandsCache;
class BundledModelEngine;
class ClaudeCodeEngine;
class CloudKeychain;
class CloudModelEngine;
class CloudSettings;
class IntelligenceEngine;
class LocalModelEngine;
class ModelHubClient;
class ModelRuntime;
class NetworkStreamingHttp;
class NotificationCenter;
class Preferences;
class ProcessRunner;
class SecretStore;

// The assistant of the running app (and of the command-line mode): the HTTP layer, one engine
// per provider and the router over them, and the readiness the built-in table's Ask rows read.
// An engine that cannot run here (the downloaded model without a runtime, the system's own model)
// says so by name.
class AppAssistant final : public AssistantServices {
public:
    struct Context {
        Preferences& prefs;
        // The app's one process runner, which starts the command-line agent; it outlives the assistant.
        ProcessRunner& runner;
        // The desktop's keyring, for the cloud engine's API keys.
        SecretStore& secrets;
        NotificationCenter* notifications = nullptr;
        BuiltinCommandsCache* builtinCache = nullptr;
        // Where the downloaded on-device models go (Paths::models).
        QString modelsFolder = {};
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
    CloudModelEngine& cloudEngine() { return *m_remote; }
    // The cloud engine's configuration and keys, as its settings read and save them.
    CloudSettings& cloudSettings() { return *m_cloudSettings; }
    CloudKeychain& cloudKeychain() { return *m_keychain; }
    // Tests only: authorities the engines' HTTP layer trusts besides the system's.
    void trustForTesting(const QList<QSslCertificate>& authorities);
    // The command-line agent's engine, with its settings and version check for the settings page.
    ClaudeCodeEngine& claudeCode() { return *m_claudeCode; }
    AssistantSettings settings() const { return m_router->settings(); }

    std::optional<QString> statusMessage() override { return m_router->statusMessage(); }
    QString privacyNote() override { return m_router->privacyNote(); }
    Provider provider() override { return m_router->provider(); }
    std::vector<AskPreset> presets() override { return AskPreset::all(); }
    // Opens the review window through the writing actions given by useWritingActions(); without
    // them (the command-line mode has no windows) it says that they are not available.
    void openWritingAction(const QString& action, const QString& text) override;
    void useWritingActions(AIActions* actions) { m_writingActions = actions; }

private:
    Context m_context;
    std::unique_ptr<NetworkStreamingHttp> m_http;
    std::unique_ptr<IntelligenceEngine> m_system;
    std::unique_ptr<ModelRuntime> m_runtime;
    std::unique_ptr<ModelHubClient> m_hub;
    std::unique_ptr<BundledModelEngine> m_bundled;
    std::unique_ptr<LocalModelEngine> m_local;
    std::unique_ptr<CloudKeychain> m_keychain;
    std::unique_ptr<CloudModelEngine> m_remote;
    std::unique_ptr<CloudSettings> m_cloudSettings;
    std::unique_ptr<ClaudeCodeEngine> m_claudeCode;
    std::unique_ptr<Intelligence> m_router;
    AIActions* m_writingActions = nullptr;
};

} // namespace pelko
