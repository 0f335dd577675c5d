// The built pelko program reads the user's quicklinks file, and its first launch writes the
// built-in one.
#include "core/quicklinks/Quicklinks.h"
#include "core/util/Paths.h"
#include "support/SourceTree.h"
#include "support/TestEnvironment.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <csignal>

namespace pelko {
namespace {

constexpr int kQuicklinkTimeoutMs = 30000;

QProcessEnvironment withoutDisplay()
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_SESSION_TYPE", "DBUS_SESSION_BUS_ADDRESS"})
        env.remove(QString::fromLatin1(name));
    return env;
}

// The rows `pelko --search` prints for a query.
QStringList printedRows(const QString& query)
{
    QProcess process;
    process.setProcessEnvironment(withoutDisplay());
    process.setStandardInputFile(QProcess::nullDevice());
    process.start(test::binaryPath(QStringLiteral("src/pelko")), {QStringLiteral("--search"), query});
    if (!process.waitForFinished(kQuicklinkTimeoutMs)) {
        process.kill();
        process.waitForFinished();
        ADD_FAILURE() << "pelko --search did not finish";
        return {};
    }
    QStringList rows;
    static const QRegularExpression row(QStringLiteral("^\\s*\\d+\\. (.*)$"));
    for (const QString& line : QString::fromUtf8(process.readAllStandardOutput()).split(u'\n'))
        if (const QRegularExpressionMatch m = row.match(line); m.hasMatch())
            rows.append(m.captured(1));
    return rows;
}

// The printed rows that open a quicklink.
QStringList quicklinkRows(const QString& query)
{
    static const QRegularExpression title(QStringLiteral("^(Search .+ for “.*”|Open (%1)) — ")
                                              .arg([] {
                                                  QStringList names{QStringLiteral("Mine")};
                                                  for (const Quicklink& link : Quicklinks::defaults())
                                                      names << QRegularExpression::escape(link.name);
                                                  return names.join(u'|');
                                              }()));
    return printedRows(query).filter(title);
}

TEST(QuicklinksFile, TheCommandLineSearchUsesTheUsersFile)
{
    const QString file = Paths::current().quicklinks;
    const QByteArray mine = R"([{"keyword": "me", "name": "Mine", "url": "https://mine.example/find?q={query}"}])";
    struct Case {
        const char* name;
        std::optional<QByteArray> contents; // absent: no file
        QString query;
        QStringList rows;
    };
    const Case cases[] = {
        {"no file: the built-in list", std::nullopt, "g tide tables", {"Search Google for “tide tables” — www.google.com"}},
        {"another keyword", std::nullopt, "gx tides", {}},
        {"a keyword alone", std::nullopt, "  WIKI ", {"Open Wikipedia — en.wikipedia.org"}},
        {"the user's own list", mine, "me  tide tables", {"Search Mine for “tide tables” — mine.example"}},
        {"the user's list replaces the built-in one", mine, "g tide tables", {}},
        {"an empty list offers none", "[]", "g tide tables", {}},
        {"a broken file: the built-in list", "[{\"keyword\": \"me\"", "g tide tables",
         {"Search Google for “tide tables” — www.google.com"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(file);
        if (c.contents)
            test::writeFile(file, *c.contents);
        EXPECT_EQ(quicklinkRows(c.query), c.rows);
        // Reading never writes: a missing file stays missing, any other is kept byte for byte.
        EXPECT_EQ(QFileInfo::exists(file), c.contents.has_value());
        if (c.contents) {
            EXPECT_EQ(test::readFile(file), *c.contents);
        }
    }
}

TEST(QuicklinksFile, TheFirstLaunchWritesTheBuiltInFileAndKeepsAnExistingOne)
{
    const QString pelkoPath = test::binaryPath(QStringLiteral("src/pelko"));
    ASSERT_TRUE(QFileInfo(pelkoPath).isExecutable()) << pelkoPath.toStdString();
    const QString file = Paths::current().quicklinks;
    for (const bool existing : {false, true}) {
        SCOPED_TRACE(existing ? "an existing file" : "no file");
        QFile::remove(file);
        if (existing)
            test::writeFile(file, "[]");
        QProcessEnvironment env = withoutDisplay();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        QProcess pelko;
        pelko.setProcessEnvironment(env);
        pelko.setStandardOutputFile(QProcess::nullDevice());
        pelko.start(pelkoPath, {});
        ASSERT_TRUE(pelko.waitForStarted(kQuicklinkTimeoutMs)) << pelko.errorString().toStdString();
        QByteArray log;
        const QByteArray started = "Pelko " PELKO_VERSION " started";
        QDeadlineTimer deadline(kQuicklinkTimeoutMs);
        while (!log.contains(started) && !deadline.hasExpired() && pelko.state() == QProcess::Running) {
            pelko.waitForReadyRead(50);
            log += pelko.readAllStandardError();
        }
        ::kill(pid_t(pelko.processId()), SIGTERM);
        if (!pelko.waitForFinished(kQuicklinkTimeoutMs)) {
            pelko.kill();
            pelko.waitForFinished();
        }
        log += pelko.readAllStandardError();
        ASSERT_TRUE(log.contains(started)) << log.toStdString();
        EXPECT_EQ(test::readFile(file), existing ? QByteArray("[]") : Quicklinks::defaultsJSON());
    }
}

} // namespace
} // namespace pelko
