// The command-line agent's side of the conversation that needs no child: the lines it prints, the
// arguments and environment it is started with, and how its failures read.
#include "core/assistant/ClaudeCodeEngine.h"

#include <gtest/gtest.h>

namespace pelko {
namespace {

using Event = ClaudeCodeEngine::Event;
using ResultLine = ClaudeCodeEngine::ResultLine;

// Renders an Event as readable text for failure messages, because the expectations are compared
// with == rather than printed by the test framework. A result lists its four optional fields in
// order.
std::string shown(const Event& event)
{
    switch (event.kind) {
    case Event::Kind::delta:
        return "delta(\"" + event.text.toStdString() + "\")";
    case Event::Kind::result: {
        // The generic lambda is instantiated once per field type, so one helper prints both the
        // optional flag and the optional texts; an empty optional prints none.
        const auto part = [](const auto& value) {
            if (!value)
                return std::string("none");
            // Chooses the branch at compile time from the type inside the optional: a bool prints
            // true or false, and anything else is assumed to have toStdString and is quoted.
            if constexpr (std::is_same_v<std::decay_t<decltype(*value)>, bool>)
                return std::string(*value ? "true" : "false");
            else
                return "\"" + value->toStdString() + "\"";
        };
        const ResultLine& l = event.line;
        return "result(subtype " + part(l.subtype) + ", isError " + part(l.isError) + ", result " + part(l.result)
               + ", session " + part(l.sessionID) + ")";
    }
    case Event::Kind::ignored:
        break;
    }
    // The ignored case breaks out of the switch and ends here.
    return "ignored";
}

// Each case is one line from the agent's stream, parsed on its own into exactly one Event, and
// nothing here fails or throws. The cases fix the rules. A delta needs a non-empty string text.
// Keys and type values match case-sensitively. In a result, an absent or null field reads as none.
// A field of the wrong type, or an event member that is not an object, turns the whole line into
// ignored. Lines that are not JSON, are not an object, or are cut off are also ignored.
TEST(ClaudeCodeLines, EachLineBecomesOneEventAndNothingFails)
{
    // The %1 slot is filled with raw JSON, not a quoted string, so arg("5") makes the text a
    // number and arg("null") makes it null, which tests the type checks on text.
    const QString delta = R"({"type":"stream_event","event":{"type":"content_block_delta","index":0,"delta":{"type":"text_delta","text":%1}},"session_id":"s"})";
    struct Case {
        const char* name;
        QString line;
        Event expected;
    };
    // Compare "a result with nulls", which gives an empty result, with "is_error as text spoils
    // the line", which gives ignored: null counts as absent, but a wrong type rejects the line.
    const std::vector<Case> cases = {
        {"a text delta", delta.arg(R"("Hel")"), Event::delta("Hel")},
        {"spaces and line breaks are kept", delta.arg(R"("  two\nlines ")"), Event::delta("  two\nlines ")},
        {"an empty text", delta.arg(R"("")"), Event::ignored()},
        {"a null text", delta.arg("null"), Event::ignored()},
        {"no text", R"({"type":"stream_event","event":{"type":"content_block_delta","delta":{"type":"text_delta"}}})",
         Event::ignored()},
        {"a text that is a number", delta.arg("5"), Event::ignored()},
        {"another event type",
         R"({"type":"stream_event","event":{"type":"content_block_start","delta":{"type":"text_delta","text":"x"}}})",
         Event::ignored()},
        {"another delta type",
         R"({"type":"stream_event","event":{"type":"content_block_delta","delta":{"type":"input_json_delta","text":"x"}}})",
         Event::ignored()},
        {"no event", R"({"type":"stream_event"})", Event::ignored()},
        {"an event that is a list", R"({"type":"stream_event","event":[]})", Event::ignored()},
        {"a delta that is text", R"({"type":"stream_event","event":{"type":"content_block_delta","delta":"x"}})",
         Event::ignored()},
        {"a key in another case", R"({"type":"stream_event","Event":{"type":"content_block_delta","delta":{"type":"text_delta","text":"x"}}})",
         Event::ignored()},
        {"a type in another case", delta.arg(R"("x")").replace("stream_event", "Stream_Event"), Event::ignored()},
        {"a result with everything",
         R"({"type":"result","subtype":"success","is_error":false,"result":"Hi","session_id":"abc","usage":{}})",
         Event::result({"success", false, "Hi", "abc"})},
        {"a result with nothing", R"({"type":"result"})", Event::result({})},
        {"a result with nulls", R"({"type":"result","subtype":null,"is_error":null,"result":null,"session_id":null})",
         Event::result({})},
        {"a result without a session", R"({"type":"result","is_error":true,"result":"boom"})",
         Event::result({std::nullopt, true, "boom", std::nullopt})},
        {"is_error as text spoils the line", R"({"type":"result","is_error":"true","result":"Hi"})", Event::ignored()},
        {"is_error as a number spoils the line", R"({"type":"result","is_error":1})", Event::ignored()},
        {"a session that is a number spoils the line", R"({"type":"result","session_id":7})", Event::ignored()},
        {"a malformed event spoils a result too", R"({"type":"result","event":"x","result":"Hi"})", Event::ignored()},
        {"Session_ID is not session_id", R"({"type":"result","Session_ID":"abc"})", Event::result({})},
        {"a result type in another case", R"({"type":"Result","result":"Hi"})", Event::ignored()},
        {"a type that is a number", R"({"type":5})", Event::ignored()},
        {"a type that is null", R"({"type":null})", Event::ignored()},
        {"no type", R"({"result":"Hi"})", Event::ignored()},
        {"another line type", R"({"type":"assistant","message":{"content":[{"type":"text","text":"Hi"}]}})",
         Event::ignored()},
        {"an empty line", "", Event::ignored()},
        {"only white space", " \t ", Event::ignored()},
        {"not JSON", "Not logged in · Please run /login", Event::ignored()},
        {"a list", R"([{"type":"result"}])", Event::ignored()},
        {"a trailing comma", R"({"type":"result",})", Event::ignored()},
        {"cut off", R"({"type":"result","result":"Hi)", Event::ignored()},
        {"a lone surrogate", QString(QChar(0xD800)) + R"({"type":"result"})", Event::ignored()},
        {"replacement characters are text", delta.arg(QStringLiteral("\"a\uFFFDb\"")), Event::delta(QStringLiteral("a\uFFFDb"))},
    };
    for (const Case& c : cases) {
        // parse is static, so lines are checked without starting or owning a child process.
        const Event event = ClaudeCodeEngine::parse(c.line);
        EXPECT_TRUE(event == c.expected) << c.name << ": " << shown(event) << ", expected " << shown(c.expected);
    }
}

// The list always starts with the same ten entries, ending in --append-system-prompt, and the
// instructions always follow as its value, even when empty. --model and its value follow only when
// the model is non-empty. --resume and its value follow whenever a session is given, even an empty
// one.
TEST(ClaudeCodeLines, TheArgumentListHoldsExactlyWhatIsSet)
{
    // The two empty strings are the values of --tools and --setting-sources; they are separate
    // list entries, not omitted.
    const QStringList base = {"--print", "--output-format", "stream-json", "--include-partial-messages", "--verbose",
                              "--tools", "", "--setting-sources", "", "--append-system-prompt"};
    struct Case {
        const char* name;
        QString instructions;
        QString model;
        std::optional<QString> resuming;
        QStringList tail;
    };
    const std::vector<Case> cases = {
        {"nothing set", "Be brief.", "", std::nullopt, {"Be brief."}},
        {"empty instructions stay an argument", "", "", std::nullopt, {""}},
        {"a model", "Be brief.", "sonnet", std::nullopt, {"Be brief.", "--model", "sonnet"}},
        {"a session", "Be brief.", "", "abc", {"Be brief.", "--resume", "abc"}},
        {"an empty session is still resumed", "Be brief.", "", "", {"Be brief.", "--resume", ""}},
        {"a model and a session", "-x; $(rm -rf ~)", "opus", "abc", {"-x; $(rm -rf ~)", "--model", "opus", "--resume", "abc"}},
    };
    for (const Case& c : cases) {
        const QStringList list = ClaudeCodeEngine::arguments(c.instructions, c.model, c.resuming);
        EXPECT_EQ(list, base + c.tail) << c.name << ": " << list.join('|').toStdString();
        // With both options, as in the opus and abc case, the count is 10 + 1 instructions + 2
        // model + 2 resume = 15; with only one option it is 13, and with neither it is 11.
        EXPECT_TRUE(list.size() == 11 || list.size() == 13 || list.size() == 15) << c.name;
    }
}

// The expected value is built from the runner's environment with an empty query. CLAUDECODE is
// removed from it and CLAUDE_CODE_ENTRYPOINT is overwritten with pelko, so a marker inherited from
// a parent agent does not reach the child.
TEST(ClaudeCodeLines, TheEnvironmentIsTheRunnersWithoutTheAgentsOwnMarker)
{
    // qputenv changes this test process's own environment, which environment() is shown to read by
    // the kept variable below; these variables stay set for the rest of the process.
    qputenv("CLAUDECODE", "1");
    qputenv("CLAUDE_CODE_ENTRYPOINT", "cli");
    qputenv("PELKO_TEST_KEPT", "kept");
    const ChildEnvironment env = ClaudeCodeEngine::environment();
    ChildEnvironment expected = ScriptRunner::environment(QString());
    expected.remove("CLAUDECODE");
    expected.set("CLAUDE_CODE_ENTRYPOINT", "pelko");
    EXPECT_TRUE(env == expected);
    EXPECT_FALSE(env.contains("CLAUDECODE"));
    EXPECT_EQ(env.value("CLAUDE_CODE_ENTRYPOINT"), "pelko");
    EXPECT_EQ(env.value("PELKO_TEST_KEPT"), "kept");
    EXPECT_EQ(env.value("PELKO_QUERY"), "");
}

// Sign-in hints are matched regardless of case, including the "Log In" spelling. The
// lost-conversation text needs the phrase "No conversation found with session ID" in exactly that
// case, so the lowercase variant and the shorter phrase fall through. Every other message, even an
// empty one, is shown behind a fixed prefix.
TEST(ClaudeCodeLines, TheAgentsMessagesAreWordedByWhatTheySay)
{
    struct Case {
        QString message;
        QString text;
    };
    const QString signIn = "Claude Code is not signed in. In the terminal: claude login";
    const std::vector<Case> cases = {
        {"Not logged in · Please run /login", signIn},
        {"Error: NOT LOGGED IN", signIn},
        {"Please Log In first", signIn},
        {"No conversation found with session ID: 0f3e", "Claude Code lost the conversation. Start a new chat."},
        {"no conversation found with session ID: 0f3e", "Claude Code: no conversation found with session ID: 0f3e"},
        {"Error: No conversation found", "Claude Code: Error: No conversation found"},
        {"exited with status 1", "Claude Code: exited with status 1"},
        {"failed", "Claude Code: failed"},
        {"", "Claude Code: "},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ClaudeCodeEngine::toolText(c.message), c.text) << c.message.toStdString();
    // The not-installed text is fixed and takes no message.
    EXPECT_EQ(ClaudeCodeEngine::notInstalledText(),
              "Claude Code was not found. Install it from https://docs.claude.com/en/docs/claude-code/setup, or enter "
              "its path in Settings › Assistant & Translation.");
}

} // namespace
} // namespace pelko
