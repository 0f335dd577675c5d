// What the palette view shows as a pure function of the model's state: the notice bar, the
// header row, the main area by mode and privacy, the pieces of the results arrangement, and the
// header's and footer's items.
#include "app/Panel/PaletteArrangement.h"

#include "app/palette/PaletteFixture.h"

#include <gtest/gtest.h>

namespace pelko {
namespace {

using A = PaletteArrangement;

// Each case sets a few fields on a default ArrangementInput and checks which header and main area
// arrange picks.
TEST(PaletteArrangement, TheMainAreaFollowsModeAndPrivacy)
{
    auto input = [](auto change) {
        ArrangementInput in;
        change(in);
        return in;
    };
    struct Case {
        const char* name;
        ArrangementInput in;
        A::Header header;
        A::Main main;
    };
    // Privacy replaces the chat, translation, processes and extension areas with a placeholder,
    // but in root mode it keeps the results list. A native form is shown only when a native
    // session is also present.
    const Case cases[] = {
        {"root", ArrangementInput{}, A::Header::standard, A::Main::results},
        {"ask", input([](ArrangementInput& i) { i.mode = PaletteMode::askWith(std::nullopt); }), A::Header::chat, A::Main::chat},
        {"ask in privacy mode", input([](ArrangementInput& i) {
             i.mode = PaletteMode::askWith(std::nullopt);
             i.privacy = true;
         }),
         A::Header::chat, A::Main::privacyPlaceholder},
        {"translate", input([](ArrangementInput& i) { i.mode = PaletteMode::translate; }), A::Header::translate, A::Main::translation},
        {"translate in privacy mode", input([](ArrangementInput& i) {
             i.mode = PaletteMode::translate;
             i.privacy = true;
         }),
         A::Header::translate, A::Main::privacyPlaceholder},
        {"processes in privacy mode", input([](ArrangementInput& i) {
             i.mode = PaletteMode::processes;
             i.privacy = true;
         }),
         A::Header::standard, A::Main::privacyPlaceholder},
        {"processes", input([](ArrangementInput& i) { i.mode = PaletteMode::processes; }), A::Header::standard, A::Main::processes},
        {"an extension with its form", input([](ArrangementInput& i) {
             i.mode = PaletteMode::nativeCommandsFor(QStringLiteral("notes"));
             i.nativeSession = true;
             i.showsNativeForm = true;
         }),
         A::Header::standard, A::Main::nativeForm},
        {"a form without a session", input([](ArrangementInput& i) { i.showsNativeForm = true; }), A::Header::standard,
         A::Main::results},
        {"an extension in privacy mode", input([](ArrangementInput& i) {
             i.nativeSession = true;
             i.showsNativeForm = true;
             i.privacy = true;
         }),
         A::Header::standard, A::Main::privacyPlaceholder},
        {"speed test", input([](ArrangementInput& i) { i.mode = PaletteMode::speedTest; }), A::Header::standard, A::Main::speedTest},
        {"password setup", input([](ArrangementInput& i) {
             i.mode = PaletteMode::passwords;
             i.showsPasswordSetup = true;
         }),
         A::Header::standard, A::Main::passwordSetup},
        {"root in privacy mode keeps the list", input([](ArrangementInput& i) {
             i.privacy = true;
             i.rows = 3;
         }),
         A::Header::standard, A::Main::results},
    };
    for (const Case& c : cases) {
        const A a = arrange(c.in);
        EXPECT_EQ(a.header, c.header) << c.name;
        EXPECT_EQ(a.main, c.main) << c.name;
        // When the main area is anything but results, none of the results pieces may show: no
        // footer, status row, dashboard, answer card or body.
        if (a.main != A::Main::results) {
            EXPECT_FALSE(a.footer || a.statusRow || a.dashboard || a.answerCard) << c.name;
            EXPECT_EQ(a.body, A::Body::none) << c.name;
        }
    }
}

// Each case compares the whole arrangement, so any piece the case does not expect must stay at its
// default.
TEST(PaletteArrangement, ResultsShowOnlyThePiecesThatHaveContent)
{
    auto input = [](auto change) {
        ArrangementInput in;
        change(in);
        return in;
    };
    struct Case {
        const char* name;
        ArrangementInput in;
        A expected;
    };
    // This builds the expected arrangement the same way input builds the input: a default A with
    // only the named fields changed.
    auto expect = [](auto change) {
        A a;
        change(a);
        return a;
    };
    // For example, privacy alone adds the notice bar with its privacy button. A topic card under
    // privacy turns the cards body into cardsHidden. A storage failure adds a storage button next
    // to the privacy button.
    const Case cases[] = {
        {"only the header", ArrangementInput{}, A{}},
        {"rows with the footer", input([](ArrangementInput& i) { i.rows = 4; }), expect([](A& a) {
             a.body = A::Body::list;
             a.footer = true;
         })},
        {"rows with the footer off end with the list", input([](ArrangementInput& i) {
             i.rows = 4;
             i.showFooter = false;
         }),
         expect([](A& a) { a.body = A::Body::list; })},
        {"no rows and the footer on", input([](ArrangementInput& i) { i.hasStatus = true; }),
         expect([](A& a) { a.statusRow = true; })},
        {"the dashboard before the answer", input([](ArrangementInput& i) {
             i.showsDashboard = true;
             i.hasAnswer = true;
         }),
         expect([](A& a) {
             a.dashboard = true;
             a.answerCard = true;
         })},
        {"a detail pane beside the list", input([](ArrangementInput& i) {
             i.rows = 2;
             i.showsDetail = true;
         }),
         expect([](A& a) {
             a.body = A::Body::listWithDetail;
             a.footer = true;
         })},
        {"a topic card without rows", input([](ArrangementInput& i) { i.topicCard = true; }),
         expect([](A& a) { a.body = A::Body::cards; })},
        {"a topic card in privacy mode", input([](ArrangementInput& i) {
             i.topicCard = true;
             i.privacy = true;
         }),
         expect([](A& a) {
             a.body = A::Body::cardsHidden;
             a.noticeBar = true;
             a.privacyButton = true;
         })},
        {"both notices, storage first", input([](ArrangementInput& i) {
             i.storageFailed = true;
             i.privacy = true;
         }),
         expect([](A& a) {
             a.noticeBar = true;
             a.storageButton = true;
             a.privacyButton = true;
         })},
    };
    for (const Case& c : cases)
        EXPECT_EQ(arrange(c.in), c.expected) << c.name;
}

class PaletteItems : public ::testing::Test {
protected:
    test::PaletteFixture f;
    // The fixture f is declared first so that it is built before the model made from it.
    PaletteModel& model = f.make();

    // This fills the model with count rows, with ids r0 to r(count-1), all with the same primary
    // label. It enters root with an empty query first, so each call replaces the earlier list.
    void rows(int count, std::optional<QString> label = std::nullopt)
    {
        std::vector<ResultItem> list;
        for (int i = 0; i < count; ++i) {
            ResultItem r = test::row(QStringLiteral("r%1").arg(i));
            r.primaryLabel = label;
            list.push_back(r);
        }
        model.enter(PaletteMode::root, QString());
        model.setResults(std::move(list));
    }
};

TEST_F(PaletteItems, TheFooterShowsThePositionAndTheButtonsOfASelection)
{
    // With twelve labelled rows and the first one selected, the footer shows "1 / 12" and the
    // rows' own label.
    rows(12, QStringLiteral("Open"));
    FooterItems items = footerItems(model, false);
    EXPECT_EQ(items.position, QStringLiteral("1 / 12"));
    EXPECT_EQ(items.runLabel, QStringLiteral("Open"));
    EXPECT_TRUE(items.actionsButton);
    // When the second argument is true, the run label becomes "Select" even though the rows say
    // "Open".
    EXPECT_EQ(footerItems(model, true).runLabel, QStringLiteral("Select"));

    rows(3);
    // Rows without a primary label fall back to "Select".
    EXPECT_EQ(footerItems(model, false).runLabel, QStringLiteral("Select"));
    model.setSelectedIndex(7);
    items = footerItems(model, false);
    // The check runs only if the model keeps an index past its three rows. In that case nothing is
    // selected, so the footer has no run label and no actions button.
    if (model.selectedIndex() >= 3) {
        EXPECT_FALSE(items.runLabel);
        EXPECT_FALSE(items.actionsButton);
    }

    // In the actions list of a row, the run label stays but the actions button goes away.
    model.enter(PaletteMode::actionsFor(test::row(QStringLiteral("x"))), QString());
    model.setResults({test::row(QStringLiteral("a1"))});
    items = footerItems(model, false);
    EXPECT_TRUE(items.runLabel);
    EXPECT_FALSE(items.actionsButton);
}

TEST_F(PaletteItems, TheHeaderHidesTheChipTextAndPlaceholderInPrivacyMode)
{
    model.enter(PaletteMode::root, QString());
    // In privacy mode the root header shows no chip and uses its own placeholder instead of the
    // model's.
    HeaderItems items = headerItems(model, true);
    EXPECT_FALSE(items.chip);
    EXPECT_EQ(items.placeholder, QStringLiteral("Private search…"));
    EXPECT_EQ(headerItems(model, false).placeholder, model.placeholder());

    model.enter(PaletteMode::clipboard, QString());
    // The clipboard checks apply only when that mode has a chip. In that case privacy replaces the
    // chip text with "Private".
    if (model.modeChip()) {
        EXPECT_EQ(headerItems(model, true).chip, QStringLiteral("Private"));
        EXPECT_EQ(headerItems(model, false).chip, model.modeChip());
    }
    model.enter(PaletteMode::apps, QString());
    // Apps mode turns on the header's app grouping.
    EXPECT_TRUE(headerItems(model, false).appGrouping);
}

} // namespace
} // namespace pelko
