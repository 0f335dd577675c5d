#pragma once

#include "app/Model/ResultItem.h"

#include <QString>

#include <optional>

namespace pelko {

class BuiltinCommandsCache;
class NotificationCenter;
class Preferences;

// The privacy-mode switch ("privacyMode", off by default) and its two masks. Rows in the palette
// model are never masked: they are masked as they are drawn, and a masked row still runs, deletes
// and selects as the real one.
namespace PrivacyMode {

constexpr const char* kKey = "privacyMode";
constexpr const char* kChanged = "pelko.privacyModeChanged";

bool isOn(const Preferences& prefs);
// Stores the switch, clears the built-in table's cache and posts "pelko.privacyModeChanged".
void setOn(Preferences& prefs, bool on, NotificationCenter* notifications, BuiltinCommandsCache* builtinCache);

// Bullets in place of a text while privacy mode is on: 6 below 14 characters, else half the
// length, at most 22. Absent and empty texts stay as they are.
std::optional<QString> redact(const Preferences& prefs, const std::optional<QString>& text);
// The row as the list draws it.
ResultItem present(const Preferences& prefs, const ResultItem& row);

} // namespace PrivacyMode
} // namespace pelko
