/*
 * Tests Intelligence, which routes assistant requests to one of five engines by the provider saved
 * in Preferences. Router builds it over one FakeEngine per provider, all sharing one resets list.
 * The tests check several things: each provider's status, privacy note and name; that each request
 * reaches only the chosen engine with its values unchanged; that setup and a stored system model
 * fail before any engine is called; that an action lock refuses other callers and holds off
 * resets; and how each error is worded. A last test covers when a KeptSession may be reused.
 */
#include "core/assistant/Intelligence.h"

#include "FakeEngine.h"
#include "core/assistant/CloudSettings.h"
#include "core/prefs/Preferences.h"

#include <gtest/gtest.h>

namespace pelko {
namespace {

using Provider = AssistantSettings::Provider;
using test::FakeEngine;

const QString kSetupText = "Choose an assistant in Settings. Your draft stays here; it will not be sent automatically.";
const QString kRefusal = "Finish or stop the AI action preview before starting another assistant request.";

// Members are built in declaration order, so prefs, resets and the five engines exist before
// intelligence takes them.
struct Router {
    Router()
        : system("system", &resets), bundled("bundled", &resets), local("local", &resets), remote("remote", &resets),
          claudeCode("claudeCode", &resets),
          intelligence(AssistantSettings(prefs),
                       {.system = system, .bundled = bundled, .local = local, .remote = remote, .claudeCode = claudeCode})
    {
    }
    // Writes the provider through a fresh AssistantSettings over the same prefs, so intelligence
    // sees the change on its next call without being rebuilt.
    void choose(Provider provider) { AssistantSettings(prefs).setProvider(provider); }
    // Sums the calls of all five engines, so a test can show a request reached no engine, or only
    // one.
    std::size_t engineCalls() const
    {
        return system.calls.size() + bundled.calls.size() + local.calls.size() + remote.calls.size()
               + claudeCode.calls.size();
    }

    Preferences prefs;
    QStringList resets;
    FakeEngine system, bundled, local, remote, claudeCode;
    // Declared last because its initializer uses every member above.
    Intelligence intelligence;
};

// The status comes from the chosen engine except for setup, which answers with the setup text.
TEST(Intelligence, ReadinessPrivacyAndNameOfEveryProvider)
{
    struct Case {
        Provider provider;
        std::optional<QString> status;
        QString privacy;
        QString name;
    };
    Router router;
    router.bundled.status = "bundled not ready";
    router.remote.status = "remote not ready";
    router.claudeCode.status = "claude not ready";
    router.system.status = "no system model";
    // Each row passes the provider explicitly, so the saved provider does not matter here.
    const Case cases[] = {
        {Provider::setup, kSetupText, "Nothing is sent until you choose a provider and submit", "Choose an assistant"},
        {Provider::apple, "no system model", "on this computer, nothing leaves it", "System model"},
        {Provider::bundled, "bundled not ready", "on this computer, nothing leaves it", "Built-in model"},
        {Provider::local, std::nullopt, "on this computer, nothing leaves it", "local model"},
        // Nothing saved reads as OpenAI, whose endpoint is fixed.
        {Provider::remote, "remote not ready", "sent to api.openai.com", "API model"},
        {Provider::claudeCode, "claude not ready", "sent to Anthropic through Claude Code", "Claude Code"},
    };
    for (const Case& c : cases) {
        // Names the provider in the failure output, since one loop covers all cases.
        SCOPED_TRACE(AssistantSettings::rawValue(c.provider).toStdString());
        EXPECT_EQ(router.intelligence.statusMessage(c.provider), c.status);
        EXPECT_EQ(router.intelligence.privacyNote(c.provider), c.privacy);
        EXPECT_EQ(router.intelligence.name(c.provider), c.name);
    }
}

// The saved cloud setting decides both the host named in the privacy note and the displayed name;
// an empty model name falls back to "API model".
TEST(Intelligence, TheSavedCloudConfigurationNamesTheHostAndTheModel)
{
    struct Case {
        CloudConfiguration config;
        QString privacy;
        QString name;
    };
    // The custom URL's surrounding spaces and newline are ignored when its host is named. The
    // plain http address gets the generic "your API provider" wording instead of a host.
    const Case cases[] = {
        {{CloudVendor::anthropic, "claude-x", ""}, "sent to api.anthropic.com", "claude-x"},
        {{CloudVendor::custom, "", " https://llm.example:8443/v1/chat/completions\n"}, "sent to llm.example", "API model"},
        {{CloudVendor::custom, "m", "http://llm.example/v1"}, "sent to your API provider", "m"},
    };
    Router router;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.config.customURL.toStdString());
        // Each row overwrites the same key, so every case reads only its own configuration.
        router.prefs.setData(CloudSettings::kKey, c.config.toJson());
        EXPECT_EQ(router.intelligence.privacyNote(Provider::remote), c.privacy);
        EXPECT_EQ(router.intelligence.name(Provider::remote), c.name);
    }
}

// Loopback addresses and no saved address count as on this computer; any other parsable host is
// named; addresses that do not parse as expected get the generic wording.
TEST(Intelligence, TheLocalServersAddressDecidesWherePromptsGo)
{
    struct Case {
        std::optional<QString> endpoint;
        QString privacy;
    };
    const Case cases[] = {
        {std::nullopt, "on this computer, nothing leaves it"},
        {"http://127.0.0.1:11434", "on this computer, nothing leaves it"},
        {"[::1]:8080", "on this computer, nothing leaves it"},
        {"192.168.1.20:8080", "sent to 192.168.1.20"},
        {"https://models.example/v1", "sent to models.example"},
        {"localhost:11434/a://b", "sent to the server you chose"},
        {"http://bad host", "sent to the server you chose"},
    };
    for (const Case& c : cases) {
        // A fresh Router per case, so an endpoint saved by one row cannot leak into the next row
        // without one.
        Router router;
        router.choose(Provider::local);
        if (c.endpoint)
            router.prefs.setString("assistantEndpoint", *c.endpoint);
        EXPECT_EQ(router.intelligence.privacyNote(), c.privacy) << c.endpoint.value_or("default").toStdString();
    }
}

TEST(Intelligence, TheLocalNameIsTheModelAsStored)
{
    Router router;
    router.choose(Provider::local);
    EXPECT_EQ(router.intelligence.name(), "local model");
    router.prefs.setString("assistantModel", " llama3.2 ");
    // The model name is shown with its spaces, not trimmed.
    EXPECT_EQ(router.intelligence.name(), " llama3.2 ");
}

TEST(Intelligence, EachProviderReachesItsOwnEngineWithTheValuesUnchanged)
{
    // Pointers to members let one loop check the matching engine inside each fresh Router.
    const std::pair<Provider, FakeEngine Router::*> cases[] = {
        {Provider::bundled, &Router::bundled},
        {Provider::local, &Router::local},
        {Provider::remote, &Router::remote},
        {Provider::claudeCode, &Router::claudeCode},
    };
    for (const auto& [provider, member] : cases) {
        Router router;
        router.choose(provider);
        // fresh is true, so the last check shows the flag reaches the engine unchanged.
        AnswerStream stream = router.intelligence.stream("why", "be brief", true, QUuid::createUuid());
        const test::ReadAnswer answer = test::readAll(stream);
        const FakeEngine& engine = router.*member;
        ASSERT_EQ(engine.calls.size(), 1u);
        EXPECT_EQ(engine.calls[0].prompt, "why");
        EXPECT_EQ(engine.calls[0].instructions, "be brief");
        EXPECT_TRUE(engine.calls[0].fresh);
        EXPECT_EQ(router.engineCalls(), 1u);
        // Each FakeEngine is named after its provider's raw value, so its echoed answer also shows
        // which engine answered.
        EXPECT_EQ(answer.elements, QStringList{AssistantSettings::rawValue(provider) + ": why"});
        EXPECT_TRUE(answer.ended);
        EXPECT_FALSE(answer.failure);
    }
}

TEST(Intelligence, SetupAndAStoredSystemModelFailAtOnceWithTheSetupText)
{
    for (const char* stored : {"setup", "apple"}) {
        Router router;
        // The raw strings are stored directly, so this covers a saved value as read back from
        // preferences, not only values set through setProvider.
        router.prefs.setString("assistantProvider", stored);
        AnswerStream stream = router.intelligence.stream("hello");
        const test::ReadAnswer answer = test::readAll(stream);
        EXPECT_TRUE(answer.elements.isEmpty());
        ASSERT_TRUE(answer.failure);
        EXPECT_EQ(router.intelligence.describe(*answer.failure), kSetupText);
        EXPECT_EQ(router.intelligence.statusMessage(), kSetupText);
        // Zero calls shows the failure is produced before any engine is reached.
        EXPECT_EQ(router.engineCalls(), 0u);
    }
}

TEST(Intelligence, DefaultInstructionsReachTheEngine)
{
    Router router;
    router.choose(Provider::local);
    AnswerStream stream = router.intelligence.stream("hi");
    ASSERT_EQ(router.local.calls.size(), 1u);
    EXPECT_EQ(router.local.calls[0].instructions, "You are a helpful assistant. Answer briefly in plain text.");
    // Called with only a prompt, stream falls back to these instructions and keeps the
    // conversation, passing fresh as false.
    EXPECT_FALSE(router.local.calls[0].fresh);
}

TEST(Intelligence, AWritingActionsLockRefusesOthersAndHoldsOffResets)
{
    Router router;
    router.choose(Provider::local);
    const QUuid action = QUuid::createUuid();
    const QUuid other = QUuid::createUuid();

    EXPECT_TRUE(router.intelligence.beginAction(action));
    // The owner starting again is refused too: the lock is not re-entrant.
    EXPECT_FALSE(router.intelligence.beginAction(action));
    EXPECT_FALSE(router.intelligence.beginAction(other));
    EXPECT_EQ(router.intelligence.actionOwner(), action);

    // Both a caller with no id and a caller with a different id are refused while the lock is
    // held.
    for (const std::optional<QUuid>& caller : {std::optional<QUuid>(), std::optional<QUuid>(other)}) {
        AnswerStream refused = router.intelligence.stream("chat", "x", false, caller);
        const test::ReadAnswer answer = test::readAll(refused);
        ASSERT_TRUE(answer.failure);
        EXPECT_EQ(router.intelligence.describe(*answer.failure), kRefusal);
    }
    EXPECT_EQ(router.engineCalls(), 0u);

    // The owner's own request goes through, with its id passed as the caller.
    AnswerStream own = router.intelligence.stream("rewrite", "x", true, action);
    EXPECT_EQ(test::readAll(own).elements, QStringList{"local: rewrite"});

    // While an action holds the lock, resetting the conversation reaches no engine.
    router.intelligence.resetConversation();
    EXPECT_TRUE(router.resets.isEmpty());

    // Only the owner can release the lock; another id leaves it in place.
    router.intelligence.endAction(other);
    EXPECT_EQ(router.intelligence.actionOwner(), action);
    router.intelligence.endAction(action);
    EXPECT_FALSE(router.intelligence.actionOwner());

    router.intelligence.resetConversation();
    // Once the lock is gone, reset reaches four engines in this order; the system engine is not
    // reset.
    EXPECT_EQ(router.resets, QStringList({"remote", "claudeCode", "local", "bundled"}));
    // The lock is free again, so a different id can now take it.
    EXPECT_TRUE(router.intelligence.beginAction(other));
}

TEST(Intelligence, DescribeWordsEachErrorByWhereItCameFrom)
{
    const auto transport = [](HttpFailure::Kind kind, const char* text) {
        return AssistantError::transportFailure({kind, QString::fromLatin1(text)});
    };
    // Builds an error marked as coming from the system model, so its description picks the
    // wording.
    const auto systemModel = [](const char* description) {
        return AssistantError{.source = AssistantError::Source::systemModel,
                              .transport = HttpFailure::Kind::other,
                              .message = "The model refused.",
                              .description = QString::fromLatin1(description)};
    };
    // The address shown is the saved endpoint with its spaces trimmed.
    const QString nothingListening = "Nothing is listening at http://127.0.0.1:9. Start Ollama or LM Studio and try again.";
    struct Case {
        Provider provider;
        AssistantError error;
        QString text;
    };
    // For the local provider, connection failures point at the local server and a timeout suggests
    // a smaller model. Other providers and other kinds of transport failure keep the transport's
    // own text.
    const std::vector<Case> cases = {
        {Provider::remote, transport(HttpFailure::Kind::cannotConnect, "Connection refused"),
         "Could not reach the API provider: Connection refused"},
        {Provider::remote, transport(HttpFailure::Kind::other, "TLS failed"), "Could not reach the API provider: TLS failed"},
        {Provider::local, transport(HttpFailure::Kind::cannotConnect, "Connection refused"), nothingListening},
        {Provider::local, transport(HttpFailure::Kind::noSuchHost, "Host not found"), nothingListening},
        {Provider::local, transport(HttpFailure::Kind::connectionLost, "Closed"), nothingListening},
        {Provider::local, transport(HttpFailure::Kind::timedOut, "Operation canceled"),
         "The model server took too long to answer. A smaller model helps."},
        {Provider::local, transport(HttpFailure::Kind::other, "Protocol \"x\" is unknown"), "Protocol \"x\" is unknown"},
        // Another engine's failed transfer keeps its own words: no local server is involved.
        {Provider::bundled, transport(HttpFailure::Kind::cannotConnect, "Connection refused"), "Connection refused"},
        {Provider::claudeCode, transport(HttpFailure::Kind::timedOut, "Operation canceled"), "Operation canceled"},
        // Only the system model's own errors are worded by their reason.
        {Provider::local, AssistantError::failure("The unsafe model said no."), "The unsafe model said no."},
        {Provider::apple, systemModel("GenerationError.guardrailViolation"),
         "The on-device model declined that one (its safety filter). Try rephrasing."},
        {Provider::apple, systemModel("unsafe content"),
         "The on-device model declined that one (its safety filter). Try rephrasing."},
        {Provider::apple, systemModel("GenerationError.exceededContextWindowSize(4096)"),
         "That is too much text for the on-device model. Try a shorter piece."},
        {Provider::apple, systemModel("GenerationError.unsupportedLanguageOrLocale"),
         "The on-device model does not support that language yet."},
        {Provider::apple, systemModel("GenerationError.rateLimited"), "The model refused."},
        {Provider::local, AssistantError{.message = "", .description = "Failure(code: 7)"}, "Failure(code: 7)"},
    };
    for (const Case& c : cases) {
        Preferences prefs;
        AssistantSettings settings(prefs);
        settings.setProvider(c.provider);
        settings.setEndpoint(" http://127.0.0.1:9 ");
        // One engine fills all five slots, since only describe's wording is checked and no engine
        // is called.
        test::FakeEngine engine("e", nullptr);
        const Intelligence intelligence(settings, {engine, engine, engine, engine, engine});
        EXPECT_EQ(intelligence.describe(c.error), c.text) << c.error.description.toStdString();
    }
}

// A kept session is reused only when all of these hold: a session exists, it was kept with
// instructions equal to the new ones, it is idle, and no fresh conversation was asked for.
TEST(KeptSession, IsReusedOnlyWhenNotFreshSameInstructionsAndIdle)
{
    struct Case {
        const char* name;
        KeptSession kept;
        bool fresh;
        bool reused;
    };
    const Case cases[] = {
        {"same instructions, idle", {true, QString("A"), false}, false, true},
        {"fresh conversation asked for", {true, QString("A"), false}, true, false},
        {"no session kept", {false, QString("A"), false}, false, false},
        {"no instructions kept", {true, std::nullopt, false}, false, false},
        {"other instructions", {true, QString("a"), false}, false, false},
        {"still answering", {true, QString("A"), true}, false, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.kept.reusableFor("A", c.fresh), c.reused) << c.name;
}

} // namespace
} // namespace pelko
