/*
 * Builds the assistant stack once and owns every part of it: one HTTP client that the model hub
 * and the local and cloud engines share, a keychain over the given secrets, the model runtime, and
 * the engines that the Intelligence router receives by reference. The hub is built from *m_http in
 * the initializer list, so it relies on m_http being initialized before it. The router and the
 * cloud settings hold references to engines owned here, so they are only valid while this object
 * lives. openWritingAction() forwards a writing-action request to the AIActions object, when one
 * is set, or reports that none is available.
 */
#include "app/Assistant/AppAssistant.h"

#include "app/Assistant/AIActions.h"
#include "app/Assistant/CloudKeychain.h"
#include "app/Assistant/CloudModelEngine.h"
#include "app/Assistant/NetworkStreamingHttp.h"
#include "app/Assistant/UnavailableModelRuntime.h"
#include "core/assistant/BundledModelEngine.h"
#include "core/assistant/ClaudeCodeEngine.h"
#include "core/assistant/CloudSettings.h"
#include "core/assistant/IntelligenceEngine.h"
#include "core/assistant/LocalModelEngine.h"
#include "core/assistant/ModelHubClient.h"
#include "core/i18n/Localization.h"
#include "core/util/Log.h"
#include "platform/ProcessRunner.h"

namespace pelko {

AppAssistant::AppAssistant(Context context)
    : m_context(std::move(context)), m_http(std::make_unique<NetworkStreamingHttp>()),
      m_system(std::make_unique<IntelligenceEngine>()), m_runtime(std::make_unique<UnavailableModelRuntime>()),
      m_hub(std::make_unique<ModelHubClient>(*m_http, m_context.modelsFolder)),
      m_keychain(std::make_unique<CloudKeychain>(m_context.secrets))
{
    ProcessRunner& runner = m_context.runner;
    // The launcher lambda captures the ProcessRunner by reference, so that runner must outlive
    // this engine.
    m_claudeCode = std::make_unique<ClaudeCodeEngine>(
        m_context.prefs, m_context.notifications, m_context.builtinCache,
        [&runner](ScriptRunner::Request request, const CancellationToken& cancel,
                  std::function<void(const ScriptRunner::Result&)> done) {
            // The future is not needed: `done` reports the result.
            (void)runner.executeAsync(std::move(request), cancel, std::move(done));
        });
    // Without a runtime that can run a downloaded model, a user who has not chosen is asked to.
    const AssistantSettings settings(m_context.prefs, m_context.notifications, m_context.builtinCache,
                                     m_runtime->isAvailable());
    // The bundled engine is given the list of files the runtime requires, along with the hub and
    // the runtime.
    m_bundled = std::make_unique<BundledModelEngine>(
        BundledModel(m_context.prefs, m_context.notifications, m_context.builtinCache, m_context.modelsFolder,
                     m_runtime->requiredFiles()),
        *m_hub, *m_runtime);
    m_local = std::make_unique<LocalModelEngine>(settings, *m_http);
    m_remote = std::make_unique<CloudModelEngine>(settings, *m_http, *m_keychain);
    m_cloudSettings = std::make_unique<CloudSettings>(settings, *m_remote);
    // The router gets references to all five engines; it owns none of them.
    m_router = std::make_unique<Intelligence>(
        settings, Intelligence::Engines{.system = *m_system, .bundled = *m_bundled, .local = *m_local,
                                        .remote = *m_remote, .claudeCode = *m_claudeCode});
}

AppAssistant::~AppAssistant() = default;

void AppAssistant::trustForTesting(const QList<QSslCertificate>& authorities)
{
    // Applies to the single shared HTTP client, so the hub and both engines that use it trust
    // these authorities.
    m_http->trustForTesting(authorities);
}

void AppAssistant::openWritingAction(const QString& action, const QString& text)
{
    const std::optional<AIAction> known = AIAction::fromRawValue(action);
    // An unknown action name and a null m_writingActions both fall through to the message below.
    if (m_writingActions && known) {
        m_writingActions->open(*known, text);
        return;
    }
    const QString message = Localization::string(QStringLiteral("Writing actions are not available on this system."));
    // The message goes to the report callback when one is given; otherwise it is only logged.
    if (m_context.report)
        m_context.report(message);
    else
        qCInfo(pelkoLog, "The writing action %s was asked for: %s", qPrintable(action), qPrintable(message));
}

} // namespace pelko
