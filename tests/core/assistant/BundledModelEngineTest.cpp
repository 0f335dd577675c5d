// The downloaded model's engine over a fake hub and a fake runtime: one load at a time that every
// request joins, the progress of a real download only, the kept session, and the readiness texts.
#include "core/assistant/BundledModelEngine.h"

#include "FakeEngine.h"
#include "FakeModelHub.h"
#include "FakeModelRuntime.h"
#include "core/prefs/Preferences.h"
#include "core/util/NotificationCenter.h"
#include "support/TestEnvironment.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace pelko {
namespace {

using test::FakeModelHub;
using test::FakeModelRuntime;

// Expected status text when the chosen model has no files on disk, including the default choice's
// size label. It is compared after a failed download and after removal, so it must match the
// engine's wording exactly.
const QString kNotDownloaded =
    "Qwen 2.5 1.5B is not downloaded yet (880 MB). Settings › Assistant & Translation has the button.";

// Records what one prepare call reported: done turns true once the callback runs, and failure
// holds the error it was given, if there was one.
struct Outcome {
    bool done = false;
    std::optional<AssistantError> failure;
};

// Fixture that wires a real BundledModelEngine to a fake hub and a fake runtime. Each download and
// each load the engine starts is appended to hub.downloads or runtime.loads. The tests then finish
// each one by hand with complete, succeed, fail or report, in the order the case needs.
class BundledEngine : public ::testing::Test {
protected:
    BundledEngine()
    {
        // Counts settings-change posts. The tests expect one per finished load, whether it
        // succeeded or failed, and one per removal of a model that has files.
        notifications.observe("pelko.assistantSettingsDidChange", [this](const QVariantMap&) { ++changes; });
        // Snapshots the loading flag, the progress and the loaded id on every stateChanged, so a
        // test can compare the exact sequence of states a call produced.
        QObject::connect(&engine, &BundledModelEngine::stateChanged, [this] {
            states.push_back({engine.isLoading(), engine.downloadProgress(), engine.loadedID()});
        });
    }

    // Builds a fresh BundledModel over the fixture's preferences and models folder, so a choice
    // stored through one instance is also seen by the engine's. Only config.json is required for a
    // snapshot to count.
    BundledModel models() { return BundledModel(prefs, &notifications, nullptr, temp.file("models"), {"config.json"}); }

    // The outcome is shared between the callback and the caller, so the test can read it after a
    // fake finishes later; done stays false until the engine calls back.
    std::shared_ptr<Outcome> prepare()
    {
        auto outcome = std::make_shared<Outcome>();
        engine.prepare([outcome](const std::optional<AssistantError>& failure) {
            outcome->done = true;
            outcome->failure = failure;
        });
        return outcome;
    }

    // Downloads and loads the chosen model; the loaded fake model.
    std::shared_ptr<FakeModelRuntime::Model> loadChosen()
    {
        // Order matters here: the runtime sees no load until the download completes, and prepare's
        // callback runs only after the load succeeds.
        const std::shared_ptr<Outcome> outcome = prepare();
        hub.downloads.back()->complete();
        runtime.loads.back()->succeed();
        EXPECT_TRUE(outcome->done && !outcome->failure);
        return runtime.loads.back()->model;
    }

    static void settle()
    {
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    }

    // One recorded state. Progress is empty when no download progress is shown, and loaded is
    // empty when no model is loaded.
    struct State {
        bool loading;
        std::optional<double> progress;
        std::optional<QString> loaded;
        bool operator==(const State&) const = default;
    };

    test::TempDir temp;
    Preferences prefs;
    NotificationCenter notifications;
    int changes = 0;
    std::vector<State> states;
    // The fake hub works in the same folder BundledModel reads, so the files a completed fake
    // download leaves are the ones later requests find on disk.
    FakeModelHub hub{temp.file("models")};
    FakeModelRuntime runtime;
    // Declared last because members are built in declaration order, and the engine takes the hub,
    // the runtime and a BundledModel that uses prefs, notifications and temp.
    BundledModelEngine engine{models(), hub, runtime};
};

TEST_F(BundledEngine, TwoPreparesWhileALoadRunsShareIt)
{
    // Two prepares before anything finishes: only one download may start, and both callbacks must
    // wait for it.
    const std::shared_ptr<Outcome> first = prepare();
    const std::shared_ptr<Outcome> second = prepare();
    ASSERT_EQ(hub.downloads.size(), 1u);
    EXPECT_EQ(hub.downloads[0]->id, "mlx-community/Qwen2.5-1.5B-Instruct-4bit");
    // The hub is asked only for the file patterns the runtime names, and must check that
    // config.json is present.
    EXPECT_EQ(hub.downloads[0]->patterns, runtime.downloadPatterns());
    EXPECT_EQ(hub.downloads[0]->requiredFiles, QStringList{"config.json"});
    // The runtime's cache limit is set exactly once, when the load begins.
    EXPECT_EQ(runtime.cacheLimits, std::vector<qint64>{67108864});
    EXPECT_TRUE(engine.isLoading());
    // Progress starts at 0.0 rather than empty because the model is not on disk, so this is a real
    // download.
    EXPECT_EQ(engine.downloadProgress(), 0.0);
    EXPECT_EQ(engine.statusMessage(), "Downloading Qwen 2.5 1.5B…");

    hub.downloads[0]->complete();
    ASSERT_EQ(runtime.loads.size(), 1u);
    EXPECT_EQ(runtime.loads[0]->extraEndTokens, QStringList{"<|im_end|>"});
    EXPECT_FALSE(first->done || second->done);
    runtime.loads[0]->succeed();

    EXPECT_TRUE(first->done && !first->failure);
    EXPECT_TRUE(second->done && !second->failure);
    EXPECT_EQ(engine.loadedID(), "mlx-community/Qwen2.5-1.5B-Instruct-4bit");
    EXPECT_FALSE(engine.isLoading());
    // downloadProgress is an optional: EXPECT_FALSE checks that it is empty, not that it is zero.
    EXPECT_FALSE(engine.downloadProgress());
    EXPECT_EQ(engine.statusMessage(), std::nullopt);
    // Exactly one settings change for the finished load, not one per waiting request.
    EXPECT_EQ(changes, 1);

    // Ready: a third asks nothing of the hub or the runtime.
    EXPECT_TRUE(prepare()->done);
    EXPECT_EQ(hub.downloads.size(), 1u);
    EXPECT_EQ(runtime.loads.size(), 1u);
}

TEST_F(BundledEngine, AModelOnDiskLoadsWithoutShowingProgress)
{
    // loadChosen leaves the model's files on disk. After unload, the next prepare must find them
    // there.
    loadChosen();
    engine.unload();
    states.clear();
    prepare();
    // Exactly one state change, loading with no progress, because nothing needs to be downloaded.
    EXPECT_EQ(states, (std::vector<State>{{true, std::nullopt, std::nullopt}}));
    // Even a report from the hub during this reload must not bring progress into view.
    hub.downloads.back()->report(0.5);
    settle();
    EXPECT_FALSE(engine.downloadProgress());
}

TEST_F(BundledEngine, ProgressIsShownWhileDownloadingAndLateReportsAreDropped)
{
    prepare();
    hub.downloads[0]->report(0.25);
    EXPECT_EQ(engine.downloadProgress(), 0.0) << "shown on the next turn of the loop";
    settle();
    // After the loop turns, the reported fraction is shown.
    EXPECT_EQ(engine.downloadProgress(), 0.25);
    hub.downloads[0]->report(1.0);
    hub.downloads[0]->complete();
    runtime.loads[0]->succeed();
    settle();
    EXPECT_FALSE(engine.downloadProgress());
    // A report that arrives after the load has ended is dropped, so progress stays empty and the
    // engine stays idle.
    hub.downloads[0]->report(0.75);
    settle();
    EXPECT_FALSE(engine.downloadProgress());
    EXPECT_FALSE(engine.isLoading());
}

TEST_F(BundledEngine, AFailedLoadReturnsToIdleAndTheNextRequestTriesAfresh)
{
    // The download fails: the callback receives the hub's message verbatim, and the engine goes
    // back to idle.
    const std::shared_ptr<Outcome> downloadFailed = prepare();
    hub.downloads[0]->fail("The model hub answered with HTTP 500.");
    EXPECT_EQ(downloadFailed->failure->message, "The model hub answered with HTTP 500.");
    EXPECT_FALSE(engine.isLoading());
    EXPECT_FALSE(engine.downloadProgress());
    EXPECT_EQ(changes, 1);
    // Nothing reached disk, so the not-downloaded text is shown again.
    EXPECT_EQ(engine.statusMessage(), kNotDownloaded);

    const std::shared_ptr<Outcome> loadFailed = prepare();
    // The new request starts a second download rather than reusing the failed one.
    ASSERT_EQ(hub.downloads.size(), 2u);
    hub.downloads[1]->complete();
    // This time the download succeeds and the runtime fails to load the model.
    runtime.loads[0]->fail("missing tokenizer");
    EXPECT_EQ(loadFailed->failure->message, "missing tokenizer");
    EXPECT_FALSE(engine.loadedID());
    // One change per finished attempt, so two failures give a count of two.
    EXPECT_EQ(changes, 2);
    // Nothing is deleted after a failure: the files on disk stay and count.
    EXPECT_EQ(engine.statusMessage(), std::nullopt);
}

TEST_F(BundledEngine, AChangedChoiceUnloadsAndLoadsTheNewOne)
{
    const std::shared_ptr<FakeModelRuntime::Model> qwen = loadChosen();
    // The choice is stored through a separate BundledModel instance. The engine keeps the old
    // model until it is next asked for something.
    models().setChoice(BundledModel::choices()[2]);
    EXPECT_EQ(engine.loadedID(), "mlx-community/Qwen2.5-1.5B-Instruct-4bit") << "noticed only by the next use";

    const std::shared_ptr<Outcome> outcome = prepare();
    // The new prepare drops the old model at once, before the new one is ready.
    EXPECT_FALSE(engine.loadedID());
    ASSERT_EQ(hub.downloads.size(), 2u);
    EXPECT_EQ(hub.downloads[1]->id, "mlx-community/Llama-3.2-1B-Instruct-4bit");
    hub.downloads[1]->complete();
    // The Llama choice's own end token reaches the runtime instead of Qwen's.
    EXPECT_EQ(runtime.loads[1]->extraEndTokens, QStringList{"<|eot_id|>"});
    runtime.loads[1]->succeed();
    EXPECT_TRUE(outcome->done && !outcome->failure);
    EXPECT_EQ(engine.loadedID(), "mlx-community/Llama-3.2-1B-Instruct-4bit");
}

TEST_F(BundledEngine, RemovingTheLoadedModelUnloadsItAndTheNextQuestionDownloadsAgain)
{
    loadChosen();
    // The baseline is taken after the load, so only the removals below are counted.
    const int before = changes;
    // Another model's removal leaves the loaded one alone; an invalid id does nothing at all.
    engine.remove(BundledModel::choices()[0]);
    EXPECT_EQ(engine.loadedID(), "mlx-community/Qwen2.5-1.5B-Instruct-4bit");
    BundledModel::Choice invalid = BundledModel::defaultChoice();
    invalid.id = "../../x";
    engine.remove(invalid);
    // Only the removal of choices[0], which has files, posted a change; the invalid id posted
    // nothing.
    EXPECT_EQ(changes, before + 1);

    engine.remove(BundledModel::defaultChoice());
    EXPECT_FALSE(engine.loadedID());
    EXPECT_EQ(changes, before + 2);
    // The default choice's folder is gone, so it counts zero bytes.
    EXPECT_EQ(engine.models().bytesOnDisk(BundledModel::defaultChoice()), 0);
    EXPECT_EQ(engine.statusMessage(), kNotDownloaded);

    // Streaming with no model loaded starts a fresh download, shown from 0.0 because nothing is on
    // disk.
    AnswerStream stream = engine.stream("hello", "Be brief.", false);
    ASSERT_EQ(hub.downloads.size(), 2u);
    EXPECT_EQ(engine.downloadProgress(), 0.0);
}

TEST_F(BundledEngine, TheGenerationParametersReachTheRuntimeWhole)
{
    const std::shared_ptr<FakeModelRuntime::Model> model = loadChosen();
    // The third argument false asks to continue the conversation rather than start a fresh one.
    AnswerStream stream = engine.stream("hello", "Be brief.", false);
    ASSERT_EQ(model->sessions.size(), 1u);
    // Every field is checked, so any value added or changed on its way to the runtime shows up
    // here. EXPECT_FALSE on the optional fields checks that they are left unset.
    const GenerationParameters& sent = model->sessions[0]->parameters;
    EXPECT_EQ(sent.maxTokens, 600);
    EXPECT_EQ(sent.temperature, 0.4);
    EXPECT_EQ(sent.topP, 1.0);
    EXPECT_EQ(sent.topK, 0);
    EXPECT_EQ(sent.minP, 0.0);
    EXPECT_EQ(sent.repetitionPenalty, 1.1);
    EXPECT_EQ(sent.repetitionContextSize, 20);
    EXPECT_FALSE(sent.presencePenalty);
    EXPECT_FALSE(sent.frequencyPenalty);
    EXPECT_EQ(sent.prefillStepSize, 512);
    EXPECT_FALSE(sent.maxKVSize);
    EXPECT_FALSE(sent.kvBits);
    EXPECT_EQ(sent.kvGroupSize, 64);
    EXPECT_EQ(sent.quantizedKVStart, 0);
    EXPECT_FALSE(sent.seed);
    EXPECT_EQ(model->sessions[0]->instructions, "Be brief.");
}

TEST_F(BundledEngine, AnswersGrowAndAStoppedStreamKeepsItsLastElement)
{
    const std::shared_ptr<FakeModelRuntime::Model> model = loadChosen();
    AnswerStream stream = engine.stream("count", "Be brief.", false);
    // Reading starts before any piece arrives, so every element is captured.
    const std::shared_ptr<test::ReadAnswer> reading = test::startReading(stream);
    const std::shared_ptr<FakeModelRuntime::Reply> reply = model->sessions[0]->replies[0];
    EXPECT_EQ(reply->prompt, "count");
    EXPECT_TRUE(reply->piece("one"));
    EXPECT_TRUE(reply->piece(", two"));
    EXPECT_TRUE(reply->piece(", three"));
    stream.stop();
    // Stopping the stream cancels the runtime's reply.
    EXPECT_TRUE(reply->cancelled);
    EXPECT_EQ(reading->elements, (QStringList{"one", "one, two", "one, two, three"}));

    // A failure while generating ends the stream with it; the session stays.
    AnswerStream failing = engine.stream("again", "Be brief.", false);
    const std::shared_ptr<test::ReadAnswer> failed = test::startReading(failing);
    // The same instructions reuse the existing session after a stopped answer.
    ASSERT_EQ(model->sessions.size(), 1u);
    model->sessions[0]->replies[1]->piece("par");
    // The reply fails after a partial piece. The stream must end with that error rather than hang.
    model->sessions[0]->replies[1]->end(AssistantError::failure("out of memory"));
    EXPECT_TRUE(failed->ended);
    EXPECT_EQ(failed->failure->message, "out of memory");
    AnswerStream after = engine.stream("third", "Be brief.", false);
    // After the failure, the next question still goes to the existing session instead of opening a
    // new one.
    EXPECT_EQ(model->sessions.size(), 1u);
}

TEST_F(BundledEngine, ASessionIsKeptForTheSameInstructionsUntilAFreshConversation)
{
    const std::shared_ptr<FakeModelRuntime::Model> model = loadChosen();
    // Each case gives the prompt, its instructions, whether it asks for a fresh conversation,
    // whether reset runs first, and the total number of sessions expected afterwards.
    struct Case {
        const char* prompt;
        const char* instructions;
        bool fresh;
        bool reset;
        std::size_t sessions;
    };
    // Trace: "first" opens session 1 and "follow-up" reuses it. New instructions open session 2.
    // Fresh forces session 3 even with the same instructions, and reset forces session 4. After
    // that, the same instructions continue in session 4.
    const Case cases[] = {
        {"first", "Be brief.", false, false, 1},
        {"follow-up", "Be brief.", false, false, 1},
        {"other instructions", "Be formal.", false, false, 2},
        {"fresh", "Be formal.", true, false, 3},
        {"after a reset", "Be formal.", false, true, 4},
        {"continues", "Be formal.", false, false, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.prompt);
        if (c.reset)
            engine.reset();
        AnswerStream stream = engine.stream(c.prompt, c.instructions, c.fresh);
        const std::shared_ptr<test::ReadAnswer> reading = test::startReading(stream);
        ASSERT_EQ(model->sessions.size(), c.sessions);
        const std::shared_ptr<FakeModelRuntime::Session> session = model->sessions.back();
        EXPECT_EQ(session->instructions, c.instructions);
        session->replies.back()->piece("ok");
        session->replies.back()->end();
        EXPECT_TRUE(reading->ended);
        EXPECT_EQ(reading->elements, QStringList{"ok"});
    }
    // The first session received both the first prompt and its follow-up.
    EXPECT_EQ(model->sessions[0]->replies.size(), 2u);
}

TEST_F(BundledEngine, AQuestionBeforeTheModelIsReadyWaitsForTheSameLoad)
{
    // No model yet: both streams must wait on the same single download.
    AnswerStream first = engine.stream("one", "Be brief.", false);
    AnswerStream second = engine.stream("two", "Be brief.", false);
    const std::shared_ptr<test::ReadAnswer> reading = test::startReading(second);
    ASSERT_EQ(hub.downloads.size(), 1u);
    // The first asker leaves: the load runs on for the second.
    first.stop();
    hub.downloads[0]->complete();
    runtime.loads[0]->succeed();
    const std::shared_ptr<FakeModelRuntime::Model> model = runtime.loads[0]->model;
    // The stopped asker's prompt never reaches the model: there is one session with one reply, and
    // it is for "two".
    ASSERT_EQ(model->sessions.size(), 1u);
    ASSERT_EQ(model->sessions[0]->replies.size(), 1u);
    EXPECT_EQ(model->sessions[0]->replies[0]->prompt, "two");
    model->sessions[0]->replies[0]->piece("2");
    model->sessions[0]->replies[0]->end();
    EXPECT_EQ(reading->elements, QStringList{"2"});
}

TEST_F(BundledEngine, WithoutARuntimeNothingIsDownloadedAndEveryRequestSaysWhy)
{
    // With the runtime unavailable, the engine must refuse every request before touching the hub
    // or the disk.
    runtime.available = false;
    const QString text = "The built-in model is not available on this system.";
    EXPECT_EQ(engine.statusMessage(), text);
    EXPECT_FALSE(engine.canDownload());
    const std::shared_ptr<Outcome> outcome = prepare();
    // prepare fails at once, without waiting for any event.
    EXPECT_TRUE(outcome->done);
    EXPECT_EQ(outcome->failure->message, text);

    AnswerStream stream = engine.stream("hello", "Be brief.", false);
    const std::shared_ptr<test::ReadAnswer> reading = test::startReading(stream);
    // The stream ends immediately, carrying the same text as statusMessage.
    EXPECT_TRUE(reading->ended);
    EXPECT_EQ(reading->failure->message, text);
    EXPECT_TRUE(hub.downloads.empty());
    EXPECT_TRUE(runtime.loads.empty());
    EXPECT_FALSE(engine.isLoading());
    // Not even the models folder is created.
    EXPECT_FALSE(QFileInfo::exists(temp.file("models")));
}

} // namespace
} // namespace pelko
