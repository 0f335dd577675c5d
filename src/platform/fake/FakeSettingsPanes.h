#pragma once

#include "platform/SettingsPanes.h"

namespace pelko {

// Settings panes that tests list; opened panes are recorded by name.
class FakeSettingsPanes final : public SettingsPanes {
public:
    Availability availability() const override { return panes.empty() ? Availability::no(QStringLiteral("No settings app")) : Availability::yes(); }
    std::vector<Pane> all() const override { return panes; }
    void open(const Pane& pane) override { opened.append(pane.name); }

    std::vector<Pane> panes;
    QStringList opened;
};

} // namespace pelko
