#pragma once

#include <QIcon>
#include <QString>

#include <functional>

namespace pelko {

class AssistantConversation;
class ChatHistory;
class Clipboard;
class Clock;
class Intelligence;
class PaletteModel;
class Paster;
class Preferences;

// What the Ask screen's views read and call besides the palette model and its conversation.
struct ChatServices {
    PaletteModel& model;
    // The palette model's conversation.
    AssistantConversation& chat;
    Preferences& prefs;
    Clock& clock;
    Clipboard& clipboard;
    Paster& paster;
    Intelligence& assistant;
    ChatHistory& history;
    // Opens the settings window on the page stored under "settingsTab".
    std::function<void()> openSettings;
    // A symbol's icon; a null icon draws no symbol.
    std::function<QIcon(const QString& symbol)> symbols;
};

} // namespace pelko
