/*
 * Checks FileCards, which turns typed palette queries into topic requests and builds cards of rows
 * for the transfers, activity and file search topics, and FileCardView, which shows a card's rows
 * as widgets. The static `request` parser is tested on its own with a table of queries. The card
 * tests build FileCards from a Context of preferences, clock, NoCloudDrive, a stub index, the home
 * path and two callbacks, then check the rows and buttons without a cloud drive or file activity.
 * The view test waits for rows that appear over time and clicks a row's button.
 */
#include "app/Files/FileCards.h"

#include "app/Files/FileCardView.h"

#include "app/Search/SearchSources.h"
#include "support/FakeDesktop.h"
#include "core/prefs/Preferences.h"
#include "core/util/FakeClock.h"
#include "platform/linux/NoCloudDrive.h"
#include "support/EventWait.h"
#include "support/TestEnvironment.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>

#include <QDir>

#include <gtest/gtest.h>

namespace pelko {
namespace {

// The table shows that spacing and case are ignored, the longest matching alias wins, and a partly
// typed alias counts only once its second word has begun.
TEST(FileCards, QueriesNameTheirTopic)
{
    struct Case {
        const char* query;
        const char* topic; // empty: no card
        // Text expected after the alias, e.g. "report.pdf" after "file search".
        const char* filter;
    };
    const Case cases[] = {
        {"icloud downloads", "transfers", ""},
        {"  iCloud   Downloads ", "transfers", ""},
        {"cloud transfers", "transfers", ""},
        {"file activity", "activity", ""},
        {"file search", "fileSearch", ""},
        {"Why is my file missing", "fileSearch", ""},
        {"file search report.pdf", "fileSearch", "report.pdf"},
        // The longest alias the query begins with wins.
        {"file search check", "fileSearch", ""},
        // Being typed: only once past the alias's first word.
        {"file s", "fileSearch", ""},
        {"missing f", "fileSearch", ""},
        {"missing", "", ""},
        {"file", "", ""},
        {"fi", "", ""},
        {"find report", "", ""},
        {"icloud", "", ""},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.query);
        const std::optional<ConnectionRequest> request = FileCards::request(QString::fromUtf8(c.query));
        if (!*c.topic) {
            // The streamed topic is only built when the expectation fails, which is exactly when
            // `request` holds a value.
            EXPECT_FALSE(request) << request->topic.toStdString();
            continue;
        }
        ASSERT_TRUE(request);
        EXPECT_EQ(request->topic, QString::fromLatin1(c.topic));
        EXPECT_EQ(request->filter, QString::fromUtf8(c.filter));
        EXPECT_FALSE(request->title.isEmpty());
    }
}

// Index stub with no items and empty answers; its indexing state for any root is built from true
// and "indexed".
class NoIndex final : public IndexBackend {
public:
    QString name() const override { return QStringLiteral("none"); }
    IndexAnswer query(const IndexRequest&, const CancellationToken&) override { return {}; }
    IndexingState indexingState(const QString&) override { return IndexingState{true, QStringLiteral("indexed")}; }
    bool hasItem(const QString&) override { return false; }
};

// Records each query passed to `enter` and ignores the mode.
class RecordingDesktop final : public testing::FakeDesktop {
public:
    QStringList entered;
    void enter(const PaletteMode& mode, const QString& query) override
    {
        (void)mode;
        entered << query;
    }
};

TEST(FileCards, CardsOfTheTopics)
{
    test::TempDir dir;
    Preferences prefs(dir.file(QStringLiteral("prefs.json")));
    FakeClock clock;
    NoCloudDrive cloud;
    NoIndex index;
    RecordingDesktop desktop;
    QStringList opened;
    // `choosePath` never yields a path, and `openSettings` records the page name it is asked for.
    FileCards cards(FileCards::Context{.prefs = prefs, .clock = clock, .cloud = cloud, .index = index,
                                       .home = QDir::homePath(), .desktop = &desktop,
                                       .openSettings = [&](const QString& page) { opened << page; },
                                       .choosePath = [] { return std::optional<QString>(); }});

    // Without a cloud drive the transfers card holds its placeholder, and downloads are refused.
    const std::optional<FileCards::Card> transfers = cards.cardNow(QStringLiteral("transfers"));
    ASSERT_TRUE(transfers);
    EXPECT_EQ(transfers->title, QStringLiteral("Cloud transfers"));
    ASSERT_EQ(transfers->rows.size(), 1u);
    EXPECT_EQ(transfers->rows[0].id, QStringLiteral("transfers.empty"));
    // Without a cloud drive a download is refused with a message instead of being attempted.
    EXPECT_EQ(cards.transfers().download(QDir::homePath() + QStringLiteral("/a.txt")),
              std::optional<QString>(QStringLiteral("There is no cloud drive on this computer.")));

    // The search check waits for the index; its settings button opens the search page.
    const std::optional<FileCards::Card> check = cards.cardNow(QStringLiteral("fileSearch"));
    ASSERT_TRUE(check);
    EXPECT_EQ(check->title, QStringLiteral("File search check"));
    ASSERT_FALSE(check->rows.empty());
    // The first row's id is "root:" followed by the cleaned home path.
    EXPECT_EQ(check->rows.front().id, QStringLiteral("root:") + QDir::cleanPath(QDir::homePath()));
    EXPECT_EQ(check->rows.back().id, QStringLiteral("search.check"));
    const ConnectionRow* patterns = nullptr;
    for (const ConnectionRow& row : check->rows)
        if (row.id == QLatin1String("search.patterns"))
            patterns = &row;
    ASSERT_TRUE(patterns);
    ASSERT_EQ(patterns->actions.size(), 1u);
    // The test expects `run` to return false and to have asked for the "search" settings page.
    EXPECT_FALSE(patterns->actions[0].run());
    EXPECT_EQ(opened, QStringList{QStringLiteral("search")});

    // Without a file activity there are no activity rows; other topics have no card here.
    const std::optional<FileCards::Card> activity = cards.cardNow(QStringLiteral("activity"));
    ASSERT_TRUE(activity);
    EXPECT_TRUE(activity->rows.empty());
    // A topic that FileCards does not know yields no card at all.
    EXPECT_FALSE(cards.cardNow(QStringLiteral("network")));
}

TEST(FileCards, TheCardViewShowsTheRowsAndRunsTheirButtons)
{
    test::TempDir dir;
    Preferences prefs(dir.file(QStringLiteral("prefs.json")));
    FakeClock clock;
    NoCloudDrive cloud;
    NoIndex index;
    QStringList opened;
    // `desktop` is left out here, so the view test runs without one.
    FileCards cards(FileCards::Context{.prefs = prefs, .clock = clock, .cloud = cloud, .index = index,
                                       .home = QDir::homePath(),
                                       .openSettings = [&](const QString& page) { opened << page; },
                                       .choosePath = [] { return std::optional<QString>(); }});
    FileCardView view(cards, QStringLiteral("fileSearch"));
    QPushButton* settings = nullptr;
    // Rows can appear later, so events are pumped for up to 30 s until the button exists.
    ASSERT_TRUE(test::processEventsUntil([&] {
        // Buttons are named "<row id>/<action title>".
        settings = view.findChild<QPushButton*>(QStringLiteral("search.patterns/") + QStringLiteral("Settings"));
        return settings != nullptr;
    }, 30000));
    // The click reads the rows again while its own button goes away.
    const QPointer<QPushButton> clicked(settings);
    settings->click();
    EXPECT_EQ(opened, QStringList{QStringLiteral("search")});
    EXPECT_TRUE(view.errorText().isEmpty());
    // Waits until a different, visible Settings button appears, showing that the rows were rebuilt
    // after the click.
    EXPECT_TRUE(test::processEventsUntil([&] {
        for (QPushButton* button : view.findChildren<QPushButton*>(QStringLiteral("search.patterns/Settings")))
            if (button != clicked.data() && !button->parentWidget()->isHidden())
                return true;
        return false;
    }, 30000));
    // The clicked button is either deleted or inside a hidden parent.
    EXPECT_TRUE(clicked.isNull() || clicked->parentWidget()->isHidden());

    FileCardView transfers(cards, QStringLiteral("transfers"));
    bool placeholder = false;
    for (QLabel* label : transfers.findChildren<QLabel*>())
        placeholder = placeholder || label->text().startsWith(QStringLiteral("No cloud drive transfers"));
    EXPECT_TRUE(placeholder);
}

} // namespace
} // namespace pelko
