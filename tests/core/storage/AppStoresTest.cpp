/*
 * Tests how the app's stores open together over one SQLite file and what happens when that file
 * cannot be used. StoresFixture points Paths at a temporary folder and opens stores with a fake
 * clock. FileState snapshots a file's hash, inode and neighbours, so a test can show that a failed
 * open left the file as it was. Cases cover settings read with defaults, tables and journal mode
 * after opening, fallback to an in-memory database for damaged, locked or unwritable files, run
 * markers that tell a clean exit from a killed run, and a retry that backs up the temporary
 * session before reconnecting.
 */
#include "core/storage/AppStores.h"

#include "ChildProcess.h"
#include "core/clipboard/ClipboardStore.h"
#include "core/prefs/Preferences.h"
#include "core/storage/Customizations.h"
#include "core/storage/Database.h"
#include "core/storage/QueryLearning.h"
#include "core/storage/RunMarker.h"
#include "core/storage/ScreenUsageStore.h"
#include "core/storage/StorageHealth.h"
#include "core/storage/StorageRecovery.h"
#include "core/storage/UsageStore.h"
#include "core/util/FakeClock.h"
#include "core/util/Paths.h"
#include "support/TestEnvironment.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <sys/stat.h>

namespace pelko {

namespace {

// Gives each test its own folder tree. The backup parent is the temporary folder, appSupport is
// its "pelko" subfolder, and the database lies inside that, so markers and backups land only where
// the test can see them.
struct StoresFixture {
    test::TempDir dir;
    FakeClock clock;
    Preferences preferences;
    StorageHealth health;
    Paths paths;

    StoresFixture()
    {
        paths.appSupportParent = dir.path();
        paths.appSupport = dir.file(QStringLiteral("pelko"));
        paths.database = paths.appSupport + QStringLiteral("/pelko.sqlite");
        // The folder is created up front, since SQLite creates files but not the folders above
        // them.
        QDir().mkpath(paths.appSupport);
    }

    // Opens straight through AppStores with recording on, without the launch-time checks of
    // StorageRecovery.
    AppStores open() { return AppStores::open(paths.database, true, preferences, clock); }

    // The marker of an earlier run that died: nobody holds its lock.
    void leaveUncleanRun() const
    {
        test::writeFile(paths.database + QStringLiteral(".running-1"), QByteArray());
    }

    QStringList markers() const
    {
        // Hidden files are included, and the pattern matches the markers every run leaves beside
        // the database.
        return QDir(paths.appSupport).entryList({QStringLiteral("pelko.sqlite.running-*")}, QDir::Files | QDir::Hidden);
    }

    // A database file written by an earlier run, with enough rows to span many pages.
    void writeEarlierRun()
    {
        // The stores are destroyed when this returns, which is a clean end: the file is complete
        // and its marker gone.
        const AppStores stores = open();
        // One transaction writes all 2000 rows in a single commit.
        stores.database->transaction([&] {
            for (int i = 0; i < 2000; ++i)
                stores.usage->record(QStringLiteral("app:item-%1").arg(i), clock.now());
        });
    }
};

// What a file looks like from outside: its bytes, its inode and what lies beside it.
struct FileState {
    QByteArray hash;
    ino_t inode = 0;
    QStringList folder;

    // The same file, unchanged, and nothing beside it gone. (SQLite may leave the empty
    // companion files of write-ahead logging beside a file whose header asks for it.)
    void expectKeptIn(const FileState& now) const
    {
        // The same hash means the same bytes. The same inode means the file was not replaced by a
        // new one under the same name.
        EXPECT_EQ(now.hash, hash);
        EXPECT_EQ(now.inode, inode);
        for (const QString& name : folder)
            EXPECT_TRUE(now.folder.contains(name)) << name.toStdString();
    }

    // A missing file leaves the hash empty and the inode at 0. Any file found there later, even an
    // empty one, then differs, because its hash is never empty.
    static FileState of(const QString& path)
    {
        FileState state;
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            state.hash = QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
        struct stat info {};
        if (::stat(QFile::encodeName(path).constData(), &info) == 0)
            state.inode = info.st_ino;
        // Lists the folder holding the file, hidden entries included, so marker and journal files
        // are seen.
        state.folder = QDir(QFileInfo(path).absolutePath()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        return state;
    }
};

} // namespace

TEST(AppStores, SettingsAreReadWithTheirDefaults)
{
    struct Case {
        const char* name;
        QVariant stored;
        int limit;
    };
    // A stored limit is kept in range: 20 is raised to 50 and 20000 lowered to 10000. A missing
    // value gives 1000, and so does text, even when it spells a number.
    const Case cases[] = {
        {"never written", QVariant(), 1000}, {"below the range", qint64(20), 50},
        {"inside", qint64(500), 500},         {"above the range", qint64(20000), 10000},
        {"text is no number", QStringLiteral("300"), 1000},
    };
    for (const Case& c : cases) {
        Preferences preferences;
        preferences.setValue(QStringLiteral("clipboardLimit"), c.stored);
        EXPECT_EQ(AppStores::clipboardLimitSetting(preferences), c.limit) << c.name;
    }

    Preferences preferences;
    // Ranking by usage is on by default. A stored string "no" is not read as false, so the default
    // stays.
    EXPECT_TRUE(AppStores::usageRankingSetting(preferences));
    preferences.setBool(QStringLiteral("usageRanking"), false);
    EXPECT_FALSE(AppStores::usageRankingSetting(preferences));
    preferences.setString(QStringLiteral("usageRanking"), QStringLiteral("no"));
    EXPECT_TRUE(AppStores::usageRankingSetting(preferences));
}

TEST(AppStores, OpenTogetherOnOneFileAndKeepEarlierRows)
{
    StoresFixture f;
    // A limit below the range shows that the clamped value, 50, reaches both the stores and the
    // clipboard.
    f.preferences.setInt(QStringLiteral("clipboardLimit"), 20);
    f.writeEarlierRun();
    // With recording off, usage and learning are disabled, yet rows from the earlier run are still
    // read.
    const AppStores stores = AppStores::open(f.paths.database, /*recording=*/false, f.preferences, f.clock);

    EXPECT_EQ(stores.usage->usage(QStringLiteral("app:item-7"))->count, 1);
    EXPECT_EQ(stores.clipboardLimit, 50);
    ASSERT_NE(stores.clipboard, nullptr);
    EXPECT_EQ(stores.clipboard->limit(), 50);
    EXPECT_FALSE(stores.usage->isEnabled());
    EXPECT_FALSE(stores.learning->isEnabled());
    // All tables sit in one file; sqlite_sequence appears because some table uses AUTOINCREMENT.
    const auto tables = stores.database->query(
        QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"), {},
        [](const Database::Row& r) { return *r.string(0); });
    // clipboard_text is the clipboard's search index; the four after it are its own tables.
    EXPECT_EQ(tables, (std::vector<QString>{"aliases", "clipboard", "clipboard_text", "clipboard_text_config",
                                            "clipboard_text_data", "clipboard_text_docsize", "clipboard_text_idx",
                                            "item_hotkeys", "palette_opens", "query_choices", "screen_usage",
                                            "sqlite_sequence", "usage", "usage_daily"}));
    // The database is opened in write-ahead logging mode.
    EXPECT_EQ(stores.database->query(QStringLiteral("PRAGMA journal_mode"), {},
                                     [](const Database::Row& r) { return *r.string(0); }),
              std::vector<QString>{"wal"});
    // setRecording works on const stores and turns usage and learning on together.
    stores.setRecording(true);
    EXPECT_TRUE(stores.usage->isEnabled() && stores.learning->isEnabled());
}

TEST(AppStores, AFileThatCannotBeUsedFallsBackToMemoryAndStaysUntouched)
{
    struct Case {
        const char* name;
        std::function<void(StoresFixture&)> spoil;
        const char* failureStart;
    };
    const Case cases[] = {
        {"garbage", [](StoresFixture& f) { test::writeFile(f.paths.database, QByteArray(8192, '\x5a')); }, "SQLite "},
        {"cut inside the header",
         [](StoresFixture& f) {
             f.writeEarlierRun();
             // 60 bytes ends inside the 100-byte SQLite file header.
             QFile::resize(f.paths.database, 60);
         },
         "SQLite "},
        {"cut in half",
         [](StoresFixture& f) {
             f.writeEarlierRun();
             QFile::resize(f.paths.database, QFileInfo(f.paths.database).size() / 2);
         },
         "SQLite "},
        {"a folder in its place", [](StoresFixture& f) { QDir().mkpath(f.paths.database); }, "SQLite open failed: "},
        // Only a check of every page finds this one: the header and the schema are intact.
        {"a page in the middle overwritten",
         [](StoresFixture& f) {
             f.writeEarlierRun();
             QFile file(f.paths.database);
             ASSERT_TRUE(file.open(QIODevice::ReadWrite));
             ASSERT_GT(file.size(), 8 * 4096);
             // The offset is rounded down to a multiple of 4096 so one aligned block in the middle
             // is overwritten whole. For a 40960-byte file: 40960 / 4096 / 2 * 4096 = 20480.
             file.seek(file.size() / 4096 / 2 * 4096);
             file.write(QByteArray(4096, '\x5a'));
         },
         "SQLite "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh fixture per case, so no damage carries over between cases.
        StoresFixture f;
        c.spoil(f);
        // Damage of this kind follows a run that died.
        f.leaveUncleanRun();
        const FileState before = FileState::of(f.paths.database);

        // Finds the marker of a dead run, checks the file, records the failure in health and
        // returns stores over an in-memory database.
        const AppStores stores = StorageRecovery::openAtLaunch(f.paths, f.preferences, f.clock, f.health);
        ASSERT_TRUE(f.health.failure());
        EXPECT_TRUE(f.health.failure()->startsWith(QString::fromUtf8(c.failureStart))) << f.health.failure()->toStdString();
        EXPECT_EQ(stores.database->path(), QStringLiteral(":memory:"));
        // The in-memory stores still record and read, so the session goes on without the file.
        stores.usage->record(QStringLiteral("app:x"), f.clock.now());
        EXPECT_EQ(stores.usage->usage(QStringLiteral("app:x"))->count, 1);
        before.expectKeptIn(FileState::of(f.paths.database));
        EXPECT_TRUE(f.markers().contains(QStringLiteral("pelko.sqlite.running-1"))) << "the next start must check again";
    }
}

// The whole file is read only after a run that did not end cleanly: each run leaves a marker it
// holds locked while it runs and removes at a clean end.
TEST(AppStores, RunMarkersTellACleanEndFromADeadRun)
{
    StoresFixture f;
    f.writeEarlierRun();
    EXPECT_EQ(f.markers(), QStringList()) << "a clean end removes its marker";

    {
        // Each open stores its own marker and holds it locked while the stores live.
        const AppStores first = f.open();
        ASSERT_EQ(f.markers().size(), 1);
        // A second user of the same file, as the command-line mode beside the app: the first
        // one's marker is alive, so it is neither taken as a dead run nor removed.
        const AppStores second = f.open();
        EXPECT_EQ(f.markers().size(), 2);
        // A locked marker belongs to a live run, so none is reported as left behind.
        EXPECT_EQ(RunMarker::leftBehind(f.paths.database), QStringList());
    }
    // Both stores were destroyed at the end of the block, and each removed its own marker.
    EXPECT_EQ(f.markers(), QStringList());

    // A run killed outright leaves its marker behind, unlocked.
    {
        // After the child reports "0" it is killed with SIGKILL, which gives it no chance to
        // remove its marker.
        test::ChildProcess writer(QStringLiteral("record"), {f.paths.database, QStringLiteral("app:killed-"), QStringLiteral("0")});
        ASSERT_EQ(writer.readLine(), QByteArray("0"));
        writer.kill(SIGKILL);
        writer.wait();
    }
    ASSERT_EQ(f.markers().size(), 1);
    EXPECT_EQ(RunMarker::leftBehind(f.paths.database).size(), 1);
    // The file passes its check, and the dead run's marker goes.
    {
        // The dead run's marker triggers a full check, which passes, so the file itself is used.
        const AppStores stores = StorageRecovery::openAtLaunch(f.paths, f.preferences, f.clock, f.health);
        EXPECT_EQ(f.health.failure(), std::nullopt);
        EXPECT_EQ(stores.database->path(), f.paths.database);
        // The only marker left is the new run's own.
        EXPECT_EQ(f.markers(), QStringList{QFileInfo(stores.runMarker->path()).fileName()});
    }
    EXPECT_EQ(f.markers(), QStringList());
}

TEST(AppStores, AFileLockedByAnotherProcessOrInAReadOnlyFolderFallsBackToMemory)
{
    {
        StoresFixture f;
        f.writeEarlierRun();
        // The child reports "locked" once it holds an exclusive lock on the file, and keeps
        // holding it while the stores open.
        test::ChildProcess locker(QStringLiteral("lock"), {f.paths.database, QStringLiteral("exclusive")});
        ASSERT_EQ(locker.readLine(), QByteArray("locked"));
        const FileState before = FileState::of(f.paths.database);
        const AppStores stores = StorageRecovery::openAtLaunch(f.paths, f.preferences, f.clock, f.health);
        ASSERT_TRUE(f.health.failure());
        // The failure carries SQLite's own "database is locked" text.
        EXPECT_TRUE(f.health.failure()->contains(QStringLiteral("database is locked"))) << f.health.failure()->toStdString();
        EXPECT_EQ(stores.database->path(), QStringLiteral(":memory:"));
        before.expectKeptIn(FileState::of(f.paths.database));
    }

    // A folder the app may not write to (as an unprivileged user: root may write anywhere).
    struct Case {
        const char* name;
        bool fileExists;
        const char* failureStart;
    };
    for (const Case& c : {Case{"new file", false, "SQLite open failed: "}, Case{"existing file", true, "SQLite "}}) {
        SCOPED_TRACE(c.name);
        StoresFixture f;
        if (c.fileExists)
            f.writeEarlierRun();
        // The unprivileged user must reach the folder: the test's own folders become searchable.
        const QString top = QFileInfo(test::isolatedRoot()).path();
        for (QString folder = f.paths.appSupport; folder != top && folder.size() > 1; folder = QFileInfo(folder).path())
            ::chmod(QFile::encodeName(folder).constData(), folder == f.paths.appSupport ? 0555 : 0755);
        if (c.fileExists)
            ::chmod(QFile::encodeName(f.paths.database).constData(), 0666);
        const FileState before = FileState::of(f.paths.database);

        // The child opens the database as an unprivileged user and prints the failure message it
        // got.
        test::ChildProcess opener(QStringLiteral("open"), {f.paths.database, QStringLiteral("unprivileged")});
        const auto failure = opener.readLine();
        ASSERT_TRUE(failure);
        EXPECT_TRUE(failure->startsWith(c.failureStart)) << failure->toStdString();
        // An exit code of 0 shows the child carried on after the failure instead of crashing.
        EXPECT_EQ(opener.wait(), 0);
        before.expectKeptIn(FileState::of(f.paths.database));
        ::chmod(QFile::encodeName(f.paths.appSupport).constData(), 0700);
    }
}

TEST(AppStores, ARetrySavesTheTemporarySessionAndReconnects)
{
    StoresFixture f;
    // Text that is not a database makes the launch fall back to memory.
    test::writeFile(f.paths.database, QByteArray("not a database, not yet"));
    AppStores temporary = StorageRecovery::openAtLaunch(f.paths, f.preferences, f.clock, f.health);
    ASSERT_TRUE(f.health.failure());
    // A row recorded only in the temporary session, to be found later in the backup.
    temporary.usage->record(QStringLiteral("app:while-temporary"), f.clock.now());

    // Still failing: the error comes out, no backup is written.
    EXPECT_THROW(StorageRecovery::reconnect(temporary, f.paths, f.preferences, f.clock, f.health), Database::Error);
    // After a failed retry, the recovery note asks for a backup export.
    f.health.markRetryFailed();
    EXPECT_EQ(f.health.recoveryNote(), QStringLiteral("Storage is still unavailable. Export a backup before quitting."));
    // A failed retry leaves no backup behind.
    EXPECT_EQ(QDir(f.paths.appSupportParent).entryList({QStringLiteral("*.pelkobackup")}, QDir::Dirs), QStringList());

    // The user moved the bad file away: the retry succeeds.
    QFile::rename(f.paths.database, f.paths.database + QStringLiteral(".bad"));
    int changes = 0;
    QObject::connect(&f.health, &StorageHealth::changed, [&] { ++changes; });
    // The reconnection carries the new stores and the path of the backup saved from the temporary
    // session.
    const auto reconnection = StorageRecovery::reconnect(temporary, f.paths, f.preferences, f.clock, f.health);
    ASSERT_TRUE(reconnection);
    EXPECT_EQ(reconnection->stores.database->path(), f.paths.database);
    const QFileInfo package(reconnection->backupPath);
    EXPECT_EQ(package.path(), f.paths.appSupportParent);
    EXPECT_TRUE(package.fileName().startsWith(QStringLiteral("Pelko Temporary Session-")));
    EXPECT_TRUE(package.fileName().endsWith(QStringLiteral(".pelkobackup")));
    EXPECT_TRUE(package.isDir());
    // The backup folder is closed to group and others, since it holds the user's history.
    EXPECT_EQ(package.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::ExeOther),
              QFileDevice::Permissions());
    {
        // The backup keeps its database under data/ and is opened read-only so checking it changes
        // nothing.
        Database saved(reconnection->backupPath + QStringLiteral("/data/pelko.sqlite"), /*readOnly=*/true);
        EXPECT_EQ(saved.scalarInt(QStringLiteral("SELECT count FROM usage WHERE key = 'app:while-temporary'")), 1);
    }
    // No hidden staging folder of a backup is left beside the data.
    EXPECT_EQ(QDir(f.paths.appSupportParent).entryList({QStringLiteral(".pelko-backup-*")}, QDir::Dirs | QDir::Hidden),
              QStringList());

    f.health.markReconnected(reconnection->backupPath);
    EXPECT_EQ(f.health.failure(), std::nullopt);
    EXPECT_EQ(f.health.recoveryPath(), reconnection->backupPath);
    EXPECT_EQ(f.health.recoveryNote(),
              QStringLiteral("Storage reconnected. Temporary history was saved in a recovery backup beside your data."));
    // Three change signals arrived since connecting, from the reconnect and the first
    // markReconnected.
    EXPECT_EQ(changes, 3);
    // Marking the same reconnection again changes nothing, so no further signal is sent.
    f.health.markReconnected(reconnection->backupPath);
    EXPECT_EQ(changes, 3);

    // Healthy now: a retry does nothing.
    EXPECT_EQ(StorageRecovery::reconnect(reconnection->stores, f.paths, f.preferences, f.clock, f.health), std::nullopt);
}

} // namespace pelko
