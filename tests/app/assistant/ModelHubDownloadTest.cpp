// The model hub client over the app's HTTP layer, against a hub the test runs on 127.0.0.1 over
// TLS with a tiny repository: what lands in the models folder, in which order, and what a
// hostile or broken answer leaves behind (nothing that counts, nothing outside the snapshot).
#include "app/Assistant/NetworkStreamingHttp.h"
#include "core/assistant/ModelHubClient.h"
#include "support/EventWait.h"
#include "support/ModelHubServer.h"
#include "support/Requirements.h"
#include "support/TestEnvironment.h"

#include <QDirIterator>

#include <csignal>

#include <sys/resource.h>
#include <sys/stat.h>

#include <gtest/gtest.h>

namespace pelko {
namespace {

using test::ModelHubServer;

// The slash in this id becomes "--" in the cache folder name models--mlx-community--Tiny-4bit,
// which snapshot() and the expected file lists build by hand.
const QString kRepo = "mlx-community/Tiny-4bit";
// The commit the hub's listing announces. It names the snapshot folder and is the exact content
// expected in refs/main. Its 40 hex digits are what the refusal cases trim to 39, extend to 41 or
// end with a non-hex letter.
const QString kCommit = "a94a8fe5ccb19ba61c4c0873d391e987982fbbd3";
// With these patterns, README.md from tinyRepository() matches neither, so the first test expects
// it to be neither requested nor written.
const QStringList kPatterns = {"*.json", "*.safetensors"};

// Deterministic 150,000 bytes cycling a..z, so readFile results can be compared with a fresh call.
// The size puts both the 70,000-byte cut and the 64 KiB file-size limit inside this file and not
// inside the small json files.
QByteArray weights()
{
    QByteArray bytes;
    for (int i = 0; i < 150000; ++i)
        bytes += char('a' + i % 26);
    return bytes;
}

// config.json is the file every download() call names as required, the nested json checks that
// subfolders are made, and README.md is there to show that the patterns filter it out.
std::vector<ModelHubServer::File> tinyRepository()
{
    return {{"config.json", R"({"model_type":"qwen2"})"},
            {"tokenizer.json", R"({"version":"1.0"})"},
            {"model.safetensors", weights(), true},
            {"extra/special_tokens.json", R"({"eos":"<|im_end|>"})"},
            {"README.md", "# Tiny"}};
}

// The callbacks capture the shared_ptr by value, so this record stays alive as long as the client
// keeps the callbacks, even after the fixture's download() has returned.
struct Download {
    bool done = false;
    ModelHub::Result result;
    std::vector<double> progress;

    // Null when the result holds the snapshot path rather than an error. Tests use it both as the
    // success check and to print the message.
    const AssistantError* failure() const { return std::get_if<AssistantError>(&result); }
};

class ModelHubDownload : public ::testing::Test {
protected:
    // The order is required: the loopback certificate (made with openssl) must exist before the
    // hub can listen with it. The HTTP layer must trust it before the client sends any request.
    // The client needs the hub's base URL, so it is made last.
    void SetUp() override
    {
        PELKO_REQUIRE_TOOL("openssl");
        certificate = test::makeLoopbackCertificate(temp.path());
        ASSERT_TRUE(certificate);
        hub.emplace(*certificate);
        ASSERT_TRUE(hub->listening());
        http.trustForTesting({certificate->certificate});
        client.emplace(http, models, hub->base());
    }

    // Starts a download of kRepo with config.json required and spins the event loop until the
    // finish callback sets done. The ModelDownload handle stays in running until this returns, so
    // it is not dropped while the loop waits.
    std::shared_ptr<Download> download(ModelHubClient& through)
    {
        auto download = std::make_shared<Download>();
        const std::unique_ptr<ModelDownload> running = through.download(
            kRepo, kPatterns, {"config.json"}, [download](double fraction) { download->progress.push_back(fraction); },
            [download](const ModelHub::Result& result) {
                download->done = true;
                download->result = result;
            });
        // EXPECT rather than ASSERT because this helper returns a value. On timeout the test is
        // marked failed and the returned record still has done false.
        EXPECT_TRUE(test::processEventsUntil([download] { return download->done; }));
        return download;
    }
    std::shared_ptr<Download> download() { return download(*client); }

    // models/models--<owner>--<name>/snapshots/<commit>, the same layout the first test lists file
    // by file.
    QString snapshot() const { return models + "/models--mlx-community--Tiny-4bit/snapshots/" + kCommit; }
    // Asks the client's cache, not the hub, whether a snapshot with config.json is present. Every
    // test uses this as the single check of whether a download counts.
    bool complete() const { return client->cache().completeSnapshot(kRepo, {"config.json"}).has_value(); }

    // Every file below the test's folder but the certificate, relative to it.
    QStringList filesWritten() const
    {
        // Hidden and System make dot-named or special leftovers visible too. The .pem filter drops
        // the certificate SetUp writes into the same folder. Sorting makes the list comparable
        // with a literal.
        QStringList files;
        QDirIterator it(temp.path(), QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            if (!path.endsWith(".pem"))
                files << path.mid(temp.path().size() + 1);
        }
        files.sort();
        return files;
    }

    // Declared first because members initialise in declaration order and models reads temp in its
    // initialiser. Being declared first also means it is destroyed last.
    test::TempDir temp;
    QString models = temp.file("data/models");
    std::optional<test::LoopbackCertificate> certificate;
    // Optional so SetUp can construct the hub only after the certificate exists, and the client
    // only after the hub.
    std::optional<ModelHubServer> hub;
    NetworkStreamingHttp http;
    std::optional<ModelHubClient> client;
};

TEST_F(ModelHubDownload, FetchesTheWantedFilesIntoTheSnapshotAndPublishesItLast)
{
    hub->serve(kRepo, kCommit, tinyRepository());
    const std::shared_ptr<Download> first = download();
    // The message is streamed only when the assertion fails, which is exactly when failure() is
    // non-null.
    ASSERT_FALSE(first->failure()) << first->failure()->message.toStdString();
    EXPECT_EQ(std::get<QString>(first->result), snapshot());

    const QString prefix = "data/models/models--mlx-community--Tiny-4bit/";
    // Exactly these five files exist. README.md is absent, and no temporary file survives beside
    // the snapshot.
    EXPECT_EQ(filesWritten(), (QStringList{prefix + "refs/main", prefix + "snapshots/" + kCommit + "/config.json",
                                           prefix + "snapshots/" + kCommit + "/extra/special_tokens.json",
                                           prefix + "snapshots/" + kCommit + "/model.safetensors",
                                           prefix + "snapshots/" + kCommit + "/tokenizer.json"}));
    EXPECT_EQ(test::readFile(snapshot() + "/model.safetensors"), weights());
    EXPECT_EQ(test::readFile(models + "/models--mlx-community--Tiny-4bit/refs/main"), kCommit.toLatin1());
    EXPECT_TRUE(complete());
    struct stat info {};
    // The models folder the client creates must be readable and writable by its owner only, mode
    // 0700.
    ASSERT_EQ(::stat(QFile::encodeName(models).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);

    ASSERT_FALSE(first->progress.empty());
    // Progress must finish at exactly 1.0 and never go down.
    EXPECT_EQ(first->progress.back(), 1.0);
    EXPECT_TRUE(std::is_sorted(first->progress.begin(), first->progress.end()));
    // The listing comes first, then each wanted file once, in the order tinyRepository() lists
    // them. There are five requests in all, so README.md is never fetched.
    EXPECT_EQ(hub->server().requests(),
              (QStringList{ModelHubServer::listingPath(kRepo), ModelHubServer::filePath(kRepo, kCommit, "config.json"),
                           ModelHubServer::filePath(kRepo, kCommit, "tokenizer.json"),
                           ModelHubServer::filePath(kRepo, kCommit, "model.safetensors"),
                           ModelHubServer::filePath(kRepo, kCommit, "extra/special_tokens.json")}));

    // A complete snapshot is answered from the folder, without asking the hub.
    const std::shared_ptr<Download> again = download();
    EXPECT_EQ(std::get<QString>(again->result), snapshot());
    // Still five: the second download was answered from the complete snapshot without contacting
    // the hub.
    EXPECT_EQ(hub->server().requests().size(), 5);
}

TEST_F(ModelHubDownload, AFollowedRedirectMustStayOnHttps)
{
    hub->serve(kRepo, kCommit, tinyRepository());
    const QString weightsPath = ModelHubServer::filePath(kRepo, kCommit, "model.safetensors");
    // The weights path answers 302 to another https URL on the same server. The stored file must
    // be the body served there.
    hub->server().answer("/blobs/weights", {.body = weights()});
    hub->server().answer(weightsPath, {.status = 302, .headers = {"Location: " + hub->server().url("/blobs/weights").toEncoded()}});
    const std::shared_ptr<Download> download = this->download();
    ASSERT_FALSE(download->failure()) << download->failure()->message.toStdString();
    EXPECT_EQ(test::readFile(snapshot() + "/model.safetensors"), weights());
}

TEST_F(ModelHubDownload, AnInterruptedDownloadCountsForNothingAndARetryStartsCleanly)
{
    hub->serve(kRepo, kCommit, tinyRepository());
    const QString weightsPath = ModelHubServer::filePath(kRepo, kCommit, "model.safetensors");
    // The body stops at 70,000 of the 150,000 bytes the Content-Length header announces, so the
    // transfer ends short.
    hub->server().answer(weightsPath, {.body = weights().left(70000),
                                       .headers = {"Content-Length: " + QByteArray::number(weights().size())},
                                       .declareLength = false});
    const std::shared_ptr<Download> cut = download();
    // The cut download must leave no complete snapshot, no refs/main and no .incomplete file.
    ASSERT_TRUE(cut->failure());
    EXPECT_FALSE(complete());
    EXPECT_FALSE(QFileInfo::exists(models + "/models--mlx-community--Tiny-4bit/refs/main"));
    for (const QString& file : filesWritten())
        EXPECT_FALSE(file.endsWith(".incomplete")) << file.toStdString();

    // With the full body served again, the retry must succeed over whatever the first attempt left
    // behind.
    hub->server().answer(weightsPath, {.body = weights()});
    const std::shared_ptr<Download> retry = download();
    ASSERT_FALSE(retry->failure()) << retry->failure()->message.toStdString();
    EXPECT_TRUE(complete());
    EXPECT_EQ(test::readFile(snapshot() + "/model.safetensors"), weights());
}

TEST_F(ModelHubDownload, AHostileOrBrokenAnswerIsRefusedAndNothingLandsOutsideTheSnapshot)
{
    const QByteArray config = R"({"model_type":"qwen2"})";
    const qint64 configSize = config.size();
    // Hex SHA-256 of the served config. Only the case "a file redirected to http" lists it, so
    // that listing is valid and the redirect is its only fault.
    const QByteArray sha = QCryptographicHash::hash(config, QCryptographicHash::Sha256).toHex();
    std::vector<ModelHubServer::Listed> many;
    // A listing of 100,001 entries, which the client must report as unreadable rather than start
    // fetching.
    for (int i = 0; i < 100000; ++i)
        many.push_back({QString("shard-%1.bin").arg(i), 1, std::nullopt});
    many.push_back({"config.json", configSize, std::nullopt});

    // A plain-http server. The final check that it saw no request shows that both http redirects
    // were refused before being followed.
    test::LocalWebServer plain;
    struct Case {
        const char* name;
        QString commit;
        std::vector<ModelHubServer::Listed> listed;
        std::optional<test::LocalWebServer::Response> listingAnswer; // in place of the listing
        QByteArray served = R"({"model_type":"qwen2"})";
        std::optional<test::LocalWebServer::Response> fileAnswer; // in place of config.json
        QString failure = {}; // how the failure's text starts
    };
    // Pairs a valid config.json entry with one bad entry, so the bad entry alone causes the
    // refusal.
    const auto withConfig = [&](ModelHubServer::Listed extra) {
        return std::vector<ModelHubServer::Listed>{{"config.json", configSize, std::nullopt}, extra};
    };
    const QString unreadable = "The model hub's answer could not be read.";
    const QString mismatch = "config.json from the model hub is not the file the hub announced.";
    const QString notHttps = "The server redirected to an address that is not https: ";
    // Fields are positional: name, commit, listing entries, listing answer, served body, file
    // answer and the expected start of the message. {} keeps a member's default.
    const std::vector<Case> cases = {
        {"a name that climbs", kCommit, withConfig({"../x", 1, std::nullopt}), {}, {}, {}, unreadable},
        {"an absolute name", kCommit, withConfig({"/etc/x", 1, std::nullopt}), {}, {}, {}, unreadable},
        {"an empty component", kCommit, withConfig({"a//b", 1, std::nullopt}), {}, {}, {}, unreadable},
        {"a name that climbs out of the snapshots", kCommit, withConfig({"snapshots/../../x", 1, std::nullopt}), {}, {}, {},
         unreadable},
        {"a commit of 39 digits", kCommit.left(39), withConfig({"x.json", 1, std::nullopt}), {}, {}, {}, unreadable},
        {"a commit of 41 digits", kCommit + "0", withConfig({"x.json", 1, std::nullopt}), {}, {}, {}, unreadable},
        {"a commit with other letters", kCommit.left(39) + "g", withConfig({"x.json", 1, std::nullopt}), {}, {}, {},
         unreadable},
        {"100,000 files", kCommit, many, {}, {}, {}, unreadable},
        {"a file without a size", kCommit, {{"config.json", std::nullopt, std::nullopt}}, {}, {}, {}, unreadable},
        {"no config.json", kCommit, {{"other.json", 2, std::nullopt}}, {}, {}, {},
         "The model mlx-community/Tiny-4bit on the hub has no config.json."},
        {"a file longer than announced", kCommit, {{"config.json", configSize, std::nullopt}}, {}, config + "more", {}, mismatch},
        {"a file shorter than announced", kCommit, {{"config.json", configSize, std::nullopt}}, {}, config.left(5), {},
         mismatch},
        {"a file whose digest differs", kCommit, {{"config.json", configSize, QByteArray(64, 'e')}}, {}, config, {}, mismatch},
        {"no such repository", kCommit, {}, test::LocalWebServer::Response{.status = 404, .body = "{}"}, {}, {},
         "The model hub has no model mlx-community/Tiny-4bit."},
        {"a listing redirected to http", kCommit, {},
         test::LocalWebServer::Response{.status = 302, .headers = {"Location: " + plain.url("/listing").toEncoded()}}, {}, {},
         notHttps},
        {"a file redirected to http", kCommit, {{"config.json", configSize, sha}}, {}, {},
         test::LocalWebServer::Response{.status = 302, .headers = {"Location: " + plain.url("/config.json").toEncoded()}},
         notHttps},
    };
    // The plain server holds a valid listing and config, so following either redirect would have
    // produced a working download. Only a refusal explains the failure.
    plain.answer("/listing", {.body = ModelHubServer::listing(kCommit, {{"config.json", configSize, std::nullopt}})});
    plain.answer("/config.json", {.body = config});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts without a data folder, so files from an earlier case cannot be mistaken
        // for this one's.
        test::removeTree(QFile::encodeName(temp.file("data")));
        hub->server().answer(ModelHubServer::listingPath(kRepo),
                             c.listingAnswer.value_or(test::LocalWebServer::Response{.body = ModelHubServer::listing(c.commit, c.listed)}));
        hub->server().answer(ModelHubServer::filePath(kRepo, c.commit.toLower(), "config.json"),
                             c.fileAnswer.value_or(test::LocalWebServer::Response{.body = c.served}));
        const std::shared_ptr<Download> refused = download();
        ASSERT_TRUE(refused->failure());
        // An empty expected text means only the failure itself is checked.
        if (!c.failure.isEmpty()) {
            EXPECT_TRUE(refused->failure()->message.startsWith(c.failure)) << refused->failure()->message.toStdString();
        }
        EXPECT_FALSE(complete());
        // At most the empty folders of the snapshot were made: no file anywhere.
        EXPECT_EQ(filesWritten(), QStringList());
    }
    EXPECT_TRUE(plain.requests().isEmpty());
}

TEST_F(ModelHubDownload, AFullDiskRemovesThePartialFile)
{
    hub->serve(kRepo, kCommit, tinyRepository());
    // The file-size limit fails a write as a full disk does, at 64 KiB into the weights.
    const auto savedHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit saved {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit limited = saved;
    limited.rlim_cur = 64 * 1024;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limited), 0);
    const std::shared_ptr<Download> full = download();
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, savedHandler);

    ASSERT_TRUE(full->failure());
    EXPECT_TRUE(full->failure()->message.startsWith("Could not write model.safetensors: "))
        << full->failure()->message.toStdString();
    EXPECT_FALSE(complete());
    const QString prefix = "data/models/models--mlx-community--Tiny-4bit/snapshots/" + kCommit + "/";
    // config.json and tokenizer.json, fetched before the weights, remain. The partial weights file
    // is gone and no refs/main was written.
    EXPECT_EQ(filesWritten(), (QStringList{prefix + "config.json", prefix + "tokenizer.json"}));
}

TEST_F(ModelHubDownload, OnlyAnHttpsHubAndAModelsFolderOfItsOwnAreUsed)
{
    hub->serve(kRepo, kCommit, tinyRepository());

    const QString elsewhere = temp.file("elsewhere");
    QDir().mkpath(elsewhere);
    QDir().mkpath(temp.file("data"));
    // models is a symlink to elsewhere. The client must refuse it and write nothing through it.
    ASSERT_TRUE(QFile::link(elsewhere, models));
    const std::shared_ptr<Download> linked = download();
    ASSERT_TRUE(linked->failure());
    EXPECT_TRUE(linked->failure()->message.contains("is a symbolic link")) << linked->failure()->message.toStdString();
    EXPECT_TRUE(QDir(elsewhere).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
    QFile::remove(models);

    // The same server behind an http base URL. The unchanged request count shows the client
    // refuses before connecting.
    ModelHubClient plainHub(http, models, QUrl(hub->base().toString().replace("https:", "http:")));
    const qsizetype seen = hub->server().requests().size();
    const std::shared_ptr<Download> insecure = download(plainHub);
    ASSERT_TRUE(insecure->failure());
    EXPECT_EQ(hub->server().requests().size(), seen);

    ModelHubClient sameHub(http, models, hub->base());
    auto invalid = std::make_shared<Download>();
    const std::unique_ptr<ModelDownload> running = sameHub.download(
        "../../x", kPatterns, {"config.json"}, nullptr, [invalid](const ModelHub::Result& result) {
            invalid->done = true;
            invalid->result = result;
        });
    ASSERT_TRUE(test::processEventsUntil([invalid] { return invalid->done; }));
    EXPECT_EQ(invalid->failure()->message, "“../../x” is not a valid model identifier.");
    EXPECT_EQ(hub->server().requests().size(), seen);
}

} // namespace
} // namespace pelko
