/*
 * Checks QueryLearning on a Database shared with its fixture. It covers how typed text is
 * normalized, how record counts each chosen key per query, and how bonus turns that count into
 * points. It also covers how all orders the learned rows and what disabling, forget and clear do.
 * The fixture reads query_choices directly beside the store's own answers, and a second
 * QueryLearning on the same database must see what the first one stored.
 */
#include "core/storage/QueryLearning.h"

#include "core/storage/Database.h"

#include <QTimeZone>

#include <gtest/gtest.h>

namespace pelko {

namespace {

const QDateTime kNow = QDateTime::fromSecsSinceEpoch(1772884800, QTimeZone::utc());

struct LearningFixture {
    std::shared_ptr<Database> db = std::make_shared<Database>();
    QueryLearning learning{db};

    // Empty when the pair has no row, so a refused record shows as nullopt rather than as zero.
    std::optional<qint64> tableCount(const QString& query, const QString& key) const
    {
        return db->scalarInt(QStringLiteral("SELECT count FROM query_choices WHERE query = ? AND key = ?"), {query, key});
    }
};

} // namespace

TEST(QueryLearning, NormalisesTypedText)
{
    struct Case {
        QString typed;
        QString normalised;
    };
    // Normalizing trims, lowercases, turns each run of blanks into one space and keeps at most
    // forty characters. Tab, Open, three spaces, Safari and a newline becomes open safari, and
    // blanks alone become empty.
    const Case cases[] = {
        {QStringLiteral("Saf"), QStringLiteral("saf")},
        {QStringLiteral(" \tOpen   Safari\n "), QStringLiteral("open safari")},
        {QStringLiteral("ÄRGER Straße"), QStringLiteral("ärger straße")},
        {QString(50, QLatin1Char('x')), QString(40, QLatin1Char('x'))},
        // Forty characters, not forty UTF-16 units: each flag is four units.
        {QString(QStringLiteral("🇩🇪")).repeated(45), QString(QStringLiteral("🇩🇪")).repeated(40)},
        {QStringLiteral("   "), QString()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(QueryLearning::normalize(c.typed), c.normalised) << c.typed.toStdString();
}

TEST(QueryLearning, LearnsChoicesAndGivesTheBonus)
{
    LearningFixture f;
    const QString key = QStringLiteral("app:safari");
    f.learning.record(QStringLiteral("Saf"), key, kNow);
    f.learning.record(QStringLiteral("saf"), key, kNow);
    f.learning.record(QStringLiteral("saf"), QStringLiteral("app:other"), kNow);

    EXPECT_EQ(f.learning.bonus(key, QStringLiteral(" saf ")), 110);
    EXPECT_EQ(f.tableCount(QStringLiteral("saf"), key), 2);
    EXPECT_EQ(f.learning.choices(QStringLiteral("SAF")),
              (std::vector<QueryLearning::Choice>{{key, 2}, {QStringLiteral("app:other"), 1}}));
    EXPECT_EQ(f.learning.bonus(QStringLiteral("app:unknown"), QStringLiteral("saf")), 0);

    struct Case {
        int runs;
        double bonus;
    };
    // The expected values fit 60 points plus 25 per recorded choice, held at 200. Two choices give
    // 110 and five give 185, while six would give 210 and are capped.
    for (const Case c : {Case{1, 85}, Case{3, 135}, Case{5, 185}, Case{6, 200}, Case{9, 200}}) {
        const QString k = QStringLiteral("app:") + QString::number(c.runs);
        for (int i = 0; i < c.runs; ++i)
            f.learning.record(QStringLiteral("runs"), k, kNow);
        EXPECT_EQ(f.learning.bonus(k, QStringLiteral("runs")), c.bonus) << c.runs;
    }

    // Two queries that differ only after the fortieth character share one entry.
    const QString stem(40, QLatin1Char('q'));
    f.learning.record(stem + QStringLiteral("abcdefghij"), key, kNow);
    f.learning.record(stem + QStringLiteral("zzz"), key, kNow);
    EXPECT_EQ(f.tableCount(stem, key), 2);

    // Empty or blank queries and an empty key are refused, so only saf, runs and the forty-q stem
    // count as queries.
    for (const QString& query : {QString(), QStringLiteral("   ")})
        f.learning.record(query, key, kNow);
    f.learning.record(QStringLiteral("fine"), QString(), kNow);
    EXPECT_EQ(f.learning.queryCount(), 3);
}

TEST(QueryLearning, ListsForgetsAndClears)
{
    LearningFixture f;
    f.learning.record(QStringLiteral("a"), QStringLiteral("k1"), kNow);
    f.learning.record(QStringLiteral("b"), QStringLiteral("k2"), kNow.addSecs(10));
    f.learning.record(QStringLiteral("b"), QStringLiteral("k3"), kNow);
    f.learning.record(QStringLiteral("b"), QStringLiteral("k3"), kNow);

    // all orders rows by count, highest first, then by latest use, so b with k3 leads with two
    // choices.
    const auto all = f.learning.all(10);
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0], (QueryLearning::Learned{QStringLiteral("b"), QStringLiteral("k3"), 2, kNow}));
    EXPECT_EQ(all[1].key, QStringLiteral("k2")); // equal counts: latest first
    EXPECT_NE(all[1].id(), all[2].id());
    EXPECT_TRUE(f.learning.all(-1).empty());

    // While disabled, record adds nothing, and choices and bonus answer empty or zero. What was
    // learned stays, though: queryCount is still 2, for a and b.
    f.learning.setEnabled(false);
    f.learning.record(QStringLiteral("c"), QStringLiteral("k4"), kNow);
    EXPECT_TRUE(f.learning.choices(QStringLiteral("b")).empty());
    EXPECT_EQ(f.learning.bonus(QStringLiteral("k3"), QStringLiteral("b")), 0);
    EXPECT_EQ(f.learning.queryCount(), 2);

    // forget normalizes its argument, so B with a trailing space removes every choice under b.
    f.learning.forget(QStringLiteral("B "));
    EXPECT_EQ(f.learning.queryCount(), 1);
    EXPECT_EQ(f.db->scalarInt(QStringLiteral("SELECT COUNT(*) FROM query_choices WHERE query = 'b'")), 0);
    f.learning.clear();
    EXPECT_EQ(f.learning.queryCount(), 0);
    EXPECT_EQ(f.db->scalarInt(QStringLiteral("SELECT COUNT(*) FROM query_choices")), 0);

    // What an earlier run learned comes back with the next store.
    f.learning.setEnabled(true);
    f.learning.record(QStringLiteral("again"), QStringLiteral("k5"), kNow);
    QueryLearning reopened(f.db);
    EXPECT_EQ(reopened.all(5), f.learning.all(5));
}

} // namespace pelko
