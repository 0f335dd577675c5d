/*
 * Tests how the Customizations store handles aliases and hotkey items on an in-memory database.
 * Its answers are compared with the raw `aliases` table read through the same connection. Aliases
 * are normalized by trimming and lowercasing, and an alias moves between items. Triggers that
 * raise errors force writes to fail, to show that a failed change leaves both the table and the
 * store's answers as they were.
 */
#include "core/storage/Customizations.h"

#include "core/storage/Database.h"
#include "core/util/FakeClock.h"

#include <gtest/gtest.h>

namespace pelko {

namespace {

using Alias = Customizations::Alias;

// The clock and database are declared before `store`, so they exist by the time the store is built
// from them.
struct CustomizationsFixture {
    FakeClock clock;
    std::shared_ptr<Database> db = std::make_shared<Database>();
    Customizations store{db, clock};

    // Reads the table directly, sorted by alias, so it can be compared with `allAliases` in the
    // same order.
    std::vector<Alias> table() const
    {
        return db->query(QStringLiteral("SELECT alias, item_key FROM aliases ORDER BY alias"), {},
                         [](const Database::Row& r) { return Alias{*r.string(0), *r.string(1)}; });
    }
};

} // namespace

TEST(Customizations, AliasesMoveBetweenItemsAndMatchTheTable)
{
    CustomizationsFixture f;
    struct Step {
        const char* alias;
        const char* item;
        std::vector<Alias> afterwards;
    };
    // Each step shows the normalization: "Gh" is stored as "gh" and "  Term\t" as "term". An
    // all-blank alias leaves the table unchanged.
    const Step steps[] = {
        {"Gh", "app:github", {{"gh", "app:github"}}},
        // The alias moves: the first item has none left.
        {"gh", "app:ghostty", {{"gh", "app:ghostty"}}},
        // A second alias replaces the item's first one.
        {"  Term\t", "app:ghostty", {{"term", "app:ghostty"}}},
        {"   ", "app:ghostty", {{"term", "app:ghostty"}}},
        {"ff", "app:firefox", {{"ff", "app:firefox"}, {"term", "app:ghostty"}}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.alias);
        f.store.setAlias(QString::fromUtf8(step.alias), QString::fromUtf8(step.item));
        EXPECT_EQ(f.table(), step.afterwards);
        EXPECT_EQ(f.store.allAliases(), step.afterwards);
    }
    // app:github lost its only alias when "gh" moved to app:ghostty.
    EXPECT_EQ(f.store.aliasFor(QStringLiteral("app:github")), std::nullopt);
    EXPECT_EQ(f.store.aliasFor(QStringLiteral("app:ghostty")), QStringLiteral("term"));
    // Lookup applies the same trimming and lowercasing, so " TERM " finds "term".
    EXPECT_EQ(f.store.itemKeyForAlias(QStringLiteral(" TERM ")), QStringLiteral("app:ghostty"));

    // Removal normalizes too: "FF " removes "ff".
    f.store.removeAlias(QStringLiteral("FF "));
    EXPECT_EQ(f.table(), (std::vector<Alias>{{"term", "app:ghostty"}}));
    EXPECT_EQ(f.store.itemKeyForAlias(QStringLiteral("ff")), std::nullopt);
}

TEST(Customizations, PrefixLookupLowercasesButDoesNotTrim)
{
    CustomizationsFixture f;
    // Each alias maps to "item:" followed by the alias itself.
    for (const char* alias : {"go", "go home", "gone", "ab", "é"})
        f.store.setAlias(QString::fromUtf8(alias), QStringLiteral("item:") + QString::fromUtf8(alias));
    // An e followed by a combining accent (U+0301), a different string from the precomposed "é".
    f.store.setAlias(QString::fromUtf16(u"e\u0301x"), QStringLiteral("item:decomposed"));

    struct Case {
        QString prefix;
        QStringList aliases;
    };
    // "GO" is lowercased and matches three aliases, while "go " keeps its space and matches only
    // "go home". The empty prefix matches all six aliases in code-unit order, which puts
    // precomposed "é" (U+00E9) after "gone".
    const Case cases[] = {
        {QStringLiteral("GO"), {"go", "go home", "gone"}},
        {QStringLiteral("go "), {"go home"}},
        {QString(), {"ab", QString::fromUtf16(u"e\u0301x"), "go", "go home", "gone", "é"}},
        // Whole characters only: a bare e does not begin e plus a combining accent.
        {QStringLiteral("e"), {}},
    };
    for (const Case& c : cases) {
        QStringList found;
        for (const Alias& alias : f.store.aliasesWithPrefix(c.prefix))
            found.append(alias.alias);
        EXPECT_EQ(found, c.aliases) << c.prefix.toStdString();
    }
}

TEST(Customizations, AFailedAliasReplacementKeepsTheOldAliasEverywhere)
{
    CustomizationsFixture f;
    f.store.setAlias(QStringLiteral("old"), QStringLiteral("app:x"));
    f.store.setAlias(QStringLiteral("taken"), QStringLiteral("app:y"));
    // The insert fails after the delete has run: the transaction puts the delete back.
    f.db->execute(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON aliases BEGIN SELECT RAISE(ABORT, 'disk says no'); END"));

    // Moving "taken" to app:x deletes first and inserts after, and the trigger aborts the insert.
    // `setAlias` does not throw here, and both old rows remain.
    f.store.setAlias(QStringLiteral("taken"), QStringLiteral("app:x"));
    const std::vector<Alias> before{{"old", "app:x"}, {"taken", "app:y"}};
    EXPECT_EQ(f.table(), before);
    EXPECT_EQ(f.store.allAliases(), before);
    EXPECT_EQ(f.store.aliasFor(QStringLiteral("app:x")), QStringLiteral("old"));

    f.db->execute(QStringLiteral("DROP TRIGGER refuse"));
    // With deletes refused, `removeAlias` likewise does not throw, and "old" still resolves.
    f.db->execute(QStringLiteral("CREATE TRIGGER refuse BEFORE DELETE ON aliases BEGIN SELECT RAISE(ABORT, 'no'); END"));
    f.store.removeAlias(QStringLiteral("old"));
    EXPECT_EQ(f.store.itemKeyForAlias(QStringLiteral("old")), QStringLiteral("app:x"));
}

TEST(Customizations, HotkeyItemsKeepTheirFirstTitleAndPlace)
{
    CustomizationsFixture f;
    f.store.addHotkeyItem(QStringLiteral("app:a"), QStringLiteral("First"));
    // The clock moves between additions, so each item gets its own time; re-adding app:a keeps the
    // title "First" and its first place.
    f.clock.advance(std::chrono::seconds(1));
    f.store.addHotkeyItem(QStringLiteral("app:b"), QStringLiteral("Second"));
    f.clock.advance(std::chrono::seconds(1));
    f.store.addHotkeyItem(QStringLiteral("app:a"), QStringLiteral("Renamed"));
    using Item = Customizations::HotkeyItem;
    EXPECT_EQ(f.store.hotkeyItems(), (std::vector<Item>{{"app:a", "First"}, {"app:b", "Second"}}));

    f.store.removeHotkeyItem(QStringLiteral("app:a"));
    EXPECT_EQ(f.store.hotkeyItems(), (std::vector<Item>{{"app:b", "Second"}}));

    // With the table gone, `hotkeyItems` returns an empty list instead of throwing.
    f.db->execute(QStringLiteral("DROP TABLE item_hotkeys"));
    EXPECT_TRUE(f.store.hotkeyItems().empty());
}

TEST(Customizations, LoadingSkipsEmptyAliases)
{
    CustomizationsFixture f;
    // These rows bypass `setAlias`; a store built afterwards loads them from the table and drops
    // the one with an empty alias.
    f.db->execute(QStringLiteral("INSERT INTO aliases VALUES ('', 'app:nothing'), ('k', 'app:k')"));
    Customizations reopened(f.db, f.clock);
    EXPECT_EQ(reopened.allAliases(), (std::vector<Alias>{{"k", "app:k"}}));
}

} // namespace pelko
