#pragma once

#include "app/Model/PaletteMode.h"

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QUrl>

#include <optional>
#include <vector>

namespace pelko {

class DashboardData;
class Preferences;

// The chips of the home dashboard strip and the entries of its menu, as values: what each shows
// and what a click does. The strip draws them; nothing here touches a widget.
namespace DashboardChips {

enum class Tint { red, blue, purple, orange, green };

struct Chip {
    // What a click does.
    enum class Click { stopRinging, joinEvent, showMode };

    QString id{};
    QString symbol{};
    Tint tint = Tint::green;
    QString text{};
    std::optional<QString> accent{};
    QString label{}; // tooltip, and the accessible name's first half
    Click click = Click::showMode;
    PaletteMode::Kind mode = PaletteMode::root; // for showMode
    std::optional<QUrl> url{};                  // for joinEvent: the meeting; none opens the calendar app

    // "<label>: <text>".
    QString accessibleName() const;
};

struct MenuEntry {
    QString title;
    PaletteMode::Kind mode = PaletteMode::root;
    bool operator==(const MenuEntry&) const = default;
};

// The chips in order: the ringing timer first, then each card's chips in the cards' order.
std::vector<Chip> chips(const DashboardData& data, const Preferences& prefs, const std::optional<QString>& ringingLabel,
                        bool usageTracking, const QDateTime& now, const QLocale& locale);
// The activities menu: the kinds of items on show, each opening its palette mode.
std::vector<MenuEntry> menu(const DashboardData& data, const Preferences& prefs);

// A countdown's remaining time: "m:ss" below an hour, then "h:mm:ss". Not translated.
QString remaining(qint64 seconds);
// The symbol of a countdown timer by its label ("Pomodoro", "Break", "Sleep"; exact case).
QString timerSymbol(const QString& label);

} // namespace DashboardChips
} // namespace pelko
