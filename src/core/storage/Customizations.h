#pragma once

#include "core/storage/DiscardedWrites.h"

#include <QHash>
#include <QString>

#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace pelko {

class Clock;
class Database;

// Two small customisations of palette items, keyed by item key: an alias (a short word that
// reaches one item directly; answered from an in-memory mirror of the table) and the list of
// items that have a global hotkey of their own (read from the table when needed; the key
// combinations themselves live with the hotkey registrar).
class Customizations final {
public:
    struct Alias {
        QString alias;
        QString itemKey;
        bool operator==(const Alias&) const = default;
    };
    struct HotkeyItem {
        QString itemKey;
        QString title;
        bool operator==(const HotkeyItem&) const = default;
    };

    // Creates both tables and loads the aliases. Throws Database::Error.
    Customizations(std::shared_ptr<Database> database, const Clock& clock);

    // Lowercased, then spaces and tabs trimmed from both ends (line breaks stay).
    static QString normalizeAlias(const QString& alias);

    // Gives the item exactly this one alias, taking it from any other item. The table's delete and
    // insert run in one transaction: when it fails, the table keeps the old state and so does the
    // cache, so that what is shown always matches what is stored.
    void setAlias(const QString& alias, const QString& itemKey);
    void removeAlias(const QString& alias);
    std::optional<QString> itemKeyForAlias(const QString& alias) const;
    std::optional<QString> aliasFor(const QString& itemKey) const;
    // Aliases that start with the prefix lowercased (not trimmed), in code-point order.
    std::vector<Alias> aliasesWithPrefix(const QString& prefix) const;
    std::vector<Alias> allAliases() const;

    // Oldest first; empty when the table cannot be read.
    std::vector<HotkeyItem> hotkeyItems() const;
    // An item already listed keeps its first title and place.
    void addHotkeyItem(const QString& itemKey, const QString& title);
    void removeHotkeyItem(const QString& itemKey);

private:
    std::shared_ptr<Database> m_db;
    const Clock& m_clock;
    mutable std::mutex m_lock; // guards m_aliases; never held across a statement
    QHash<QString, QString> m_aliases; // normalised alias -> item key
    mutable DiscardedWrites m_discarded{"customizations"};
};

} // namespace pelko
