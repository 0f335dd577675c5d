#include "core/files/RecentlyUsedList.h"
#include "support/SourceTree.h"

#include "support/TestEnvironment.h"

#include <QTimeZone>

#include <gtest/gtest.h>

namespace pelko {
namespace {

const QString kFixtures = pelko::test::sourcePath(QStringLiteral("tests/fixtures/recent/"));

QDateTime utc(const char* iso)
{
    return QDateTime::fromString(QString::fromLatin1(iso), Qt::ISODateWithMs).toUTC();
}

TEST(RecentlyUsedList, ReadsLocalFilesWithTheirNewestDate)
{
    const RecentlyUsedList::Parsed parsed = RecentlyUsedList::read(kFixtures + QStringLiteral("recently-used.xbel"));
    EXPECT_FALSE(parsed.error.has_value()) << parsed.error.value_or(QString()).toStdString();
    const std::vector<RecentlyUsedEntry> expected{
        // An application's later use wins over the bookmark's own dates; quotes and spaces decoded.
        {QStringLiteral("/home/user/Documents/a report \"final\".odt"), utc("2026-01-03T18:30:15.500Z")},
        {QStringLiteral("/home/user/Café/menü.txt"), utc("2026-01-01T08:00:00Z")},
        // "localhost" is this computer; the offset is turned into UTC.
        {QStringLiteral("/home/user/local.txt"), utc("2026-01-02T08:00:00Z")},
        // The older form: seconds since 1970 on the application.
        {QStringLiteral("/home/user/old-form.txt"), utc("2026-01-01T00:00:00Z")},
        // A date that cannot be read is passed over for the next one.
        {QStringLiteral("/home/user/-dash\nnewline.txt"), utc("2026-01-04T00:00:00Z")},
    };
    EXPECT_EQ(parsed.entries, expected);
}

TEST(RecentlyUsedList, KeepsWhatWasCompleteBeforeAFault)
{
    struct Case {
        const char* file;
        std::vector<QString> paths;
        bool error;
    };
    const Case cases[] = {
        {"truncated.xbel", {QStringLiteral("/home/user/first.txt")}, true},
        {"mismatched.xbel", {QStringLiteral("/home/user/kept.txt")}, true},
        {"garbage.xbel", {}, true},
        {"no-such-file.xbel", {}, false},
    };
    for (const Case& c : cases) {
        const RecentlyUsedList::Parsed parsed = RecentlyUsedList::read(kFixtures + QString::fromLatin1(c.file));
        std::vector<QString> paths;
        for (const RecentlyUsedEntry& entry : parsed.entries)
            paths.push_back(entry.path);
        EXPECT_EQ(paths, c.paths) << c.file;
        EXPECT_EQ(parsed.error.has_value(), c.error) << c.file;
    }
    EXPECT_TRUE(RecentlyUsedList::parse(QByteArray()).entries.empty());
}

TEST(RecentlyUsedList, TheDefaultListLivesInTheDataFolder)
{
    EXPECT_EQ(RecentlyUsedList::defaultFile(),
              qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/recently-used.xbel"));
}

} // namespace
} // namespace pelko
