// The cloud engine's wire formats: which custom URLs make an endpoint (checked against Python's
// URL parser), the key's scope, the two request families, the stream lines and the failure texts,
// and the saved configuration.

#include "core/assistant/CloudConfiguration.h"
#include "core/assistant/CloudSettings.h"
#include "core/assistant/CloudStreamEvent.h"
#include "core/prefs/Preferences.h"
#include "core/search/BuiltinCommandsCache.h"
#include "core/util/NotificationCenter.h"

#include "FakeEngine.h"
#include "support/Requirements.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include <gtest/gtest.h>

namespace pelko {
namespace {

using EventKind = CloudStreamEvent::Kind;

// A custom-vendor configuration with a placeholder model, so that only the URL decides the
// outcome.
CloudConfiguration customConfig(const QString& url)
{
    return {CloudVendor::custom, QStringLiteral("m"), url};
}

// What Python's urllib.parse makes of each text (after str.strip()): whether it would pass the
// endpoint rule on Python's reading of scheme, host, user info, query and fragment.
std::vector<bool> pythonAccepts(const QStringList& urls)
{
    // All URLs go to one python3 process as a JSON array on stdin and come back as a JSON array of
    // booleans in the same order. A ValueError from the parser counts as refusal. If the process
    // fails or prints no JSON array, the result is empty and the caller's size assertion reports
    // it.
    QJsonArray input;
    for (const QString& url : urls)
        input.append(url);
    QProcess python;
    python.start(QStringLiteral("python3"),
                 {QStringLiteral("-c"), QStringLiteral(R"(import json, sys, urllib.parse
out = []
for text in json.load(sys.stdin):
    try:
        p = urllib.parse.urlsplit(text.strip())
        out.append(p.scheme == "https" and bool(p.hostname) and p.username is None and p.password is None
                   and not p.query and not p.fragment)
    except ValueError:
        out.append(False)
print(json.dumps(out))
)")});
    // Closing the write channel ends stdin, which json.load needs before it returns.
    python.write(QJsonDocument(input).toJson());
    python.closeWriteChannel();
    // A timeout is only recorded here; the size assertion in the caller stops the test before it
    // reads missing verdicts.
    EXPECT_TRUE(python.waitForFinished(60000));
    std::vector<bool> verdicts;
    for (const QJsonValue& v : QJsonDocument::fromJson(python.readAllStandardOutput()).array())
        verdicts.push_back(v.toBool());
    return verdicts;
}

// Needs python3 on the path. Surrounding white space is trimmed, the scheme matches regardless of
// case, and user info, a query, a fragment or a missing host reject a URL. pythonDiffers marks the
// four cases where Python accepts and the endpoint does not: an empty query, an empty fragment, a
// bad percent escape and a raw space.
TEST(CloudEndpoint, CustomUrlsAreAcceptedAsPythonsParserReadsThemSaveWhereNoted)
{
    PELKO_REQUIRE_TOOL("python3");
    struct Case {
        QString url;
        bool accepted;
        // Where the two readers part: Python's parser keeps an empty query or fragment as none
        // and is lenient where Qt's strict parsing refuses.
        bool pythonDiffers = false;
    };
    // A 100 KiB path is still accepted, so there is no length cap; the same length of plain
    // letters is refused because it has no scheme.
    const QString longPath = "https://h.example/" + QString(100 * 1024, u'a');
    const std::vector<Case> cases = {
        {"https://api.example.com/v1/chat/completions", true},
        {"https://api.example.com:8443/v1/chat/completions", true},
        {"  https://h.example/v1/chat/completions \n", true},
        {"\thttps://h.example/x\r\n", true},
        {"https://h.example", true},
        {"http://h.example/v1/chat/completions", false},
        {"HTTPS://h.example/x", true},
        {"https://user:pw@h.example/x", false},
        {"https://user@h.example/x", false},
        {"https://:pw@h.example/x", false},
        {"https://h.example/x?q=1", false},
        {"https://h.example/x#f", false},
        {"https://:443/x", false},
        {"https:///x", false},
        {"ftp://h.example/x", false},
        {"h.example/v1/chat/completions", false},
        {"", false},
        {"https://h.example/x?", false, true},
        {"https://h.example/x#", false, true},
        {"https://@h.example/x", false},
        {"https://bücher.example/v1/chat/completions", true},
        {"https://h.example/v1/%63hat/completions", true},
        {"https://h.example/v1/%zz", false, true},
        {"https://h.example/a b", false, true},
        {longPath, true},
        {QString(100 * 1024, u'x'), false},
    };
    QStringList urls;
    for (const Case& c : cases)
        urls << c.url;
    const std::vector<bool> python = pythonAccepts(urls);
    // Stops before indexing if Python returned fewer verdicts than there are cases.
    ASSERT_EQ(python.size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        // Only the first 80 characters are traced, so the 100 KiB cases do not flood the output.
        SCOPED_TRACE(c.url.left(80).toStdString());
        EXPECT_EQ(customConfig(c.url).endpoint().has_value(), c.accepted);
        // Agreement where a difference is marked fails too, so the marks must stay exact.
        EXPECT_EQ(python[i] != c.accepted, c.pythonDiffers);
    }
    // A port and a path are used as they stand.
    EXPECT_EQ(customConfig(" https://h.example:8443/v1/chat/completions\n").endpoint(),
              QUrl("https://h.example:8443/v1/chat/completions"));
}

TEST(CloudEndpoint, TheFixedVendorsIgnoreTheCustomUrlAndScopesFollowEveryCharacter)
{
    struct Case {
        CloudConfiguration config;
        std::optional<QString> endpoint;
        std::optional<QString> scope;
    };
    const std::vector<Case> cases = {
        {{CloudVendor::openAI, "gpt", "http://ignored"}, "https://api.openai.com/v1/chat/completions",
         "openAI:https://api.openai.com/v1/chat/completions"},
        {{CloudVendor::anthropic, "", ""}, "https://api.anthropic.com/v1/messages",
         "anthropic:https://api.anthropic.com/v1/messages"},
        {{CloudVendor::xAI, "grok", "https://x.example/"}, "https://api.x.ai/v1/chat/completions",
         "xAI:https://api.x.ai/v1/chat/completions"},
        {customConfig(" https://h.example/v1/chat/completions\n"), "https://h.example/v1/chat/completions",
         "custom:https://h.example/v1/chat/completions"},
        {customConfig("https://h.example/v1/chat/completions/"), "https://h.example/v1/chat/completions/",
         "custom:https://h.example/v1/chat/completions/"},
        // Written as typed, never normalised.
        {customConfig("https://H.example/v1"), "https://h.example/v1", "custom:https://H.example/v1"},
        {customConfig("http://h.example/v1"), std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.config.customURL.toStdString());
        const std::optional<QUrl> endpoint = c.config.endpoint();
        // The endpoint is compared as text, so the host case that QUrl applies is part of the
        // check.
        EXPECT_EQ(endpoint ? std::optional<QString>(endpoint->toString()) : std::nullopt, c.endpoint);
        EXPECT_EQ(c.config.credentialScope(), c.scope);
    }
    // The model is not part of the scope.
    EXPECT_EQ((CloudConfiguration{CloudVendor::openAI, "a", ""}).credentialScope(),
              (CloudConfiguration{CloudVendor::openAI, "b", ""}).credentialScope());
}

// A body that is not a JSON object reads as an empty object and fails the comparison.
QJsonObject bodyOf(const HttpRequest& request)
{
    return QJsonDocument::fromJson(request.body).object();
}

// Returns the first header whose name matches byte for byte, or empty bytes when there is none.
QByteArray headerValue(const HttpRequest& request, const QByteArray& name)
{
    for (const auto& [key, value] : request.headers)
        if (key == name)
            return value;
    return {};
}

// The anthropic vendor sends a trimmed model, a top-level system field that may be empty, a
// max_tokens of 4096, the key in x-api-key and a version header. The other vendors prepend a
// system message even when the instructions are empty, and send "Bearer " plus the key. The key is
// not trimmed, which is why two spaces appear after Bearer.
TEST(CloudRequest, EachFamilySendsItsBodyAndHeaders)
{
    const std::vector<ChatMessage> conversation = {{"user", "hi"}, {"assistant", "hello"}, {"user", "why \"x\"?\n"}};
    const QJsonArray turns = {QJsonObject{{"role", "user"}, {"content", "hi"}},
                              QJsonObject{{"role", "assistant"}, {"content", "hello"}},
                              QJsonObject{{"role", "user"}, {"content", "why \"x\"?\n"}}};
    struct Case {
        CloudConfiguration config;
        QString instructions;
        QJsonObject body;
        std::vector<std::pair<QByteArray, QByteArray>> headers;
    };
    QJsonArray withSystem = turns;
    withSystem.prepend(QJsonObject{{"role", "system"}, {"content", ""}});
    QJsonArray withBrief = turns;
    withBrief.prepend(QJsonObject{{"role", "system"}, {"content", "Be brief."}});
    const std::vector<Case> cases = {
        {{CloudVendor::anthropic, "  claude-x \n", ""}, "",
         {{"model", "claude-x"}, {"stream", true}, {"system", ""}, {"messages", turns}, {"max_tokens", 4096}},
         {{"x-api-key", " k-1 "}, {"anthropic-version", "2023-06-01"}}},
        {{CloudVendor::openAI, "gpt\"; DROP", ""}, "",
         {{"model", "gpt\"; DROP"}, {"stream", true}, {"messages", withSystem}},
         {{"Authorization", "Bearer  k-1 "}}},
        {{CloudVendor::xAI, "grok", ""}, "Be brief.",
         {{"model", "grok"}, {"stream", true}, {"messages", withBrief}}, {{"Authorization", "Bearer  k-1 "}}},
        {customConfig("https://h.example:8443/v1/chat/completions"), "Be brief.",
         {{"model", "m"}, {"stream", true}, {"messages", withBrief}}, {{"Authorization", "Bearer  k-1 "}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(CloudVendors::rawValue(c.config.vendor).toStdString());
        // request returns either an HttpRequest or a CloudFailure; the ASSERT stops before
        // std::get could throw on a failure.
        const auto built = c.config.request(" k-1 ", c.instructions, conversation);
        ASSERT_TRUE(std::holds_alternative<HttpRequest>(built));
        const HttpRequest& request = std::get<HttpRequest>(built);
        EXPECT_EQ(request.method, "POST");
        EXPECT_EQ(request.url, *c.config.endpoint());
        // 120000 ms is two minutes of allowed silence.
        EXPECT_EQ(request.idleTimeoutMs, 120000);
        EXPECT_EQ(bodyOf(request), c.body);
        // Every request carries Content-Type and Accept; the anthropic vendor adds two headers,
        // for four in total, and the others add one, for three.
        EXPECT_EQ(request.headers.size(), 2 + c.headers.size());
        EXPECT_EQ(headerValue(request, "Content-Type"), "application/json");
        EXPECT_EQ(headerValue(request, "Accept"), "text/event-stream");
        for (const auto& [name, value] : c.headers)
            EXPECT_EQ(headerValue(request, name), value) << name.toStdString();
    }
}

// Each case yields the configuration failure instead of a request. The cases are an endpoint that
// does not exist, a model of white space only, an empty key, and a key holding a line feed,
// carriage return, NUL, DEL or C1 control character, any of which would otherwise be written into
// a header value.
TEST(CloudRequest, NoEndpointNoModelOrAnUnsendableKeyIsAConfigurationFailure)
{
    struct Case {
        const char* name;
        CloudConfiguration config;
        QString key;
    };
    const CloudConfiguration good{CloudVendor::openAI, "gpt", ""};
    const std::vector<Case> cases = {
        {"http endpoint", customConfig("http://h.example/v1"), "k"},
        {"model of spaces", {CloudVendor::openAI, " \t\n", ""}, "k"},
        {"empty key", good, ""},
        {"key with a line feed", good, "k\nX-Injected: 1"},
        {"key with a carriage return", good, "k\r"},
        {"key with a NUL", good, QString::fromLatin1("k\0x", 3)},
        {"key with DEL", good, "k\x7f"},
        {"key with a C1 control", good, QString("k") + QChar(0x85)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto built = c.config.request(c.key, "", {{"user", "p"}});
        ASSERT_TRUE(std::holds_alternative<CloudFailure>(built));
        EXPECT_EQ(std::get<CloudFailure>(built), CloudFailure::of(CloudFailure::Kind::configuration));
    }
    // Spaces alone are a key like any other: the request sends it as given.
    EXPECT_TRUE(std::holds_alternative<HttpRequest>(good.request("   ", "", {{"user", "p"}})));
}

// Only lines that start exactly with lowercase "data:" are read, and "[DONE]" with spaces or tabs
// around it ends both families. The chat family takes the first choice's content, falling back to
// refusal when content is null, keeps an empty piece, and ignores the line when any choice is not
// an object. The messages family reads message_stop and text_delta string texts. An error member,
// even null, a type of error, or a payload that is not an object is a stream failure for both.
TEST(CloudStreamLines, EachFamilyReadsItsEvents)
{
    using Parsed = CloudStreamEvent::Parsed;
    const Parsed ignored = CloudStreamEvent::of(EventKind::ignored);
    const Parsed done = CloudStreamEvent::of(EventKind::done);
    const Parsed stream = CloudFailure::of(CloudFailure::Kind::stream);
    // Wraps a UTF-8 literal as a text piece so the expectations stay short.
    const auto text = [](const char* piece) { return Parsed(CloudStreamEvent::piece(QString::fromUtf8(piece))); };
    struct Case {
        QByteArray line;
        Parsed chat;     // openAI, xAI and custom
        Parsed messages; // anthropic
    };
    const std::vector<Case> cases = {
        {"", ignored, ignored},
        {": keep-alive", ignored, ignored},
        {"event: content_block_delta", ignored, ignored},
        {"DATA: {\"choices\":[{\"delta\":{\"content\":\"x\"}}]}", ignored, ignored},
        {" data: [DONE]", ignored, ignored},
        {"data: [DONE]", done, done},
        {"data:[DONE]  ", done, done},
        {"data:\t[DONE]\t", done, done},
        {"data: {\"choices\":[{\"delta\":{\"content\":\"Hé\"}}]}", text("Hé"), ignored},
        {"data: {\"choices\":[{\"delta\":{\"content\":\"\"}}]}", text(""), ignored},
        {"data: {\"choices\":[{\"delta\":{\"content\":null,\"refusal\":\"No.\"}}]}", text("No."), ignored},
        {"data: {\"choices\":[{\"delta\":{\"role\":\"assistant\"}}]}", ignored, ignored},
        {"data: {\"choices\":[]}", ignored, ignored},
        {"data: {\"choices\":[{\"delta\":{\"content\":\"a\"}},{\"delta\":{\"content\":\"b\"}}]}", text("a"), ignored},
        {"data: {\"choices\":[{\"delta\":{\"content\":\"a\"}},1]}", ignored, ignored},
        {"data: {\"choices\":{\"delta\":{}}}", ignored, ignored},
        {"data: {\"choices\":[{\"delta\":\"x\",\"finish_reason\":\"stop\"}]}", ignored, ignored},
        {"data: {\"type\":\"message_stop\"}", ignored, done},
        {"data: {\"type\":\"content_block_delta\",\"delta\":{\"type\":\"text_delta\",\"text\":\"Hi\"}}", ignored,
         text("Hi")},
        {"data: {\"type\":\"content_block_delta\",\"delta\":{\"type\":\"input_json_delta\",\"text\":\"x\"}}", ignored,
         ignored},
        {"data: {\"type\":\"message_start\",\"message\":{}}", ignored, ignored},
        {"data: {\"type\":\"content_block_delta\",\"delta\":{\"type\":\"text_delta\",\"text\":5}}", ignored, ignored},
        {"data: {\"error\":{\"message\":\"overloaded\"}}", stream, stream},
        {"data: {\"error\":null}", stream, stream},
        {"data: {\"type\":\"error\",\"error\":{\"type\":\"overloaded_error\"}}", stream, stream},
        {"data: [1,2]", stream, stream},
        {"data: \"text\"", stream, stream},
        {"data: 42", stream, stream},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line.toStdString());
        // The three vendors that share the chat format must agree on every line.
        for (CloudVendor vendor : {CloudVendor::openAI, CloudVendor::xAI, CloudVendor::custom})
            EXPECT_EQ(CloudStreamEvent::parse(c.line, vendor), c.chat) << CloudVendors::rawValue(vendor).toStdString();
        EXPECT_EQ(CloudStreamEvent::parse(c.line, CloudVendor::anthropic), c.messages);
    }
}

// Each payload is unparsable as JSON: cut off, plain words, empty after the colon, a trailing
// comma, or two documents. Each gives BadJson with a non-empty description for every vendor, not
// the stream failure.
TEST(CloudStreamLines, ADataLineThatIsNotJsonFailsWithTheReadersError)
{
    for (const QByteArray& line : {QByteArray("data: {\"choices\":[{\"delta\":"), QByteArray("data: not json"),
                                  QByteArray("data:"), QByteArray("data: {\"a\":1,}"), QByteArray("data: {} {}")}) {
        SCOPED_TRACE(line.toStdString());
        for (CloudVendor vendor : kAllCloudVendors) {
            const CloudStreamEvent::Parsed parsed = CloudStreamEvent::parse(line, vendor);
            ASSERT_TRUE(std::holds_alternative<CloudStreamEvent::BadJson>(parsed));
            EXPECT_FALSE(std::get<CloudStreamEvent::BadJson>(parsed).description.isEmpty());
        }
    }
}

// 401 and 403 share one text, and 404 and 429 have their own. Any other status, 0 included, gets a
// generic text naming the number, as with HTTP 500. error() carries exactly the same text as
// message().
TEST(CloudFailure, EveryCaseHasItsText)
{
    using K = CloudFailure::Kind;
    const QString rejected = "The API rejected your key or permissions. Check the API key and model access in Settings.";
    struct Case {
        CloudFailure failure;
        QString text;
    };
    const std::vector<Case> cases = {
        {CloudFailure::http(401), rejected},
        {CloudFailure::http(403), rejected},
        {CloudFailure::http(404), "The API endpoint or model was not found. Check the model ID and endpoint in Settings."},
        {CloudFailure::http(429),
         "The API rate or account limit was reached. Check your provider's billing and try again later."},
        {CloudFailure::http(500),
         "The API returned HTTP 500. Check your model's Chat Completions compatibility and account access."},
        {CloudFailure::http(0),
         "The API returned HTTP 0. Check your model's Chat Completions compatibility and account access."},
        {CloudFailure::of(K::configuration),
         "Set the API provider, model ID and API key in Settings › Assistant & Translation. Custom endpoints must use HTTPS."},
        {CloudFailure::of(K::keychain),
         "Could not access the API key in the system keychain. Unlock your keychain and try again."},
        {CloudFailure::of(K::stream),
         "The provider returned an invalid response or reported a streaming error. Please retry."},
        {CloudFailure::of(K::incomplete), "The connection ended before the answer completed. Please retry."},
        {CloudFailure::of(K::tooLong), "The response exceeded Pelko's size limit. Ask for a shorter answer."},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.failure.message(), c.text);
        EXPECT_EQ(c.failure.error().message, c.text);
    }
    QStringList labels;
    // Labels come out in the order of kAllCloudVendors.
    for (CloudVendor vendor : kAllCloudVendors)
        labels << CloudVendors::label(vendor);
    EXPECT_EQ(labels, QStringList({"OpenAI (ChatGPT)", "Anthropic (Claude)", "xAI (Grok)", "Custom · OpenAI compatible"}));
}

// The configuration is stored as JSON bytes with vendor, model and customURL, all strings.
// Anything else reads as openAI with an empty model and URL: no value, a string instead of bytes,
// a missing member, a vendor not spelled exactly, or a member of the wrong type. A write stores
// the model untrimmed, resets the engine once and posts one change notice.
TEST(CloudSettings, UnreadableDataReadsAsOpenAIAndAWriteResetsAndAnnounces)
{
    Preferences prefs;
    NotificationCenter notifications;
    BuiltinCommandsCache cache;
    QStringList resets;
    // The test expects this fake engine's name, remote, to appear in resets exactly once after the
    // write.
    test::FakeEngine engine("remote", &resets);
    CloudSettings settings(AssistantSettings(prefs, &notifications, &cache), engine);
    const CloudConfiguration fallback{CloudVendor::openAI, "", ""};

    struct Case {
        const char* name;
        QVariant stored;
    };
    const std::vector<Case> unreadable = {
        {"nothing", QVariant()},
        {"a text instead of data", QString(R"({"vendor":"xAI","model":"m","customURL":""})")},
        {"not json", QByteArray("{")},
        {"a member missing", QByteArray(R"({"vendor":"xAI","model":"m"})")},
        {"an unknown vendor", QByteArray(R"({"vendor":"xai","model":"m","customURL":""})")},
        {"a member of another type", QByteArray(R"({"vendor":"xAI","model":1,"customURL":""})")},
        {"an array", QByteArray(R"(["xAI","m",""])")},
    };
    for (const Case& c : unreadable) {
        SCOPED_TRACE(c.name);
        // Every case overwrites the same key in the same store, so no earlier value can leak into
        // a later read.
        prefs.setValue(CloudSettings::kKey, c.stored);
        EXPECT_EQ(settings.configuration(), fallback);
    }

    int posted = 0;
    // The observer is added only after the reads, so the count covers only setConfiguration.
    notifications.observe(AssistantSettings::kDidChange, [&posted](const QVariantMap&) { ++posted; });
    const CloudConfiguration saved{CloudVendor::custom, " m ", "https://h.example/v1/chat/completions"};
    settings.setConfiguration(saved);
    EXPECT_EQ(settings.configuration(), saved);
    // The stored bytes are read back and parsed, so the saved layout, not just the round trip, is
    // checked.
    EXPECT_EQ(QJsonDocument::fromJson(*prefs.dataValue(CloudSettings::kKey)).object(),
              QJsonObject({{"vendor", "custom"}, {"model", " m "}, {"customURL", "https://h.example/v1/chat/completions"}}));
    EXPECT_EQ(resets, QStringList{"remote"});
    EXPECT_EQ(posted, 1);
}

} // namespace
} // namespace pelko
