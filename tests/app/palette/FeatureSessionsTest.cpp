// The live objects of other features in the palette model, as fakes: each change callback acts
// only in its own mode, and entering other modes or hiding stops what must not run on.
#include "PaletteFixture.h"

#include "app/Model/PrivacyMode.h"

#include <gtest/gtest.h>

namespace pelko {
namespace {

// A speed-test session whose busy() reports whatever the test puts in running; cancels only counts
// calls, so checks compare it against a baseline rather than a fixed number.
struct FakeSpeedTest final : SpeedTestSession {
    bool running = false;
    int cancels = 0;
    bool busy() const override { return running; }
    void cancel() override { ++cancels; }
};

// Records every call in order as text; a clear with notify is written as "clear notify" so the
// privacy step can tell the two forms apart.
struct FakePasswords final : PasswordSession {
    QStringList calls;
    void suspend() override { calls << QStringLiteral("suspend"); }
    void resume() override { calls << QStringLiteral("resume"); }
    void clear(bool notify) override { calls << (notify ? QStringLiteral("clear notify") : QStringLiteral("clear")); }
};

struct SessionsWorld : test::PaletteFixture {
    FakeSpeedTest speedTest;
    FakePasswords passwords;
    InspectorSession inspector;
    int layouts = 0;

    SessionsWorld()
    {
        // make() has to run first, because it creates the model that useSessions and
        // onLayoutChange are then set on.
        make();
        model->useSessions({.speedTest = &speedTest, .passwords = &passwords, .inspector = &inspector});
        model->onLayoutChange = [this] { ++layouts; };
    }
};

TEST(FeatureSessions, TheSpeedTestMovesTheSpinnerOnlyInItsModeAndStopsWhenLeft)
{
    SessionsWorld w;
    w.model->enter(PaletteMode::root, QString());
    // Taken after entering root, so any cancel that entry causes is left out of the checks below.
    const int cancelsInRoot = w.speedTest.cancels;
    w.speedTest.running = true;
    // Outside the speed-test mode a change must leave the spinner off, even though busy() now says
    // true.
    w.speedTest.onChange();
    EXPECT_FALSE(w.model->isLoading());

    w.model->enter(PaletteMode::speedTest, QString());
    EXPECT_EQ(w.speedTest.cancels, cancelsInRoot);
    w.speedTest.onChange();
    EXPECT_TRUE(w.model->isLoading());
    w.speedTest.running = false;
    w.speedTest.onChange();
    EXPECT_FALSE(w.model->isLoading());

    w.model->enter(PaletteMode::clipboard, QString());
    // Leaving the mode cancels once, and hiding through suspend cancels again even though the test
    // is no longer shown.
    EXPECT_EQ(w.speedTest.cancels, cancelsInRoot + 1);
    w.model->suspend();
    EXPECT_EQ(w.speedTest.cancels, cancelsInRoot + 2);
}

TEST(FeatureSessions, ThePasswordSearchRefreshesItsModeIsSuspendedOutsideItAndClearedByPrivacy)
{
    SessionsWorld w;
    w.model->enter(PaletteMode::passwords, QString());
    EXPECT_EQ(w.passwords.calls, QStringList{"resume"});
    w.sources.lists[int(PaletteMode::passwords)] = {test::row(QStringLiteral("item.1"))};
    w.passwords.onChange();
    EXPECT_EQ(test::ids(w.model->results()), std::vector<QString>{"item.1"});

    w.passwords.calls.clear();
    w.model->enter(PaletteMode::clipboard, QString());
    // Leaving passwords mode suspends the session, so its next change callback must not touch the
    // clipboard results.
    EXPECT_EQ(w.passwords.calls, QStringList{"suspend"});
    w.sources.lists[int(PaletteMode::passwords)] = {test::row(QStringLiteral("item.2"))};
    w.passwords.onChange();
    EXPECT_TRUE(w.model->results().empty()); // another mode is shown: nothing happens

    w.passwords.calls.clear();
    PrivacyMode::setOn(w.prefs, true, &w.notifications, &w.cache);
    // Turning privacy on clears the session with notification, even while another mode is shown.
    EXPECT_EQ(w.passwords.calls, QStringList{"clear notify"});

    // Opening an item hides the palette, whatever it shows.
    const int hides = w.panel.hides;
    w.passwords.onOpen();
    EXPECT_EQ(w.panel.hides, hides + 1);
    w.passwords.calls.clear();
    w.model->suspend();
    // Hiding suspends the password session again, although leaving its mode already did.
    EXPECT_EQ(w.passwords.calls, QStringList{"suspend"});
}

TEST(FeatureSessions, AnInspectorChangeLaysOut)
{
    SessionsWorld w;
    const int layouts = w.layouts;
    // No mode is entered here: an inspector change lays out whatever the palette shows.
    w.inspector.onChange();
    EXPECT_EQ(w.layouts, layouts + 1);
}

} // namespace
} // namespace pelko
