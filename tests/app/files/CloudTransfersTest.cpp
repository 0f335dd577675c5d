/*
 * Checks CloudTransfers, which records download requests for cloud-drive files, follows them
 * through a CloudProvider, and renders them as labels and card rows. World pairs it with
 * FakeCloudProvider, whose items, refusals and unreadable maps script each path's status; a
 * FakeClock that orders records; and a counter of onChange calls. A download is recorded as
 * complete at once when the local copy is already current, and as waiting, followed and polled
 * when it is not. It is not recorded at all when the file is outside the drive, refused or
 * unreadable. check() moves followed records to complete or failed and stops following them, and
 * the card rows list records newest first, with a clear row once something has finished.
 */
#include "app/Files/CloudTransfers.h"

#include "core/prefs/Preferences.h"
#include "core/util/FakeClock.h"
#include "platform/fake/FakeCloudProvider.h"
#include "platform/linux/NoCloudDrive.h"
#include "support/EventWait.h"

#include <QThread>

#include <gtest/gtest.h>

#include <cmath>

namespace pelko {
namespace {

using Download = CloudProvider::Download;
using State = CloudTransfers::State;

// Requests use unnormalized spellings of this path, like "./x/.." or "//", and must still be
// recorded under this exact path.
const QString kFile = QStringLiteral("/home/me/Cloud/plan.pdf");

struct World {
    FakeCloudProvider cloud;
    FakeClock clock;
    Preferences prefs;
    CloudTransfers transfers{cloud, clock, prefs};
    int changes = 0;

    // Counts every change notification, so tests can tell whether a step announced anything.
    World() { transfers.onChange = [this] { ++changes; }; }
    void item(const QString& path, Download download, bool downloading = false)
    {
        cloud.items[path] = CloudProvider::Status{.isCloudItem = true, .download = download, .downloading = downloading};
    }
    // Expects exactly one record and returns it.
    const CloudTransfers::Transfer& only()
    {
        EXPECT_EQ(transfers.transfers().size(), 1u);
        return transfers.transfers().front();
    }
};

// A missing fraction omits the percentage. 0.125 shows as 13%, so 12.5 rounds up. Complete ignores
// the fraction, and a failure text follows "Download failed".
TEST(CloudTransfers, Labels)
{
    struct Case {
        State state;
        std::optional<double> fraction;
        const char* failure;
        const char* expected;
    };
    const Case cases[] = {
        {State::waiting, std::nullopt, "", "Cloud · Waiting to download"},
        {State::downloading, std::nullopt, "", "Cloud · Downloading"},
        {State::downloading, 0.125, "", "Cloud · Downloading 13%"},
        {State::downloading, 0.0, "", "Cloud · Downloading 0%"},
        {State::downloading, 1.0, "", "Cloud · Downloading 100%"},
        {State::complete, 1.0, "", "Cloud · Downloaded"},
        {State::failed, 0.4, "The network is down.", "Cloud · Download failed · The network is down."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CloudTransfers::label(CloudTransfers::Transfer{.fraction = c.fraction, .state = c.state,
                                                                 .failure = QString::fromUtf8(c.failure)}),
                  QString::fromUtf8(c.expected));
}

TEST(CloudTransfers, StartingADownload)
{
    struct Case {
        const char* what;
        std::optional<Download> download; // none: outside the drive
        const char* refusal;              // the drive refuses the request with this text
        std::optional<QString> error;
        std::optional<State> recorded;
        bool polls;
    };
    // An existing local copy is still a request to fetch the newest, so it waits and polls like an
    // online-only file. Only an already-current file completes without polling.
    const Case cases[] = {
        {"outside the drive", std::nullopt, "", "plan.pdf is not stored in the cloud drive.", std::nullopt, false},
        {"already the newest", Download::current, "", std::nullopt, State::complete, false},
        {"online only", Download::notDownloaded, "", std::nullopt, State::waiting, true},
        {"a local copy that may be old", Download::downloaded, "", std::nullopt, State::waiting, true},
        {"refused", Download::notDownloaded, "The drive is full.",
         "The cloud drive did not accept the download request for plan.pdf. The drive is full.", std::nullopt, false},
    };
    for (const Case& c : cases) {
        World s;
        if (c.download)
            s.item(kFile, *c.download);
        if (*c.refusal)
            s.cloud.refusals[kFile] = QString::fromUtf8(c.refusal);
        // The path is normalized before lookup: "/home/me/Cloud/./x/../plan.pdf" resolves to
        // kFile, which has the scripted status.
        EXPECT_EQ(s.transfers.download(QStringLiteral("/home/me/Cloud/./x/../plan.pdf")), c.error) << c.what;
        EXPECT_EQ(s.transfers.polling(), c.polls) << c.what;
        if (!c.recorded) {
            EXPECT_TRUE(s.transfers.transfers().empty()) << c.what;
            continue;
        }
        const CloudTransfers::Transfer& t = s.only();
        EXPECT_EQ(t.path, kFile) << c.what;
        EXPECT_EQ(t.state, *c.recorded) << c.what;
        EXPECT_EQ(t.finished.has_value(), *c.recorded == State::complete) << c.what;
        // The provider follows a file exactly when the transfers poll for it, so a completed
        // record is never followed.
        EXPECT_EQ(s.cloud.followed(kFile), c.polls) << c.what;
        if (*c.recorded == State::complete) {
            EXPECT_EQ(t.fraction, 1.0);
            EXPECT_EQ(s.transfers.status(kFile), QStringLiteral("Cloud · Downloaded"));
        }
    }

    // Unreadable values reach the caller unchanged and record nothing.
    World s;
    // A status read error is returned as the download's error text and records nothing.
    s.cloud.unreadable[kFile] = QStringLiteral("Permission denied");
    EXPECT_EQ(s.transfers.download(kFile), QStringLiteral("Permission denied"));
    EXPECT_TRUE(s.transfers.transfers().empty());
}

TEST(CloudTransfers, NoCloudDriveOnThisComputer)
{
    NoCloudDrive none;
    FakeClock clock;
    Preferences prefs;
    CloudTransfers transfers(none, clock, prefs);
    // With no drive, every download is refused with this message, and watch finds nothing to
    // record.
    EXPECT_EQ(transfers.download(kFile), QStringLiteral("There is no cloud drive on this computer."));
    transfers.watch({kFile});
    EXPECT_TRUE(transfers.transfers().empty());
    EXPECT_FALSE(transfers.polling());
    EXPECT_EQ(transfers.rows().front().id, QStringLiteral("transfers.empty"));
}

TEST(CloudTransfers, ProgressReports)
{
    World s;
    s.item(kFile, Download::notDownloaded);
    ASSERT_FALSE(s.transfers.download(kFile));
    struct Case {
        double reported;
        double stored;
        State state;
    };
    // The cases run in order on one record. 0.0 leaves it waiting, and the first positive report
    // moves it to downloading. 1.7 clamps to 1.0, -0.2 clamps to 0.0 without going back to
    // waiting, and NaN is stored as 0.0.
    const Case cases[] = {
        {0.0, 0.0, State::waiting},
        {1.7, 1.0, State::downloading},
        {-0.2, 0.0, State::downloading},
        {std::nan(""), 0.0, State::downloading},
        {0.5, 0.5, State::downloading},
    };
    for (const Case& c : cases) {
        s.transfers.update(QStringLiteral("/home/me/Cloud//plan.pdf"), c.reported);
        EXPECT_EQ(s.only().fraction, c.stored) << c.reported;
        EXPECT_EQ(s.only().state, c.state) << c.reported;
    }

    // Reports from the drive's own thread arrive through the main thread.
    QThread* drive = QThread::create([&] { s.cloud.publish(kFile, 0.75); });
    drive->start();
    drive->wait();
    delete drive;
    EXPECT_TRUE(test::processEventsUntil([&] { return s.only().fraction == 0.75; }, 10000));

    // A late report after the end changes nothing.
    s.item(kFile, Download::current);
    s.transfers.check();
    ASSERT_EQ(s.only().state, State::complete);
    EXPECT_FALSE(s.cloud.followed(kFile));
    s.transfers.update(kFile, 0.2);
    EXPECT_EQ(s.only().fraction, 1.0);
}

TEST(CloudTransfers, ChecksOfFollowedFiles)
{
    struct Case {
        const char* what;
        Download startedOn;
        CloudProvider::Status now;
        bool unreadable;
        State expected;
        const char* failure;
    };
    // The start state matters. From notDownloaded, any local copy completes. From an old local
    // copy, only current completes, while "downloaded" keeps it waiting. A read error fails with a
    // fixed message rather than the read error's text.
    const Case cases[] = {
        {"the newest arrived", Download::notDownloaded, {.isCloudItem = true, .download = Download::current}, false,
         State::complete, ""},
        {"a local copy arrived", Download::notDownloaded, {.isCloudItem = true, .download = Download::downloaded}, false,
         State::complete, ""},
        {"an old copy is not the newest yet", Download::downloaded, {.isCloudItem = true, .download = Download::downloaded},
         false, State::waiting, ""},
        {"the newest replaced the old copy", Download::downloaded, {.isCloudItem = true, .download = Download::current},
         false, State::complete, ""},
        {"the drive started", Download::notDownloaded,
         {.isCloudItem = true, .download = Download::notDownloaded, .downloading = true}, false, State::downloading, ""},
        {"the drive failed", Download::notDownloaded,
         {.isCloudItem = true, .download = Download::notDownloaded, .downloadError = QStringLiteral("Quota exceeded")},
         false, State::failed, "Quota exceeded"},
        {"the file went away", Download::notDownloaded, {}, true, State::failed, "The file is no longer available."},
        {"nothing happens yet", Download::notDownloaded, {.isCloudItem = true, .download = Download::notDownloaded},
         false, State::waiting, ""},
    };
    for (const Case& c : cases) {
        World s;
        s.item(kFile, c.startedOn);
        ASSERT_FALSE(s.transfers.download(kFile)) << c.what;
        s.cloud.items[kFile] = c.now;
        if (c.unreadable)
            s.cloud.unreadable[kFile] = QStringLiteral("gone");
        const int before = s.changes;
        s.clock.advance(std::chrono::seconds(1));
        // The clock moves 1 second before check(), so a finished record gets its own finish time.
        s.transfers.check();
        const CloudTransfers::Transfer& t = s.only();
        EXPECT_EQ(t.state, c.expected) << c.what;
        EXPECT_EQ(t.failure, QString::fromUtf8(c.failure)) << c.what;
        const bool finished = c.expected == State::complete || c.expected == State::failed;
        EXPECT_EQ(t.finished.has_value(), finished) << c.what;
        EXPECT_EQ(s.transfers.polling(), !finished) << c.what;
        EXPECT_EQ(s.cloud.followed(kFile), !finished) << c.what;
        // onChange fires on any check that changes the state, and stays silent while the record is
        // still waiting.
        EXPECT_EQ(s.changes > before, c.expected != State::waiting) << c.what;
        if (c.expected == State::complete) {
            EXPECT_EQ(t.fraction, 1.0) << c.what;
        }
    }
}

TEST(CloudTransfers, WatchAndClear)
{
    World s;
    const QString running = QStringLiteral("/home/me/Cloud/running.mov");
    const QString idle = QStringLiteral("/home/me/Cloud/idle.mov");
    s.item(running, Download::notDownloaded, true);
    s.item(idle, Download::notDownloaded, false);
    // watch records only files the drive already reports as downloading. The idle file and the
    // path outside the drive are skipped.
    s.transfers.watch({running, idle, QStringLiteral("/home/me/outside.txt")});
    ASSERT_EQ(s.only().path, running);
    EXPECT_EQ(s.only().state, State::downloading);
    EXPECT_TRUE(s.transfers.polling());

    // A recorded file is not read again.
    s.cloud.unreadable[running] = QStringLiteral("busy");
    // A path that is already recorded is not read again, so the scripted read error has no effect
    // here.
    s.transfers.watch({running});
    EXPECT_EQ(s.only().state, State::downloading);
    s.cloud.unreadable.clear();

    // Clearing with nothing finished keeps everything and still tells.
    const int before = s.changes;
    // Notifies even when nothing is removed.
    s.transfers.clearFinished();
    EXPECT_EQ(s.transfers.transfers().size(), 1u);
    EXPECT_EQ(s.changes, before + 1);

    s.item(running, Download::current);
    s.transfers.check();
    EXPECT_FALSE(s.transfers.polling());
    s.transfers.clearFinished();
    EXPECT_TRUE(s.transfers.transfers().empty());
    EXPECT_EQ(s.transfers.status(running), std::nullopt);

    // The poll restarts with the next accepted download and looks each second.
    s.item(idle, Download::notDownloaded);
    ASSERT_FALSE(s.transfers.download(idle));
    EXPECT_TRUE(s.transfers.polling());
    s.item(idle, Download::current);
    // This relies on the real poll timer rather than a manual check(), so the wait is longer than
    // one poll interval.
    EXPECT_TRUE(test::processEventsUntil([&] { return !s.transfers.polling(); }, 20000));
    EXPECT_EQ(s.only().state, State::complete);
}

TEST(CloudTransfers, CardRows)
{
    World s;
    QStringList revealed;
    s.transfers.reveal = [&](const QString& path) { revealed << path; };
    ASSERT_EQ(s.transfers.rows().size(), 1u);
    EXPECT_EQ(s.transfers.rows()[0].id, QStringLiteral("transfers.empty"));

    const QString a = QStringLiteral("/home/me/Cloud/a.pdf");
    const QString b = QStringLiteral("/home/me/Cloud/b.pdf");
    const QString c = QStringLiteral("/home/me/Cloud/c.pdf");
    // Advancing the clock after each request gives a, b and c distinct start times, so the rows
    // come out newest first: c, b, a.
    for (const QString& path : {a, b, c}) {
        s.item(path, Download::notDownloaded);
        ASSERT_FALSE(s.transfers.download(path));
        s.clock.advance(std::chrono::seconds(1));
    }
    auto ids = [](const std::vector<ConnectionRow>& rows) {
        QStringList out;
        for (const ConnectionRow& row : rows)
            out << row.id;
        return out;
    };
    EXPECT_EQ(ids(s.transfers.rows()), (QStringList{"transfer:" + c, "transfer:" + b, "transfer:" + a}));

    s.cloud.items[a].downloadError = QStringLiteral("Quota exceeded");
    s.item(b, Download::current);
    std::vector<ConnectionRow> rows = s.transfers.rows();
    // The clear row is added only once b completed and a failed, so some record has finished.
    ASSERT_EQ(ids(rows), (QStringList{"transfer:" + c, "transfer:" + b, "transfer:" + a, "transfers.clear"}));
    struct Case {
        size_t row;
        const char* symbol;
        QStringList buttons;
        bool selected;
    };
    // Only the first row is selected. Completed and failed rows both offer Reveal, a failed row
    // also offers Retry first, and the clear row offers Clear.
    const Case cases[] = {
        {0, "icloud", {}, true},
        {1, "checkmark.icloud", {"Reveal"}, false},
        {2, "exclamationmark.icloud", {"Retry", "Reveal"}, false},
        {3, "xmark.circle", {"Clear"}, false},
    };
    for (const Case& k : cases) {
        QStringList buttons;
        for (const ConnectionAction& action : rows[k.row].actions)
            buttons << action.title;
        EXPECT_EQ(rows[k.row].symbol, QString::fromLatin1(k.symbol)) << k.row;
        EXPECT_EQ(buttons, k.buttons) << k.row;
        EXPECT_EQ(rows[k.row].selected, k.selected) << k.row;
    }
    EXPECT_EQ(rows[2].title, QStringLiteral("a.pdf"));
    EXPECT_EQ(rows[2].detail, QStringLiteral("Cloud · Download failed · Quota exceeded"));

    rows[1].actions[0].run();
    EXPECT_EQ(revealed, QStringList{b});

    // Privacy mode hides the name, not the id or the failure.
    s.prefs.setBool(QStringLiteral("privacyMode"), true);
    rows = s.transfers.rows();
    EXPECT_EQ(rows[2].title, QStringLiteral("Cloud item"));
    EXPECT_EQ(rows[2].id, "transfer:" + a);
    EXPECT_EQ(rows[2].detail, QStringLiteral("Cloud · Download failed · Quota exceeded"));

    // An accepted retry makes a new waiting record at the top; a refused one leaves it failed.
    s.cloud.refusals[a] = QStringLiteral("Offline.");
    // A refused retry returns the drive's refusal text and leaves the record failed.
    EXPECT_EQ(rows[2].actions[0].run(),
              QStringLiteral("The cloud drive did not accept the download request for a.pdf. Offline."));
    EXPECT_EQ(s.transfers.transfers().front().state, State::failed);
    s.cloud.refusals.clear();
    s.cloud.items[a].downloadError.reset();
    // The 5-second step makes the retried record newer than c, so it becomes rows[0].
    s.clock.advance(std::chrono::seconds(5));
    EXPECT_EQ(rows[2].actions[0].run(), std::nullopt);
    rows = s.transfers.rows();
    EXPECT_EQ(rows[0].id, "transfer:" + a);
    EXPECT_EQ(rows[0].detail, QStringLiteral("Cloud · Waiting to download"));

    // Clear leaves only the unfinished.
    rows.back().actions[0].run();
    EXPECT_EQ(ids(s.transfers.rows()), (QStringList{"transfer:" + a, "transfer:" + c}));
}

} // namespace
} // namespace pelko
