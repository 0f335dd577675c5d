#pragma once

#include "platform/WindowFocus.h"

#include <optional>
#include <vector>

namespace pelko {

// Window focus that tests steer: which app holds the focus, and a record of the requests.
class FakeWindowFocus final : public WindowFocus {
    Q_OBJECT
public:
    Availability availability() const override { return Availability::yes(); }
    void preparePanel(quintptr window) override { prepared.push_back(window); }
    void activatePanel(quintptr window) override { activatedPanels.push_back(window); }
    bool activate(const FrontApp& app) override
    {
        activatedApps.push_back(app);
        if (!focusFollowsActivation)
            return true;
        focused = app;
        return true;
    }
    bool isFocused(const FrontApp& app) const override { return focused && *focused == app; }
    bool compositing() const override { return compositor; }

    std::optional<FrontApp> focused;
    // An activation gives the app the focus at once (the window manager obeys).
    bool focusFollowsActivation = true;
    bool compositor = true;
    std::vector<quintptr> prepared;
    std::vector<quintptr> activatedPanels;
    std::vector<FrontApp> activatedApps;
};

} // namespace pelko
