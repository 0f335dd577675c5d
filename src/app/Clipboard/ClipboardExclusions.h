#pragma once

#include <QStringList>

namespace pelko {

class Preferences;

// The apps whose copies the clipboard history never records, as the settings page edits them.
namespace ClipboardExclusions {

// The desktop-file ids of the terminal table, in its order.
QStringList terminalBundleIDs();

// Adds the terminals of the table that have a desktop file in `directories` (the applications
// folders by default) to the excluded apps; returns how many are installed.
int excludeInstalledTerminals(Preferences& preferences, const QStringList& directories);
int excludeInstalledTerminals(Preferences& preferences);

} // namespace ClipboardExclusions

} // namespace pelko
