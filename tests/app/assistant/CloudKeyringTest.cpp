// The cloud engine's keys in a real Secret Service: gnome-keyring-daemon on a private session
// bus, its login keyring in the test's own folder, cross-checked with secret-tool. And the app's
// assistant answering through it from an HTTPS server on 127.0.0.1.

#include "app/Assistant/AppAssistant.h"
#include "app/Assistant/CloudKeychain.h"
#include "core/assistant/CloudSettings.h"
#include "core/prefs/Preferences.h"
#include "platform/fake/FakeProcessRunner.h"
#include "platform/linux/LibsecretStore.h"
#include "app/App/PaletteAssembly.h"
#include "app/Model/PaletteModel.h"
#include "app/Model/ResultItem.h"
#include "support/AnswerReading.h"
#include "support/EventWait.h"
#include "support/PaletteParts.h"
#include "support/LocalWebServer.h"
#include "support/PrivateBus.h"
#include "support/Requirements.h"
#include "support/TestEnvironment.h"

#include <QCryptographicHash>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDir>
#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

namespace pelko {
namespace {

// The D-Bus name the daemon must own before the keyring counts as ready; it is also where the Lock
// call is sent.
const QString kSecretsName = "org.freedesktop.secrets";
// This exact text is what a keychain failure is described with, through both CloudFailure::message
// and the router's describe. The tests for a locked keyring and for a missing Secret Service all
// compare against it.
const QString kKeyringError =
    "Could not access the API key in the system keychain. Unlock your keychain and try again.";

// gnome-keyring-daemon serving the Secret Service on the test's private bus, with a login
// keyring of its own made and unlocked at start.
class PrivateKeyring {
public:
    // Each early return leaves m_ready false, so a test skips through PELKO_REQUIRE instead of
    // failing. The steps run in order: folders, then environment, then daemon, then the connection
    // that waits for the daemon's name.
    PrivateKeyring()
    {
        // An empty address means the private dbus-daemon did not start, so nothing can be served
        // on it.
        if (m_bus.address.isEmpty())
            return;
        QDir().mkpath(m_home.file("data"));
        QDir().mkpath(m_home.file("run"));
        // The runtime folder is opened to its owner only, because it is both XDG_RUNTIME_DIR and
        // the daemon's control directory.
        QFile::setPermissions(m_home.file("run"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        // The environment starts from the system's, with HOME, the XDG folders and the bus address
        // overridden. That keeps the daemon off the user's real keyring and session bus. The same
        // m_env is reused by secretTool, so the tool reaches the same bus.
        m_env = QProcessEnvironment::systemEnvironment();
        m_env.insert("HOME", m_home.path());
        m_env.insert("XDG_DATA_HOME", m_home.file("data"));
        m_env.insert("XDG_RUNTIME_DIR", m_home.file("run"));
        m_env.insert("DBUS_SESSION_BUS_ADDRESS", QString::fromUtf8(m_bus.address));
        // DISPLAY is dropped so the daemon runs with no display to use.
        m_env.remove("DISPLAY");
        m_daemon.setProcessEnvironment(m_env);
        // Only the daemon's standard error is passed to the test's output; its standard output
        // stays unread.
        m_daemon.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_daemon.start("gnome-keyring-daemon", {"--foreground", "--components=secrets", "--unlock",
                                                "--control-directory=" + m_home.file("run")});
        // When the daemon never starts, m_connection stays null. The destructor checks for that
        // before disconnecting.
        if (!m_daemon.waitForStarted(10000))
            return;
        // --unlock reads the new login keyring's password from standard input.
        m_daemon.write("test-password");
        // Closing the channel ends standard input, so the daemon has the whole password and stops
        // reading.
        m_daemon.closeWriteChannel();
        // The connection is named, so the destructor can disconnect exactly this one by that name.
        m_connection = std::make_unique<QDBusConnection>(
            QDBusConnection::connectToBus(QString::fromUtf8(m_bus.address), "pelko-keyring-test"));
        // This runs the event loop until the connection is up and the secrets name is registered.
        // Whether that happened before processEventsUntil gave up becomes ready().
        m_ready = test::processEventsUntil([this] {
            return m_connection->isConnected() && m_connection->interface()->isServiceRegistered(kSecretsName).value();
        });
    }
    ~PrivateKeyring()
    {
        // The connection is disconnected by the name used in the constructor, and only when one
        // was made.
        if (m_connection)
            QDBusConnection::disconnectFromBus("pelko-keyring-test");
        // The daemon gets a terminate first, and is killed if it is still running after ten
        // seconds, so it does not outlive the test.
        if (m_daemon.state() != QProcess::NotRunning) {
            m_daemon.terminate();
            if (!m_daemon.waitForFinished(10000)) {
                m_daemon.kill();
                m_daemon.waitForFinished(10000);
            }
        }
    }

    // This is true only once the daemon has started and owns the secrets name on the private bus.
    bool ready() const { return m_ready; }

    // secret-tool on the same bus; its standard output, or none when it failed.
    std::optional<QByteArray> secretTool(const QStringList& arguments, const QByteArray& input = {}) const
    {
        // Each call starts its own secret-tool with the keyring's environment, so it reads and
        // writes the test's login keyring.
        QProcess tool;
        tool.setProcessEnvironment(m_env);
        tool.start("secret-tool", arguments);
        // For "store" the input is the secret. For "lookup" it is empty, and closing standard
        // input tells the tool nothing more comes.
        tool.write(input);
        tool.closeWriteChannel();
        // A timeout, a crash and a nonzero exit all give nullopt. So the tests compare a lookup
        // that finds no item against std::nullopt.
        if (!tool.waitForFinished(30000) || tool.exitStatus() != QProcess::NormalExit || tool.exitCode() != 0)
            return std::nullopt;
        // The output is returned raw, so a looked-up secret is compared byte for byte with the
        // saved key.
        return tool.readAllStandardOutput();
    }

    // Locks the login keyring, as the desktop does on a screen lock or by the user's hand. No
    // prompter can run on the private bus, so an unlock is refused from then on.
    bool lock() const
    {
        // Lock is called on the service object through the test's own connection, not through
        // libsecret.
        QDBusMessage call = QDBusMessage::createMethodCall(kSecretsName, "/org/freedesktop/secrets",
                                                           "org.freedesktop.Secret.Service", "Lock");
        // The argument is a list of object paths, and only the login collection is in it.
        call << QVariant::fromValue(QList<QDBusObjectPath>{QDBusObjectPath("/org/freedesktop/secrets/collection/login")});
        // The call blocks for at most thirty seconds; an error reply or a timeout makes lock()
        // return false.
        return m_connection->call(call, QDBus::Block, 30000).type() == QDBusMessage::ReplyMessage;
    }

private:
    // The bus and the home folder are declared first. They exist before the constructor body uses
    // them and are destroyed after the daemon and the connection.
    test::PrivateBus m_bus;
    // This folder serves as HOME; the constructor makes its data and run subfolders.
    test::TempDir m_home;
    QProcessEnvironment m_env;
    QProcess m_daemon;
    std::unique_ptr<QDBusConnection> m_connection;
    bool m_ready = false;
};

// These are the programs a keyring test runs, checked before a PrivateKeyring is made.
#define REQUIRE_KEYRING_TOOLS()                                                                                         \
    PELKO_REQUIRE_TOOL("dbus-daemon");                                                                                  \
    PELKO_REQUIRE_TOOL("gnome-keyring-daemon");                                                                         \
    PELKO_REQUIRE_TOOL("secret-tool");                                                                                  \
    PELKO_REQUIRE_TOOL("sha256sum")

// The account of a scope as sha256sum writes the digest of its text.
QString sha256sumOf(const QString& text)
{
    // The system sha256sum hashes the text's UTF-8 bytes, as a check that does not depend on
    // CloudKeychain's own hashing.
    QProcess tool;
    tool.start("sha256sum", {});
    tool.write(text.toUtf8());
    tool.closeWriteChannel();
    EXPECT_TRUE(tool.waitForFinished(30000));
    // sha256sum prints the hex digest, a space and a file marker, so the first space-separated
    // field is the digest alone.
    return QString::fromLatin1(tool.readAllStandardOutput()).section(u' ', 0, 0);
}

// Each scope's account must equal the sha256sum digest of its credentialScope text.
TEST(CloudKeyring, AccountsAreTheHexDigestsOfTheirScopes)
{
    PELKO_REQUIRE_TOOL("sha256sum");
    // The cases cover a vendor with an empty URL, a vendor with URL text set and an empty model.
    // They also cover a custom URL with surrounding whitespace and a port, and a non-ASCII host.
    // The digest must come from whatever scope text each of these yields.
    const std::vector<CloudConfiguration> configs = {
        {CloudVendor::openAI, "gpt", ""},
        {CloudVendor::anthropic, "claude", "ignored"},
        {CloudVendor::xAI, "", ""},
        {CloudVendor::custom, "m", " https://llm.example:8443/v1/chat/completions\n"},
        {CloudVendor::custom, "m", "https://bücher.example/v1"},
    };
    for (const CloudConfiguration& config : configs) {
        // These cases all have a scope, so dereferencing the optional is safe here.
        SCOPED_TRACE(config.credentialScope()->toStdString());
        EXPECT_EQ(CloudKeychain::account(config), sha256sumOf(*config.credentialScope()));
    }
    // A custom endpoint over plain http gets no account at all.
    EXPECT_EQ(CloudKeychain::account({CloudVendor::custom, "m", "http://llm.example/v1"}), std::nullopt);
}

TEST(CloudKeyring, KeysLiveInTheSecretServiceUnderTheirScope)
{
    REQUIRE_KEYRING_TOOLS();
    // Each test makes its own daemon and keyring, so keys saved in one never reach another.
    PrivateKeyring keyring;
    PELKO_REQUIRE(keyring.ready(), QStringLiteral("gnome-keyring-daemon did not start on a private bus"));
    LibsecretStore store;
    CloudKeychain keychain(store);
    const CloudConfiguration mine{CloudVendor::custom, "m", "https://llm.example/v1/chat/completions"};
    // This URL differs from mine only in its last letter, so its scope and account differ too.
    const CloudConfiguration other{CloudVendor::custom, "m", "https://llm.example/v1/chat/completion"};
    // The lookup finds the item by the same service and account attributes the keychain stores it
    // under.
    const QString account = *CloudKeychain::account(mine);
    const QStringList lookup{"lookup", "service", "com.tovrin.pelko.ai", "account", account};
    // The lambda returns the key on a successful read and nullopt otherwise. A CloudFailure fails
    // the expectation, so it is never mistaken for a missing key.
    const auto readKey = [&keychain](const CloudConfiguration& config) {
        const CloudKeychain::Read read = keychain.read(config);
        EXPECT_TRUE(std::holds_alternative<std::optional<QString>>(read));
        return std::holds_alternative<std::optional<QString>>(read) ? std::get<std::optional<QString>>(read) : std::nullopt;
    };

    // A fresh keyring has no item, and the read succeeds with no key rather than failing.
    EXPECT_EQ(readKey(mine), std::nullopt);
    ASSERT_EQ(keychain.save("sk-first", mine), std::nullopt);
    // The second save replaces the first. Both secret-tool and read then give only the later,
    // non-ASCII key.
    ASSERT_EQ(keychain.save("sk-ünïcode", mine), std::nullopt);
    EXPECT_EQ(keyring.secretTool(lookup), QByteArray("sk-ünïcode"));
    EXPECT_EQ(readKey(mine), "sk-ünïcode");
    // Another scope finds nothing, and a changed model keeps the key.
    EXPECT_EQ(keyring.secretTool({"lookup", "service", "com.tovrin.pelko.ai", "account", *CloudKeychain::account(other)}),
              std::nullopt);
    EXPECT_EQ(readKey(other), std::nullopt);
    // Only the model differs from mine, and the read finds the same key.
    EXPECT_EQ(readKey({CloudVendor::custom, "another-model", mine.customURL}), "sk-ünïcode");

    // What another tool stored there counts only while it is UTF-8 text.
    ASSERT_TRUE(keyring.secretTool({"store", "--label=elsewhere", "service", "com.tovrin.pelko.ai", "account", account},
                                   "\xff\xfe\x00k"));
    // The item exists, but its bytes are not text, so the read succeeds with no key instead of
    // reporting a failure.
    EXPECT_EQ(readKey(mine), std::nullopt);
    ASSERT_TRUE(keyring.secretTool({"store", "--label=elsewhere", "service", "com.tovrin.pelko.ai", "account", account},
                                   "   "));
    // Whitespace is valid text and comes back unchanged. The read does not apply the checks that
    // save does.
    EXPECT_EQ(readKey(mine), "   ");

    // After the removal, neither secret-tool nor the keychain finds the item.
    EXPECT_EQ(keychain.remove(mine), std::nullopt);
    EXPECT_EQ(keyring.secretTool(lookup), std::nullopt);
    EXPECT_EQ(readKey(mine), std::nullopt);
    // Removing what is not there succeeds.
    EXPECT_EQ(keychain.remove(mine), std::nullopt);
    // Keys that could never be sent are not stored.
    EXPECT_EQ(keychain.save("", mine), CloudFailure::of(CloudFailure::Kind::configuration));
    // A key holding a line break is refused as a configuration failure. Like the empty key, it
    // leaves no item behind.
    EXPECT_EQ(keychain.save("sk\nX: 1", mine), CloudFailure::of(CloudFailure::Kind::configuration));
    EXPECT_EQ(keyring.secretTool(lookup), std::nullopt);

    // A locked keyring whose unlock cannot be granted: every operation is the keychain failure.
    ASSERT_EQ(keychain.save("sk-locked", mine), std::nullopt);
    // The lock comes after a successful save, so the item exists but is sealed.
    ASSERT_TRUE(keyring.lock());
    // The read gives a CloudFailure, not an absent key, so the user is told to unlock rather than
    // to enter a key.
    const CloudKeychain::Read locked = keychain.read(mine);
    ASSERT_TRUE(std::holds_alternative<CloudFailure>(locked));
    EXPECT_EQ(std::get<CloudFailure>(locked).message(), kKeyringError);
    // A save fails with the keychain kind while the unlock is refused.
    EXPECT_EQ(keychain.save("sk-new", mine), CloudFailure::of(CloudFailure::Kind::keychain));
}

TEST(CloudKeyring, WithoutASecretServiceOnTheBusTheAnswerSaysSo)
{
    // Only a bus is started, with no keyring daemon, so nobody owns the secrets name.
    PELKO_REQUIRE_TOOL("dbus-daemon");
    test::PrivateBus bus;
    PELKO_REQUIRE(!bus.address.isEmpty(), QStringLiteral("dbus-daemon did not start"));
    Preferences prefs;
    LibsecretStore store;
    FakeProcessRunner runner;
    // The assistant gets the real LibsecretStore and a fake process runner, with report left
    // empty.
    AppAssistant assistant({.prefs = prefs, .runner = runner, .secrets = store, .report = {}});
    const CloudConfiguration config{CloudVendor::anthropic, "claude-test", ""};
    assistant.settings().setProvider(AssistantSettings::Provider::remote);
    assistant.cloudSettings().setConfiguration(config);
    // Ready as far as the configuration goes; the key is first looked for when asked.
    EXPECT_EQ(assistant.statusMessage(), std::nullopt);

    // With no service, both save and remove fail with the keychain kind. Removing an absent item
    // against a running service succeeded instead.
    EXPECT_EQ(assistant.cloudKeychain().save("sk", config), CloudFailure::of(CloudFailure::Kind::keychain));
    EXPECT_EQ(assistant.cloudKeychain().remove(config), CloudFailure::of(CloudFailure::Kind::keychain));
    // The key is looked for only now, so the stream fails before any text arrives.
    AnswerStream stream = assistant.router().stream("why is the sky blue");
    const auto reading = test::startReading(stream);
    ASSERT_TRUE(test::processEventsUntil([&reading] { return reading->ended; }));
    EXPECT_TRUE(reading->elements.isEmpty()) << "no text without a key";
    ASSERT_TRUE(reading->failure);
    // The missing service is worded the same as a locked keyring.
    EXPECT_EQ(assistant.router().describe(*reading->failure), kKeyringError);
}

TEST(CloudKeyring, TheAppsAssistantAnswersWithTheKeyFromTheKeyring)
{
    REQUIRE_KEYRING_TOOLS();
    PELKO_REQUIRE_TOOL("openssl");
    PrivateKeyring keyring;
    PELKO_REQUIRE(keyring.ready(), QStringLiteral("gnome-keyring-daemon did not start on a private bus"));
    test::TempDir temp;
    const std::optional<test::LoopbackCertificate> certificate = test::makeLoopbackCertificate(temp.path());
    ASSERT_TRUE(certificate);
    // The server speaks HTTPS with the generated certificate, and it must be listening before an
    // answer is set.
    test::LocalWebServer server(certificate);
    ASSERT_TRUE(server.listening());
    // Three pieces are sent without a Content-Length. Two carry content deltas, and the last is
    // the end marker.
    server.answer("/v1/chat/completions",
                  {.declareLength = false,
                   .pieces = {"data: {\"choices\":[{\"delta\":{\"content\":\"The sky\"}}]}\n\n",
                              "data: {\"choices\":[{\"delta\":{\"content\":\" scatters blue light.\"}}]}\n\n",
                              "data: [DONE]\n\n"}});

    Preferences prefs;
    LibsecretStore store;
    FakeProcessRunner runner;
    AppAssistant assistant({.prefs = prefs, .runner = runner, .secrets = store, .report = {}});
    assistant.trustForTesting({certificate->certificate});
    assistant.settings().setProvider(AssistantSettings::Provider::remote);
    // The custom URL includes the server's port, so the scope and account are those of this
    // server.
    const CloudConfiguration config{CloudVendor::custom, "gpt-test", server.url("/v1/chat/completions").toString()};
    // The key is saved through the assistant's own keychain, then cross-checked with secret-tool
    // below.
    ASSERT_EQ(assistant.cloudKeychain().save("sk-from-the-keyring", config), std::nullopt);
    assistant.cloudSettings().setConfiguration(config);
    ASSERT_EQ(keyring.secretTool({"lookup", "service", "com.tovrin.pelko.ai", "account", *CloudKeychain::account(config)}),
              QByteArray("sk-from-the-keyring"));
    // The privacy note names the endpoint's host, and the router's name is the model ID.
    EXPECT_EQ(assistant.router().privacyNote(), "sent to 127.0.0.1");
    EXPECT_EQ(assistant.router().name(), "gpt-test");

    AnswerStream stream = assistant.router().stream("why is the sky blue");
    QStringList elements;
    // The outer optional says whether the end came; the inner one holds a failure, or nullopt for
    // success.
    std::optional<std::optional<AssistantError>> end;
    stream.read([&elements](const QString& text) { elements << text; },
                [&end](const std::optional<AssistantError>& failure) { end = failure; });
    ASSERT_TRUE(test::processEventsUntil([&end] { return end.has_value(); }));
    EXPECT_EQ(*end, std::nullopt);
    // Each element is the whole answer so far, so the second piece is appended to "The sky".
    EXPECT_EQ(elements, QStringList({"The sky", "The sky scatters blue light."}));
    // There is exactly one request, and its head carries the key from the keyring as a bearer
    // token.
    ASSERT_EQ(server.heads().size(), 1);
    EXPECT_TRUE(server.heads().first().contains("\r\nAuthorization: Bearer sk-from-the-keyring"));
}

// The palette as the app puts it together, with its own client of the real Secret Service.
TEST(CloudKeyring, ThePalettesAskRowIsReadyOnceAKeyAndAModelAreSavedAndALockedKeyringSaysSo)
{
    REQUIRE_KEYRING_TOOLS();
    PrivateKeyring keyring;
    PELKO_REQUIRE(keyring.ready(), QStringLiteral("gnome-keyring-daemon did not start on a private bus"));
    test::PaletteParts parts;
    // The palette is built as the app builds it, with its own LibsecretStore.
    const std::unique_ptr<PaletteAssembly> palette = parts.assembly(false);
    PaletteModel& model = palette->model();
    AppAssistant& assistant = palette->assistant();
    // Entering root mode and typing "ask" on each call rebuilds the results with the assistant's
    // current state. The lambda returns the "Ask AI" row's subtitle, or nullopt when the row is
    // absent.
    const auto askRow = [&model]() -> std::optional<QString> {
        model.enter(PaletteMode::root, QString());
        model.setQuery("ask");
        for (const ResultItem& row : model.results())
            if (row.title == "Ask AI")
                return row.subtitle;
        return std::nullopt;
    };
    assistant.settings().setProvider(AssistantSettings::Provider::remote);
    // With the remote provider chosen but no key or model saved, the row shows the setup hint.
    EXPECT_EQ(askRow(), "Set the API provider, model ID and API key in Settings › Assistant & Translation. "
                        "Custom endpoints must use HTTPS.");

    const CloudConfiguration config{CloudVendor::xAI, "grok-test", ""};
    ASSERT_EQ(assistant.cloudKeychain().save("xai-key", config), std::nullopt);
    assistant.cloudSettings().setConfiguration(config);
    // Once the key and configuration are saved, the row names the vendor's host.
    EXPECT_EQ(askRow(), "Runs sent to api.x.ai · ask");
    EXPECT_EQ(keyring.secretTool({"lookup", "service", "com.tovrin.pelko.ai", "account", *CloudKeychain::account(config)}),
              QByteArray("xai-key"));

    // The lock goes through the test's connection, yet the palette's store talks to the same
    // daemon and sees it.
    ASSERT_TRUE(keyring.lock());
    AnswerStream stream = assistant.router().stream("why is the sky blue");
    const auto reading = test::startReading(stream);
    ASSERT_TRUE(test::processEventsUntil([reading] { return reading->ended; }));
    ASSERT_TRUE(reading->failure);
    // The palette's assistant gives the same keychain wording as the bare assistant did.
    EXPECT_EQ(assistant.router().describe(*reading->failure), kKeyringError);
}

} // namespace
} // namespace pelko
