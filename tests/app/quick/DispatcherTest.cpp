// The dispatcher's fixed step order, its stop rules, feature switches and gates: query and fake
// world in, answer ids out, in order.
#include "QuickFixture.h"

#include "app/Model/Features.h"

#include <gtest/gtest.h>

using namespace pelko;
using namespace pelko::testing;

namespace {

using Setup = std::function<void(QuickWorld&)>;

// Hands exactly this set to setDisabled on the world's own preferences; each case calls it once,
// inside its setup, before the query is asked.
void switchOff(QuickWorld& world, std::initializer_list<Feature> features)
{
    Features(world.search.prefs).setDisabled(QSet<Feature>(features));
}

// A script command whose manifest keyword is "cur". The currency answer depends on it: "100 usd to
// eur" gives no rows until a case pushes this command into the command list, and then gives
// "currency:inline".
ScriptCommand currencyCommand()
{
    ScriptCommand command{.path = "/commands/currency.sh"};
    command.manifest.keyword = "cur";
    return command;
}

// One dispatcher case. name becomes the test name and the failure label. rows lists the expected
// ids of answers.rows in order, and trailing the ids of answers.trailing, which is empty unless
// given. setup is optional.
struct Case {
    const char* name;
    QString query;
    Setup setup;
    QStringList rows;
    QStringList trailing = {};
};

// Lets gtest print a failing parameter as its name and quoted query rather than as raw bytes.
void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.name << ": \"" << c.query.toStdString() << '"';
}

class Dispatcher : public ::testing::TestWithParam<Case> {};

TEST_P(Dispatcher, AnswersInStepOrder)
{
    const Case& c = GetParam();
    QuickWorld world;
    // Shared dictionary entry, so "define apple?" and "what does the word apple mean?" both reach
    // define:apple, while "zzyzx" finds nothing.
    world.dictionary.entries.insert("apple", "Apple \\Ap\"ple\\, n.\n   1. The fleshy pome of a tree.");
    // Shared quicklink with keyword "gh"; it is what turns "gh pelko" into quicklink:gh.
    world.search.quicklinks.list.push_back({.name = "GitHub", .url = "https://github.com/search?q={query}", .keyword = "gh"});
    // Setup runs after the shared entries, so a case can add to them or clear them, as the
    // extension and feature cases do.
    if (c.setup)
        c.setup(world);
    const QuickAnswers::Answers answers = world.ask(c.query);
    // Joined into one string so a mismatch shows both whole sequences; order counts, since the
    // steps must answer in their fixed order.
    EXPECT_EQ(QuickWorld::ids(answers.rows).join(", ").toStdString(), c.rows.join(", ").toStdString());
    // Only the assistant case expects anything here ("ask"); every other case checks that trailing
    // stays empty.
    EXPECT_EQ(QuickWorld::ids(answers.trailing).join(", ").toStdString(), c.trailing.join(", ").toStdString());
}

// The unit rows a seconds quantity yields, each id carrying its position and target unit. Both "30
// sec" and "29 sec" expect them; only the 30-second query also gets a leading quick timer.
const QStringList kSecondRows{"unit:0:min", "unit:1:h", "unit:2:d", "unit:3:wk"};
// Default colour order with Hex first; the "to rgb" case expects RGB moved to the front and the
// rest kept in this order.
const QStringList kColorRows{"color:Hex", "color:RGB", "color:HSL", "color:SwiftUI", "color:palette"};

// Gate cases pair a passing query with the same query after switchOff. "sha256 abc" still expects
// dev:0 with the developer area off, so that switch does not gate this step, while it does stop ">
// ls".
INSTANTIATE_TEST_SUITE_P(
    QuickAnswers, Dispatcher,
    ::testing::Values(
        Case{"empty", "", {}, {}},
        Case{"spaces only", "  \t ", {}, {}},
        Case{"shell command claims the query", "> ls", {}, {"shell:ls"}},
        Case{"shell command with the developer area off runs the other steps", "> ls",
             [](QuickWorld& w) { switchOff(w, {Feature::developer}); }, {}},
        Case{"inbox capture claims the query", "note: #ff8800", {}, {"capture"}},
        Case{"inbox capture needs the files area", "note: #ff8800",
             [](QuickWorld& w) { switchOff(w, {Feature::files}); }, {}},
        Case{"listed path claims the query", "/tmp/listed", [](QuickWorld& w) { w.services.listedPaths.insert("/tmp/listed"); },
             {"path:/tmp/listed"}},
        Case{"a path that lists nothing goes on to later steps", "#ff8800",
             [](QuickWorld& w) { w.services.pathLike.insert("#ff8800"); }, kColorRows},
        Case{"typed web address", "example.io/docs", {}, {"typed:url"}},
        Case{"reminder", "remind me to call mum in 20 min", {}, {"reminder:capture"}},
        Case{"reminder needs the personal area", "remind me to call mum in 20 min",
             [](QuickWorld& w) { switchOff(w, {Feature::personal}); }, {}},
        Case{"window size from the lower-cased query", "WINDOW 1280x800", {}, {"window:size"}},
        Case{"window size needs the windows area", "window 1280x800",
             [](QuickWorld& w) { switchOff(w, {Feature::windows}); }, {}},
        Case{"shorten", "shorten example.com/Page", {}, {"shorten:https://example.com/Page"}},
        Case{"mail alone", "mail", {}, {}},
        Case{"mail and spaces", "mail   ", {}, {}},
        Case{"mail and a term", "mail   invoice", {}, {}},
        Case{"currency without the cur command", "100 usd to eur", {}, {}},
        Case{"currency with the cur command", "100 usd to eur",
             [](QuickWorld& w) { w.search.commands.list.push_back(currencyCommand()); }, {"currency:inline"}},
        Case{"event capture", "event lunch friday", {}, {"event:capture"}},
        Case{"event capture needs the personal area", "event lunch friday",
             [](QuickWorld& w) { switchOff(w, {Feature::personal}); }, {}},
        Case{"volume", "vol 50", {}, {"volume:set"}},
        Case{"brightness", "brightness 30", {}, {"brightness:set"}},
        Case{"volume and brightness need the media area", "vol 50",
             [](QuickWorld& w) { switchOff(w, {Feature::media}); }, {}},
        Case{"wake alarm", "wake me up at 7", {}, {"alarm:wake"}},
        Case{"an alarm phrase not beginning with wake", "get me up at 7", {}, {}},
        Case{"sleep timer", "sleep in 10 minutes", {}, {"timer:sleep"}},
        Case{"pomodoro", "pomodoro", {}, {"timer:pomodoro"}},
        Case{"quick timer of 30 seconds before the unit rows", "30 sec", {}, QStringList{"timer:quick"} + kSecondRows},
        Case{"no quick timer below 30 seconds", "29 sec", {}, kSecondRows},
        Case{"timers area off: no alarm", "wake me up at 7", [](QuickWorld& w) { switchOff(w, {Feature::timers}); }, {}},
        Case{"timers area off: no sleep timer", "sleep in 10 minutes",
             [](QuickWorld& w) { switchOff(w, {Feature::timers}); }, {}},
        Case{"timers area off: no pomodoro", "pomodoro", [](QuickWorld& w) { switchOff(w, {Feature::timers}); }, {}},
        Case{"timers area off: no quick timer", "30 sec", [](QuickWorld& w) { switchOff(w, {Feature::timers}); },
             kSecondRows},
        Case{"clipboard count without text", "Word Count", {}, {"count:empty"}},
        Case{"clipboard count", "wc", [](QuickWorld& w) { w.services.clipboard = "hello world"; }, {"count:clipboard"}},
        Case{"recent installs before the scan", "new apps", {}, {"newapp:none"}},
        Case{"screenshots", "last screenshot", {}, {"screenshots:none"}},
        Case{"folder by name", "open downloads",
             [](QuickWorld& w) { w.services.listedPaths.insert("/home/tester/Downloads"); }, {"path:/home/tester/Downloads"}},
        Case{"folder by name needs the files area", "open downloads",
             [](QuickWorld& w) {
                 // The folder is listed, so only the files switch can account for the empty
                 // result.
                 w.services.listedPaths.insert("/home/tester/Downloads");
                 switchOff(w, {Feature::files});
             },
             {}},
        Case{"qr code", "qr code hello", {}, {"qr"}},
        Case{"qr code needs its extension", "qr code hello", [](QuickWorld& w) { w.services.extensions.clear(); }, {}},
        Case{"quicklink by keyword", "gh pelko", {}, {"quicklink:gh"}},
        Case{"date calculation", "tomorrow", {}, {"datemath"}},
        Case{"unit conversion", "5 km to mi", {}, {"unit:0:mi"}},
        Case{"colour", "#ff8800", {}, kColorRows},
        Case{"colour with a form asked for", "#ff8800 to rgb", {},
             {"color:RGB", "color:Hex", "color:HSL", "color:SwiftUI", "color:palette"}},
        Case{"developer utility", "sha256 abc", {}, {"dev:0"}},
        Case{"developer utility with the developer area off", "sha256 abc",
             [](QuickWorld& w) { switchOff(w, {Feature::developer}); }, {"dev:0"}},
        Case{"time zone", "time in tokyo", {}, {"tz:Asia/Tokyo"}},
        Case{"definition", "define apple?", {}, {"define:apple"}},
        Case{"definition of an unknown word", "define zzyzx", {}, {}},
        Case{"assistant for an unanswered question", "why is the sky blue?",
             [](QuickWorld& w) { w.services.assistantReady = true; }, {}, {"ask"}},
        Case{"no assistant while it cannot answer", "why is the sky blue?", {}, {}},
        Case{"no assistant with its area off", "why is the sky blue?",
             [](QuickWorld& w) {
                 // The assistant is ready here, so the empty trailing list comes from the
                 // assistant switch alone.
                 w.services.assistantReady = true;
                 switchOff(w, {Feature::assistant});
             },
             {}},
        Case{"no assistant when a step answered", "what does the word apple mean?",
             [](QuickWorld& w) { w.services.assistantReady = true; }, {"define:apple"}}),
    [](const ::testing::TestParamInfo<Case>& info) {
        // gtest accepts only letters, digits and underscores in parameter names, so every other
        // character becomes '_'. For example, "timers area off: no alarm" becomes
        // "timers_area_off__no_alarm". Names must still differ from each other after this mapping.
        std::string name;
        // The cast to uchar keeps std::isalnum away from negative char values, which it does not
        // accept.
        for (const char* c = info.param.name; *c; ++c)
            name += std::isalnum(uchar(*c)) ? *c : '_';
        return name;
    });

} // namespace
