#pragma once

#include <QString>

#include <optional>
#include <vector>

namespace pelko {

class NotificationCenter;
class Preferences;

// The home dashboard's switch ("dashboard", on when absent) and its cards with their order
// ("dashboardCards", "dashboardCardsOrdered"). Every read goes to the store afresh; every write
// posts "pelko.dashboardSettingsDidChange".
namespace DashboardSettings {

constexpr const char* kDidChange = "pelko.dashboardSettingsDidChange";
constexpr const char* kEnabledKey = "dashboard";
constexpr const char* kCardsKey = "dashboardCards";
constexpr const char* kOrderedKey = "dashboardCardsOrdered";

// Declaration order is the display order until the user orders the cards.
enum class Card { event, tasks, screenTime, timer };

std::vector<Card> allCards();
QString rawValue(Card card);
std::optional<Card> cardFromRawValue(const QString& raw);

bool enabled(const Preferences& prefs);
// The cards that are on, in display order. A missing key, or one that is not a list of texts,
// gives all four; texts that name no card are dropped; until the user has ordered them, the
// cards come in declaration order, each once.
std::vector<Card> cards(const Preferences& prefs);
// Stores the list in its order and marks it ordered, then posts the notification.
void setCards(Preferences& prefs, NotificationCenter* notifications, const std::vector<Card>& cards);
bool isOn(const Preferences& prefs, Card card);
// Appends the card when it is off, or removes it wherever it stands; always writes and posts.
void set(Preferences& prefs, NotificationCenter* notifications, Card card, bool on);

} // namespace DashboardSettings
} // namespace pelko
