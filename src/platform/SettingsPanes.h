#pragma once

#include "platform/Availability.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace pelko {

class ProcessRunner;

// The panels of the desktop's settings app, in a fixed order. On Linux: GNOME Settings
// (gnome-control-center <panel>) or KDE System Settings (systemsettings <module>), whichever the
// current desktop uses or, failing that, whichever is installed.
class SettingsPanes {
public:
    struct Pane {
        QString name;
        QStringList command; // the program and its arguments that open the panel
        QString symbol;
        QStringList keywords; // lower-case
        bool operator==(const Pane&) const = default;
    };

    virtual ~SettingsPanes() = default;
    virtual Availability availability() const = 0;
    // Empty when no settings app is there.
    virtual std::vector<Pane> all() const = 0;
    // Nothing when the pane has no command.
    virtual void open(const Pane& pane) = 0;
};

std::unique_ptr<SettingsPanes> makeSettingsPanes(ProcessRunner& runner);

} // namespace pelko
