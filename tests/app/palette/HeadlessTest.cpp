// The command-line printout for rows the fixture provides, through the same model the app uses.
#include "PaletteFixture.h"

#include "app/App/Headless.h"
#include "core/storage/UsageStore.h"

#include <gtest/gtest.h>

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

} // namespace
} // namespace pelko
