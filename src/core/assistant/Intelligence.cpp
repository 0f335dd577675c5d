/*
 * Sends assistant requests to the engine of the chosen provider, and words that provider's status,
 * privacy note, name and errors for the user. One action owner, set by beginAction and cleared by
 * endAction with the same id, blocks requests from anyone else and blocks conversation resets
 * while it holds. The setup provider never reaches an engine, because stream and statusMessage
 * answer it first with a setup text. The provider and its settings are read again on every call,
 * so a change takes effect on the next request.
 */
#include "core/assistant/Intelligence.h"

#include "core/assistant/CloudSettings.h"
#include "core/i18n/Localization.h"

namespace pelko {

namespace {

const QString& onThisComputer()
{
    // Built once on first use, then shared by every branch that reports an answer staying on this
    // computer.
    static const QString phrase = QStringLiteral("on this computer, nothing leaves it");
    return phrase;
}

QString setupText()
{
    return Localization::string(
        QStringLiteral("Choose an assistant in Settings. Your draft stays here; it will not be sent automatically."));
}

} // namespace

AssistantEngine& Intelligence::engine(Provider provider) const
{
    switch (provider) {
    case Provider::apple:
        return m_engines.system;
    case Provider::bundled:
        return m_engines.bundled;
    case Provider::local:
        return m_engines.local;
    case Provider::remote:
        return m_engines.remote;
    case Provider::claudeCode:
        // claudeCode and setup both break out of the switch and reach the return below, which
        // gives the Claude Code engine.
        break;
    case Provider::setup:
        // Has no engine: every caller answers it before asking for one.
        break;
    }
    return m_engines.claudeCode;
}

AnswerStream Intelligence::stream(const QString& prompt, const QString& instructions, bool freshConversation,
                                  const std::optional<QUuid>& actionID)
{
    // With no owner every request passes. While there is an owner, only a request with the same id
    // passes, and one with no id is refused.
    if (m_actionOwner && m_actionOwner != actionID)
        return AnswerStream::failing(AssistantError::failure(
            QStringLiteral("Finish or stop the AI action preview before starting another assistant request.")));
    const Provider provider = m_settings.provider();
    if (provider == Provider::setup)
        return AnswerStream::failing(AssistantError::failure(setupText()));
    return engine(provider).stream(prompt, instructions, freshConversation);
}

bool Intelligence::beginAction(const QUuid& id)
{
    // A second begin while an owner holds fails, even with the same id, so actions never nest.
    if (m_actionOwner)
        return false;
    m_actionOwner = id;
    return true;
}

void Intelligence::endAction(const QUuid& id)
{
    // An end with another id leaves the owner in place, so a stale caller cannot release another
    // action's hold.
    if (m_actionOwner == id)
        m_actionOwner.reset();
}

void Intelligence::resetConversation()
{
    // While an action holds the assistant, no engine is reset, not even one the action does not
    // use.
    if (m_actionOwner)
        return;
    m_engines.remote.reset();
    m_engines.claudeCode.reset();
    m_engines.local.reset();
    m_engines.bundled.reset();
    // The system's own model never runs here, so its (empty) session is left alone.
}

std::optional<QString> Intelligence::statusMessage(Provider provider) const
{
    if (provider == Provider::setup)
        return setupText();
    return engine(provider).statusMessage();
}

QString Intelligence::privacyNote(Provider provider) const
{
    switch (provider) {
    case Provider::setup:
        return Localization::string(QStringLiteral("Nothing is sent until you choose a provider and submit"));
    case Provider::apple:
    case Provider::bundled:
        return onThisComputer();
    case Provider::local: {
        // A local endpoint keeps the on-this-computer phrase. Otherwise the text names the URL's
        // host, or falls back to a general phrase when there is no URL or it has no host.
        const std::optional<QUrl> url = m_settings.endpointURL();
        if (url && AssistantSettings::endpointIsLocal(*url))
            return onThisComputer();
        const QString host = url ? url->host() : QString();
        return QStringLiteral("sent to ") + (host.isEmpty() ? QStringLiteral("the server you chose") : host);
    }
    case Provider::remote: {
        // Read from the stored configuration, so a custom URL that fails endpoint() gets the
        // general phrase rather than a host.
        const std::optional<QUrl> url = CloudSettings::stored(m_settings.preferences()).endpoint();
        const QString host = url ? url->host() : QString();
        return QStringLiteral("sent to ") + (host.isEmpty() ? QStringLiteral("your API provider") : host);
    }
    case Provider::claudeCode:
        return QStringLiteral("sent to Anthropic through Claude Code");
    }
    return {};
}

QString Intelligence::name(Provider provider) const
{
    switch (provider) {
    case Provider::setup:
        return Localization::string(QStringLiteral("Choose an assistant"));
    case Provider::apple:
        return QStringLiteral("System model");
    case Provider::bundled:
        return QStringLiteral("Built-in model");
    case Provider::local: {
        // The configured model name stands as the provider's name; only an empty one gets the
        // generic text.
        const QString model = m_settings.model();
        return model.isEmpty() ? QStringLiteral("local model") : model;
    }
    case Provider::remote: {
        const QString model = CloudSettings::stored(m_settings.preferences()).model;
        return model.isEmpty() ? QStringLiteral("API model") : model;
    }
    case Provider::claudeCode:
        return QStringLiteral("Claude Code");
    }
    return {};
}

QString Intelligence::describe(const AssistantError& error) const
{
    if (error.source == AssistantError::Source::transport) {
        // Transport errors are worded by the provider selected now, not by the engine that raised
        // them.
        const Provider provider = m_settings.provider();
        if (provider == Provider::remote)
            return QStringLiteral("Could not reach the API provider: ") + error.message;
        // The local server's wordings belong to the local server alone: another engine's failed
        // transfer (a model download, say) keeps its own description.
        if (provider == Provider::local) {
            // A refused connection, unknown host or lost connection all read as "Nothing is
            // listening at " followed by the configured endpoint text. "other" falls through to
            // the general rules below.
            switch (error.transport) {
            case HttpFailure::Kind::cannotConnect:
            case HttpFailure::Kind::noSuchHost:
            case HttpFailure::Kind::connectionLost:
                return QStringLiteral("Nothing is listening at ") + m_settings.endpoint()
                       + QStringLiteral(". Start Ollama or LM Studio and try again.");
            case HttpFailure::Kind::timedOut:
                return QStringLiteral("The model server took too long to answer. A smaller model helps.");
            case HttpFailure::Kind::other:
                break;
            }
        }
    }
    // Only the system model's own errors are worded by their reason; another engine's message
    // that merely contains one of these words keeps its text.
    if (error.source == AssistantError::Source::systemModel) {
        const QString& plain = error.description;
        if (plain.contains(QLatin1String("guardrailViolation")) || plain.contains(QLatin1String("unsafe")))
            return QStringLiteral("The on-device model declined that one (its safety filter). Try rephrasing.");
        if (plain.contains(QLatin1String("exceededContextWindowSize")))
            return QStringLiteral("That is too much text for the on-device model. Try a shorter piece.");
        if (plain.contains(QLatin1String("unsupportedLanguageOrLocale")))
            return QStringLiteral("The on-device model does not support that language yet.");
    }
    // The last fallback is the error's message when it has one, otherwise its raw description.
    if (!error.message.isEmpty())
        return error.message;
    return error.description;
}

} // namespace pelko
