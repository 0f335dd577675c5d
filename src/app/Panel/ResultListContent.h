#pragma once

#include "app/Panel/CardLayoutView.h"
#include "app/Panel/DashboardStrip.h"
#include "app/Panel/DetailPane.h"
#include "app/Panel/HeaderControls.h"
#include "app/Panel/PanelContent.h"
#include "app/Panel/ViewActionsModelTarget.h"

#include <map>
#include <memory>

namespace pelko {

class Clock;
class DashboardData;
class IconCache;
class PaletteModel;
class Preferences;
class Scheduler;
class ViewActions;

// The result list, the detail pane, the card layout, the answer card and the dashboard strip as
// the palette view's content. The object owns the view actions the pieces share and must outlive the view.
class ResultListContent final {
public:
    struct Services {
        PaletteModel& model;
        Preferences& prefs;
        Clock& clock;
        Scheduler& scheduler;
        IconCache& icons;
        DashboardData* dashboard = nullptr; // no strip without it
        HeaderControls::Features header{};
        // The views other parts of the app supply: the detail pane's by kind (the file, usage
        // and placeholder views are built in), the live cards beside the list by topic kind.
        std::map<DetailPane::Kind, DetailPane::ViewFactory> detailViews{};
        std::map<CardLayoutView::Card, CardLayoutView::CardFactory> cards{};
        // The feature screens of the main area and the features' own header rows
        // (PanelContent::mainScreens, PanelContent::headerScreens).
        std::map<PaletteArrangement::Main, PanelContent::Screen> mainScreens{};
        std::map<PaletteArrangement::Header, PanelContent::Screen> headerScreens{};
    };

    ResultListContent(Services services, ViewActionsModelTarget::Hooks actionHooks, DashboardStrip::Hooks dashboardHooks);
    ~ResultListContent();

    PanelContent content();
    ViewActions& actions() { return *m_actions; }
    ViewActionsModelTarget& target() { return *m_target; }

private:
    Services m_services;
    DashboardStrip::Hooks m_dashboardHooks;
    std::unique_ptr<ViewActionsModelTarget> m_target;
    std::unique_ptr<ViewActions> m_actions;
};

} // namespace pelko
