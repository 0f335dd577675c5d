#pragma once

#include "platform/SettingsPanes.h"

#include <functional>

namespace pelko {

// The settings panels of GNOME Settings or KDE System Settings.
class DesktopSettingsPanes final : public SettingsPanes {
public:
    enum class App { none, gnome, kde };
    // Which app to use: the current desktop's when installed, else the one installed.
    using FindProgram = std::function<bool(const QString& name)>;
    static App choose(const QString& currentDesktop, const FindProgram& installed);

    DesktopSettingsPanes(ProcessRunner& runner, App app);

    Availability availability() const override;
    std::vector<Pane> all() const override;
    void open(const Pane& pane) override;

private:
    ProcessRunner& m_runner;
    App m_app;
};

} // namespace pelko
