// The command-line printout for rows the fixture provides, through the same model the app uses.
#include "PaletteFixture.h"

#include "app/App/Headless.h"
#include "core/storage/UsageStore.h"

#include "core/util/Async.h"

#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

#include <atomic>

namespace pelko {
namespace {

TEST(Headless, PrintsRowsDuplicatesAndRunsRowsByNumber)
{
    test::PaletteFixture f;
    f.commandLine = true;
    f.panel.visible = false;
    int runs = 0;
    std::vector<ResultItem> rows;
    const char* ids[] = {"b", "a", "b", "c", "a", "b"};
    for (int i = 0; i < 20; ++i) {
        ResultItem r = test::row(i < 6 ? QString::fromLatin1(ids[i]) : QStringLiteral("r%1").arg(i),
                                 QStringLiteral("T%1").arg(i));
        if (i == 0)
            r.subtitle = QString();
        if (i == 1)
            r.subtitle = QStringLiteral("sub");
        if (i == 2) {
            r.usageKey = QStringLiteral("item:two");
            r.afterRun = ResultItem::AfterRun::refresh;
            r.action = ResultItem::Action::run([&] { ++runs; });
        }
        rows.push_back(r);
    }
    f.sources.root[QStringLiteral("many")] = rows;
    PaletteModel& model = f.make();

    QByteArray out;
    const Headless::Run run{model, [&](const QByteArray& line) { out += line; }, {}, {}};
    Headless::run(run, {"pelko", "--search", "many", "--run", "+2", "--run", "02", "--run", "20", "--run", "x"});

    QByteArray listing = "   !! duplicate row ids: a, b\n"
                         " 0. T0 — \n"
                         " 1. T1 — sub\n";
    for (int i = 2; i < 14; ++i)
        listing += QString::asprintf("%2d. T%d\n", i, i).toUtf8();
    const QByteArray expected = "== search \"many\": 20 rows\n" + listing + "== run 2 (T2): 20 rows\n" + listing
                                + "== run 2 (T2): 20 rows\n" + listing + "invalid row 20; no action performed\n";
    EXPECT_EQ(out.toStdString(), expected.toStdString());
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(f.stores.usage->usage(QStringLiteral("item:two"))->count, 2);
    EXPECT_TRUE(Headless::isActive({"pelko", "--query"}));
    EXPECT_FALSE(Headless::isActive({"pelko", "--run", "0", "--Search", "x"}));
}

// The live card of a connection topic is printed under the rows: its title and item count, at
// most twelve of its rows with their actions, and the integration's error. Scripts read these
// lines by their fixed shape: the count is always followed by " items", and every row ends in its
// bracketed action list, also an empty one.
TEST(Headless, PrintsTheLiveCardUnderTheRows)
{
    struct Case {
        const char* name;
        Headless::LiveCard card;
        QByteArray printed;
    };
    std::vector<Headless::LiveCard::Row> many;
    QByteArray manyPrinted;
    for (int i = 0; i < 14; ++i) {
        many.push_back({QStringLiteral("Issue %1").arg(i), QStringLiteral("open"), {}});
        if (i < 12)
            manyPrinted += QStringLiteral("   Issue %1 \u2014 open []\n").arg(i).toUtf8();
    }
    const std::vector<Case> cases = {
        {"one row with actions",
         {QStringLiteral("Drive"), {{QStringLiteral("Plan.odt"), QStringLiteral("2 KB"), {QStringLiteral("Open"), QStringLiteral("Share")}}}, std::nullopt},
         "   inline: Drive \xC2\xB7 1 items\n   Plan.odt \xE2\x80\x94 2 KB [Open, Share]\n"},
        {"no rows and an error",
         {QStringLiteral("Mail"), {}, QStringLiteral("Sign in again.")},
         "   inline: Mail \xC2\xB7 0 items\n   integration error: Sign in again.\n"},
        {"the count is of every row, the listing stops at twelve",
         {QStringLiteral("Tracker"), many, std::nullopt},
         "   inline: Tracker \xC2\xB7 14 items\n" + manyPrinted},
    };
    for (const Case& c : cases) {
        test::PaletteFixture f;
        f.commandLine = true;
        f.panel.visible = false;
        f.sources.root[QStringLiteral("drive plan")] = {test::row(QStringLiteral("r"), QStringLiteral("Row"))};
        f.sources.connection = ConnectionRequest{QStringLiteral("drive"), QStringLiteral("Drive"), QStringLiteral("plan")};
        PaletteModel& model = f.make();
        QByteArray out;
        QStringList asked;
        const Headless::Run run{model, [&](const QByteArray& line) { out += line; }, {}, [&](const QString& topic) {
                                    asked << topic;
                                    return c.card;
                                }};
        Headless::run(run, {"pelko", "--search", "drive plan"});
        EXPECT_EQ(out.toStdString(), ("== search \"drive plan\": 1 rows\n 0. Row\n" + c.printed).toStdString()) << c.name;
        EXPECT_EQ(asked, QStringList{QStringLiteral("drive")}) << c.name;
    }

    // Without a connection topic no card is asked for; without a card source nothing is printed.
    test::PaletteFixture f;
    f.commandLine = true;
    f.panel.visible = false;
    f.sources.root[QStringLiteral("x")] = {test::row(QStringLiteral("r"), QStringLiteral("Row"))};
    PaletteModel& model = f.make();
    int asked = 0;
    QByteArray out;
    Headless::run(Headless::Run{model, [&](const QByteArray& line) { out += line; }, {}, [&](const QString&) {
                                    ++asked;
                                    return Headless::LiveCard{};
                                }},
                  {"pelko", "--search", "x"});
    EXPECT_EQ(asked, 0);
    f.sources.connection = ConnectionRequest{QStringLiteral("drive"), QStringLiteral("Drive"), QString()};
    out.clear();
    Headless::run(Headless::Run{model, [&](const QByteArray& line) { out += line; }, {}, {}}, {"pelko", "--search", "x"});
    EXPECT_EQ(out.toStdString(), "== search \"x\": 1 rows\n 0. Row\n");
}

// The work the last run row starts (on the pool, or on a timer of the event loop) is done before
// the command line ends; a run row that is not the last is followed by its printout at once.
TEST(Headless, TheLastRunRowsWorkFinishesBeforeTheEnd)
{
    test::PaletteFixture f;
    f.commandLine = true;
    f.panel.visible = false;
    std::atomic<bool> pooled{false};
    bool timed = false;
    ResultItem slow = test::row(QStringLiteral("slow"), QStringLiteral("Slow"));
    slow.action = ResultItem::Action::run([&] {
        asyncThreadPool().start([&] {
            QThread::msleep(1500);
            pooled = true;
        });
        QTimer::singleShot(200, [&] { timed = true; });
    });
    f.sources.root[QStringLiteral("slow")] = {slow};
    PaletteModel& model = f.make();
    QByteArray out;
    const Headless::Run run{model, [&](const QByteArray& line) { out += line; }, {}, {}};
    Headless::run(run, {"pelko", "--search", "slow", "--run", "0"});
    EXPECT_TRUE(pooled.load()) << "the pool's work was cut off";
    EXPECT_TRUE(timed) << "the timer's work was cut off";
    EXPECT_EQ(out.toStdString(), "== search \"slow\": 1 rows\n 0. Slow\n== run 0 (Slow): 1 rows\n 0. Slow\n");
}

} // namespace
} // namespace pelko
