#pragma once

#include <QIcon>
#include <QString>

#include <functional>

namespace pelko {

class Clipboard;
class Clock;
class PaletteModel;
class Paster;
class Preferences;

// What the Ask screen's views read and call: the palette model (with its conversation, chat
// history and router) and the services of the rest of the palette.
struct ChatServices {
    PaletteModel& model;
    Preferences& prefs;
    Clock& clock;
    Clipboard& clipboard;
    Paster& paster;
    // Opens the settings window on the page stored under "settingsTab".
    std::function<void()> openSettings;
    // A symbol's icon; a null icon draws no symbol.
    std::function<QIcon(const QString& symbol)> symbols;
};

} // namespace pelko
