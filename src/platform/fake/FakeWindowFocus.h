#pragma once

#include "platform/WindowFocus.h"

#include <algorithm>
#include <optional>
#include <utility>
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
    std::optional<QRect> windowGeometry(const FrontApp& app) const override
    {
        const auto it = std::find_if(windows.begin(), windows.end(), [&](const auto& w) { return w.first == app; });
        return it == windows.end() ? std::nullopt : std::optional<QRect>(it->second);
    }
    QMargins frameExtents(const FrontApp&) const override { return frame; }
    bool setWindowGeometry(const FrontApp& app, const QRect& geometry) override
    {
        for (auto& window : windows) {
            if (window.first == app) {
                window.second = geometry;
                return true;
            }
        }
        return false;
    }

    std::optional<FrontApp> focused;
    // An activation gives the app the focus at once (the window manager obeys).
    bool focusFollowsActivation = true;
    bool compositor = true;
    std::vector<quintptr> prepared;
    std::vector<quintptr> activatedPanels;
    std::vector<FrontApp> activatedApps;
    // The window manager's frame around every window.
    QMargins frame;
    // The apps' top-most windows; a geometry request changes the entry.
    std::vector<std::pair<FrontApp, QRect>> windows;
};

} // namespace pelko
