#pragma once

#include "platform/Availability.h"

#include <QObject>

namespace pelko {

// The desktop's preferred colour scheme (the desktop portal's appearance setting).
enum class ColorScheme { NoPreference, Dark, Light };

// Reports the desktop's colour scheme and announces its changes. Where the desktop publishes
// none (no portal, no session bus), it is unavailable and reports NoPreference: the app then
// keeps the palette Qt's platform theme gives it.
class DesktopColorScheme : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    ~DesktopColorScheme() override = default;

    virtual Availability availability() const = 0;
    virtual ColorScheme colorScheme() const = 0;

signals:
    void colorSchemeChanged(pelko::ColorScheme scheme);
};

} // namespace pelko
