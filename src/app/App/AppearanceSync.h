#pragma once

#include "platform/DesktopColorScheme.h"

#include <QObject>

#include <functional>

namespace pelko {

class Preferences;

// The app's own appearance. System means none of its own: the desktop's shows through.
enum class Appearance { System, Light, Dark };

// The "appearance" setting: "light" or "dark" exactly; anything else (absent, "Dark", "system")
// is System.
Appearance chosenAppearance(const Preferences& preferences);

// What the app shows for a choice: Light and Dark stand; System follows the desktop's colour
// scheme where it publishes one, and is otherwise left to Qt's platform palette.
Appearance effectiveAppearance(Appearance chosen, ColorScheme desktop);

// Keeps the app's appearance in line with the setting and the desktop's colour scheme. The
// appearance is set through `setAppearance` only when the effective one differs from the one
// last set (initially System), because preference changes are frequent (window positions,
// query history) and each one asks again. Main thread only.
class AppearanceSync final : public QObject {
    Q_OBJECT
public:
    using Setter = std::function<void(Appearance)>;

    AppearanceSync(Preferences& preferences, DesktopColorScheme& desktop, Setter setAppearance,
                   QObject* parent = nullptr);
    ~AppearanceSync() override;

    // apply() now, then again (on the next turn of the event loop) after every preference change
    // and every change of the desktop's colour scheme, for as long as this object lives.
    void install();
    // Sets the appearance when the effective one differs from the current one.
    void apply();
    // Sets the effective appearance whatever the current one is.
    void applyAlways();

    Appearance current() const { return m_current; }

private:
    void set(Appearance appearance);
    void applyLater();

    Preferences& m_preferences;
    DesktopColorScheme& m_desktop;
    Setter m_setAppearance;
    Appearance m_current = Appearance::System;
    int m_observer = 0;
};

} // namespace pelko
