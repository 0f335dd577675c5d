// The command-line agent engine on the app's real process runner, against a fake agent script
// (tests/fixtures/agent/fake-claude) that prints what each test prepares and records how it ran.
#include "core/assistant/ClaudeCodeEngine.h"
#include "core/prefs/Preferences.h"
#include "core/util/Paths.h"
#include "platform/linux/LinuxProcessRunner.h"
#include "platform/process/ProcessTestSupport.h"
#include "support/EventWait.h"
#include "support/SourceTree.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace pelko {
namespace {

const QString kInstructions = "Answer briefly.";

QByteArray jsonLine(const QJsonObject& object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact) + '\n';
}

QByteArray deltaLine(const QString& text)
{
    return jsonLine({{"type", "stream_event"},
                     {"event", QJsonObject{{"type", "content_block_delta"},
                                           {"index", 0},
                                           {"delta", QJsonObject{{"type", "text_delta"}, {"text", text}}}}},
                     {"session_id", "ignored-here"}});
}

QByteArray resultLine(QJsonObject fields)
{
    fields.insert("type", "result");
    return jsonLine(fields);
}

QByteArray successLine(const QString& session)
{
    return resultLine({{"subtype", "success"}, {"is_error", false}, {"result", "the final text"}, {"session_id", session}});
}

// How one run of the fake agent was started.
struct Call {
    QStringList arguments;
    QByteArray input;
    qint64 pid = 0;
    QString folder;
    QStringList environment;
};

struct AgentReading {
    QStringList elements;
    bool ended = false;
    std::optional<AssistantError> failure;
    QString failureText() const { return failure ? failure->message : QString(); }
};

// The engine on a real runner, with the fake agent stored as the command.
struct AgentRig {
    test::TempDir dir;
    Preferences prefs;
    LinuxProcessRunner runner;
    ClaudeCodeEngine engine{prefs, nullptr, nullptr,
                            [this](ScriptRunner::Request request, const CancellationToken& cancel,
                                   std::function<void(const ScriptRunner::Result&)> done) {
                                (void)runner.executeAsync(std::move(request), cancel, std::move(done));
                            }};
    int outputs = 0;

    AgentRig()
    {
        QDir().mkpath(dir.file("calls"));
        qputenv("FAKE_AGENT_DIR", QFile::encodeName(dir.file("calls")));
        qputenv("CLAUDECODE", "1");
        prefs.setString("claudeCodeExecutable", test::sourcePath("tests/fixtures/agent/fake-claude"));
    }
    ~AgentRig()
    {
        for (int n = 1; QFile::exists(callFolder(n)); ++n) {
            test::killLeftovers(test::pidsIn(callFolder(n) + "/pid"));
            test::killLeftovers(test::pidsIn(callFolder(n) + "/grandchild"));
        }
    }

    // What every later run prints on standard output (per run: "%n" in a name of stdout()).
    void print(const QByteArray& lines)
    {
        const QString file = dir.file(QStringLiteral("out-%1").arg(++outputs));
        test::writeFile(file, lines);
        qputenv("FAKE_AGENT_STDOUT", QFile::encodeName(file));
    }
    // What run n prints; each later run prints its own file.
    void printForRun(int n, const QByteArray& lines)
    {
        test::writeFile(dir.file(QStringLiteral("run-%1").arg(n)), lines);
        qputenv("FAKE_AGENT_STDOUT", QFile::encodeName(dir.file("run-%n")));
    }

    QString callFolder(int n) const { return dir.file(QStringLiteral("calls/call-%1").arg(n)); }
    int callCount() const
    {
        int n = 0;
        while (QFile::exists(callFolder(n + 1)))
            ++n;
        return n;
    }
    Call call(int n) const
    {
        Call c;
        const QString folder = callFolder(n);
        QByteArray arguments = test::readFile(folder + "/args");
        if (arguments.endsWith('\0'))
            arguments.chop(1);
        for (const QByteArray& argument : arguments.split('\0'))
            c.arguments << QString::fromUtf8(argument);
        if (test::readFile(folder + "/args").isEmpty())
            c.arguments.clear();
        c.input = test::readFile(folder + "/stdin");
        const std::vector<qint64> pids = test::pidsIn(folder + "/pid");
        c.pid = pids.empty() ? 0 : pids.front();
        c.folder = QString::fromUtf8(test::readFile(folder + "/pwd")).trimmed();
        c.environment = QString::fromUtf8(test::readFile(folder + "/env")).split('\n');
        return c;
    }

    std::shared_ptr<AgentReading> ask(AnswerStream& stream)
    {
        auto reading = std::make_shared<AgentReading>();
        stream.read([reading](const QString& text) { reading->elements << text; },
                    [reading](const std::optional<AssistantError>& failure) {
                        reading->ended = true;
                        reading->failure = failure;
                    });
        return reading;
    }
    // One prompt read to its end.
    AgentReading answer(const QString& prompt, const QString& instructions = kInstructions, bool fresh = false)
    {
        AnswerStream stream = engine.stream(prompt, instructions, fresh);
        const std::shared_ptr<AgentReading> reading = ask(stream);
        EXPECT_TRUE(test::processEventsUntil([&] { return reading->ended; })) << "the answer never ended";
        return *reading;
    }
};

// The script's output holds a system line, an empty line between two deltas and an assistant line,
// none of which may add text. The prompt opens with "--help" and holds a shell substitution, so
// any path that put it in argv or through a shell would show in the recorded arguments or input.
TEST(ClaudeCodeAgent, AStreamedAnswerGrowsAndTheAgentGetsThePromptOnItsInput)
{
    AgentRig rig;
    rig.print(jsonLine({{"type", "system"}, {"subtype", "init"}}) + deltaLine("Hel") + "\n" + deltaLine("lo") + deltaLine(" there")
              + jsonLine({{"type", "assistant"}}) + successLine("s1"));
    const QString prompt = "--help\nIs this an option? $(echo no)";
    const AgentReading reading = rig.answer(prompt);

    EXPECT_FALSE(reading.failure) << reading.failureText().toStdString();
    ASSERT_FALSE(reading.elements.isEmpty());
    EXPECT_EQ(reading.elements.last(), "Hello there");
    // Elements are cumulative: each one extends the one before it, and the last equals all deltas
    // joined ("Hel" + "lo" + " there").
    for (qsizetype i = 1; i < reading.elements.size(); ++i)
        EXPECT_TRUE(reading.elements[i].startsWith(reading.elements[i - 1])) << "every element is the whole answer so far";
    // The session comes from the result line ("s1"), not from the "ignored-here" value carried on
    // each delta.
    EXPECT_EQ(rig.engine.sessionID(), "s1");
    EXPECT_EQ(rig.engine.instructionsInUse(), kInstructions);

    ASSERT_EQ(rig.callCount(), 1);
    const Call call = rig.call(1);
    // Comparing with the engine's own static argument builder means the test follows any change to
    // the flag list instead of spelling out each flag.
    EXPECT_EQ(call.arguments, ClaudeCodeEngine::arguments(kInstructions, "", std::nullopt));
    EXPECT_EQ(call.input, prompt.toUtf8()) << "the prompt goes on standard input";
    EXPECT_FALSE(call.arguments.contains(prompt));
    EXPECT_EQ(call.folder, homeFolder());
    EXPECT_TRUE(call.environment.contains("CLAUDE_CODE_ENTRYPOINT=pelko"));
    // The rig sets CLAUDECODE=1 in this process, so an empty match shows the engine removed it
    // from the child's environment.
    EXPECT_TRUE(call.environment.filter(QRegularExpression("^CLAUDECODE=")).isEmpty());
}

// One rig serves every row, so the row order also checks that one run leaves no state that changes
// the outcome of the next.
TEST(ClaudeCodeAgent, TheOutcomeFollowsTheResultLineThenTheErrorOutputThenTheStatus)
{
    // A 2,097,152-byte run of 'x' is used both as an unterminated line and as a single delta text.
    const QByteArray twoMegabytes(2 * 1024 * 1024, 'x');
    struct Case {
        const char* name;
        QByteArray output;
        QByteArray error;
        int status;
        // answer is checked against the last element only when failure is empty.
        QString answer;  // when it succeeds
        QString failure; // when it fails
        // elements is compared in full only when a row gives it.
        QStringList elements = {};
    };
    // The rows fix a precedence. A good result line wins whatever the status (1 or 137). A failed
    // result reports stderr first, then its result text, then its subtype, then "failed". With no
    // result line, stderr wins, else the exit status, even 0. Two known stderr texts map to the
    // sign-in and lost-conversation messages. In the UTF-8 row the delta text "b" becomes byte
    // 0xff, which arrives as U+FFFD.
    const std::vector<Case> cases = {
        {"a result line before any delta", successLine("s"), "", 0, "the final text", "", {"the final text"}},
        {"the status is not consulted after a good result", deltaLine("ok") + successLine("s"), "", 1, "ok", ""},
        {"a failed result without anything", resultLine({{"is_error", true}}), "", 1, "", "Claude Code: failed"},
        {"a failed result with its subtype", resultLine({{"is_error", true}, {"subtype", "error_max_turns"}}), "", 0, "",
         "Claude Code: error_max_turns"},
        {"a failed result with its text", resultLine({{"is_error", true}, {"subtype", "x"}, {"result", "boom"}}), "", 0, "",
         "Claude Code: boom"},
        {"a failed result prefers the error output", resultLine({{"is_error", true}, {"result", "boom"}}), "bad thing", 0,
         "", "Claude Code: bad thing"},
        {"a silent exit 1", "", "", 1, "", "Claude Code: exited with status 1"},
        {"a silent exit 0", "", "", 0, "", "Claude Code: exited with status 0"},
        {"status 137 without a result", deltaLine("half"), "", 137, "", "Claude Code: exited with status 137"},
        {"status 137 after a good result", deltaLine("whole") + successLine("s"), "", 137, "whole", ""},
        {"error output without a result", deltaLine("half"), "something broke", 0, "", "Claude Code: something broke"},
        {"a good result without any text", resultLine({{"is_error", false}, {"session_id", "s"}}), "", 0, "",
         "Claude Code finished without an answer. Try again."},
        {"not signed in", "", "Not logged in · Please run /login", 1, "",
         "Claude Code is not signed in. In the terminal: claude login"},
        {"a lost conversation", "", "No conversation found with session ID: 0f3e", 1, "",
         "Claude Code lost the conversation. Start a new chat."},
        {"empty lines, CRLF and invalid UTF-8",
         "\n\n" + deltaLine("a").replace("\n", "\r\n") + "\n" + deltaLine("b").replace("b\"", "\xff\"") + successLine("s"), "",
         0, QStringLiteral("a\uFFFD"), ""},
        {"lines after the result line are never read", deltaLine("kept") + successLine("s") + deltaLine(" never"), "", 0,
         "kept", ""},
        {"a 2 MB line without a line end", twoMegabytes, "", 0, "", "Claude Code: exited with status 0"},
        {"a 2 MB text piece", deltaLine(QString::fromLatin1(twoMegabytes)), "", 0, "",
         "The answer grew past 512 KB and was stopped."},
    };
    AgentRig rig;
    for (const Case& c : cases) {
        rig.print(c.output);
        // The fake agent reads its stderr text and exit status from these variables on every run.
        qputenv("FAKE_AGENT_STDERR", c.error);
        qputenv("FAKE_AGENT_STATUS", QByteArray::number(c.status));
        // fresh is true, so no row resumes the session a previous row left behind.
        const AgentReading reading = rig.answer("hi", kInstructions, true);
        if (c.failure.isEmpty()) {
            EXPECT_FALSE(reading.failure) << c.name << ": " << reading.failureText().toStdString();
            // value(size - 1) returns an empty QString when no element arrived, so the comparison
            // never indexes an empty list.
            EXPECT_EQ(reading.elements.value(reading.elements.size() - 1), c.answer) << c.name;
        } else {
            EXPECT_EQ(reading.failureText(), c.failure) << c.name;
        }
        if (!c.elements.isEmpty()) {
            EXPECT_EQ(reading.elements, c.elements) << c.name;
        }
    }
}

TEST(ClaudeCodeAgent, TheAnswerMayGrowToExactly512KBAndTheAgentIsStoppedBeyond)
{
    // 65,536 ASCII characters make 65,536 UTF-8 bytes.
    const QString piece(65536, QLatin1Char('a'));
    // 32,768 copies of U+00E9 at two bytes each also make 65,536 bytes, so each loop pass adds
    // 131,072 bytes and four passes give 524,288.
    const QString wide(32768, QChar(0xE9)); // 64 KiB of UTF-8
    QByteArray exact;
    for (int i = 0; i < 4; ++i)
        exact += deltaLine(piece) + deltaLine(wide);
    struct Case {
        const char* name;
        QByteArray output;
        bool fits;
    };
    const std::vector<Case> cases = {
        {"exactly 524,288 bytes", exact + successLine("s"), true},
        {"one byte more", exact + deltaLine("b") + successLine("s"), false},
        {"one two-byte character more", exact + deltaLine(QString(QChar(0xE9))) + successLine("s"), false},
    };
    AgentRig rig;
    // After printing, the agent hangs. It is gone afterwards only if the engine stops it, whether
    // the answer fit or went past the limit.
    qputenv("FAKE_AGENT_THEN", "hang");
    for (const Case& c : cases) {
        rig.print(c.output);
        // The run number is taken before the answer so call(run) reads this row's record and not
        // an earlier one.
        const int run = rig.callCount() + 1;
        const AgentReading reading = rig.answer("long", kInstructions, true);
        ASSERT_FALSE(reading.elements.isEmpty()) << c.name;
        // Even in the failing rows the last element holds exactly kMaxAnswerBytes bytes, so text
        // beyond the limit never reaches the consumer.
        EXPECT_EQ(reading.elements.last().toUtf8().size(), ClaudeCodeEngine::kMaxAnswerBytes)
            << c.name << ": the piece that crossed the limit was delivered";
        if (c.fits)
            EXPECT_FALSE(reading.failure) << c.name << ": " << reading.failureText().toStdString();
        else
            EXPECT_EQ(reading.failureText(), ClaudeCodeEngine::tooLongText()) << c.name;
        const qint64 pid = rig.call(run).pid;
        EXPECT_TRUE(test::waitFor([&] { return test::processGone(pid); })) << c.name << ": the agent was not stopped";
    }
}

TEST(ClaudeCodeAgent, TheSessionResumesWhileTheInstructionsStay)
{
    AgentRig rig;
    // A first run has 11 arguments (checked below), so only a longer list can end in a "--resume"
    // pair, and a shorter one yields an empty list.
    const auto lastTwo = [&](int run) {
        const QStringList arguments = rig.call(run).arguments;
        return arguments.size() > 11 ? arguments.mid(arguments.size() - 2) : QStringList();
    };
    // Runs 1 to 9 each get their own file with session "s<n>". The next two lines then overwrite
    // runs 4 and 6.
    for (int n = 1; n <= 9; ++n)
        rig.printForRun(n, deltaLine("answer") + successLine(QStringLiteral("s%1").arg(n)));
    rig.printForRun(4, deltaLine("answer") + resultLine({{"is_error", false}})); // no session_id
    // An empty output fails, as the silent-exit rows of the outcome test show.
    rig.printForRun(6, ""); // fails: the session stays

    EXPECT_FALSE(rig.answer("one").failure);
    EXPECT_FALSE(rig.answer("two").failure);
    EXPECT_FALSE(rig.answer("three").failure);
    EXPECT_EQ(rig.call(1).arguments.size(), 11);
    EXPECT_EQ(lastTwo(2), QStringList({"--resume", "s1"}));
    EXPECT_EQ(lastTwo(3), QStringList({"--resume", "s2"}));

    // A result line without a session: the next prompt starts a new one.
    EXPECT_FALSE(rig.answer("four").failure);
    // A successful result without a session_id clears the stored session instead of keeping "s3".
    EXPECT_EQ(rig.engine.sessionID(), std::nullopt);
    EXPECT_FALSE(rig.answer("five").failure);
    // Run 5 has no resume pair, so it starts over; its result stores "s5".
    EXPECT_EQ(rig.call(5).arguments.size(), 11);
    // A failed run leaves the session as it was.
    EXPECT_TRUE(rig.answer("six").failure);
    // Run 6 failed, and "s5" survives it, so run 7 resumes it.
    EXPECT_EQ(rig.engine.sessionID(), "s5");
    EXPECT_FALSE(rig.answer("seven").failure);
    EXPECT_EQ(lastTwo(7), QStringList({"--resume", "s5"}));

    // Other instructions, a fresh conversation and a settings change each break the chain.
    EXPECT_FALSE(rig.answer("eight", "Answer at length.").failure);
    EXPECT_EQ(rig.call(8).arguments.size(), 11);
    // The instructions are the last of the 11 base arguments.
    EXPECT_EQ(rig.call(8).arguments[10], "Answer at length.");
    EXPECT_FALSE(rig.answer("nine", "Answer at length.", true).failure);
    EXPECT_EQ(rig.call(9).arguments.size(), 11);
    // Changing the model clears both the session and the remembered instructions at once, before
    // any prompt is sent.
    rig.engine.settings().setModel("  sonnet ");
    EXPECT_EQ(rig.engine.sessionID(), std::nullopt);
    EXPECT_EQ(rig.engine.instructionsInUse(), std::nullopt);
    rig.printForRun(10, successLine("s10"));
    EXPECT_FALSE(rig.answer("ten", "Answer at length.").failure);
    // The model is trimmed of its spaces, and "--model sonnet" follows the 11 base arguments with
    // no resume pair.
    EXPECT_EQ(rig.call(10).arguments.mid(11), QStringList({"--model", "sonnet"}));
}

TEST(ClaudeCodeAgent, ASecondPromptOvertakesTheFirst)
{
    AgentRig rig;
    rig.printForRun(1, deltaLine("first"));
    rig.printForRun(2, deltaLine("second") + successLine("s2"));
    // The list is read per run: the first run hangs after printing and the second exits.
    qputenv("FAKE_AGENT_THEN", "hang,exit");

    AnswerStream first = rig.engine.stream("one", kInstructions, false);
    const std::shared_ptr<AgentReading> one = rig.ask(first);
    // Waiting for the first element shows the first agent is running before the second prompt
    // starts.
    ASSERT_TRUE(test::processEventsUntil([&] { return !one->elements.isEmpty(); }));
    const AgentReading two = rig.answer("two");

    EXPECT_FALSE(two.failure);
    EXPECT_EQ(two.elements.last(), "second");
    ASSERT_TRUE(test::processEventsUntil([&] { return one->ended; }));
    EXPECT_EQ(one->elements, QStringList({"first"}));
    // The overtaken stream keeps its one element and ends with the stopped text, while the session
    // comes from the run that overtook it.
    EXPECT_EQ(one->failureText(), ClaudeCodeEngine::stoppedText());
    EXPECT_EQ(rig.engine.sessionID(), "s2");
    const qint64 pid = rig.call(1).pid;
    EXPECT_TRUE(test::waitFor([&] { return test::processGone(pid); })) << "the first agent still runs";
}

TEST(ClaudeCodeAgent, EveryStopReachesTheAgent)
{
    // consumer calls stream.stop(), reset calls engine.reset(), resultLine relies on the agent's
    // own success line, and none lets the agent exit by itself.
    enum class Stop { consumer, reset, resultLine, none };
    struct Case {
        const char* name;
        QByteArray then;
        QByteArray output;
        Stop stop;
        QString failure;
    };
    const std::vector<Case> cases = {
        {"the consumer stops listening", "hang", deltaLine("x"), Stop::consumer, ""},
        {"a reset", "hang", deltaLine("x"), Stop::reset, ClaudeCodeEngine::stoppedText()},
        {"a reset of an agent that ignores SIGTERM", "ignore-term", deltaLine("x"), Stop::reset,
         ClaudeCodeEngine::stoppedText()},
        {"the result line, from an agent that ignores SIGTERM", "ignore-term", deltaLine("x") + successLine("s"),
         Stop::resultLine, ""},
        {"a grandchild that holds the output is not waited for", "grandchild", deltaLine("x"), Stop::none,
         "Claude Code: exited with status 0"},
    };
    AgentRig rig;
    for (const Case& c : cases) {
        qputenv("FAKE_AGENT_THEN", c.then);
        rig.print(c.output);
        const int run = rig.callCount() + 1;
        AnswerStream stream = rig.engine.stream("stop me", kInstructions, true);
        const std::shared_ptr<AgentReading> reading = rig.ask(stream);
        // Waiting for either an element or the end covers the grandchild row, whose agent may end
        // before anything is read.
        ASSERT_TRUE(test::processEventsUntil([&] { return !reading->elements.isEmpty() || reading->ended; })) << c.name;
        if (c.stop == Stop::consumer)
            stream.stop();
        if (c.stop == Stop::reset)
            rig.engine.reset();
        // After stream.stop() no end is awaited, since the consumer stopped listening.
        if (c.stop != Stop::consumer) {
            ASSERT_TRUE(test::processEventsUntil([&] { return reading->ended; })) << c.name;
            EXPECT_EQ(reading->failureText(), c.failure) << c.name;
        }
        const Call call = rig.call(run);
        // The agent exits with status 0 and leaves a grandchild holding the output. The run must
        // end while that grandchild still lives, and the rig's destructor kills it later.
        if (c.stop == Stop::none) {
            const std::vector<qint64> grandchild = test::pidsIn(rig.callFolder(run) + "/grandchild");
            ASSERT_EQ(grandchild.size(), 1u);
            EXPECT_FALSE(test::processGone(grandchild[0])) << c.name << ": the run waited for the grandchild";
            // The pid check below is skipped here because this agent exits on its own.
            continue;
        }
        // The "ignore-term" rows pass only if stopping does not rely on SIGTERM alone.
        EXPECT_TRUE(test::waitFor([&] { return test::processGone(call.pid); })) << c.name << ": the agent still runs";
    }
}

TEST(ClaudeCodeAgent, ACommandNamedLikeAnOptionInAFolderWithSpacesIsTheProgram)
{
    AgentRig rig;
    const QString folder = rig.dir.file("my tools");
    QDir().mkpath(folder);
    // The copy is named like an option and sits in a folder whose name has a space.
    ASSERT_TRUE(QFile::copy(test::sourcePath("tests/fixtures/agent/fake-claude"), folder + "/-claude"));
    QFile::setPermissions(folder + "/-claude", QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    const QString previous = QDir::currentPath();
    // The relative name "-claude" is resolved from the current folder, so the test moves there for
    // the run.
    QDir::setCurrent(folder);
    rig.prefs.setString("claudeCodeExecutable", "-claude");
    rig.print(deltaLine("from the copy") + successLine("s"));
    const AgentReading reading = rig.answer("hi");
    // Restoring the folder before the checks keeps later tests in this process from running in the
    // temporary folder.
    QDir::setCurrent(previous);
    EXPECT_FALSE(reading.failure) << reading.failureText().toStdString();
    EXPECT_EQ(reading.elements.value(reading.elements.size() - 1), "from the copy");
    // The option-like name adds nothing to the recorded argument list.
    EXPECT_EQ(rig.call(1).arguments, ClaudeCodeEngine::arguments(kInstructions, "", std::nullopt));
}

TEST(ClaudeCodeAgent, AnAgentThatExitsBeforeReadingItsInputStillAnswers)
{
    AgentRig rig;
    // With this variable set the agent exits without reading standard input. The
    // 2,097,152-character prompt is then never fully taken, and the answer must still complete
    // without a failure.
    qputenv("FAKE_AGENT_UNREAD", "1");
    rig.print(deltaLine("quick") + successLine("s"));
    const AgentReading reading = rig.answer(QString(2 * 1024 * 1024, QLatin1Char('p')));
    EXPECT_FALSE(reading.failure) << reading.failureText().toStdString();
    EXPECT_EQ(reading.elements.last(), "quick");
}

TEST(ClaudeCodeAgent, AnUnusableCommandIsQuotedAndStartsNothing)
{
    AgentRig rig;
    const QString notFound = ClaudeCodeEngine::notInstalledText();
    struct Case {
        QString configured;
        std::optional<QString> status;
    };
    // Surrounding spaces are dropped from the quoted path, but the line feed in "/tmp\n" stays
    // inside the quotes. A real script gives no status at all.
    const std::vector<Case> cases = {
        {" ~/missing ", "Nothing runnable at “~/missing”. Check the path in Settings › Assistant & Translation."},
        {"~", "Nothing runnable at “~”. Check the path in Settings › Assistant & Translation."},
        {"/tmp\n", "Nothing runnable at “/tmp\n”. Check the path in Settings › Assistant & Translation."},
        {test::sourcePath("tests/fixtures/agent/fake-claude"), std::nullopt},
    };
    for (const Case& c : cases) {
        rig.prefs.setString("claudeCodeExecutable", c.configured);
        // statusMessage is checked right after each setting change, before any prompt.
        EXPECT_EQ(rig.engine.statusMessage(), c.status) << c.configured.toStdString();
        if (!c.status)
            continue;
        // A prompt with an unusable command fails with the not-installed text, not the status
        // text.
        const AgentReading reading = rig.answer("hi");
        EXPECT_EQ(reading.failureText(), notFound);
    }
    // No call folder exists, so none of the unusable commands started a process.
    EXPECT_EQ(rig.callCount(), 0);

    // Nothing configured: the home folder's own install is found first.
    rig.prefs.setString("claudeCodeExecutable", "");
    // With an empty setting, a script in the home folder's .local/bin is enough for statusMessage
    // to report no problem.
    test::writeScript(homeFolder() + "/.local/bin/claude", "exit 0");
    EXPECT_EQ(rig.engine.statusMessage(), std::nullopt);
}

TEST(ClaudeCodeAgent, TheVersionComesFromTheAgentsOwnOutput)
{
    struct Case {
        const char* name;
        QByteArray printed;
        QByteArray error;
        int status;
        // Both alternatives are QString, so index 0 marks an expected version and index 1 an
        // expected failure text.
        std::variant<QString, QString> expected; // a version, or a failure text
    };
    const std::vector<Case> cases = {
        {"a version and a line feed", "2.0.14 (Claude Code)\\n", "", 0, std::variant<QString, QString>(std::in_place_index<0>, "2.0.14 (Claude Code)")},
        {"nothing printed", "", "  it broke  ", 0, std::variant<QString, QString>(std::in_place_index<1>, "Claude Code: it broke")},
        {"nothing at all", "", "", 0, std::variant<QString, QString>(std::in_place_index<1>, "Claude Code: ")},
        {"a failing status", "2.0.14\\n", "not logged in", 1,
         std::variant<QString, QString>(std::in_place_index<1>, "Claude Code is not signed in. In the terminal: claude login")},
    };
    AgentRig rig;
    for (const Case& c : cases) {
        qputenv("FAKE_AGENT_VERSION", c.printed);
        qputenv("FAKE_AGENT_STDERR", c.error);
        qputenv("FAKE_AGENT_STATUS", QByteArray::number(c.status));
        std::optional<ClaudeCodeEngine::VersionCheck> check;
        rig.engine.version([&](const ClaudeCodeEngine::VersionCheck& result) { check = result; });
        // The callback has not run when version() returns, so the result always arrives through
        // the event loop.
        EXPECT_FALSE(check) << "the answer comes later";
        ASSERT_TRUE(test::processEventsUntil([&] { return check.has_value(); })) << c.name;
        if (c.expected.index() == 0) {
            ASSERT_TRUE(std::holds_alternative<QString>(*check)) << c.name;
            EXPECT_EQ(std::get<QString>(*check), std::get<0>(c.expected)) << c.name;
        } else {
            ASSERT_TRUE(std::holds_alternative<AssistantError>(*check)) << c.name;
            EXPECT_EQ(std::get<AssistantError>(*check).message, std::get<1>(c.expected)) << c.name;
        }
    }
    const Call call = rig.call(1);
    EXPECT_EQ(call.arguments, QStringList({"--version"}));
    // Unlike a prompt run, the version run does not set CLAUDE_CODE_ENTRYPOINT.
    EXPECT_TRUE(call.environment.filter("CLAUDE_CODE_ENTRYPOINT=").isEmpty()) << "the runner's own environment";

    // A missing command reports the not-installed text through the same callback, again only after
    // events are processed.
    rig.prefs.setString("claudeCodeExecutable", "~/missing");
    std::optional<ClaudeCodeEngine::VersionCheck> missing;
    rig.engine.version([&](const ClaudeCodeEngine::VersionCheck& result) { missing = result; });
    ASSERT_TRUE(test::processEventsUntil([&] { return missing.has_value(); }));
    ASSERT_TRUE(std::holds_alternative<AssistantError>(*missing));
    EXPECT_EQ(std::get<AssistantError>(*missing).message, ClaudeCodeEngine::notInstalledText());
}

} // namespace
} // namespace pelko
