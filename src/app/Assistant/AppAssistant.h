#pragma once

#include "app/Model/BuiltinServices.h"
#include "core/assistant/Intelligence.h"

#include <QList>
#include <QSslCertificate>

#include <functional>
#include <memory>

namespace pelko {

class BuiltinCommandsCache;
class BundledModelEngine;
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
class SecretStore;
class UnbuiltEngine;

// The assistant of the running app (and of the command-line mode): the HTTP layer, one engine
// per provider and the router over them, and the readiness the built-in table's Ask rows read.
// Engines this build does not have answer as not available by name.
class AppAssistant final : public AssistantServices {
public:
    struct Context {
        Preferences& prefs;
        // The desktop's keyring, for the cloud engine's API keys.
        SecretStore& secrets;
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
    CloudModelEngine& cloudEngine() { return *m_remote; }
    // The cloud engine's configuration and keys, as its settings read and save them.
    CloudSettings& cloudSettings() { return *m_cloudSettings; }
    CloudKeychain& cloudKeychain() { return *m_keychain; }
    // Tests only: authorities the engines' HTTP layer trusts besides the system's.
    void trustForTesting(const QList<QSslCertificate>& authorities);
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
    std::unique_ptr<CloudKeychain> m_keychain;
    std::unique_ptr<CloudModelEngine> m_remote;
    std::unique_ptr<CloudSettings> m_cloudSettings;
    std::unique_ptr<UnbuiltEngine> m_claudeCode;
    std::unique_ptr<Intelligence> m_router;
};

} // namespace pelko
