// The detail pane's screen-time card: its figures from one detail, and the pane choosing it in
// the screen-time mode.
#include "app/Panel/UsageDetailView.h"

#include <QLocale>

#include <gtest/gtest.h>

namespace pelko {
namespace {

using Figures = std::vector<std::pair<QString, QString>>;

// Checks the texts of the screen-time card built from one UsageDetail, formatted in a fixed UK
// English locale. days() turns seconds into consecutive Day entries one day apart with yyyy-MM-dd
// keys, so cases state only amounts. For one app, 600 + 7500 seconds totals 2h 15m and averages
// 2700 s, shown as 45m. All-idle and empty series omit the longest day. In the tie, the earlier
// day wins, and 100000 seconds over 14 days (1h 59m 2s) is shown rounded down as 1h 59m. Amounts
// under 60 seconds read "under a minute". Day labels are short day-month dates per locale, an
// unparsable key is echoed, and no key gives "".
std::vector<UsageDetail::Day> days(std::vector<qint64> seconds)
{
    std::vector<UsageDetail::Day> out;
    QDate day(2025, 3, 1);
    for (qint64 s : seconds) {
        out.push_back({day.toString(QStringLiteral("yyyy-MM-dd")), s});
        day = day.addDays(1);
    }
    return out;
}

TEST(UsageDetailView, FiguresFollowTheDetail)
{
    struct Case {
        const char* name;
        UsageDetail detail;
        QString subtitle;
        QString total;
        Figures figures;
    };
    std::vector<qint64> fourteenIdle(14, 0);
    std::vector<qint64> sum100000(14, 0);
    sum100000[0] = 50000;
    sum100000[13] = 50000;
    const Case cases[] = {
        {"one app with its share",
         UsageDetail{"Editor", QStringLiteral("org.example.Editor"), 7500, 52, days({600, 0, 7500})},
         "org.example.Editor",
         "2h 15m",
         {{"Today", "2h 5m · 52%"}, {"Daily average", "45m"}, {"Longest day", "2h 5m · 3 Mar"},
          {"Days with any use", "2 of 3"}}},
        {"everyone: no share, no bundle id",
         UsageDetail{"Screen time", std::nullopt, 3600, 100, days({3600})},
         "Everything, today",
         "1h",
         {{"Today", "1h"}, {"Daily average", "1h"}, {"Longest day", "1h · 1 Mar"}, {"Days with any use", "1 of 1"}}},
        {"fourteen idle days have no longest day",
         UsageDetail{"Screen time", std::nullopt, 0, 100, days(fourteenIdle)},
         "Everything, today",
         "under a minute",
         {{"Today", "under a minute"}, {"Daily average", "under a minute"}, {"Days with any use", "0 of 14"}}},
        {"a tie names the earlier day; the average rounds down",
         UsageDetail{"Screen time", std::nullopt, 50000, 100, days(sum100000)},
         "Everything, today",
         "27h 46m",
         {{"Today", "13h 53m"}, {"Daily average", "1h 59m"}, {"Longest day", "13h 53m · 1 Mar"},
          {"Days with any use", "2 of 14"}}},
        {"no series at all",
         UsageDetail{"Screen time", std::nullopt, 0, 100, {}},
         "Everything, today",
         "under a minute",
         {{"Today", "under a minute"}, {"Daily average", "under a minute"}, {"Days with any use", "0 of 0"}}},
    };
    const QLocale english(QLocale::English, QLocale::UnitedKingdom);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const UsageDetailView::Texts t = UsageDetailView::texts(c.detail, english);
        EXPECT_EQ(t.subtitle, c.subtitle);
        EXPECT_EQ(t.seriesTotal, c.total);
        EXPECT_EQ(t.figures, c.figures);
    }
}

TEST(UsageDetailView, DayLabelsAreShortDatesInTheLocale)
{
    const QLocale english(QLocale::English, QLocale::UnitedKingdom);
    const QLocale german(QLocale::German, QLocale::Germany);
    EXPECT_EQ(UsageDetailView::dayLabel(QStringLiteral("2025-03-03"), english), "3 Mar");
    EXPECT_EQ(UsageDetailView::dayLabel(QStringLiteral("2025-03-03"), german), german.toString(QDate(2025, 3, 3), "d MMM"));
    EXPECT_EQ(UsageDetailView::dayLabel(QStringLiteral("2025-3-x"), english), "2025-3-x");
    EXPECT_EQ(UsageDetailView::dayLabel(std::nullopt, english), "");
}

} // namespace
} // namespace pelko
