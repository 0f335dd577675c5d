#pragma once

#include "app/Model/PaletteMode.h"
#include "app/Panel/DashboardChips.h"

#include <QWidget>

#include <functional>
#include <vector>

class QHBoxLayout;
class QScrollArea;
class QToolButton;

namespace pelko {

class Clock;
class DashboardData;
class IconCache;
class Preferences;
class Scheduler;

// The home dashboard: one row of capsule chips under the search field, scrolling sideways when
// it overflows, and a menu of all activities at its end. Chips are rebuilt when the data
// changes, when privacy mode changes and, while timers show, every second.
class DashboardStrip final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kHeight = 34;

    struct Hooks {
        std::function<void()> stopRinging;
        std::function<void()> hidePalette;
        std::function<void(const QUrl& url)> openUrl;
        std::function<void()> openCalendar;
        // Shows the palette in the mode with an empty query.
        std::function<void(PaletteMode::Kind mode)> showMode;
        // The menu's entries enter the mode in the palette as it is.
        std::function<void(PaletteMode::Kind mode)> enterMode;
        std::function<std::optional<QString>()> ringingLabel;
        std::function<bool()> usageTracking;
    };

    DashboardStrip(DashboardData& data, Preferences& prefs, Clock& clock, Scheduler& scheduler, IconCache& icons,
                   Hooks hooks, QWidget* parent = nullptr);
    ~DashboardStrip() override;

    // Rebuilds the chips from the data as it is now.
    void rebuild();
    const std::vector<DashboardChips::Chip>& chips() const { return m_chips; }
    // Runs a chip's click, as a click on it does.
    void click(const DashboardChips::Chip& chip);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void tickWhileTimersShow();
    void fillMenu();

    DashboardData& m_data;
    Preferences& m_prefs;
    Clock& m_clock;
    Scheduler& m_scheduler;
    IconCache& m_icons;
    Hooks m_hooks;
    QScrollArea* m_scroll = nullptr;
    QWidget* m_row = nullptr;
    QHBoxLayout* m_rowLayout = nullptr;
    QToolButton* m_menuButton = nullptr;
    std::vector<DashboardChips::Chip> m_chips;
    quint64 m_ticker = 0;
    int m_privacyObserver = 0;
};

} // namespace pelko
