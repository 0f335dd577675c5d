#pragma once

#include <QString>

#include <optional>

namespace pelko {

// One global key combination: modifiers and a key named by its X keysym name ("space", "v",
// "Left", "Return", "F18"), the name a key event's keysym has and the grab looks up. Stored as
// text such as "Ctrl+Alt+v"; shown to the user as "Ctrl+Alt+V".
struct KeyCombination {
    enum Modifier : unsigned { Shift = 1, Ctrl = 2, Alt = 4, Super = 8 };

    unsigned modifiers = 0;
    QString key;

    // "Shift+Ctrl+Alt+Super+<keysym name>", the modifiers present in that order.
    QString toStorageText() const;
    // The stored form back; none for text that names no key or an unknown modifier.
    static std::optional<KeyCombination> fromStorageText(const QString& text);
    // The keycaps the user sees, in the same order as the stored form: "Ctrl+Space", "Ctrl+Alt+←".
    QString displayText() const;

    bool operator==(const KeyCombination&) const = default;
};

} // namespace pelko
