#include "app/Assistant/AppAssistant.h"

#include "app/Assistant/NetworkStreamingHttp.h"
#include "core/assistant/ClaudeCodeEngine.h"
#include "core/assistant/IntelligenceEngine.h"
#include "core/assistant/LocalModelEngine.h"
#include "core/assistant/UnbuiltEngine.h"
#include "core/i18n/Localization.h"
#include "core/util/Log.h"
#include "platform/ProcessRunner.h"

namespace pelko {

AppAssistant::AppAssistant(Context context)
    : m_context(std::move(context)), m_http(std::make_unique<NetworkStreamingHttp>()),
      m_system(std::make_unique<IntelligenceEngine>()),
      m_bundled(std::make_unique<UnbuiltEngine>(QStringLiteral("Built-in model"))),
      m_remote(std::make_unique<UnbuiltEngine>(QStringLiteral("API model")))
{
    ProcessRunner& runner = m_context.runner;
    m_claudeCode = std::make_unique<ClaudeCodeEngine>(
        m_context.prefs, m_context.notifications, m_context.builtinCache,
        [&runner](ScriptRunner::Request request, const CancellationToken& cancel,
                  std::function<void(const ScriptRunner::Result&)> done) {
            // The future is not needed: `done` reports the result.
            (void)runner.executeAsync(std::move(request), cancel, std::move(done));
        });
    const AssistantSettings settings(m_context.prefs, m_context.notifications, m_context.builtinCache);
    m_local = std::make_unique<LocalModelEngine>(settings, *m_http);
    m_router = std::make_unique<Intelligence>(
        settings, Intelligence::Engines{.system = *m_system, .bundled = *m_bundled, .local = *m_local,
                                        .remote = *m_remote, .claudeCode = *m_claudeCode});
}

AppAssistant::~AppAssistant() = default;

void AppAssistant::openWritingAction(const QString& action, const QString&)
{
    const QString message = Localization::string(QStringLiteral("Writing actions are not available on this system."));
    if (m_context.report)
        m_context.report(message);
    else
        qCInfo(pelkoLog, "The writing action %s was asked for: %s", qPrintable(action), qPrintable(message));
}

} // namespace pelko
