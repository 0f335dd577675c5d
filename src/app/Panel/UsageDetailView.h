#pragma once

#include "app/Model/PaletteModel.h"

#include <QIcon>
#include <QLocale>
#include <QString>
#include <QWidget>

#include <optional>
#include <utility>
#include <vector>

namespace pelko {

// The detail pane's screen-time card: one app's time today (or everyone's), the trend of the
// last 14 days as a sparkline and four figures: today, daily average, longest day, days with
// any use.
class UsageDetailView final : public QWidget {
    Q_OBJECT
public:
    // What the card says, worked out from the detail alone.
    struct Texts {
        QString subtitle;       // the bundle id, or "Everything, today"
        QString seriesTotal;    // the 14 days' sum
        QString firstDay;       // the first day of the series, as "d MMM"
        std::vector<std::pair<QString, QString>> figures; // label, value
        bool operator==(const Texts&) const = default;
    };

    static Texts texts(const UsageDetail& detail, const QLocale& locale);
    // The day key "yyyy-MM-dd" as "d MMM" in the locale; a key that does not parse stays as it is.
    static QString dayLabel(const std::optional<QString>& day, const QLocale& locale);
    // The first day with the most seconds; none for an empty series.
    static std::optional<UsageDetail::Day> best(const UsageDetail& detail);

    UsageDetailView(const UsageDetail& detail, const QIcon& icon, QWidget* parent = nullptr);
};

} // namespace pelko
