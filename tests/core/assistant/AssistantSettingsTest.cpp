#include "core/assistant/AssistantSettings.h"

#include "core/prefs/Preferences.h"
#include "core/search/BuiltinCommandsCache.h"
#include "core/util/NotificationCenter.h"

#include <gtest/gtest.h>

namespace pelko {
namespace {

using Provider = AssistantSettings::Provider;

TEST(AssistantSettings, EndpointBecomesAUrlWithASchemeAndNoTrailingSlashes)
{
    struct Case {
        QString stored;
        std::optional<QString> url; // none: not a URL
        QString host;
    };
    // host() drops the brackets of an IPv6 literal, so [::1] reads back as ::1.
    const std::vector<Case> cases = {
        {"", "http://localhost:11434", "localhost"},
        {"    ", "http://localhost:11434", "localhost"},
        {"\t localhost:11434 \t", "http://localhost:11434", "localhost"},
        {"127.0.0.1:1234/", "http://127.0.0.1:1234", "127.0.0.1"},
        {"[::1]:8080", "http://[::1]:8080", "::1"},
        {"192.168.1.20:8080", "http://192.168.1.20:8080", "192.168.1.20"},
        {"http://h/path///", "http://h/path", "h"},
        {"https://models.example/api", "https://models.example/api", "models.example"},
        {"x://y", "x://y", "y"},
        // "://" anywhere means a scheme was written: none is added, whatever that makes of it.
        {"localhost:11434/a://b", "localhost:11434/a://b", ""},
        {"http://local\x01host:1", std::nullopt, ""},
        {"http://local host:1", std::nullopt, ""},
        {"localhost:11434\n", std::nullopt, ""},
        // All slashes go, down to a bare scheme: a URL without a host, which no request reaches.
        {"///", "http:", ""},
    };
    for (const Case& c : cases) {
        // Each case gets a fresh Preferences, so no stored value carries over into the next.
        Preferences prefs;
        prefs.setString("assistantEndpoint", c.stored);
        const std::optional<QUrl> url = AssistantSettings(prefs).endpointURL();
        SCOPED_TRACE(c.stored.toStdString());
        // When the presence check fails, the message prints the URL that came back.
        ASSERT_EQ(url.has_value(), c.url.has_value()) << (url ? url->toString().toStdString() : "");
        if (url) {
            EXPECT_EQ(url->toString(), *c.url);
            EXPECT_EQ(url->host(), c.host);
        }
    }
}

TEST(AssistantSettings, LongEndpointsStayUsable)
{
    Preferences prefs;
    // A 10240-character path must come back unchanged, so no length limit cuts it.
    const QString path(10 * 1024, u'a');
    prefs.setString("assistantEndpoint", "localhost:11434/" + path);
    const std::optional<QUrl> url = AssistantSettings(prefs).endpointURL();
    ASSERT_TRUE(url);
    EXPECT_EQ(url->path(), "/" + path);

    // The same length of DEL control characters gives no URL at all.
    prefs.setString("assistantEndpoint", QString(10 * 1024, u'\x7f'));
    EXPECT_FALSE(AssistantSettings(prefs).endpointURL());
}

TEST(AssistantSettings, OnlyTheLoopbackHostsAreLocal)
{
    struct Case {
        const char* url;
        bool local;
    };
    const Case cases[] = {
        {"http://localhost:11434", true},      {"http://LocalHost:1", true},  {"http://127.0.0.1:1234", true},
        {"http://[::1]:8080", true},           {"http://127.0.0.2", false},   {"http://192.168.1.20:8080", false},
        {"http://localhost.example.com", false}, {"file:///tmp/x", false},    {"localhost:11434/a://b", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AssistantSettings::endpointIsLocal(QUrl(QString::fromLatin1(c.url))), c.local) << c.url;
}

TEST(AssistantSettings, ProviderReadsTheExactRawValueElseTheDefault)
{
    struct Case {
        std::optional<QVariant> stored;
        bool runtime;
        Provider read;
    };
    // With nothing stored, or anything that is not an exact raw value, the default is setup
    // without the runtime and bundled with it. Matching is case-sensitive, and a non-string value
    // also falls back to the default.
    const std::vector<Case> cases = {
        {std::nullopt, false, Provider::setup},
        {std::nullopt, true, Provider::bundled},
        {"local", false, Provider::local},
        {"remote", true, Provider::remote},
        {"claudeCode", false, Provider::claudeCode},
        {"bundled", false, Provider::bundled},
        {"setup", true, Provider::setup},
        {"Local", false, Provider::setup},
        {"claudecode", true, Provider::bundled},
        {"banana", false, Provider::setup},
        {"", false, Provider::setup},
        {QVariant(qint64(3)), false, Provider::setup},
        // The system's own model does not exist here: a stored choice of it follows the default.
        {"apple", false, Provider::setup},
        {"apple", true, Provider::bundled},
        {"Apple", false, Provider::setup},
    };
    for (const Case& c : cases) {
        Preferences prefs;
        if (c.stored)
            prefs.setValue("assistantProvider", *c.stored);
        // No notification center or cache is given, since this test only reads.
        const AssistantSettings settings(prefs, nullptr, nullptr, c.runtime);
        EXPECT_EQ(settings.provider(), c.read) << (c.stored ? c.stored->toString().toStdString() : "nothing");
        // Reading never stores the default.
        EXPECT_EQ(prefs.contains("assistantProvider"), c.stored.has_value());
    }
}

TEST(AssistantSettings, RawValuesFollowTheDeclarationOrder)
{
    QStringList raw;
    for (Provider provider : AssistantSettings::kAllProviders) {
        raw << AssistantSettings::rawValue(provider);
        EXPECT_EQ(AssistantSettings::providerNamed(raw.last()), provider);
    }
    // kAllProviders lists six providers, and each raw value maps back through providerNamed, apple
    // included, even though a stored apple is read as the default.
    EXPECT_EQ(raw, QStringList({"setup", "apple", "bundled", "local", "remote", "claudeCode"}));
}

TEST(AssistantSettings, SettersStoreAndAnnounceEachChange)
{
    Preferences prefs;
    NotificationCenter notifications;
    BuiltinCommandsCache cache;
    int posted = 0;
    notifications.observe("pelko.assistantSettingsDidChange", [&posted](const QVariantMap& info) {
        EXPECT_TRUE(info.isEmpty());
        ++posted;
    });
    AssistantSettings settings(prefs, &notifications, &cache);

    // Marks the cache as built, so the test can see setProvider clear it.
    cache.markBuilt(&cache, BuiltinCommandsCache::TimePoint());
    settings.setProvider(Provider::local);
    EXPECT_EQ(prefs.stringValue("assistantProvider"), "local");
    EXPECT_EQ(posted, 1);
    EXPECT_FALSE(cache.isSet());

    // The endpoint is stored trimmed. Blank text stores an empty string, which reads back as the
    // default endpoint.
    settings.setEndpoint("  127.0.0.1:1234 \t");
    EXPECT_EQ(prefs.stringValue("assistantEndpoint"), "127.0.0.1:1234");
    settings.setEndpoint("   ");
    EXPECT_EQ(prefs.stringValue("assistantEndpoint"), "");
    EXPECT_EQ(settings.endpoint(), "http://localhost:11434");

    settings.setModel(" llama3 ");
    // The model is stored exactly as given, blanks included.
    EXPECT_EQ(settings.model(), " llama3 ");
    // There is one post per setter call: the provider, two endpoints and the model.
    EXPECT_EQ(posted, 4);
}

} // namespace
} // namespace pelko
