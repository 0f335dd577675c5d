// The palette model's side of an extension section's session: the rows it pushes in, with the
// selection on the same row; when the model makes, keeps, replaces and stops the session; and
// Escape over its embedded pane.
#include "PaletteFixture.h"

#include <gtest/gtest.h>

namespace pelko {
namespace {

// What every session the model made was asked, in order.
struct SessionLog {
    // Shared by every FakeSession the fixture makes, so a replacement shows up as the old
    // session's stop followed by the new one's make in one list.
    QStringList events;
    // Read live by every session through its reference, so the test flips the embedded pane and
    // the saving form without touching the model.
    bool embedded = false;
    bool formBusy = false;
};

// Records each call the model makes as one line in the log; it never reports executing or busy.
class FakeSession final : public NativeSession {
public:
    FakeSession(QString extension, QString section, SessionLog& log)
        : m_extension(std::move(extension)), m_section(std::move(section)), m_log(log)
    {
        m_log.events << QStringLiteral("make ") + m_section;
    }
    QString extension() const override { return m_extension; }
    QString section() const override { return m_section; }
    void load(const QString& query, bool force) override
    {
        // The last word is "force" or "-", so every "-" in the expectations below is an unforced
        // load.
        m_log.events << QStringLiteral("load %1 %2 %3").arg(m_section, query, force ? QStringLiteral("force") : QStringLiteral("-"));
    }
    void stop() override { m_log.events << QStringLiteral("stop ") + m_section; }
    void closeEmbedded() override { m_log.events << QStringLiteral("close ") + m_section; }
    bool embedded() const override { return m_log.embedded; }
    bool formBusy() const override { return m_log.formBusy; }
    bool executing() const override { return false; }
    bool busy() const override { return false; }

private:
    QString m_extension;
    QString m_section;
    SessionLog& m_log;
};

struct SessionFixture : test::PaletteFixture {
    SessionLog log;
    SessionFixture()
    {
        // Installed before make() so the model is built with a session factory; each section the
        // model opens becomes a FakeSession writing to this fixture's log.
        sources.makeSession = [this](const QString& rawValue, const QString& section, PaletteModel&) {
            return std::make_unique<FakeSession>(rawValue, section, log);
        };
        make();
    }
    // The model's sessions write to the log as they go.
    ~SessionFixture() { model.reset(); }
    // The events since the last call.
    QStringList take() { return std::exchange(log.events, {}); }
};

const PaletteMode kIssues = PaletteMode::nativeCommandsFor("github", QStringLiteral("Issues"));
const PaletteMode kPulls = PaletteMode::nativeCommandsFor("github", QStringLiteral("Pulls"));

std::vector<ResultItem> rows(const QStringList& ids)
{
    std::vector<ResultItem> out;
    for (const QString& id : ids)
        out.push_back(test::row(id));
    return out;
}

// The model keeps the selection on the row whose id is given in keep: found again it follows the
// row, gone it is clamped to the last row, and with no id the old index stays; an empty list
// selects 0 and a repeated id picks its first place, here 1 in b, a, a.
TEST(NativeSessionModel, PushedRowsKeepTheSelectionOnTheSameRowElseClampIt)
{
    struct Case {
        const char* label;
        QStringList before;
        int selected;
        QStringList after;
        std::optional<QString> keep;
        int expected;
    };
    const Case cases[] = {
        {"the kept row moved", {"a", "b", "c"}, 2, {"c", "a"}, QStringLiteral("c"), 0},
        {"the kept row is gone: clamped to the last", {"a", "b", "c"}, 2, {"a", "b"}, QStringLiteral("c"), 1},
        {"nothing to keep: the index stays", {"a", "b", "c"}, 1, {"x", "y", "z"}, std::nullopt, 1},
        {"no rows: 0", {"a", "b"}, 1, {}, QStringLiteral("b"), 0},
        {"repeated ids: the first", {"a", "b"}, 0, {"b", "a", "a"}, QStringLiteral("a"), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        SessionFixture f;
        f.model->enter(kIssues, QString());
        f.model->updateNativeResults(rows(c.before), false, std::nullopt, std::nullopt);
        f.model->select(c.selected);
        f.model->updateNativeResults(rows(c.after), false, std::nullopt, c.keep);
        EXPECT_EQ(f.model->selectedIndex(), c.expected);
        // The pushed rows are shown as they came, duplicates included.
        EXPECT_EQ(int(f.model->results().size()), c.after.size());
    }
}

TEST(NativeSessionModel, PushedLoadingShowsAtOnceAndTheStatusComesWithoutAnAction)
{
    SessionFixture f;
    f.model->enter(kIssues, QString());
    // The panel offers a fix-it for this text; the session's status line carries none.
    f.model->updateNativeResults({}, true, QStringLiteral("Needs a permission"), std::nullopt);
    EXPECT_TRUE(f.model->isLoading());
    EXPECT_EQ(f.model->statusMessage(), QStringLiteral("Needs a permission"));
    // FakePanel::fix would offer Grant for this text, so the empty action shows that a pushed
    // status skips the panel's fix.
    EXPECT_FALSE(f.model->statusAction().has_value());
    // A push with loading false and no status clears both the spinner and the message.
    f.model->updateNativeResults(rows({"a"}), false, std::nullopt, std::nullopt);
    EXPECT_FALSE(f.model->isLoading());
    EXPECT_FALSE(f.model->statusMessage().has_value());
}

TEST(NativeSessionModel, EnteringOtherModesStopsTheSessionButSubScreensAndItsOwnModeKeepIt)
{
    SessionFixture f;
    PaletteModel& model = *f.model;
    model.enter(kIssues, QStringLiteral("bug"));
    // Entering makes the session and loads it once with the query, unforced.
    EXPECT_EQ(f.take(), (QStringList{"make Issues", "load Issues bug -"}));
    ASSERT_NE(model.nativeSession(), nullptr);

    model.setQuery(QStringLiteral("bugs"));
    EXPECT_EQ(f.take(), QStringList{"load Issues bugs -"});

    // The actions panel opens over the session and comes back to it.
    model.updateNativeResults(rows({"native.result.1"}), false, std::nullopt, std::nullopt);
    model.showActions();
    ASSERT_EQ(model.mode().kind(), PaletteMode::actions);
    // The actions panel neither stops nor reloads the session, but the palette stops showing it.
    EXPECT_TRUE(f.take().isEmpty());
    EXPECT_FALSE(model.showsNativeSession());
    ASSERT_TRUE(model.back());
    EXPECT_EQ(model.mode(), kIssues);
    // Coming back reloads the same session with the query it had.
    EXPECT_EQ(f.take(), QStringList{"load Issues bugs -"});

    // Its own mode entered again keeps it; another section replaces it.
    model.enter(kIssues, QStringLiteral("bugs"));
    EXPECT_EQ(f.take(), QStringList{"load Issues bugs -"});
    model.enter(kPulls, QStringLiteral("open"));
    EXPECT_EQ(f.take(), (QStringList{"stop Issues", "make Pulls", "load Pulls open -"}));

    model.enter(PaletteMode::nativeCommandsFor("github"), QString());
    // The extension's list has no session: the one for Pulls is stopped and dropped.
    EXPECT_EQ(f.take(), QStringList{"stop Pulls"});
    EXPECT_EQ(model.nativeSession(), nullptr);

    model.enter(kIssues, QString());
    f.take();
    model.suspend();
    // Suspending stops the session too.
    EXPECT_EQ(f.take(), QStringList{"stop Issues"});
    EXPECT_EQ(model.nativeSession(), nullptr);
}

TEST(NativeSessionModel, EscapeWaitsForASavingFormAndClosesThePaneBeforeLeaving)
{
    SessionFixture f;
    PaletteModel& model = *f.model;
    model.enter(kIssues, QString());
    f.take();
    f.log.embedded = true;
    // showsNativeForm follows the session's embedded flag.
    EXPECT_TRUE(model.showsNativeForm());

    f.log.formBusy = true;
    // While the form saves, back still takes the Escape but does nothing: the mode stays and no
    // call reaches the session.
    EXPECT_TRUE(model.back());
    EXPECT_EQ(model.mode(), kIssues);
    EXPECT_TRUE(f.take().isEmpty());

    f.log.formBusy = false;
    EXPECT_TRUE(model.back());
    EXPECT_EQ(model.mode(), kIssues);
    // With the form idle, back closes the embedded pane and stays in the section.
    EXPECT_EQ(f.take(), QStringList{"close Issues"});

    f.log.embedded = false;
    EXPECT_FALSE(model.showsNativeForm());
    EXPECT_TRUE(model.back());
    EXPECT_EQ(model.mode(), PaletteMode::nativeCommandsFor("github"));
    // With no pane left, back leaves for the list and stops the session.
    EXPECT_EQ(f.take(), QStringList{"stop Issues"});
}

TEST(NativeSessionModel, ASectionWithoutASessionSaysItIsNotAvailable)
{
    test::PaletteFixture f;
    PaletteModel& model = f.make();
    model.enter(kIssues, QStringLiteral("bug"));
    EXPECT_EQ(model.nativeSession(), nullptr);
    EXPECT_TRUE(model.results().empty());
    // Without a session factory the model shows no rows and names the extension by its title,
    // GitHub from FakeSources::extensionTitle, followed by the section.
    EXPECT_EQ(model.statusMessage(), QStringLiteral("GitHub · Issues is not available on this system."));
}

} // namespace
} // namespace pelko
