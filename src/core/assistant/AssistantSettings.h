#pragma once

#include <QString>
#include <QUrl>

#include <array>
#include <optional>

namespace pelko {

class BuiltinCommandsCache;
class NotificationCenter;
class Preferences;

// Which engine answers assistant requests and where the local model server is: typed access to
// "assistantProvider", "assistantEndpoint" and "assistantModel". A value is cheap to make; every
// read goes to the preferences store, so a change made anywhere is seen at the next read. The
// setters post didChange (as do the other assistant settings) and clear the built-in table's
// cache, whose Ask row shows the readiness.
class AssistantSettings {
public:
    // In declaration order; the raw values are the names.
    enum class Provider { setup, apple, bundled, local, remote, claudeCode };
    static constexpr std::array<Provider, 6> kAllProviders = {Provider::setup,  Provider::apple,
                                                              Provider::bundled, Provider::local,
                                                              Provider::remote, Provider::claudeCode};

    static constexpr const char* kDidChange = "pelko.assistantSettingsDidChange";
    static constexpr const char* kProviderKey = "assistantProvider";
    static constexpr const char* kEndpointKey = "assistantEndpoint";
    static constexpr const char* kModelKey = "assistantModel";
    // The loopback server on the port most local model servers use.
    static constexpr const char* kDefaultEndpoint = "http://localhost:11434";

    // Whether this build can run a downloaded model: it decides the default provider. No runtime
    // is built in yet, so a user who has not chosen is asked to.
    static constexpr bool kModelRuntimeBuiltIn = false;

    explicit AssistantSettings(Preferences& prefs, NotificationCenter* notifications = nullptr,
                               BuiltinCommandsCache* builtinCache = nullptr,
                               bool modelRuntime = kModelRuntimeBuiltIn)
        : m_prefs(&prefs), m_notifications(notifications), m_builtinCache(builtinCache), m_modelRuntime(modelRuntime)
    {
    }

    static QString rawValue(Provider provider);
    // The provider of a raw value, compared exactly; none for any other text.
    static std::optional<Provider> providerNamed(const QString& raw);
    // What a user who has not chosen gets: the downloaded model while a runtime for it exists,
    // otherwise the setup. The system's own model never exists here, so it is never the default.
    static Provider platformDefault(bool modelRuntime);
    // The symbol the assistant rows show for a provider.
    static QString symbol(Provider provider);

    // The stored provider; the platform default when nothing, an unknown text or the system's
    // model is stored. The default is never stored.
    Provider provider() const;
    void setProvider(Provider provider);

    // The stored address trimmed of spaces and tabs at both ends (line breaks stay); the default
    // address when nothing or only blanks are stored.
    QString endpoint() const;
    // Stores the address trimmed the same way, also when that leaves it empty.
    void setEndpoint(const QString& endpoint);
    // The address as a URL: "http://" put in front when it holds no "://", every trailing slash
    // removed; none when that is not a valid URL.
    std::optional<QUrl> endpointURL() const { return endpointURL(endpoint()); }
    static std::optional<QUrl> endpointURL(const QString& endpoint);
    // Whether the URL's host is this machine.
    static bool endpointIsLocal(const QUrl& url);

    // The stored model identifier exactly as stored (not trimmed); empty when none.
    QString model() const;
    void setModel(const QString& model);

    // What every assistant setting does after a change: the built-in table's Ask rows are
    // rebuilt and didChange is posted.
    void announceChange() const;
    Preferences& preferences() const { return *m_prefs; }

private:

    Preferences* m_prefs;
    NotificationCenter* m_notifications;
    BuiltinCommandsCache* m_builtinCache;
    bool m_modelRuntime;
};

} // namespace pelko
