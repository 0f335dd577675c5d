/*
 * Keeps item aliases in a hash mirrored from the aliases table, and reads the hotkey item list
 * straight from its own table. The constructor creates both tables and fills the mirror. Alias
 * lookups then answer from the mirror under m_lock. setAlias and removeAlias change the mirror
 * first, write the table after releasing the lock, and put the mirror back when the write throws.
 * Hotkey reads and writes go through m_discarded, so a failed statement is logged once and then
 * answers empty or does nothing.
 */
#include "core/storage/Customizations.h"

#include "core/storage/Database.h"
#include "core/storage/StoreText.h"
#include "core/util/Clock.h"
#include "core/util/Log.h"

#include <QTextBoundaryFinder>

#include <algorithm>

namespace pelko {

namespace {

bool isTrimmed(QChar c)
{
    // Tabs and characters of category space separator are trimmed. Line breaks are control
    // characters, not separators, so a newline at either end of an alias stays.
    return c == QLatin1Char('\t') || c.category() == QChar::Separator_Space;
}

// Whether `text` starts with `prefix` as whole characters: "e" is no prefix of an "é" written
// as e plus a combining accent.
bool hasCharacterPrefix(const QString& text, const QString& prefix)
{
    if (!text.startsWith(prefix))
        return false;
    // An empty prefix matches every text, and a prefix as long as the text is the whole text, so
    // neither needs a boundary check.
    if (prefix.isEmpty() || prefix.size() == text.size())
        return true;
    // Otherwise the cut must fall on a grapheme boundary. For "é" written as e plus a combining
    // accent and the prefix "e", position 1 lies inside the cluster, so the answer is false.
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    finder.setPosition(prefix.size());
    return finder.isAtBoundary();
}

} // namespace

Customizations::Customizations(std::shared_ptr<Database> database, const Clock& clock)
    : m_db(std::move(database)), m_clock(clock)
{
    m_db->execute(QStringLiteral("CREATE TABLE IF NOT EXISTS aliases (alias TEXT PRIMARY KEY, item_key TEXT NOT NULL)"));
    m_db->execute(QStringLiteral("CREATE TABLE IF NOT EXISTS item_hotkeys (item_key TEXT PRIMARY KEY, title TEXT NOT "
                                 "NULL, created_at REAL NOT NULL)"));
    // Rows with an empty or NULL alias are skipped, and a NULL item key loads as empty text. The 0
    // is a throwaway result, because query needs a value for each row.
    m_db->query(QStringLiteral("SELECT alias, item_key FROM aliases"), {}, [this](const Database::Row& row) {
        const QString alias = row.string(0).value_or(QString());
        if (!alias.isEmpty())
            m_aliases.insert(alias, row.string(1).value_or(QString()));
        return 0;
    });
}

QString Customizations::normalizeAlias(const QString& alias)
{
    // Lowercasing comes before trimming, and every alias method looks up through this, so "
    // Foo\t" and "foo" reach the same entry.
    const QString lower = alias.toLower();
    qsizetype begin = 0;
    qsizetype end = lower.size();
    while (begin < end && isTrimmed(lower.at(begin)))
        ++begin;
    while (end > begin && isTrimmed(lower.at(end - 1)))
        --end;
    return lower.mid(begin, end - begin);
}

void Customizations::setAlias(const QString& alias, const QString& itemKey)
{
    const QString a = normalizeAlias(alias);
    // Empty text, or text that StoreText::isStorable rejects, leaves both the mirror and the table
    // unchanged.
    if (a.isEmpty() || itemKey.isEmpty() || !StoreText::isStorable(a) || !StoreText::isStorable(itemKey))
        return;

    // The mirror's earlier state is kept here so that a failed write can restore it: the item's
    // old aliases and the item that owned `a` before.
    std::vector<QString> previousAliases;
    std::optional<QString> previousOwner;
    {
        std::lock_guard guard(m_lock);
        // Every alias of this item is taken out so it ends with `a` alone, and the insert below
        // replaces any other owner of `a`.
        for (auto it = m_aliases.begin(); it != m_aliases.end();) {
            if (it.value() == itemKey) {
                previousAliases.push_back(it.key());
                it = m_aliases.erase(it);
            } else {
                ++it;
            }
        }
        const auto owner = m_aliases.constFind(a);
        if (owner != m_aliases.cend())
            previousOwner = *owner;
        m_aliases.insert(a, itemKey);
    }

    try {
        // This runs after the lock is released, since m_lock is never held across a statement.
        // Deleting by item key and then INSERT OR REPLACE matches the two mirror steps: the item's
        // old rows go, and another item's row with the same alias is replaced.
        m_db->transaction([&] {
            m_db->execute(QStringLiteral("DELETE FROM aliases WHERE item_key = ?"), {itemKey});
            m_db->execute(QStringLiteral("INSERT OR REPLACE INTO aliases (alias, item_key) VALUES (?, ?)"), {a, itemKey});
        });
    } catch (const Database::Error& error) {
        // The table kept its old state: so does the cache.
        qCWarning(pelkoLog, "Could not save the alias \"%s\": %s", qUtf8Printable(a), error.what());
        std::lock_guard guard(m_lock);
        // The entry is only removed while it still points to this item, so an alias set by another
        // call in the meantime is left in place.
        if (m_aliases.value(a) == itemKey)
            m_aliases.remove(a);
        if (previousOwner)
            m_aliases.insert(a, *previousOwner);
        for (const QString& old : previousAliases)
            m_aliases.insert(old, itemKey);
    }
}

void Customizations::removeAlias(const QString& alias)
{
    const QString a = normalizeAlias(alias);
    std::optional<QString> previous;
    {
        std::lock_guard guard(m_lock);
        const auto it = m_aliases.constFind(a);
        if (it == m_aliases.cend())
            return;
        previous = *it;
        // The entry leaves the mirror before the DELETE runs. If the DELETE throws, the entry
        // comes back unless another call has set the alias since.
        m_aliases.remove(a);
    }
    try {
        m_db->execute(QStringLiteral("DELETE FROM aliases WHERE alias = ?"), {a});
    } catch (const Database::Error& error) {
        qCWarning(pelkoLog, "Could not remove the alias \"%s\": %s", qUtf8Printable(a), error.what());
        std::lock_guard guard(m_lock);
        if (!m_aliases.contains(a))
            m_aliases.insert(a, *previous);
    }
}

std::optional<QString> Customizations::itemKeyForAlias(const QString& alias) const
{
    // The key is normalised, so " Foo" finds the alias stored as "foo".
    const QString a = normalizeAlias(alias);
    std::lock_guard guard(m_lock);
    const auto it = m_aliases.constFind(a);
    if (it == m_aliases.cend())
        return std::nullopt;
    return *it;
}

std::optional<QString> Customizations::aliasFor(const QString& itemKey) const
{
    std::lock_guard guard(m_lock);
    // This scans the mirror by value. setAlias leaves each item it writes with a single alias, so
    // the first match is that alias.
    for (auto it = m_aliases.cbegin(); it != m_aliases.cend(); ++it) {
        if (it.value() == itemKey)
            return it.key();
    }
    return std::nullopt;
}

std::vector<Customizations::Alias> Customizations::aliasesWithPrefix(const QString& prefix) const
{
    // The prefix is only lowercased, not trimmed. Stored aliases never start with a space, so " f"
    // matches none of them.
    const QString p = prefix.toLower();
    std::vector<Alias> result;
    {
        std::lock_guard guard(m_lock);
        for (auto it = m_aliases.cbegin(); it != m_aliases.cend(); ++it) {
            if (hasCharacterPrefix(it.key(), p))
                result.push_back({it.key(), it.value()});
        }
    }
    // Sorting happens after the lock is released to keep the critical section short. It replaces
    // the hash's arbitrary order with code-point order.
    std::sort(result.begin(), result.end(),
              [](const Alias& a, const Alias& b) { return StoreText::codePointLess(a.alias, b.alias); });
    return result;
}

std::vector<Customizations::Alias> Customizations::allAliases() const
{
    // An empty prefix passes hasCharacterPrefix for every key.
    return aliasesWithPrefix(QString());
}

std::vector<Customizations::HotkeyItem> Customizations::hotkeyItems() const
{
    std::vector<HotkeyItem> items;
    // A failed read is swallowed, and `items` stays empty.
    m_discarded.attempt([&] {
        items = m_db->query(QStringLiteral("SELECT item_key, title FROM item_hotkeys ORDER BY created_at"), {},
                            [](const Database::Row& row) {
                                return HotkeyItem{row.string(0).value_or(QString()), row.string(1).value_or(QString())};
                            });
    });
    return items;
}

void Customizations::addHotkeyItem(const QString& itemKey, const QString& title)
{
    if (itemKey.isEmpty() || !StoreText::isStorable(itemKey) || !StoreText::isStorable(title))
        return;
    m_discarded.attempt([&] {
        // INSERT OR IGNORE keeps the first title and created_at of an item already listed, so its
        // place in the oldest-first list does not move.
        m_db->execute(QStringLiteral("INSERT OR IGNORE INTO item_hotkeys (item_key, title, created_at) VALUES (?, ?, ?)"),
                      {itemKey, title, m_clock.nowSeconds()});
    });
}

void Customizations::removeHotkeyItem(const QString& itemKey)
{
    m_discarded.attempt(
        [&] { m_db->execute(QStringLiteral("DELETE FROM item_hotkeys WHERE item_key = ?"), {itemKey}); });
}

} // namespace pelko
