#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace pelko {

// One App Shortcut as another app's intents metadata declares it.
struct AppShortcutInfo {
    QString actionIdentifier;            // the intent's identifier inside its app
    QString title;                       // "${applicationName}" already replaced by the app's name
    std::optional<QString> description{};
    std::optional<QString> systemImage{}; // the symbol name the app gives the shortcut
    QStringList parameterNames{};        // in file order; empty when the action takes none

    bool operator==(const AppShortcutInfo&) const = default;
};

} // namespace pelko
