// The real binary's command-line mode puts the quick answers above root search.
#include "support/Requirements.h"
#include "support/PelkoBinary.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>

namespace {

// The rows pelko prints for one search, without a display.
QStringList searchRows(const QString& query)
{
    return pelko::test::printedRows({QStringLiteral("--search"), query});
}

TEST(CommandLineAnswers, AnswerRowsComeFirst)
{
    struct Case {
        QString query;
        QString firstRow; // a regular expression the first printed row matches
    };
    std::vector<Case> cases{
        {"5 km to mi", "^3\\.1069 mi — 5 km · length$"},
        {"2^10", "^= 1,024"},
        {"#ff8800", "^#ff8800 — Hex$"},
        {"time in tokyo", "^\\d{1,2}:\\d{2}.* — .*Tokyo"},
        {"sha256 abc", "^ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
    };
    if (QFile::exists(QStringLiteral("/usr/share/dictd/gcide.index")))
        cases.push_back({"define apple", "^apple — Apple .*fruit"});
    else
        EXPECT_FALSE(pelko::test::underCi()) << pelko::test::missingMessage(QStringLiteral("dict-gcide is not installed"));
    for (const Case& c : cases) {
        const QStringList rows = searchRows(c.query);
        ASSERT_FALSE(rows.isEmpty()) << c.query.toStdString();
        EXPECT_TRUE(QRegularExpression(c.firstRow, QRegularExpression::CaseInsensitiveOption).match(rows.first()).hasMatch())
            << c.query.toStdString() << ": " << rows.first().toStdString();
    }
}

} // namespace
