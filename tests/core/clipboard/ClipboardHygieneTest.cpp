/*
 * Tests `ClipboardHygiene` expiry, the excluded-app list and JSON export, and the output format of
 * `JsonWriter`. Expiry runs on a `FakeClock` in Berlin just after the change to summer time, so
 * counting calendar days and counting 24-hour periods give cut-offs an hour apart. The export test
 * writes the history to a file and has python3 parse it and print it again with sorted keys, so
 * the expected text checks what a standard JSON reader gets. The `JsonWriter` cases fix key order,
 * indentation, number form and escaping in both the indented and the compact form.
 */
#include "core/clipboard/ClipboardHygiene.h"
#include "core/clipboard/ClipboardStore.h"
#include "core/prefs/Preferences.h"
#include "core/storage/Database.h"
#include "core/util/FakeClock.h"
#include "core/util/JsonWriter.h"
#include "support/Requirements.h"
#include "support/TestEnvironment.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace pelko {

namespace {

using Kind = ClipboardEntry::Kind;

// Builds instants in UTC, so the test times do not depend on the machine's zone.
QDateTime utc(int year, int month, int day, int hour, int minute = 0)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute), QTimeZone::utc());
}

} // namespace

TEST(ClipboardHygiene, ExpiryCountsCalendarDaysInTheUsersZone)
{
    const QTimeZone berlin(QByteArrayLiteral("Europe/Berlin"));
    PELKO_REQUIRE(berlin.isValid(), QStringLiteral("tzdata is not installed"));
    // Noon on the Monday after the change to summer time (UTC+2); a week earlier was UTC+1.
    FakeClock clock(utc(2026, 3, 30, 10), berlin);
    // The clock stands at 10:00 UTC, which is noon in Berlin at UTC+2.
    Preferences preferences;
    // A fresh in-memory database with a limit of 1000, so trimming plays no part.
    auto store = ClipboardStore(std::make_shared<Database>(), 1000);
    const auto add = [&](const QString& text, const QDateTime& at) {
        return store.insert(Kind::text, text, text, text.toUtf8(), std::nullopt, 1, at);
    };
    // Seven calendar days back is noon local, 11:00 UTC; seven times 24 hours would be 10:00 UTC.
    const qint64 justBefore = add(QStringLiteral("11:30 local"), utc(2026, 3, 23, 10, 30));
    // The cut-off is 11:00 UTC a week earlier, so this 11:30 row stays while the 10:30 one goes; a
    // 24-hour count would put the cut-off at 10:00 UTC and keep both.
    const qint64 justAfter = add(QStringLiteral("12:30 local"), utc(2026, 3, 23, 11, 30));
    // Pinned rows stay however old they are.
    const qint64 pinned = add(QStringLiteral("pinned, a month old"), utc(2026, 2, 28, 9));
    store.setPinned(pinned, true);
    // Copying the same text again returns this row's id and moves its time to the later copy, so
    // the month-old entry counts as copied yesterday.
    const qint64 copiedAgain = add(QStringLiteral("copied again yesterday"), utc(2026, 3, 1, 9));
    add(QStringLiteral("copied again yesterday"), utc(2026, 3, 29, 9));

    // Five inserts made four rows, because the repeated copy shares a row; with no preference set,
    // nothing is removed.
    ClipboardHygiene::applyExpiry(preferences, store, clock); // absent: never
    EXPECT_EQ(store.count(), 4);
    // Zero also means never.
    preferences.setInt(QStringLiteral("clipboardExpiryDays"), 0);
    ClipboardHygiene::applyExpiry(preferences, store, clock);
    EXPECT_EQ(store.count(), 4);

    preferences.setInt(QStringLiteral("clipboardExpiryDays"), 7);
    ClipboardHygiene::applyExpiry(preferences, store, clock);
    EXPECT_FALSE(store.entry(justBefore));
    EXPECT_TRUE(store.entry(justAfter));
    EXPECT_TRUE(store.entry(pinned));
    EXPECT_TRUE(store.entry(copiedAgain));

    // A failing database leaves the history as it is.
    preferences.setInt(QStringLiteral("clipboardExpiryDays"), 1);
    auto db = std::make_shared<Database>();
    ClipboardStore broken(db, 1000);
    // Dropping the table makes every store query fail; the test passes only if `applyExpiry`
    // returns without throwing.
    db->execute(QStringLiteral("DROP TABLE clipboard"));
    ClipboardHygiene::applyExpiry(preferences, broken, clock);
}

TEST(ClipboardHygiene, ExcludedAppsAreUniqueAndSorted)
{
    Preferences preferences;
    EXPECT_TRUE(ClipboardHygiene::excludedApps(preferences).isEmpty());
    // The duplicate collapses and the stored list comes back sorted.
    ClipboardHygiene::setExcludedApps(preferences, {QStringLiteral("org.keepassxc.KeePassXC"), QStringLiteral("bitwarden"),
                                                    QStringLiteral("org.keepassxc.KeePassXC")});
    EXPECT_EQ(ClipboardHygiene::excludedApps(preferences),
              (QStringList{QStringLiteral("bitwarden"), QStringLiteral("org.keepassxc.KeePassXC")}));

    const QStringList terminals = {QStringLiteral("org.gnome.Terminal"), QStringLiteral("kitty"), QStringLiteral("Alacritty")};
    // Every id except "kitty" counts as installed.
    const auto installed = [](const QString& id) { return id != QLatin1String("kitty"); };
    // Running twice shows the call is idempotent: it returns 2 both times, counting installed
    // candidates rather than new additions, and the list does not grow.
    for (int call = 0; call < 2; ++call) {
        SCOPED_TRACE(call);
        EXPECT_EQ(ClipboardHygiene::excludeInstalled(preferences, terminals, installed), 2);
        EXPECT_EQ(ClipboardHygiene::excludedApps(preferences),
                  (QStringList{QStringLiteral("Alacritty"), QStringLiteral("bitwarden"), QStringLiteral("org.gnome.Terminal"),
                               QStringLiteral("org.keepassxc.KeePassXC")}));
    }
}

TEST(ClipboardHygiene, ExportReadsBackAsTheHistory)
{
    PELKO_REQUIRE_TOOL("python3");
    auto store = ClipboardStore(std::make_shared<Database>(), 1000);
    // An empty history exports as a bare empty array.
    EXPECT_EQ(ClipboardHygiene::exportJson(store.all()), QByteArray("[]"));

    store.insert(Kind::text, QStringLiteral("line one\n\"quoted\" \t tab"), QStringLiteral("line one"), "t", QStringLiteral("Editor"),
                 5, utc(2025, 3, 1, 8, 30).addMSecs(750));
    const qint64 picture = store.insert(Kind::image, QStringLiteral("0a.png"), QStringLiteral("Image"), "i", std::nullopt, 9,
                                        utc(2025, 3, 2, 9));
    // Non-ASCII image text must survive the round trip; `ensure_ascii=False` lets python print it
    // unescaped.
    store.setImageText(picture, QStringLiteral("Grüße 😀"));
    const qint64 files = store.insert(Kind::files, QStringLiteral("[\"/home/u/a b.txt\"]"), QStringLiteral("a b.txt"), "f",
                                      std::nullopt, 3, utc(2024, 12, 31, 23, 59));
    store.setPinned(files, true);

    test::TempDir dir;
    const QString path = dir.file(QStringLiteral("export.json"));
    test::writeFile(path, ClipboardHygiene::exportJson(store.all()));
    QProcess python;
    // python's reader parses the file, and the re-serialised form with sorted keys makes the
    // comparison independent of layout.
    python.start(QStringLiteral("python3"),
                 {QStringLiteral("-c"), QStringLiteral("import json,sys; print(json.dumps(json.load(open(sys.argv[1], "
                                                       "encoding='utf-8')), sort_keys=True, ensure_ascii=False))"),
                  path});
    ASSERT_TRUE(python.waitForFinished(10000));
    EXPECT_EQ(python.exitCode(), 0) << python.readAllStandardError().constData();
    // Array order is pinned first, then newest first. "app" appears only when a source app is
    // known and "imageText" only when it was set.
    EXPECT_EQ(QString::fromUtf8(python.readAllStandardOutput()).trimmed(),
              QString::fromUtf8(
                  R"([{"content": "[\"/home/u/a b.txt\"]", "created": "2024-12-31T23:59:00Z", "kind": "files", "pinned": true}, )"
                  R"({"content": "0a.png", "created": "2025-03-02T09:00:00Z", "imageText": "Grüße 😀", "kind": "image", "pinned": false}, )"
                  R"({"app": "Editor", "content": "line one\n\"quoted\" \t tab", "created": "2025-03-01T08:30:00Z", "kind": "text", "pinned": false}])"));
}

TEST(JsonWriter, WritesSortedKeysWithTwoSpacesAndShortestNumbers)
{
    QJsonObject inner;
    inner.insert(QStringLiteral("b"), 100.0);
    inner.insert(QStringLiteral("a"), 0.1);
    // This value lies beyond the range where a double holds every integer, so the exact digits
    // below show that integers are not written through a double.
    inner.insert(QStringLiteral("big"), qint64(9007199254740993));
    // NaN and infinity have no JSON form and are written as null.
    inner.insert(QStringLiteral("nan"), std::nan(""));
    inner.insert(QStringLiteral("inf"), std::numeric_limits<double>::infinity());
    QJsonObject outer;
    outer.insert(QStringLiteral("z"), QJsonArray{QStringLiteral("a/b"), true, QJsonValue::Null, QJsonArray(), QJsonObject()});
    outer.insert(QStringLiteral("m"), inner);
    outer.insert(QStringLiteral("control"), QString::fromUtf16(u"\x01\x1f\u00e9"));

    // Keys are sorted, nesting is indented by two spaces, keys are separated from values by " : ",
    // 100.0 prints as 100 and 0.1 in its shortest form.
    EXPECT_EQ(JsonWriter::write(outer), QByteArray("{\n"
                                                   "  \"control\" : \"\\u0001\\u001f\xc3\xa9\",\n"
                                                   "  \"m\" : {\n"
                                                   "    \"a\" : 0.1,\n"
                                                   "    \"b\" : 100,\n"
                                                   "    \"big\" : 9007199254740993,\n"
                                                   "    \"inf\" : null,\n"
                                                   "    \"nan\" : null\n"
                                                   "  },\n"
                                                   "  \"z\" : [\n"
                                                   "    \"a/b\",\n"
                                                   "    true,\n"
                                                   "    null,\n"
                                                   "    [],\n"
                                                   "    {}\n"
                                                   "  ]\n"
                                                   "}"));
    // Slashes are escaped only when asked; the indented form above leaves "a/b" as it is.
    EXPECT_EQ(JsonWriter::write(QStringLiteral("a/b"), {.escapeSlashes = true}), QByteArray("\"a\\/b\""));
    // The compact form, as a file list is stored: no white space at all.
    EXPECT_EQ(JsonWriter::write(outer, {.escapeSlashes = true, .compact = true}),
              QByteArray("{\"control\":\"\\u0001\\u001f\xc3\xa9\",\"m\":{\"a\":0.1,\"b\":100,\"big\":9007199254740993,"
                         "\"inf\":null,\"nan\":null},\"z\":[\"a\\/b\",true,null,[],{}]}"));
}

} // namespace pelko
