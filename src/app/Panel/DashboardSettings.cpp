/*
 * Maps dashboard cards to their stored texts and reads and writes the card list in the
 * preferences. kEntries is the single table behind both directions of the mapping and behind the
 * default order. cards() decodes the stored list, and set() and setCards() write it back, mark it
 * ordered and post the change notification.
 */
#include "app/Panel/DashboardSettings.h"

#include "core/prefs/Preferences.h"
#include "core/util/NotificationCenter.h"

#include <QVariantList>

#include <algorithm>

namespace pelko::DashboardSettings {

namespace {

struct Entry {
    Card card;
    const char* raw;
};
// This order is allCards() order, the display order until the user orders the cards.
constexpr Entry kEntries[] = {
    {Card::event, "event"}, {Card::tasks, "tasks"}, {Card::screenTime, "screenTime"}, {Card::timer, "timer"}};

} // namespace

std::vector<Card> allCards()
{
    std::vector<Card> out;
    for (const Entry& e : kEntries)
        out.push_back(e.card);
    return out;
}

QString rawValue(Card card)
{
    for (const Entry& e : kEntries)
        if (e.card == card)
            return QString::fromLatin1(e.raw);
    // Only reached for a value outside the table; cardFromRawValue would not map this empty text
    // back to a card.
    return {};
}

std::optional<Card> cardFromRawValue(const QString& raw)
{
    for (const Entry& e : kEntries)
        if (raw == QLatin1String(e.raw))
            return e.card;
    return std::nullopt;
}

bool enabled(const Preferences& prefs)
{
    // An absent value means on.
    return prefs.boolValue(QString::fromLatin1(kEnabledKey)).value_or(true);
}

std::vector<Card> cards(const Preferences& prefs)
{
    const std::optional<QVariantList> stored = prefs.listValue(QString::fromLatin1(kCardsKey));
    if (!stored)
        return allCards();
    std::vector<Card> listed;
    for (const QVariant& element : *stored) {
        // One element that is not a text discards the whole list, including the cards already
        // read, and all cards show.
        if (element.typeId() != QMetaType::QString)
            return allCards();
        // Texts that name no card are skipped; in the ordered case duplicates stay, so
        // ["tasks","tasks"] gives tasks twice.
        if (const std::optional<Card> card = cardFromRawValue(element.toString()))
            listed.push_back(*card);
    }
    if (prefs.boolValue(QString::fromLatin1(kOrderedKey)).value_or(false))
        return listed;
    // Unordered lists are rebuilt in table order, each card once: stored ["timer","event","timer"]
    // gives event, timer.
    std::vector<Card> ordered;
    for (Card card : allCards())
        if (std::find(listed.begin(), listed.end(), card) != listed.end())
            ordered.push_back(card);
    return ordered;
}

void setCards(Preferences& prefs, NotificationCenter* notifications, const std::vector<Card>& list)
{
    QStringList raw;
    for (Card card : list)
        raw << rawValue(card);
    prefs.setStringList(QString::fromLatin1(kCardsKey), raw);
    // Any write, even one in table order, makes later reads keep the stored order.
    prefs.setBool(QString::fromLatin1(kOrderedKey), true);
    if (notifications)
        notifications->post(QString::fromLatin1(kDidChange));
}

bool isOn(const Preferences& prefs, Card card)
{
    const std::vector<Card> list = cards(prefs);
    return std::find(list.begin(), list.end(), card) != list.end();
}

void set(Preferences& prefs, NotificationCenter* notifications, Card card, bool on)
{
    std::vector<Card> list = cards(prefs);
    if (on) {
        // Turning a card on appends it at the end, so the user's order of the other cards is kept.
        if (std::find(list.begin(), list.end(), card) == list.end())
            list.push_back(card);
    } else {
        list.erase(std::remove(list.begin(), list.end(), card), list.end());
    }
    setCards(prefs, notifications, list);
}

} // namespace pelko::DashboardSettings
