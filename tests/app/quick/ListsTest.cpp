// The inbox file, the emoji list and its pins, the clipboard transforms, and the recent installs
// and screenshots answers.
#include "QuickFixture.h"

#include "app/Quick/ClipboardTransforms.h"
#include "app/Quick/EmojiResults.h"
#include "app/Quick/QuickCapture.h"
#include "app/Quick/RecentAnswers.h"
#include "core/calc/EmojiIndex.h"
#include "support/FilePermissions.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileDevice>

using namespace pelko;
using namespace pelko::testing;

namespace {

// Fixed UTC instant; the inbox lines below show it as "2026-03-05 09:30" when formatted in UTC.
const QDateTime kNow(QDate(2026, 3, 5), QTime(9, 30), QTimeZone::utc());

TEST(Inbox, CreatesThenAppendsWithoutTruncating)
{
    test::TempDir dir;
    const QString path = dir.file("config/inbox.md");
    // append returns a failure message or nothing, so EXPECT_FALSE means success. A new file
    // starts with the "# Inbox" header, and each entry becomes "- date time text".
    EXPECT_FALSE(QuickCapture::append(path, "buy milk", kNow, QTimeZone::utc()));
    EXPECT_EQ(test::readFile(path), "# Inbox\n\n- 2026-03-05 09:30 buy milk\n");
    // One minute later gives 09:31 on a second line. The first line is kept, and markdown in the
    // text stays verbatim.
    EXPECT_FALSE(QuickCapture::append(path, "Call *Plumber*", kNow.addSecs(60), QTimeZone::utc()));
    EXPECT_EQ(test::readFile(path), "# Inbox\n\n- 2026-03-05 09:30 buy milk\n- 2026-03-05 09:31 Call *Plumber*\n");
}

TEST(Inbox, StartsAFreshLineAfterTheUsersOwn)
{
    test::TempDir dir;
    const QString path = dir.file("inbox.md");
    test::writeFile(path, "my own notes\nno final break");
    // A file of the user's own gets no header. A newline is added first because its last line has
    // none. The same instant formatted in Europe/Skopje (UTC+1 in early March) reads 10:30.
    EXPECT_FALSE(QuickCapture::append(path, "x", kNow, QTimeZone(QByteArray("Europe/Skopje"))));
    EXPECT_EQ(test::readFile(path), "my own notes\nno final break\n- 2026-03-05 10:30 x\n");
}

TEST(Inbox, AnUnwritableFileIsLeftAsItWas)
{
    test::TempDir dir;
    const QString path = dir.file("inbox.md");
    test::writeFile(path, "keep me\n");
    QFile::setPermissions(path, QFileDevice::ReadOwner);
    std::optional<QString> failure;
    test::whereFileModesBind([&] { failure = QuickCapture::append(path, "x", kNow, QTimeZone::utc()); });
    // Write permission is restored before any ASSERT can return, so the temporary folder can still
    // be removed.
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    ASSERT_TRUE(failure) << "the append reported success";
    EXPECT_FALSE(failure->isEmpty());
    EXPECT_EQ(test::readFile(path), "keep me\n");
}

TEST(Inbox, RowAppendsOrReports)
{
    test::TempDir dir;
    QuickWorld world;
    // The config and home folders are the same folder, which is why the subtitle shows the file as
    // ~/inbox.md.
    world.env.configFolder = dir.path();
    world.env.homeFolder = dir.path();
    const std::vector<ResultItem> rows = world.ask("note: Buy Milk").rows;
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].title, "Add to Inbox: Buy Milk");
    EXPECT_EQ(rows[0].subtitle, "Appends a dated line to ~/inbox.md");
    // Before the file exists the alternate action only hides the window; the call list holds
    // nothing else.
    rows[0].alternateAction(); // nothing to open yet
    EXPECT_EQ(world.search.desktop.calls, QStringList({"hide"}));
    rows[0].action();
    EXPECT_TRUE(test::readFile(dir.file("inbox.md")).endsWith(" Buy Milk\n"));
    EXPECT_EQ(world.search.desktop.calls.last(), "hide");

    // A config folder under /proc cannot be written, so the append fails and the failure must be
    // shown as a desktop status.
    world.env.configFolder = "/proc/no-such-folder";
    world.ask("note: x").rows[0].action();
    EXPECT_TRUE(world.search.desktop.status);
}

TEST(EmojiList, PinsGoFirstAndToggle)
{
    QuickWorld world;
    Preferences& prefs = world.search.prefs;
    // Toggling puts a new pin in front and removes one that is already there. Trace: 🍎, then 🍐
    // gives [🍐, 🍎]; 🍎 again gives [🍐]; once more gives [🍎, 🍐].
    EmojiPins::toggle(prefs, "🍎");
    EmojiPins::toggle(prefs, "🍐");
    EXPECT_EQ(EmojiPins::all(prefs), QStringList({"🍐", "🍎"}));
    EmojiPins::toggle(prefs, "🍎");
    EXPECT_EQ(EmojiPins::all(prefs), QStringList({"🍐"}));
    EmojiPins::toggle(prefs, "🍎");
    EXPECT_EQ(EmojiPins::all(prefs), QStringList({"🍎", "🍐"}));

    // A pinned hit comes first, marked "Pinned", and its only extra action is Unpin.
    const std::vector<ResultItem> hits = EmojiResults::items("pear", world.search.env);
    ASSERT_FALSE(hits.empty());
    EXPECT_EQ(hits[0].id, "emoji:🍐");
    EXPECT_EQ(hits[0].subtitle, "Pinned");
    EXPECT_EQ(hits[0].extraActions[0].title, "Unpin");
    EXPECT_EQ(hits[0].extraActions.size(), 1u); // no skin tones for a pear

    const std::vector<ResultItem> thumbs = EmojiResults::items("thumbs up", world.search.env);
    ASSERT_FALSE(thumbs.empty());
    // Six extra actions: pinning first, then the skin tones, with medium at index 3.
    ASSERT_EQ(thumbs[0].extraActions.size(), 6u);
    EXPECT_EQ(thumbs[0].extraActions[0].title, "Pin to the top");
    EXPECT_EQ(thumbs[0].extraActions[3].id, "tone.medium");
    EXPECT_EQ(thumbs[0].extraActions[3].title, "👍🏽  Paste medium skin tone");
    thumbs[0].action();
    EXPECT_EQ(world.search.desktop.calls, QStringList({"copy", "paste"}));
}

TEST(EmojiList, BrowseFillsFromUseThenFaces)
{
    struct Case {
        int pins;
        int used;
        bool faces;
    };
    const std::vector<EmojiEntry>& all = EmojiIndex::all();
    ASSERT_GT(all.size(), 200u);
    for (const Case c : {Case{0, 0, true}, Case{5, 3, true}, Case{6, 6, false}, Case{30, 5, false}}) {
        QuickWorld world;
        QStringList pins;
        // Prepending makes pins[0] the last character added, and the first browse row must be that
        // one.
        for (int i = 0; i < c.pins; ++i)
            pins.prepend(all[size_t(100 + i)].character);
        world.search.prefs.setStringList("emojiPins", pins);
        // Use weights fall from 10, and these characters start at index 150, clear of the pins at
        // 100 to 129.
        for (int i = 0; i < c.used; ++i)
            world.search.use("emoji:" + all[size_t(150 + i)].character, 10 - i);
        const std::vector<ResultItem> rows = EmojiResults::browse(world.search.env);
        QSet<QString> ids;
        for (const ResultItem& row : rows)
            ids.insert(row.id);
        EXPECT_EQ(ids.size(), qsizetype(rows.size())) << "no emoji twice";
        // Own rows are every pin plus the used emoji up to 24 in all; at 24 or more pins, at most
        // one used emoji is added. For 5 pins and 3 used that is 5 + min(3, 19) = 8; for 30 pins
        // and 5 used it is 31.
        const int own = c.pins + (c.pins >= 24 ? std::min(c.used, 1) : std::min(c.used, 24 - c.pins));
        // Face rows are expected only for the cases marked faces, adding at most 24 rows beyond
        // the own ones.
        if (c.faces) {
            EXPECT_GT(int(rows.size()), own) << c.pins;
            EXPECT_LE(int(rows.size()), own + 24);
        } else {
            EXPECT_EQ(int(rows.size()), own) << c.pins;
        }
        if (c.pins > 0) {
            EXPECT_EQ(rows[0].id, "emoji:" + pins[0]);
        }
    }
}

TEST(ClipboardTransformTable, AppliesEachTransform)
{
    struct Case {
        QString id;
        QString input;
        std::optional<QString> output;
    };
    // apply returns nullopt for input that is not JSON; bare JSON scalars pass through. "trim"
    // trims each line, keeps a blank line empty and turns \r\n into \n. "slug" lower-cases, drops
    // accents, keeps Greek and Cyrillic letters, and squeezes or trims the dashes.
    const std::vector<Case> cases{
        {"plain", " as is ", " as is "},
        {"upper", "straße", "STRASSE"},
        {"lower", "HeLLo", "hello"},
        {"title", "hELLO wORLD", "Hello World"},
        {"trim", "  a  \n   \n\tb\t\r\nc ", "a\n\nb\nc"},
        {"json", R"({"url":"https://x.io/a"})", "{\n    \"url\": \"https://x.io/a\"\n}"},
        {"jsonmin", "{ \"a\" : [1, 2, \"x/y\"] }", R"({"a":[1,2,"x/y"]})"},
        {"json", "\"just a string\"", "\"just a string\""},
        {"jsonmin", "42", "42"},
        {"json", "not json", {}},
        {"jsonmin", "not json", {}},
        {"slug", "Crème Brûlée, 2 ways!", "creme-brulee-2-ways"},
        {"slug", "--Hello   World--", "hello-world"},
        {"slug", "Ελληνικά Кирилица", "ελληνικα-кирилица"},
    };
    for (const Case& c : cases) {
        const ClipboardTransforms::Transform* transform = ClipboardTransforms::find(c.id);
        ASSERT_TRUE(transform) << c.id.toStdString();
        EXPECT_EQ(transform->apply(c.input), c.output) << c.id.toStdString() << " " << c.input.toStdString();
    }
    QStringList ids;
    for (const auto& transform : ClipboardTransforms::all())
        ids.append(transform.id);
    // The table's order is fixed and checked as a whole.
    EXPECT_EQ(ids, QStringList({"plain", "upper", "lower", "title", "trim", "json", "jsonmin", "slug"}));
}

TEST(RecentInstalls, NewestFirstWithoutHiddenApps)
{
    QuickWorld world;
    // App i is installed i days before kNow, so app00 is the newest.
    for (int i = 0; i < 20; ++i) {
        const QString path = QStringLiteral("/usr/share/applications/app%1.desktop").arg(i, 2, 10, QChar('0'));
        world.search.apps.list.push_back(AppEntry{.name = QStringLiteral("App %1").arg(i), .path = path});
        world.services.dates.insert(path, kNow.addDays(-i));
    }
    // Hiding the newest app makes app01 the first row; eight rows then run from app01 to app08.
    world.search.prefs.setStringList("hiddenApps", {"/usr/share/applications/app00.desktop"});
    world.search.clock.setNow(kNow);
    const auto rows = AppInstalls::rows("new apps", world.env);
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->size(), 8u);
    EXPECT_EQ((*rows)[0].id, "app:/usr/share/applications/app01.desktop");
    EXPECT_EQ((*rows)[0].section, "Recently installed");
    EXPECT_FALSE((*rows)[1].section);
    EXPECT_TRUE((*rows)[0].subtitle->startsWith("Installed "));
    EXPECT_TRUE((*rows)[0].subtitle->endsWith(" · /usr/share/applications"));
    EXPECT_EQ((*rows)[7].id, "app:/usr/share/applications/app08.desktop");
    // The singular "new app" gives nullopt: the step does not take this query at all.
    EXPECT_FALSE(AppInstalls::rows("new app", world.env));
}

TEST(RecentInstalls, DatesAreReusedForAMinute)
{
    FakeClock clock;
    int reads = 0;
    InstallDates dates(clock, [&reads](const QString&) {
        ++reads;
        return std::optional<QDateTime>(kNow);
    });
    const std::vector<AppEntry> apps{AppEntry{.name = "A", .path = "/a.desktop"}};
    EXPECT_EQ(dates.dates(apps).size(), 1);
    clock.advance(std::chrono::seconds(59));
    // Within the minute the cached dates come back even for an empty app list, and the reader is
    // not called again.
    EXPECT_EQ(dates.dates({}).size(), 1);
    EXPECT_EQ(reads, 1);
    clock.advance(std::chrono::seconds(1));
    // At 60 seconds the cache has expired and is rebuilt from the empty list, leaving no dates.
    EXPECT_EQ(dates.dates({}).size(), 0);
}

TEST(RecentScreenshots, NewestAcceptedFilesFirst)
{
    for (const auto& [name, accepted] : std::vector<std::pair<QString, bool>>{
             {"Screenshot from 2026-03-05.png", true}, {"Screen Recording 1.mov", true}, {"CleanShot 2.png", true},
             {"screen capture.jpg", true}, {"screen notes.txt", false}, {"holiday.png", false}})
        EXPECT_EQ(Screenshots::accepts(name), accepted) << name.toStdString();

    test::TempDir dir;
    QuickWorld world;
    world.services.screenshots = dir.path();
    world.env.homeFolder = dir.path();
    // In an empty folder a single "none" row appears, naming the folder as ~ because it is the
    // home folder.
    const auto none = Screenshots::rows("my screenshots", world.env);
    ASSERT_TRUE(none);
    EXPECT_EQ((*none)[0].id, "screenshots:none");
    EXPECT_EQ((*none)[0].title, "No screenshots in ~");

    // Modification times one minute apart, so Screenshot 7 is the newest.
    for (int i = 0; i < 8; ++i) {
        const QString path = dir.file(QStringLiteral("Screenshot %1.png").arg(i));
        test::writeFile(path, "png");
        QFile file(path);
        file.open(QIODevice::ReadWrite);
        file.setFileTime(kNow.addSecs(i * 60), QFileDevice::FileModificationTime);
    }
    test::writeFile(dir.file("notes.txt"), "x");
    const auto rows = Screenshots::rows("last screenshot", world.env);
    ASSERT_TRUE(rows);
    // Six of the eight screenshots are returned, newest first, from Screenshot 7 down to
    // Screenshot 2; notes.txt is left out.
    ASSERT_EQ(rows->size(), 6u);
    EXPECT_EQ((*rows)[0].filePath, dir.file("Screenshot 7.png"));
    EXPECT_EQ((*rows)[0].section, "Screenshots");
    EXPECT_EQ((*rows)[5].filePath, dir.file("Screenshot 2.png"));
}

} // namespace
