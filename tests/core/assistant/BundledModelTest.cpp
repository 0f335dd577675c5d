// The downloadable models' catalogue and choice, and what the models folder holds of each: the
// folder tests read the hub's cache layout and never follow a link out of it.
#include "core/assistant/BundledModel.h"

#include "core/prefs/Preferences.h"
#include "core/util/NotificationCenter.h"
#include "support/TestEnvironment.h"

#include <QDirIterator>
#include <QProcess>

#include <gtest/gtest.h>

namespace pelko {
namespace {

using test::writeFile;

// The default choice's hub id, which the tests expect whenever a stored choice is not accepted.
const QString kQwen = "mlx-community/Qwen2.5-1.5B-Instruct-4bit";
// A 40-hex-digit commit name. refs/main files hold it, and snapshot folders are named after it.
const QString kCommit = "3c1f2a9e8b7d6c5f4e3a2b1c0d9e8f7a6b5c4d3e";

// Fixture over a temporary models folder. models() builds a new BundledModel on each call, so
// every check reads the preferences and the disk afresh.
class BundledModelFolder : public ::testing::Test {
protected:
    BundledModel models() { return BundledModel(prefs, &notifications, nullptr, modelsFolder, {"config.json"}); }
    // The hub's cache layout: the id's slash becomes "--", with "models--" in front.
    QString repository() const { return modelsFolder + "/models--mlx-community--Qwen2.5-1.5B-Instruct-4bit"; }

    test::TempDir temp;
    QString modelsFolder = temp.file("models");
    Preferences prefs;
    NotificationCenter notifications;
};

TEST(BundledModelChoice, SizeLabelsTurnToGigabytesAtOneThousand)
{
    struct Case {
        int megabytes;
        const char* label;
    };
    // The switch happens at 1000 MB, not 1024. 999 stays "999 MB", 1000 becomes "1.0 GB", and 1200
    // becomes "1.2 GB", with one decimal.
    const Case cases[] = {{880, "880 MB"}, {999, "999 MB"}, {1000, "1.0 GB"}, {1200, "1.2 GB"}};
    for (const Case& c : cases) {
        BundledModel::Choice choice;
        choice.megabytes = c.megabytes;
        EXPECT_EQ(choice.sizeLabel(), c.label) << c.megabytes;
    }
}

TEST(BundledModelChoice, TheCatalogueHoldsThreeModelsAndTheSecondIsTheDefault)
{
    const std::vector<BundledModel::Choice>& choices = BundledModel::choices();
    ASSERT_EQ(choices.size(), 3u);
    EXPECT_EQ(choices[0].id, "mlx-community/Qwen2.5-0.5B-Instruct-4bit");
    EXPECT_EQ(choices[1].id, kQwen);
    EXPECT_EQ(choices[2].id, "mlx-community/Llama-3.2-1B-Instruct-4bit");
    EXPECT_EQ(choices[2].extraEOSTokens, QStringList{"<|eot_id|>"});
    // The default is the second catalogue entry, compared as a whole Choice.
    EXPECT_EQ(BundledModel::defaultChoice(), choices[1]);
    EXPECT_EQ(BundledModel::defaultChoice().name, "Qwen 2.5 1.5B");
    EXPECT_EQ(BundledModel::defaultChoice().note, "The default. Noticeably better writing for three times the download.");
}

TEST_F(BundledModelFolder, AStoredIdOutsideTheCatalogueReadsAsTheDefaultAndStays)
{
    struct Case {
        const char* name;
        std::optional<QVariant> stored;
        QString id;
    };
    // Only exact catalogue ids are honoured. A path, an unknown hub id and a value that is not
    // text all read as the default.
    const std::vector<Case> cases = {
        {"nothing stored", std::nullopt, kQwen},
        {"a catalogue id", QVariant("mlx-community/Llama-3.2-1B-Instruct-4bit"), "mlx-community/Llama-3.2-1B-Instruct-4bit"},
        {"a path", QVariant("../../x"), kQwen},
        {"another model of the hub", QVariant("mlx-community/Other-4bit"), kQwen},
        {"not a text", QVariant(7), kQwen},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The preferences are shared by all cases, so each case clears the key first.
        prefs.remove("bundledModel");
        if (c.stored)
            prefs.setValue("bundledModel", *c.stored);
        EXPECT_EQ(models().choice().id, c.id);
        // Reading the choice never rewrites the stored value: whatever was stored, or nothing,
        // remains as it was.
        EXPECT_EQ(prefs.value("bundledModel"), c.stored.value_or(QVariant()));
    }
}

TEST_F(BundledModelFolder, ChoosingStoresTheIdAndPostsOneChange)
{
    int posted = 0;
    notifications.observe("pelko.assistantSettingsDidChange", [&posted](const QVariantMap&) { ++posted; });
    models().setChoice(BundledModel::choices()[2]);
    EXPECT_EQ(prefs.stringValue("bundledModel"), "mlx-community/Llama-3.2-1B-Instruct-4bit");
    EXPECT_EQ(posted, 1);
    EXPECT_EQ(models().choice(), BundledModel::choices()[2]);
}

TEST_F(BundledModelFolder, OnlyASnapshotThatMainNamesAndThatHoldsTheConfigurationCounts)
{
    struct Case {
        const char* name;
        std::vector<std::pair<QString, QByteArray>> files; // below the repository folder
        bool downloaded;
    };
    // Path prefix of the snapshot folder named after the commit.
    const QString snapshot = "snapshots/" + kCommit + "/";
    // A model counts as downloaded only when three things hold: refs/main holds a full 40-digit
    // commit (a trailing line break is allowed), that commit's snapshot folder exists, and
    // config.json inside it is a regular file. A ref that walks out with ".." never counts.
    const std::vector<Case> cases = {
        {"no folder", {}, false},
        {"no refs/main", {{snapshot + "config.json", "{}"}}, false},
        {"a ref without its snapshot", {{"refs/main", kCommit.toLatin1()}}, false},
        {"a snapshot without config.json", {{"refs/main", kCommit.toLatin1()}, {snapshot + "model.safetensors", "w"}}, false},
        {"complete", {{"refs/main", kCommit.toLatin1()}, {snapshot + "config.json", "{}"}}, true},
        {"a ref with a line break", {{"refs/main", kCommit.toLatin1() + "\n"}, {snapshot + "config.json", "{}"}}, true},
        {"a ref of 39 digits", {{"refs/main", kCommit.left(39).toLatin1()}, {"snapshots/" + kCommit.left(39) + "/config.json", "{}"}}, false},
        {"a ref that leads out", {{"refs/main", "../../x"}, {"x/config.json", "{}"}}, false},
        {"config.json as a folder", {{"refs/main", kCommit.toLatin1()}, {snapshot + "config.json/inner", "{}"}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The models folder is wiped between cases, so no case sees another's files.
        test::removeTree(QFile::encodeName(modelsFolder));
        for (const auto& [path, bytes] : c.files)
            writeFile(repository() + "/" + path, bytes);
        EXPECT_EQ(models().isDownloaded(BundledModel::defaultChoice()), c.downloaded);
    }
    BundledModel::Choice invalid = BundledModel::defaultChoice();
    invalid.id = "../models--mlx-community--Qwen2.5-1.5B-Instruct-4bit";
    // An id holding ".." is never reported as downloaded.
    EXPECT_FALSE(models().isDownloaded(invalid));
}

TEST_F(BundledModelFolder, LinksNeverCountAsTheModel)
{
    // The same complete snapshot elsewhere, reached through a link at each level in turn.
    const QString elsewhere = temp.file("elsewhere");
    // elsewhere is a complete repository; the only way to reach it is through a link.
    writeFile(elsewhere + "/refs/main", kCommit.toLatin1());
    writeFile(elsewhere + "/snapshots/" + kCommit + "/config.json", "{}");
    // A lone config.json outside the repository, for the third case.
    writeFile(temp.file("config.json"), "{}");
    struct Case {
        const char* name;
        std::function<void()> arrange;
    };
    const std::vector<Case> cases = {
        {"the repository folder", [&] { QDir().mkpath(modelsFolder); QFile::link(elsewhere, repository()); }},
        {"the models folder", [&] {
             QDir().mkpath(temp.file("realModels"));
             QFile::link(elsewhere, temp.file("realModels/models--mlx-community--Qwen2.5-1.5B-Instruct-4bit"));
             QFile::link(temp.file("realModels"), modelsFolder);
         }},
        {"config.json", [&] {
             writeFile(repository() + "/refs/main", kCommit.toLatin1());
             QDir().mkpath(repository() + "/snapshots/" + kCommit);
             QFile::link(temp.file("config.json"), repository() + "/snapshots/" + kCommit + "/config.json");
         }},
    };
    // Each case wipes both folders, so links from the previous case do not carry over.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::removeTree(QFile::encodeName(modelsFolder));
        test::removeTree(QFile::encodeName(temp.file("realModels")));
        c.arrange();
        // Each arrangement would count as complete if links were followed.
        EXPECT_FALSE(models().isDownloaded(BundledModel::defaultChoice()));
    }
}

TEST_F(BundledModelFolder, BytesOnDiskAddUpTheRegularFilesAsFindCountsThem)
{
    // Contents: refs/main holds the 40-byte commit, config.json 1234 bytes, the weights 70001,
    // .hidden 17. There is also an empty folder, a link to a 500000-byte file and a link to the
    // temp folder.
    writeFile(repository() + "/refs/main", kCommit.toLatin1());
    writeFile(repository() + "/snapshots/" + kCommit + "/config.json", QByteArray(1234, 'c'));
    writeFile(repository() + "/snapshots/" + kCommit + "/weights/model.safetensors", QByteArray(70001, 'w'));
    writeFile(repository() + "/.hidden", QByteArray(17, 'h'));
    QDir().mkpath(repository() + "/empty");
    writeFile(temp.file("big"), QByteArray(500000, 'b'));
    QFile::link(temp.file("big"), repository() + "/snapshots/" + kCommit + "/link");
    QFile::link(temp.path(), repository() + "/up");

    // find with -type f and without -L counts only regular files and does not enter linked
    // folders, so it gives the reference total.
    QProcess find;
    find.start("find", {repository(), "-type", "f", "-printf", "%s\n"});
    ASSERT_TRUE(find.waitForFinished(30000));
    qint64 expected = 0;
    for (const QByteArray& line : find.readAllStandardOutput().split('\n'))
        expected += line.toLongLong();
    // 40 is the size of refs/main. Neither the 500000-byte target nor anything reached through
    // "up" is counted.
    EXPECT_EQ(expected, 1234 + 70001 + 17 + 40);
    EXPECT_EQ(models().bytesOnDisk(BundledModel::defaultChoice()), expected);

    // A catalogue choice with no folder counts zero.
    EXPECT_EQ(models().bytesOnDisk(BundledModel::choices()[0]), 0);
    BundledModel::Choice invalid = BundledModel::defaultChoice();
    invalid.id = "..";
    // The id ".." counts zero bytes.
    EXPECT_EQ(models().bytesOnDisk(invalid), 0);
}

TEST_F(BundledModelFolder, DeletingTakesOnlyTheRepositoryFolderAndNeverFollowsALink)
{
    const QString home = temp.file("home");
    writeFile(home + "/letter.txt", "keep me");
    // Another choice's repository, which must survive every deletion below.
    writeFile(modelsFolder + "/models--mlx-community--Llama-3.2-1B-Instruct-4bit/refs/main", kCommit.toLatin1());

    // A folder of the repository links out: the link goes, what it points to stays.
    writeFile(repository() + "/snapshots/" + kCommit + "/config.json", "{}");
    // A link inside the snapshot that points to the home folder.
    QFile::link(home, repository() + "/snapshots/" + kCommit + "/home");
    EXPECT_TRUE(models().deleteFolder(BundledModel::defaultChoice()));
    EXPECT_FALSE(QFileInfo::exists(repository()));
    // Neither the folder nor a leftover link remains.
    EXPECT_FALSE(QFileInfo(repository()).isSymLink());

    // The repository folder itself replaced by a link to the home folder.
    QFile::link(home, repository());
    EXPECT_TRUE(models().deleteFolder(BundledModel::defaultChoice()));
    EXPECT_FALSE(QFileInfo(repository()).isSymLink());

    // A models folder that is a link: nothing is deleted through it.
    const QString realModels = temp.file("realModels");
    writeFile(realModels + "/models--mlx-community--Qwen2.5-1.5B-Instruct-4bit/refs/main", kCommit.toLatin1());
    const QString linkedModels = temp.file("linkedModels");
    QFile::link(realModels, linkedModels);
    // A models folder that is itself a link makes deleteFolder return false. This instance also
    // has no notification center.
    EXPECT_FALSE(BundledModel(prefs, nullptr, nullptr, linkedModels, {"config.json"}).deleteFolder(BundledModel::defaultChoice()));
    EXPECT_TRUE(QFileInfo::exists(realModels + "/models--mlx-community--Qwen2.5-1.5B-Instruct-4bit/refs/main"));

    BundledModel::Choice invalid = BundledModel::defaultChoice();
    invalid.id = "../../x";
    // An id that walks out of the folder is refused.
    EXPECT_FALSE(models().deleteFolder(invalid));

    // The home folder's contents stayed intact through every case above.
    EXPECT_EQ(test::readFile(home + "/letter.txt"), "keep me");
    EXPECT_TRUE(QFileInfo::exists(modelsFolder + "/models--mlx-community--Llama-3.2-1B-Instruct-4bit/refs/main"));
}

TEST(ModelHubNames, OnlyPlainNamesAreUsed)
{
    struct Case {
        const char* text;
        bool repository;
        bool fileName;
        bool commit;
    };
    // Columns: valid as a repository id, safe as a file name, and a commit. isSafeFileName accepts
    // relative paths made of non-empty parts other than "." and "..", so "na..me" passes; it
    // rejects backslashes, leading slashes and trailing slashes. isValidRepositoryId also rejects
    // "--", "..", a third part and a leading "-". A commit is exactly 40 hex digits, in either
    // case.
    const Case cases[] = {
        {"mlx-community/Qwen2.5-1.5B-Instruct-4bit", true, true, false},
        {"config.json", false, true, false},
        {"../x", false, false, false},
        {"/etc/x", false, false, false},
        {"a//b", false, false, false},
        {"snapshots/../../x", false, false, false},
        {"a/./b", false, false, false},
        {"a/b/", false, false, false},
        {"a\\b", false, false, false},
        {"owner--x/name", false, true, false},
        {"owner/na..me", false, true, false},
        {"owner/name/more", false, true, false},
        {"-owner/name", false, true, false},
        {"3c1f2a9e8b7d6c5f4e3a2b1c0d9e8f7a6b5c4d3e", false, true, true},
        {"3C1F2A9E8B7D6C5F4E3A2B1C0D9E8F7A6B5C4D3E", false, true, true},
        {"3c1f2a9e8b7d6c5f4e3a2b1c0d9e8f7a6b5c4d3", false, true, false},
        {"3c1f2a9e8b7d6c5f4e3a2b1c0d9e8f7a6b5c4d3e0", false, true, false},
        {"3c1f2a9e8b7d6c5f4e3a2b1c0d9e8f7a6b5c4d3g", false, true, false},
        {"", false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ModelHubCache::isValidRepositoryId(c.text), c.repository);
        EXPECT_EQ(ModelHubCache::isSafeFileName(c.text), c.fileName);
        EXPECT_EQ(ModelHubCache::isCommit(c.text), c.commit);
    }
}

} // namespace
} // namespace pelko
