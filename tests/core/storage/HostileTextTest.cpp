/*
 * Writes each hostile string through every store that AppStores opens on one database file, as a
 * usage key, a learned query and choice, an alias with its item key, a hotkey item, and a
 * screen-usage app id and name. It then opens the file again and checks every store. A storable
 * string must come back unchanged, exactly once, and the unstorable one must leave nothing
 * anywhere. The closing row count on usage ties that table's size to the storable cases, so a
 * refused text adds no row and no text removes the table.
 */
#include "core/prefs/Preferences.h"
#include "core/storage/AppStores.h"
#include "core/storage/Customizations.h"
#include "core/storage/Database.h"
#include "core/storage/QueryLearning.h"
#include "core/storage/ScreenUsageStore.h"
#include "core/storage/UsageStore.h"
#include "core/util/FakeClock.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

namespace pelko {

// Text from outside (typed, from other apps' data, from files) goes into keys, aliases, titles
// and queries. It is stored and read back exactly, or refused without a trace; it never
// changes a statement.
TEST(StoredText, HostileTextIsKeptExactlyOrRefused)
{
    struct Case {
        const char* name;
        QString text;
        bool storable;
    };
    // Only the lone surrogate is marked unstorable, since it has no exact UTF-8 form. The
    // invalid-bytes case is storable because QString::fromUtf8 has already turned those bytes into
    // replacement characters. The NUL case passes its length of seven units, so the NUL stays
    // inside the string instead of ending it.
    const Case cases[] = {
        {"quotes and a statement", QStringLiteral("app:'); DROP TABLE usage; --\"x\""), true},
        {"embedded NUL", QString::fromUtf16(u"app:a\0b", 7), true},
        {"one megabyte", QStringLiteral("app:") + QString(1 << 20, QChar(0x00E9)), true},
        {"invalid UTF-8 from a file", QString::fromUtf8("app:\xff\xfe\xc3(") , true},
        {"emoji and combining marks", QString::fromUtf16(u"app:\U0001F600e\u0301"), true},
        {"lone surrogate", QStringLiteral("app:") + QChar(0xDC00), false},
    };

    test::TempDir dir;
    const QString path = dir.file(QStringLiteral("pelko.sqlite"));
    FakeClock clock;
    Preferences preferences;
    {
        // These stores go out of scope before the file is opened again, so the checks below read
        // only what reached the file.
        const AppStores stores = AppStores::open(path, true, preferences, clock);
        for (const Case& c : cases) {
            stores.usage->record(c.text, clock.now());
            stores.learning->record(c.text, c.text, clock.now());
            stores.customizations->setAlias(c.text, c.text);
            stores.customizations->addHotkeyItem(c.text, c.text);
            stores.screenUsage->add(5, c.text, c.text, clock.now());
        }
    }

    const AppStores reopened = AppStores::open(path, true, preferences, clock);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString alias = Customizations::normalizeAlias(c.text);
        const QString query = QueryLearning::normalize(c.text);
        EXPECT_EQ(reopened.usage->usage(c.text).has_value(), c.storable);
        EXPECT_EQ(reopened.learning->bonus(c.text, c.text) > 0, c.storable);
        EXPECT_EQ(reopened.customizations->itemKeyForAlias(alias), c.storable ? std::optional(c.text) : std::nullopt);
        const auto hotkeys = reopened.customizations->hotkeyItems();
        EXPECT_EQ(std::count(hotkeys.begin(), hotkeys.end(), Customizations::HotkeyItem{c.text, c.text}), c.storable ? 1 : 0);
        const auto screen = reopened.screenUsage->entries(clock.now());
        EXPECT_EQ(std::count_if(screen.begin(), screen.end(),
                                [&](const UsageEntry& e) { return e.bundleID == c.text && e.name == c.text; }),
                  c.storable ? 1 : 0);
        if (c.storable) {
            // The megabyte case is 4 + 1,048,576 UTF-16 units. Its query is cut to forty
            // characters, yet the learned key must still come back whole. Calling front() is
            // reached only when a choice must exist.
            EXPECT_EQ(reopened.learning->choices(query).front().key, c.text);
        }
    }
    const qint64 storable = std::count_if(std::begin(cases), std::end(cases), [](const Case& c) { return c.storable; });
    EXPECT_EQ(reopened.database->scalarInt(QStringLiteral("SELECT COUNT(*) FROM usage")), storable);
}

} // namespace pelko
