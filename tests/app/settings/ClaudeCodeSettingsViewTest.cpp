// The command-line agent's settings block on the offscreen platform, over the real engine with
// the version run's answer played by hand: the status row, the two fields stored on Return, and
// the check.
#include "app/Settings/ClaudeCodeSettingsView.h"
#include "app/Settings/SettingAnchor.h"
#include "app/Settings/StatusDot.h"
#include "core/assistant/ClaudeCodeEngine.h"
#include "core/assistant/Intelligence.h"
#include "support/UnreadyEngine.h"
#include "core/prefs/Preferences.h"
#include "support/EnglishLocale.h"
#include "support/EventWait.h"
#include "support/TestEnvironment.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace pelko {
namespace {

// The constructor writes a one-line shell script owned by the test and marks it owner-executable,
// so the engine finds a runnable command at a path that contains a space.
class ClaudeCodeBlock : public test::EnglishLocaleTest {
protected:
    ClaudeCodeBlock()
    {
        QFile file(agent);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\n");
        file.close();
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    std::unique_ptr<ClaudeCodeSettingsView> makeView()
    {
        auto view = std::make_unique<ClaudeCodeSettingsView>(engine, router);
        view->show();
        return view;
    }

    // setText does not emit returnPressed, so the signal is emitted by hand to commit the field.
    static void commitTyped(QLineEdit* field, const QString& text)
    {
        field->setText(text);
        emit field->returnPressed();
    }

    // Answers the newest version run.
    void answerVersion(int status, const QString& out, const QString& err = QString())
    {
        ASSERT_FALSE(runs.empty());
        ScriptRunner::Output output;
        output.status = status;
        output.standardOutput = out;
        output.standardError = err;
        // The callback is moved out and popped before it is called. A callback that records a new
        // run therefore cannot invalidate the one that is running.
        auto done = std::move(runs.back().done);
        runs.pop_back();
        done(ScriptRunner::Result(output));
    }

    struct Run {
        ScriptRunner::Request request;
        std::function<void(const ScriptRunner::Result&)> done;
    };

    test::TempDir temp;
    const QString agent = temp.file("my agent");
    // Runs wait here, each with its request and callback, until answerVersion answers the newest
    // one. No process is ever started.
    std::vector<Run> runs;
    // The runner ignores the cancellation token and only records each request.
    ClaudeCodeEngine engine{prefs, nullptr, nullptr,
                            [this](ScriptRunner::Request request, const CancellationToken&,
                                   std::function<void(const ScriptRunner::Result&)> done) {
                                runs.push_back({std::move(request), std::move(done)});
                            }};
    test::UnreadyEngine other{"Other"};
    Intelligence router{AssistantSettings(prefs), Intelligence::Engines{.system = other, .bundled = other,
                                                                      .local = other, .remote = other,
                                                                      .claudeCode = engine}};
};

TEST_F(ClaudeCodeBlock, TheStatusRowShowsTheFoundPathOrWhatIsWrong)
{
    struct Case {
        const char* name;
        QString command;
        QColor dot;
        QString status;
    };
    // A runnable command gives the ready dot and its path. A missing one gives the problem dot and
    // names the path exactly as stored, with "~" left unexpanded.
    const Case cases[] = {
        {"a runnable command", agent, StatusDot::ready(), agent},
        {"a command that is no file", "~/missing", StatusDot::problem(),
         "Nothing runnable at “~/missing”. Check the path in Settings › Assistant & Translation."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        prefs.setString("claudeCodeExecutable", c.command);
        const auto view = makeView();
        EXPECT_EQ(view->statusDot()->colour(), c.dot);
        EXPECT_EQ(view->statusLabel()->text(), c.status);
        EXPECT_EQ(view->commandField()->text(), c.command);
    }
}

TEST_F(ClaudeCodeBlock, ReturnStoresTheFieldsTrimmedAndShowsThemBack)
{
    const auto view = makeView();
    EXPECT_EQ(view->commandField()->placeholderText(), "Found on its own");
    EXPECT_EQ(view->modelField()->placeholderText(), "Claude Code's default");

    // Surrounding spaces and the tab are trimmed before storing, and the status label follows the
    // new command.
    commitTyped(view->commandField(), "  " + agent + "\t");
    EXPECT_EQ(prefs.stringValue("claudeCodeExecutable"), agent);
    EXPECT_EQ(view->commandField()->text(), agent);
    EXPECT_EQ(view->statusLabel()->text(), agent);

    commitTyped(view->modelField(), " sonnet ");
    EXPECT_EQ(prefs.stringValue("claudeCodeModel"), QStringLiteral("sonnet"));
    EXPECT_EQ(view->modelField()->text(), "sonnet");

    // A cleared command is stored empty: the agent is looked for in its usual folders again.
    commitTyped(view->commandField(), "");
    EXPECT_EQ(prefs.stringValue("claudeCodeExecutable"), QString(""));
    EXPECT_EQ(view->commandField()->text(), "");

    QStringList anchors;
    for (const SettingAnchor* anchor : SettingAnchor::within(view.get()))
        anchors << anchor->label();
    EXPECT_EQ(anchors, QStringList({"Claude Code", "Command", "Model"}));
}

TEST_F(ClaudeCodeBlock, CheckStoresTypingFirstThenWaitsForTheVersion)
{
    const auto view = makeView();
    view->commandField()->setText(agent); // typed, not yet stored
    // Check commits the typed text before it runs anything, then makes exactly one "--version"
    // run.
    view->checkButton()->click();
    EXPECT_EQ(prefs.stringValue("claudeCodeExecutable"), agent);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].request.arguments, QStringList{"--version"});
    EXPECT_EQ(view->checkButton()->text(), "Checking…");
    EXPECT_FALSE(view->checkButton()->isEnabled()) << "a second press is impossible while a check runs";

    answerVersion(0, "2.1.3 (Claude Code)\n");
    // The button comes back only after the event loop runs. The note shows standard output without
    // its trailing newline.
    ASSERT_TRUE(test::processEventsUntil([&] { return view->checkButton()->isEnabled(); }));
    EXPECT_EQ(view->checkButton()->text(), "Check");
    EXPECT_EQ(view->noteLabel()->text(), "2.1.3 (Claude Code)");

    // A failed run keeps the previous note until its answer, then shows the agent's words.
    view->checkButton()->click();
    EXPECT_EQ(view->noteLabel()->text(), "2.1.3 (Claude Code)");
    answerVersion(1, "", "Not logged in · Please run /login\n");
    ASSERT_TRUE(test::processEventsUntil([&] { return view->checkButton()->isEnabled(); }));
    // The failed run's standard error, without its newline, is shown in the engine's tool wording.
    EXPECT_EQ(view->noteLabel()->text(), ClaudeCodeEngine::toolText("Not logged in · Please run /login"));

    // Nothing found: the install text, and no run at all.
    commitTyped(view->commandField(), "~/missing");
    view->checkButton()->click();
    // A path with nothing runnable records no run, and the note takes the router's wording for the
    // engine's not-installed text.
    EXPECT_TRUE(runs.empty());
    ASSERT_TRUE(test::processEventsUntil([&] { return view->checkButton()->isEnabled(); }));
    EXPECT_EQ(view->noteLabel()->text(), router.describe(AssistantError::failure(ClaudeCodeEngine::notInstalledText())));
}

} // namespace
} // namespace pelko
