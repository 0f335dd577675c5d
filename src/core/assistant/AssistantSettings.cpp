/*
 * Maps the assistant's provider enum to and from its stored names and symbols, and reads and
 * writes the provider, endpoint and model through the preferences store on every call, so nothing
 * is cached here. Each setter writes first and then calls announceChange, which clears the
 * built-in commands cache and posts the change notification when those were given. The endpoint
 * goes through two steps: endpoint() trims it and falls back to the default address, and
 * endpointURL turns that text into a strictly parsed URL that endpointIsLocal can then check.
 */
#include "core/assistant/AssistantSettings.h"

#include "core/prefs/Preferences.h"
#include "core/search/BuiltinCommandsCache.h"
#include "core/text/SpaceTrim.h"
#include "core/util/NotificationCenter.h"

namespace pelko {

namespace {

// Both tables are indexed by int(Provider), so each must hold one entry per enumerator, in the
// enum's declaration order.
constexpr const char* kProviderNames[] = {"setup", "apple", "bundled", "local", "remote", "claudeCode"};
constexpr const char* kProviderSymbols[] = {"gearshape", "apple.intelligence", "brain", "cpu", "cloud", "apple.terminal"};

} // namespace

QString AssistantSettings::rawValue(Provider provider)
{
    return QString::fromLatin1(kProviderNames[int(provider)]);
}

std::optional<AssistantSettings::Provider> AssistantSettings::providerNamed(const QString& raw)
{
    // Linear search over the six providers with an exact, case-sensitive match, so "Remote" or "
    // remote" gives none.
    for (Provider provider : kAllProviders)
        if (raw == QLatin1String(kProviderNames[int(provider)]))
            return provider;
    return std::nullopt;
}

AssistantSettings::Provider AssistantSettings::platformDefault(bool modelRuntime)
{
    return modelRuntime ? Provider::bundled : Provider::setup;
}

QString AssistantSettings::symbol(Provider provider)
{
    return QString::fromLatin1(kProviderSymbols[int(provider)]);
}

AssistantSettings::Provider AssistantSettings::provider() const
{
    const std::optional<QString> stored = m_prefs->stringValue(QLatin1String(kProviderKey));
    const std::optional<Provider> chosen = stored ? providerNamed(*stored) : std::nullopt;
    // A stored "apple" counts the same as nothing stored: without a model runtime the user gets
    // setup, with one bundled. Nothing is written back, so the stored text stays as it was.
    if (!chosen || *chosen == Provider::apple)
        return platformDefault(m_modelRuntime);
    return *chosen;
}

void AssistantSettings::setProvider(Provider provider)
{
    m_prefs->setString(QLatin1String(kProviderKey), rawValue(provider));
    announceChange();
}

QString AssistantSettings::endpoint() const
{
    // A value of only blanks counts as unset: "  " trims to empty, and the default loopback
    // address is returned.
    const QString stored = SpaceTrim::trimmed(m_prefs->stringValue(QLatin1String(kEndpointKey)).value_or(QString()));
    return stored.isEmpty() ? QString::fromLatin1(kDefaultEndpoint) : stored;
}

void AssistantSettings::setEndpoint(const QString& endpoint)
{
    m_prefs->setString(QLatin1String(kEndpointKey), SpaceTrim::trimmed(endpoint));
    announceChange();
}

std::optional<QUrl> AssistantSettings::endpointURL(const QString& endpoint)
{
    QString text = endpoint;
    if (!text.contains(QLatin1String("://")))
        text.prepend(QStringLiteral("http://"));
    while (text.endsWith(u'/'))
        text.chop(1);
    // Strict parsing, as a typed address must be: spaces, control characters and stray percent
    // signs make it no URL rather than one Qt repaired silently.
    const QUrl url(text, QUrl::StrictMode);
    if (text.isEmpty() || !url.isValid())
        return std::nullopt;
    return url;
}

bool AssistantSettings::endpointIsLocal(const QUrl& url)
{
    const QString host = url.host().toLower();
    if (host.isEmpty())
        return false;
    return host == QLatin1String("localhost") || host == QLatin1String("127.0.0.1") || host == QLatin1String("::1")
           || host == QLatin1String("[::1]");
}

QString AssistantSettings::model() const
{
    return m_prefs->stringValue(QLatin1String(kModelKey)).value_or(QString());
}

void AssistantSettings::setModel(const QString& model)
{
    m_prefs->setString(QLatin1String(kModelKey), model);
    announceChange();
}

void AssistantSettings::announceChange() const
{
    // Both collaborators are optional; with neither of them given, a setter only writes the
    // preference.
    if (m_builtinCache)
        m_builtinCache->invalidate();
    if (m_notifications)
        m_notifications->post(QString::fromLatin1(kDidChange));
}

} // namespace pelko
