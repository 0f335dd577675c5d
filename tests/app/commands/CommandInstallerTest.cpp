/*
 * Tests CommandInstaller, which turns a typed link into an installed command. normalize accepts
 * https, http and file links and rewrites code-host "/blob/" pages. install fetches or copies the
 * file, checks that it is text with a pelko manifest, writes it as a new executable in the
 * commands folder, and calls the reload callback. Real downloads use NetworkWebFetch against local
 * test servers, one of them over TLS with a generated loopback certificate the fetch is told to
 * trust. A RecordingFetch shows that refused links never reach the network. The fixture pumps
 * events until the asynchronous outcome arrives: either the command's name or a
 * ScriptRunner::Failure.
 */
#include "app/App/NetworkWebFetch.h"
#include "app/Commands/CommandInstaller.h"
#include "app/Commands/ExampleCommands.h"
#include "core/prefs/Preferences.h"

#include "support/EventWait.h"
#include "support/FilePermissions.h"
#include "support/LocalWebServer.h"
#include "support/Requirements.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace pelko {
// Named, not anonymous: the folder's tests are compiled in batches.
namespace command_installer_test {

using test::LocalWebServer;

// The installer's user-facing messages; failures are compared by their exact text.
const QString kInstallDownloadFailed = QStringLiteral("The command download failed. Check the URL and try again.");
const QString kInstallHiddenName = QStringLiteral("Choose a command with a visible filename.");
const QString kInstallOnlyHttps = QStringLiteral("Only https links can be installed.");

// An installed file must equal these bytes exactly, and its manifest name is the one reported on
// success.
QByteArray scriptNamed(const QByteArray& name)
{
    return "#!/bin/sh\n# pelko: {\"name\":\"" + name + "\",\"mode\":\"action\"}\necho hi\n";
}

// A fetch that must not be used: it records the links it was asked for and never answers.
class RecordingFetch final : public WebFetch {
public:
    // The callback is dropped, so an install that did fetch through this would never finish; the
    // tests use it only for links that are refused first or copied from disk.
    void get(const WebFetchRequest& request, std::function<void(const WebFetchReply&)>) override
    {
        asked.push_back(request.url);
    }
    std::vector<QUrl> asked;
};

class CommandInstallerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(temp.isValid());
        // The folder is made here because the installer never creates it.
        commands = temp.filePath(QStringLiteral("commands"));
        ASSERT_TRUE(QDir().mkpath(commands));
    }

    CommandInstaller::Outcome install(const QString& text, WebFetch& through)
    {
        std::optional<CommandInstaller::Outcome> outcome;
        // The context is the fetch, the folder, the preferences and a reload hook that counts
        // calls, so each test can check for exactly one reload per success.
        CommandInstaller::install(text, {through, commands, prefs, [this] { ++reloads; }},
                                  [&](const CommandInstaller::Outcome& o) { outcome = o; });
        EXPECT_TRUE(test::processEventsUntil([&] { return outcome.has_value(); }));
        // If no outcome arrives in time, a fallback failure lets the test fail on its text instead
        // of on an empty optional.
        return outcome.value_or(ScriptRunner::Failure(QStringLiteral("no answer"), ScriptRunner::Failure::Kind::execution));
    }
    CommandInstaller::Outcome install(const QString& text) { return install(text, fetch); }

    // Hidden and system entries are listed too, so a leftover dotfile or FIFO would show up.
    QStringList installed() const { return QDir(commands).entryList(QDir::Files | QDir::Hidden | QDir::System); }

    QTemporaryDir temp;
    QString commands;
    Preferences prefs;
    NetworkWebFetch fetch{5000};
    int reloads = 0;
};

// Empty on success, since only the Failure alternative carries a description.
QString failureText(const CommandInstaller::Outcome& outcome)
{
    const auto* failure = std::get_if<ScriptRunner::Failure>(&outcome);
    return failure ? failure->description() : QString();
}

TEST(CommandInstallerNormalize, RewritesCodeHostFilePagesAndKeepsOnlyAcceptedSchemes)
{
    struct Case {
        QString text;
        std::optional<QString> url;
    };
    // Surrounding whitespace is trimmed, and a "/blob/" link on the code host becomes the
    // raw-content address without "blob". normalize accepts http and file as well; the limits on
    // http come later, in install.
    const Case cases[] = {
        {QStringLiteral("  https://github.com/someone/tools/blob/main/ports.sh \n"),
         QStringLiteral("https://raw.githubusercontent.com/someone/tools/main/ports.sh")},
        // Without "/blob/" the link is fetched as typed.
        {QStringLiteral("https://github.com/someone/tools/raw/main/ports.sh"),
         QStringLiteral("https://github.com/someone/tools/raw/main/ports.sh")},
        {QStringLiteral("https://example.org/blob/x.sh"), QStringLiteral("https://example.org/blob/x.sh")},
        {QStringLiteral("http://127.0.0.1:8000/x.sh"), QStringLiteral("http://127.0.0.1:8000/x.sh")},
        {QStringLiteral("file:///tmp/x.sh"), QStringLiteral("file:///tmp/x.sh")},
        {QStringLiteral("ftp://example.org/x.sh"), std::nullopt},
        {QStringLiteral("HTTPS://example.org/x.sh"), std::nullopt}, // the scheme's case matters
        {QStringLiteral("ports"), std::nullopt},
        {QStringLiteral(""), std::nullopt},
        {QStringLiteral("https://exa mple.org/x"), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        const std::optional<QUrl> url = CommandInstaller::normalize(c.text);
        ASSERT_EQ(url.has_value(), c.url.has_value());
        if (url) {
            EXPECT_EQ(url->toString(), *c.url);
        }
    }
}

TEST_F(CommandInstallerTest, InstallsFromAnHttpsServerOnlyWhatItCanList)
{
    // Creating the loopback certificate needs the openssl tool; without it the test is skipped.
    PELKO_REQUIRE_TOOL("openssl");
    const std::optional<test::LoopbackCertificate> certificate = test::makeLoopbackCertificate(temp.path());
    ASSERT_TRUE(certificate);
    LocalWebServer tls(certificate);
    LocalWebServer plain;
    ASSERT_TRUE(tls.listening() && plain.listening());
    fetch.trustForTesting({certificate->certificate});

    // A comment line of 5000 bytes pushes the manifest past what the listing reads.
    const QByteArray lateMarker = "#!/bin/sh\n# " + QByteArray(5000, 'x') + "\n# pelko: {\"name\":\"Late\"}\n";
    tls.answer(QStringLiteral("/ports"), {.body = scriptNamed("Ports")});
    tls.answer(QStringLiteral("/deploy.sh"), {.body = scriptNamed("Deploy")});
    tls.answer(QStringLiteral("/image.sh"), {.body = QByteArray("\x89PNG\r\n\x1a\n\xff\xfe", 10)});
    tls.answer(QStringLiteral("/plain.sh"), {.body = "#!/bin/sh\necho no manifest\n"});
    tls.answer(QStringLiteral("/late.sh"), {.body = lateMarker});
    // An https link that redirects to the plain http server.
    tls.answer(QStringLiteral("/to-http.sh"), {.status = 302, .headers = {"Location: " + plain.url(QStringLiteral("/x.sh")).toEncoded()}});
    // More than 9 MiB, sent without a declared length, so the size limit is hit while the body is
    // streaming.
    tls.answer(QStringLiteral("/huge.sh"), {.body = scriptNamed("Huge") + QByteArray(9 * 1024 * 1024, '#'), .declareLength = false});
    plain.answer(QStringLiteral("/x.sh"), {.body = scriptNamed("Plain")});

    // The server is destroyed at the end of this block, leaving a port where nothing listens, so
    // the connection error keeps the system's own words.
    quint16 closedPort = 0;
    {
        LocalWebServer gone;
        closedPort = gone.port();
    }

    struct Case {
        QString link;
        QString name;    // installed under this manifest name, or
        QString failure; // refused with this text; empty: a system error
        QString file;    // what appears in the folder on success
    };
    const Case cases[] = {
        {tls.url(QStringLiteral("/ports")).toString(), QStringLiteral("Ports"), {}, QStringLiteral("ports")},
        {tls.url(QStringLiteral("/deploy.sh")).toString(), QStringLiteral("Deploy"), {}, QStringLiteral("deploy.sh")},
        {tls.url(QStringLiteral("/missing.sh")).toString(), {}, kInstallDownloadFailed, {}},
        {QStringLiteral("https://127.0.0.1:%1/x.sh").arg(closedPort), {}, {}, {}},
        {tls.url(QStringLiteral("/image.sh")).toString(), {}, QStringLiteral("The file is not text."), {}},
        {tls.url(QStringLiteral("/plain.sh")).toString(), {},
         QStringLiteral("No “pelko:” manifest found in the file, so it is not a Pelko command."), {}},
        // The registry reads 4,096 bytes: a marker past them would install a command never listed.
        {tls.url(QStringLiteral("/late.sh")).toString(), {},
         QStringLiteral("No “pelko:” manifest found in the file, so it is not a Pelko command."), {}},
        {tls.url(QStringLiteral("/to-http.sh")).toString(), {}, {}, {}},
        {tls.url(QStringLiteral("/huge.sh")).toString(), {}, kInstallDownloadFailed, {}},
        {QStringLiteral("ftp://127.0.0.1/x.sh"), {}, QStringLiteral("That is not a URL."), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.link.toStdString());
        const QStringList before = installed();
        const int reloadsBefore = reloads;
        const CommandInstaller::Outcome outcome = install(c.link);
        // On success the file exists with mode 0755 and the exact bytes served, and the reload
        // hook ran once.
        if (!c.name.isEmpty()) {
            ASSERT_TRUE(std::holds_alternative<QString>(outcome)) << failureText(outcome).toStdString();
            EXPECT_EQ(std::get<QString>(outcome), c.name);
            const QString path = commands + QLatin1Char('/') + c.file;
            struct stat st {};
            ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0);
            EXPECT_EQ(st.st_mode & 07777, 0755u);
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            EXPECT_EQ(file.readAll(), scriptNamed(c.name.toUtf8()));
            EXPECT_EQ(reloads, reloadsBefore + 1);
            continue;
        }
        const QString text = failureText(outcome);
        ASSERT_FALSE(text.isEmpty());
        if (!c.failure.isEmpty()) {
            EXPECT_EQ(text, c.failure);
        } else {
            EXPECT_NE(text, kInstallDownloadFailed) << "a system error keeps its own words";
        }
        // A failure leaves the folder and the reload count unchanged.
        EXPECT_EQ(installed(), before);
        EXPECT_EQ(reloads, reloadsBefore);
    }
    // The redirect to http was never followed.
    EXPECT_TRUE(plain.requests().isEmpty());
}

TEST_F(CommandInstallerTest, HttpGoesOnlyToThisMachineAndStaysThere)
{
    PELKO_REQUIRE_TOOL("openssl");
    const std::optional<test::LoopbackCertificate> certificate = test::makeLoopbackCertificate(temp.path());
    ASSERT_TRUE(certificate);
    LocalWebServer tls(certificate);
    LocalWebServer plain;
    fetch.trustForTesting({certificate->certificate});
    tls.answer(QStringLiteral("/secure.sh"), {.body = scriptNamed("Secure")});
    plain.answer(QStringLiteral("/local.sh"), {.body = scriptNamed("Local")});
    // A relative redirect on the same plain server is followed, and the server sees both requests.
    plain.answer(QStringLiteral("/moved.sh"), {.status = 301, .headers = {"Location: /local-moved.sh"}});
    plain.answer(QStringLiteral("/local-moved.sh"), {.body = scriptNamed("Moved")});
    // A redirect up to https is followed; the plain server sees only the first request.
    plain.answer(QStringLiteral("/up.sh"), {.status = 302, .headers = {"Location: " + tls.url(QStringLiteral("/secure.sh")).toEncoded()}});
    // Another host name, though it leads back here: were the redirect followed, the server would see it.
    plain.answer(QStringLiteral("/away.sh"),
                 {.status = 302, .headers = {"Location: http://localhost:" + QByteArray::number(plain.port()) + "/local.sh"}});

    struct Case {
        QString path;
        std::optional<QString> name; // none: refused
        QStringList requests;        // what the plain server saw
    };
    const Case cases[] = {
        {QStringLiteral("/local.sh"), QStringLiteral("Local"), {QStringLiteral("/local.sh")}},
        {QStringLiteral("/moved.sh"), QStringLiteral("Moved"), {QStringLiteral("/moved.sh"), QStringLiteral("/local-moved.sh")}},
        {QStringLiteral("/up.sh"), QStringLiteral("Secure"), {QStringLiteral("/up.sh")}},
        {QStringLiteral("/away.sh"), std::nullopt, {QStringLiteral("/away.sh")}},
    };
    // Counts how many requests earlier cases caused, so each case compares only its own part of
    // the server's log.
    qsizetype seen = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        const CommandInstaller::Outcome outcome = install(plain.url(c.path).toString());
        if (c.name) {
            ASSERT_TRUE(std::holds_alternative<QString>(outcome)) << failureText(outcome).toStdString();
            EXPECT_EQ(std::get<QString>(outcome), *c.name);
        } else {
            EXPECT_FALSE(failureText(outcome).isEmpty());
            EXPECT_FALSE(QFile::exists(commands + c.path));
        }
        EXPECT_EQ(plain.requests().mid(seen), c.requests);
        seen = plain.requests().size();
    }

    // Another host over http is refused before anything is sent.
    RecordingFetch recording;
    // Neither another host nor localhost by name nor another loopback address passes over plain
    // http.
    for (const QString& link : {QStringLiteral("http://example.org/x.sh"), QStringLiteral("http://localhost/x.sh"),
                                QStringLiteral("http://127.0.0.2/x.sh")}) {
        SCOPED_TRACE(link.toStdString());
        EXPECT_EQ(failureText(install(link, recording)), kInstallOnlyHttps);
    }
    EXPECT_TRUE(recording.asked.empty());
}

TEST_F(CommandInstallerTest, RefusesNamesThatLeaveTheFolderOrHideBeforeFetching)
{
    RecordingFetch recording;
    // Percent-encoded slashes, dots and NUL, dotfile names and an empty name all decode to a name
    // that hides or leaves the folder, and each is refused before any fetch.
    const QString names[] = {
        QStringLiteral("..%2F..%2F.local%2Fbin%2Fls"),
        QStringLiteral("a%2Fb"),
        QStringLiteral(".hidden.sh"),
        QStringLiteral("%2Ehidden"),
        QStringLiteral(".."),
        QStringLiteral("%2E%2E"),
        QStringLiteral("x%00.sh"),
        QStringLiteral(""),
    };
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_EQ(failureText(install(QStringLiteral("https://127.0.0.1/dir/") + name, recording)), kInstallHiddenName);
    }
    EXPECT_TRUE(recording.asked.empty());
    EXPECT_TRUE(installed().isEmpty());
    // The path target reached by the encoded "../.." was not created outside the folder.
    EXPECT_FALSE(QFile::exists(temp.filePath(QStringLiteral(".local/bin/ls"))));
}

TEST_F(CommandInstallerTest, TheSameLinkTwiceAtOnceInstallsOnceAndKeepsTheFirst)
{
    LocalWebServer plain;
    plain.answer(QStringLiteral("/twice.sh"), {.body = scriptNamed("Twice")});
    std::vector<CommandInstaller::Outcome> outcomes;
    // Both installs start before any event runs, so they are in flight at the same time.
    const CommandInstaller::Context context{fetch, commands, prefs, [this] { ++reloads; }};
    for (int i = 0; i < 2; ++i)
        CommandInstaller::install(plain.url(QStringLiteral("/twice.sh")).toString(), context,
                                  [&](const CommandInstaller::Outcome& o) { outcomes.push_back(o); });
    ASSERT_TRUE(test::processEventsUntil([&] { return outcomes.size() == 2; }));
    // Exactly one succeeds; the other gets the "already exists" refusal, and the file keeps the
    // first copy.
    const int successes = int(std::holds_alternative<QString>(outcomes[0])) + int(std::holds_alternative<QString>(outcomes[1]));
    EXPECT_EQ(successes, 1);
    const QString refusal = failureText(std::holds_alternative<QString>(outcomes[0]) ? outcomes[1] : outcomes[0]);
    EXPECT_EQ(refusal, QStringLiteral("twice.sh already exists. Your script was kept. Move it out of the commands "
                                      "folder before installing a replacement."));
    QFile file(commands + QStringLiteral("/twice.sh"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), scriptNamed("Twice"));
}

TEST_F(CommandInstallerTest, FileLinksCopyOnlyRegularFiles)
{
    RecordingFetch recording;
    const QString outside = temp.filePath(QStringLiteral("outside"));
    ASSERT_TRUE(QDir().mkpath(outside));
    QFile script(outside + QStringLiteral("/copied.sh"));
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write(scriptNamed("Copied"));
    script.close();
    const QString fifo = outside + QStringLiteral("/pipe.sh");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    QFile big(outside + QStringLiteral("/big.sh"));
    ASSERT_TRUE(big.open(QIODevice::WriteOnly));
    big.write(scriptNamed("Big") + QByteArray(9 * 1024 * 1024, '#'));
    big.close();

    // A file link is copied from disk with no fetch.
    const CommandInstaller::Outcome copied = install(QUrl::fromLocalFile(script.fileName()).toString(), recording);
    ASSERT_TRUE(std::holds_alternative<QString>(copied)) << failureText(copied).toStdString();
    EXPECT_EQ(std::get<QString>(copied), QStringLiteral("Copied"));

    struct Case {
        QString path;
        QString failure; // empty: the system's own words
    };
    // A FIFO, a device and a file too large all count as a failed download. A missing file keeps
    // the system's words, and a file already in the commands folder hits the existing name.
    const Case cases[] = {
        {fifo, kInstallDownloadFailed},
        {QStringLiteral("/dev/zero"), kInstallDownloadFailed},
        {big.fileName(), kInstallDownloadFailed},
        {outside + QStringLiteral("/absent.sh"), {}},
        // Already in the commands folder: it is there.
        {commands + QStringLiteral("/copied.sh"),
         QStringLiteral("copied.sh already exists. Your script was kept. Move it out of the commands folder before "
                        "installing a replacement.")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        const QString text = failureText(install(QUrl::fromLocalFile(c.path).toString(), recording));
        ASSERT_FALSE(text.isEmpty());
        if (c.failure.isEmpty()) {
            EXPECT_NE(text, kInstallDownloadFailed);
        } else {
            EXPECT_EQ(text, c.failure);
        }
    }
    EXPECT_EQ(installed(), QStringList{QStringLiteral("copied.sh")});
    EXPECT_TRUE(recording.asked.empty());
}

TEST_F(CommandInstallerTest, InstallingAnExampleTakesItOffTheRemovedList)
{
    RecordingFetch recording;
    // Installing "ports" removes only that name from the removed-examples list and leaves "docker"
    // on it.
    prefs.setStringList(QLatin1String(ExampleCommands::kRemovedPreference), {QStringLiteral("ports"), QStringLiteral("docker")});
    QFile script(temp.filePath(QStringLiteral("ports")));
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write(scriptNamed("Ports"));
    script.close();
    ASSERT_TRUE(std::holds_alternative<QString>(install(QUrl::fromLocalFile(script.fileName()).toString(), recording)));
    EXPECT_EQ(prefs.stringListValue(QLatin1String(ExampleCommands::kRemovedPreference)), QStringList{QStringLiteral("docker")});
}

TEST_F(CommandInstallerTest, WritesOnlyANewFileInAFolderThatTakesIt)
{
    const QByteArray bytes = scriptNamed("New");
    // A dangling symlink counts as an existing name and is not followed; it is still a link
    // afterwards.
    ASSERT_EQ(::symlink("nowhere", QFile::encodeName(commands + QStringLiteral("/dangling")).constData()), 0);
    struct Case {
        QString destination;
        QString failure; // empty: written; "errno": the platform's error
    };
    const Case cases[] = {
        {commands + QStringLiteral("/new.sh"), {}},
        {commands + QStringLiteral("/new.sh"),
         QStringLiteral("new.sh already exists. Your script was kept. Move it out of the commands folder before "
                        "installing a replacement.")},
        {commands + QStringLiteral("/dangling"),
         QStringLiteral("dangling already exists. Your script was kept. Move it out of the commands folder before "
                        "installing a replacement.")},
        {commands + QStringLiteral("/.hidden"), kInstallHiddenName},
        // The installer does not make the folder.
        {temp.filePath(QStringLiteral("missing/new.sh")), QString::fromLocal8Bit(std::strerror(ENOENT))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.destination.toStdString());
        // writeNewCommand is called directly here, with no fetch, to check only how the file is
        // written.
        const std::optional<ScriptRunner::Failure> failure = CommandInstaller::writeNewCommand(bytes, c.destination);
        if (c.failure.isEmpty()) {
            EXPECT_FALSE(failure) << failure->description().toStdString();
        } else {
            ASSERT_TRUE(failure);
            EXPECT_EQ(failure->description(), c.failure);
        }
    }
    // The missing folder is reported with ENOENT's text and is not created.
    EXPECT_FALSE(QDir(temp.filePath(QStringLiteral("missing"))).exists());
    EXPECT_EQ(QFileInfo(commands + QStringLiteral("/dangling")).symLinkTarget().isEmpty(), false);

    const QString readOnly = temp.filePath(QStringLiteral("read-only"));
    ASSERT_TRUE(QDir().mkpath(readOnly));
    // A folder without write permission refuses with EACCES's text and stays empty.
    ASSERT_EQ(::chmod(QFile::encodeName(readOnly).constData(), 0555), 0);
    std::optional<ScriptRunner::Failure> refused;
    test::whereFileModesBind([&] { refused = CommandInstaller::writeNewCommand(bytes, readOnly + QStringLiteral("/new.sh")); });
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->description(), QString::fromLocal8Bit(std::strerror(EACCES)));
    EXPECT_TRUE(QDir(readOnly).isEmpty());
}

} // namespace command_installer_test
} // namespace pelko
