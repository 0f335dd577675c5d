// The assistant's readiness as the running program shows it: the rows `pelko --search` prints
// for a profile whose preferences file chose (or did not choose) an assistant.

#include "core/prefs/Preferences.h"
#include "support/PelkoBinary.h"
#include "support/SourceTree.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace pelko {
namespace {

// A profile of its own whose preferences hold `values`.
struct Profile {
    // Points HOME and every XDG base directory into the temporary directory, so the child program
    // reads only this profile's preferences file, written under the same config directory.
    explicit Profile(const QVariantMap& values)
    {
        const QString root = home.path();
        env.insert("HOME", root);
        env.insert("XDG_CONFIG_HOME", root + "/config");
        env.insert("XDG_DATA_HOME", root + "/data");
        env.insert("XDG_CACHE_HOME", root + "/cache");
        env.insert("XDG_STATE_HOME", root + "/state");
        // The config directory has to exist before Preferences writes its file there.
        QDir().mkpath(root + "/config");
        Preferences prefs(root + "/config/pelko-preferences.json");
        for (auto it = values.begin(); it != values.end(); ++it)
            prefs.setValue(it.key(), it.value());
        // The flush puts the file on disk before any process is started.
        prefs.flush();
    }
    QStringList rows(const QStringList& arguments) const { return test::printedRows(arguments, env); }
    // Everything the program printed for the arguments.
    QString output(const QStringList& arguments) const
    {
        QProcess process;
        process.setProcessEnvironment(env);
        // A null stdin keeps the child from waiting on input it will never get.
        process.setStandardInputFile(QProcess::nullDevice());
        process.start(test::pelkoBinary(), arguments);
        // EXPECT is used because gtest's ASSERT macros return void and cannot appear in a function
        // that returns a QString; a run that times out shows up as a failure with whatever output
        // there was.
        EXPECT_TRUE(process.waitForFinished(60000));
        return QString::fromUtf8(process.readAllStandardOutput());
    }

    // The temporary directory removes itself when the Profile is destroyed, so each Profile must
    // outlive the runs that use it; env is built from test::withoutDesktop and then given the
    // paths.
    QTemporaryDir home;
    QProcessEnvironment env = test::withoutDesktop();
};

TEST(AssistantCommandLine, AQuestionGetsTheAskRowOnlyWhileAnAssistantIsReady)
{
    // The fake agent comes from the source tree, so the "found" case has an executable that
    // exists.
    const QString kFakeAgent = test::sourcePath("tests/fixtures/agent/fake-claude");
    const QString question = "why is the sky blue";
    struct Case {
        const char* name;
        QVariantMap prefs;
        QStringList questionRows;
        QString askRow; // the built-in "Ask AI" row, as "ask" finds it
    };
    // Only when an assistant is ready does the question get a row of its own; the "ask" row is
    // always there and, when nothing is ready, tells what to set up.
    const std::vector<Case> cases = {
        {"a local server with a model",
         {{"assistantProvider", "local"}, {"assistantModel", "llama3.2"}},
         {"Ask AI — “why is the sky blue” · on this computer, nothing leaves it"},
         "Ask AI — Runs on this computer, nothing leaves it · ask"},
        {"a server elsewhere",
         {{"assistantProvider", "local"}, {"assistantModel", "llama3.2"}, {"assistantEndpoint", "192.168.1.20:8080"}},
         {"Ask AI — “why is the sky blue” · sent to 192.168.1.20"},
         "Ask AI — Runs sent to 192.168.1.20 · ask"},
        {"a local server without a model",
         {{"assistantProvider", "local"}},
         {},
         "Ask AI — Pick a model in Settings › Assistant & Translation. Pelko lists whatever the server has."},
        {"a cloud vendor with a model",
         {{"assistantProvider", "remote"},
          {"cloudConfiguration",
           QByteArray(R"({"vendor":"custom","model":"gpt-test","customURL":"https://llm.example/v1/chat/completions"})")}},
         {"Ask AI — “why is the sky blue” · sent to llm.example"},
         "Ask AI — Runs sent to llm.example · ask"},
        {"a cloud vendor without a model",
         {{"assistantProvider", "remote"}},
         {},
         "Ask AI — Set the API provider, model ID and API key in Settings › Assistant & Translation. Custom endpoints must use HTTPS."},
        {"nothing chosen", {},
         {},
         "Ask AI — Choose an assistant in Settings. Your draft stays here; it will not be sent automatically."},
        {"the system's own model", {{"assistantProvider", "apple"}},
         {},
         "Ask AI — Choose an assistant in Settings. Your draft stays here; it will not be sent automatically."},
        {"the command-line agent, found", {{"assistantProvider", "claudeCode"}, {"claudeCodeExecutable", kFakeAgent}},
         {"Ask AI — “why is the sky blue” · sent to Anthropic through Claude Code"},
         "Ask AI — Runs sent to Anthropic through Claude Code · ask"},
        {"the command-line agent, missing", {{"assistantProvider", "claudeCode"}, {"claudeCodeExecutable", " ~/missing "}},
         {},
         "Ask AI — Nothing runnable at “~/missing”. Check the path in Settings › Assistant & Translation."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Profile profile(c.prefs);
        // Filtering on "Ask AI" keeps only rows containing that text, so other search rows do not
        // affect the comparison.
        EXPECT_EQ(profile.rows({"--search", question}).filter("Ask AI"), c.questionRows);
        EXPECT_EQ(profile.rows({"--search", "ask"}).filter("Ask AI"), QStringList{c.askRow});
    }
}

// A query naming a writing action answers with its one row; the command-line mode has no windows
// for its review, so running it says so.
TEST(AssistantCommandLine, AWritingActionSaysItIsNotAvailable)
{
    const Profile profile({{"assistantProvider", "local"}, {"assistantModel", "llama3.2"}});
    EXPECT_EQ(profile.rows({"--search", "fix grammar: Their going"}),
              QStringList{"Fix Grammar — Review before applying · uses your chosen assistant"});
    // "--run 0" runs the first row that the search printed.
    const QString printed = profile.output({"--search", "improve writing", "--run", "0"});
    EXPECT_TRUE(printed.contains("== run 0 (Improve Writing)")) << printed.toStdString();
    // The status line must match exactly, including its three leading spaces and final newline.
    EXPECT_TRUE(printed.contains("   status: Writing actions are not available on this system.\n")) << printed.toStdString();
}

} // namespace
} // namespace pelko
