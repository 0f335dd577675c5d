/*
 * Exercises the JSON-backed preferences store end to end. It covers typed values across a save and
 * reload, observers, delayed saving, merging between stores that share one file, recovery from
 * damaged or vanished files, concurrent readers, and a second process writing the same file. Each
 * fixture test gets its own temporary folder and file path. Delayed saves, file-watch notices and
 * observer calls arrive through the Qt event loop of the test thread, so the tests wait for them
 * with waitUntil and settle, which pump that loop.
 */
#include "core/prefs/Preferences.h"

#include "support/TestEnvironment.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <limits>
#include <mutex>
#include <thread>
#include <vector>

namespace pelko {
namespace {

// Checks the predicate between rounds of event processing, each blocking up to 20 ms for new
// events, and gives up once the deadline passes (30 s by default). The result says whether the
// predicate came true, so callers wrap the call in ASSERT_TRUE.
template <typename Predicate>
bool waitUntil(Predicate done, int timeoutMs = 30000)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    }
    return true;
}

// Lets file-watch events arrive that would announce something if the store were wrong.
void settle()
{
    // Pumps events for a fixed 300 ms whatever the state. After a waitUntil has seen the expected
    // announcements, this gives any unexpected extra one time to arrive before the test inspects
    // what it heard.
    QDeadlineTimer deadline(300);
    while (!deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
}

// Collects the warnings the store writes to the "pelko" log while it lives.
class LogCapture {
public:
    // Clears the shared message list and installs the capturing handler, keeping the previous
    // handler so the destructor can put it back. The list and the handler are process-wide, so
    // only one capture should be alive at a time.
    LogCapture()
    {
        std::lock_guard lock(mutex());
        messages().clear();
        m_previous = qInstallMessageHandler(&LogCapture::handle);
    }
    ~LogCapture() { qInstallMessageHandler(m_previous); }
    // Hands back the messages collected so far and leaves the list empty, so each step of a test
    // can count its own warnings.
    QStringList take()
    {
        std::lock_guard lock(mutex());
        return std::exchange(messages(), {});
    }

private:
    // Function-local statics let the static handler reach the list without an instance. The mutex
    // is needed because Qt may call the handler from any thread.
    static std::mutex& mutex()
    {
        static std::mutex m;
        return m;
    }
    static QStringList& messages()
    {
        static QStringList m;
        return m;
    }
    static void handle(QtMsgType, const QMessageLogContext& context, const QString& message)
    {
        // Only messages in the 'pelko' category are kept. Other messages are neither stored nor
        // passed on to the previous handler.
        if (context.category && QByteArray(context.category) == "pelko") {
            std::lock_guard lock(mutex());
            messages() << message;
        }
    }
    QtMessageHandler m_previous = nullptr;
};

// Replaces the file the way another program would: a new file renamed over the old one.
void replaceFile(const QString& path, const QByteArray& bytes)
{
    // Writes the bytes to a sibling '.other' file and renames it over the target. The path then
    // names a different file rather than the old one rewritten in place, which is the case the
    // store's watch must follow. ASSERT_EQ here returns only from this helper, so the calling test
    // carries on after a failed rename.
    test::writeFile(path + QStringLiteral(".other"), bytes);
    ASSERT_EQ(::rename(QFile::encodeName(path + QStringLiteral(".other")).constData(), QFile::encodeName(path).constData()), 0);
}

// path names the store's file inside the fresh folder. It does not exist until a store saves
// there.
class PreferencesTest : public ::testing::Test {
protected:
    test::TempDir dir;
    const QString path = dir.file(QStringLiteral("pelko-preferences.json"));
};

// Which typed getters give a value, as letters: b bool, i int, d double, s string,
// S string list, D data, l list, m map.
QString readableAs(const Preferences& p, const QString& key)
{
    // Each typed getter returns an optional that is empty when the key is absent or not readable
    // as that type. The test is on presence, not value, so a stored false still adds 'b'. Letters
    // are appended in a fixed order, giving signatures such as 'id' for an integer that also reads
    // as a double.
    QString out;
    if (p.boolValue(key)) out += QLatin1Char('b');
    if (p.intValue(key)) out += QLatin1Char('i');
    if (p.doubleValue(key)) out += QLatin1Char('d');
    if (p.stringValue(key)) out += QLatin1Char('s');
    if (p.stringListValue(key)) out += QLatin1Char('S');
    if (p.dataValue(key)) out += QLatin1Char('D');
    if (p.listValue(key)) out += QLatin1Char('l');
    if (p.mapValue(key)) out += QLatin1Char('m');
    return out;
}

} // namespace

// Each case gives what setValue receives, which QMetaType the store keeps, and which getters
// accept it. Both a memory-only store and a store reloaded from the file must agree. Every integer
// becomes LongLong, 2^53+1 stays exact, a whole double stays a Double yet reads as an int, minus
// infinity survives, and nested lists and maps keep inner types such as Double and QByteArray.
TEST_F(PreferencesTest, ValuesKeepTheirTypeThroughTheFileAndOtherTypesReadAsAbsent)
{
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* key;
        QVariant value;
        QMetaType::Type storedAs;
        const char* readableAs;
    };
    const Case cases[] = {
        {"bool", QVariant(true), QMetaType::Bool, "b"},
        {"falseBool", QVariant(false), QMetaType::Bool, "b"},
        {"bigInt", QVariant(qint64(9007199254740993LL)), QMetaType::LongLong, "id"},
        {"negativeInt", QVariant(qint64(-42)), QMetaType::LongLong, "id"},
        {"plainInt", QVariant(7), QMetaType::LongLong, "id"},
        {"double", QVariant(0.1), QMetaType::Double, "d"},
        {"wholeDouble", QVariant(3.0), QMetaType::Double, "id"},
        {"infinity", QVariant(-inf), QMetaType::Double, "d"},
        {"string", QVariant(QStringLiteral("Gr\u00fc\u00dfe \U0001F44B")), QMetaType::QString, "s"},
        {"numberLikeString", QVariant(QStringLiteral("12")), QMetaType::QString, "s"},
        {"emptyString", QVariant(QString()), QMetaType::QString, "s"},
        {"stringList", QVariant(QStringList{QStringLiteral("a"), QString()}), QMetaType::QStringList, "Sl"},
        {"data", QVariant(QByteArray("\x00\xff\n\"", 4)), QMetaType::QByteArray, "D"},
        {"mixedList", QVariant(QVariantList{qint64(1), QStringLiteral("a"), true, QVariantList{2.5}}), QMetaType::QVariantList, "l"},
        {"listOfStrings", QVariant(QVariantList{QStringLiteral("x")}), QMetaType::QVariantList, "Sl"},
        {"map", QVariant(QVariantMap{{QStringLiteral("n"), qint64(1)}, {QStringLiteral("inner"), QVariantMap{{QStringLiteral("d"), QByteArray("z")}}}}),
         QMetaType::QVariantMap, "m"},
    };
    Preferences memory;
    {
        // The writer lives in its own scope, so it is destroyed before the reader opens the file.
        // flush saves at once instead of waiting for the delayed save.
        Preferences writer(path);
        for (const Case& c : cases) {
            writer.setValue(QString::fromLatin1(c.key), c.value);
            memory.setValue(QString::fromLatin1(c.key), c.value);
        }
        writer.flush();
        EXPECT_TRUE(QFileInfo::exists(path));
    }
    const Preferences reader(path);
    for (const Preferences* p : {static_cast<const Preferences*>(&memory), &reader}) {
        const char* which = p == &memory ? "memory" : "file";
        for (const Case& c : cases) {
            const QString key = QString::fromLatin1(c.key);
            const QVariant stored = p->value(key);
            EXPECT_EQ(stored.typeId(), int(c.storedAs)) << c.key << " " << which;
            EXPECT_EQ(readableAs(*p, key), QString::fromLatin1(c.readableAs)) << c.key << " " << which;
        }
        EXPECT_EQ(p->intValue(QStringLiteral("bigInt")), 9007199254740993LL) << which;
        EXPECT_EQ(p->dataValue(QStringLiteral("data")), QByteArray("\x00\xff\n\"", 4)) << which;
        EXPECT_EQ(p->doubleValue(QStringLiteral("infinity")), -inf) << which;
        EXPECT_EQ(p->listValue(QStringLiteral("mixedList"))->at(3).toList().at(0).typeId(), int(QMetaType::Double)) << which;
        EXPECT_EQ(p->mapValue(QStringLiteral("map"))->value(QStringLiteral("inner")).toMap().value(QStringLiteral("d")).typeId(),
                  int(QMetaType::QByteArray)) << which;
        // all() holds exactly as many keys as there are cases, so the save neither dropped nor
        // added a key.
        EXPECT_EQ(p->all().size(), qsizetype(std::size(cases))) << which;
        EXPECT_EQ(readableAs(*p, QStringLiteral("neverWritten")), QString()) << which;
    }

    // A QDateTime has no stored form: setValue leaves the key absent and logs exactly one warning.
    LogCapture log;
    memory.setValue(QStringLiteral("date"), QDateTime::currentDateTimeUtc());
    EXPECT_FALSE(memory.contains(QStringLiteral("date")));
    EXPECT_EQ(log.take().size(), 1);
}

// An observer registered for one key hears only that key; one registered for the empty key hears
// every key. Only real changes are announced. Setting the same value again or removing an absent
// key stays silent, while int 1 followed by double 1.0 counts as a change. 'a' is heard three
// times (set, remove, set from another thread), and heardAll adds the two 'b' changes for five.
TEST_F(PreferencesTest, ObserversHearEachRealChangeOnTheOwnerThread)
{
    Preferences prefs(path);
    std::vector<QString> heard;
    std::vector<QString> heardAll;
    std::vector<QThread*> threads;
    prefs.observe(QStringLiteral("a"), [&](const QString& key) { heard.push_back(key); threads.push_back(QThread::currentThread()); });
    const int all = prefs.observe(QString(), [&](const QString& key) { heardAll.push_back(key); });

    prefs.setString(QStringLiteral("a"), QStringLiteral("one"));
    prefs.setString(QStringLiteral("a"), QStringLiteral("one")); // unchanged: not announced
    prefs.setInt(QStringLiteral("b"), 1);
    prefs.setDouble(QStringLiteral("b"), 1.0); // same number, other type: a change
    prefs.remove(QStringLiteral("a"));
    prefs.remove(QStringLiteral("a")); // already absent
    // A write from another thread is visible to reads at once. Its announcement runs later on the
    // thread that owns the store, which is why events are pumped before heard reaches three.
    std::thread([&] { prefs.setBool(QStringLiteral("a"), true); }).join();
    EXPECT_TRUE(prefs.boolValue(QStringLiteral("a"))) << "the write is visible at once";
    ASSERT_TRUE(waitUntil([&] { return heard.size() == 3; }));
    EXPECT_EQ(heard, (std::vector<QString>{"a", "a", "a"}));
    EXPECT_EQ(heardAll, (std::vector<QString>{"a", "b", "b", "a", "a"}));
    for (QThread* thread : threads)
        EXPECT_EQ(thread, QThread::currentThread());

    // removeObserver takes the id that observe returned. After it, the catch-all observer no
    // longer hears changes, so heardAll stays at five.
    prefs.removeObserver(all);
    prefs.setInt(QStringLiteral("c"), 3);
    EXPECT_EQ(heardAll.size(), 5u);
}

// Fifty quick writes lead to one delayed save that waits for the burst to end. The file is
// therefore absent right after the loop, and once it appears it holds only the last value, 49. The
// static flushAll then writes the pending string without any waiting.
TEST_F(PreferencesTest, SavesSoonAfterABurstAndAtOnceOnFlushAll)
{
    Preferences prefs(path);
    for (int i = 0; i < 50; ++i)
        prefs.setInt(QStringLiteral("n"), i);
    EXPECT_FALSE(QFileInfo::exists(path)) << "saving waits for the burst to end";
    ASSERT_TRUE(waitUntil([&] { return QFileInfo::exists(path); }));
    EXPECT_EQ(Preferences(path).intValue(QStringLiteral("n")), 49);

    prefs.setString(QStringLiteral("s"), QStringLiteral("now"));
    Preferences::flushAll();
    EXPECT_EQ(Preferences(path).stringValue(QStringLiteral("s")), QStringLiteral("now"));

    // The stored form keeps integers exact and names every type.
    const QJsonObject values = QJsonDocument::fromJson(test::readFile(path)).object().value(QStringLiteral("values")).toObject();
    // Integers are stored as a decimal string under an 'int' tag inside the 'values' object, which
    // keeps them exact beyond double precision.
    EXPECT_EQ(values.value(QStringLiteral("n")).toObject(), (QJsonObject{{QStringLiteral("int"), QStringLiteral("49")}}));
}

// The seed store is destroyed before the two stores under test open the file, and its values must
// already be in it. 'other' changes one key, removes one, and rewrites 'same' with its current
// value. 'mine' learns this only through its file watch and must announce exactly 'changed' and
// 'removed'. settle then leaves room for a wrongly announced third key.
TEST_F(PreferencesTest, ChangesFromAnotherWriterAreAnnouncedForExactlyTheChangedKeys)
{
    {
        Preferences seed(path);
        seed.setString(QStringLiteral("same"), QStringLiteral("s"));
        seed.setInt(QStringLiteral("changed"), 1);
        seed.setBool(QStringLiteral("removed"), true);
    }
    Preferences other(path);
    Preferences mine(path);
    std::vector<QString> heard;
    mine.observe(QString(), [&](const QString& key) { heard.push_back(key); });

    other.setInt(QStringLiteral("changed"), 2);
    other.remove(QStringLiteral("removed"));
    other.setString(QStringLiteral("same"), QStringLiteral("s"));
    other.flush();
    ASSERT_TRUE(waitUntil([&] { return heard.size() == 2; }));
    settle();
    std::sort(heard.begin(), heard.end());
    EXPECT_EQ(heard, (std::vector<QString>{"changed", "removed"}));
    EXPECT_EQ(mine.intValue(QStringLiteral("changed")), 2);
    EXPECT_FALSE(mine.contains(QStringLiteral("removed")));

    // Another program replacing the file: a value of a new type counts as a change.
    heard.clear();
    // The raw file uses the stored form: a version and a 'values' object of type-tagged entries.
    // 'changed' keeps the number but becomes a double, 'added' is new and 'same' is unchanged, so
    // exactly two keys are announced.
    replaceFile(path, R"({"version": 1, "values": {
        "same": {"string": "s"}, "changed": {"double": 2}, "added": {"strings": ["x"]}}})");
    ASSERT_TRUE(waitUntil([&] { return heard.size() == 2; }));
    settle();
    std::sort(heard.begin(), heard.end());
    EXPECT_EQ(heard, (std::vector<QString>{"added", "changed"}));
    EXPECT_EQ(mine.value(QStringLiteral("changed")).typeId(), int(QMetaType::Double));

    // The watch survives the replacement.
    heard.clear();
    // A later save by 'other' is still noticed, which shows the watch now follows the new file at
    // the path.
    other.setString(QStringLiteral("same"), QStringLiteral("t"));
    other.flush();
    ASSERT_TRUE(waitUntil([&] { return heard.size() == 1; }));
    EXPECT_EQ(heard.front(), QStringLiteral("same"));
}

// Each store writes only its own changes, merged into the file's current content. a's removal of
// 'dropByA' and b's change to 'shared' both survive, though b saved without having seen a's save.
// b takes in a's keys while saving; a picks up b's keys later through its watch.
TEST_F(PreferencesTest, TwoWritersMergeTheirOwnChangesOnly)
{
    {
        Preferences seed(path);
        seed.setInt(QStringLiteral("shared"), 1);
        seed.setInt(QStringLiteral("dropByA"), 1);
    }
    Preferences a(path);
    Preferences b(path);
    a.setString(QStringLiteral("fromA"), QStringLiteral("a"));
    a.remove(QStringLiteral("dropByA"));
    b.setString(QStringLiteral("fromB"), QStringLiteral("b"));
    b.setInt(QStringLiteral("shared"), 2);
    a.flush();
    b.flush(); // b had not seen a's save: it still merges into what a wrote

    const Preferences fresh(path);
    EXPECT_EQ(fresh.all(), (QVariantMap{{QStringLiteral("fromA"), QStringLiteral("a")},
                                        {QStringLiteral("fromB"), QStringLiteral("b")},
                                        {QStringLiteral("shared"), qint64(2)}}));
    EXPECT_EQ(b.all(), fresh.all()) << "b learnt a's keys when it saved";
    ASSERT_TRUE(waitUntil([&] { return a.all() == fresh.all(); })) << "a learns b's keys from the watch";

    // Replacing the whole store drops keys the other writer added.
    b.setBool(QStringLiteral("late"), true);
    b.flush();
    // Waiting until a has seen 'late' ensures the replacement removes a key that a learnt from b.
    ASSERT_TRUE(waitUntil([&] { return a.contains(QStringLiteral("late")); }));
    std::vector<QString> heard;
    a.observe(QString(), [&](const QString& key) { heard.push_back(key); });
    const QVariantMap restored{{QStringLiteral("fromA"), QStringLiteral("a")}, {QStringLiteral("restored"), qint64(7)}};
    // replaceAll announces each key it adds, changes or removes: 'fromB', 'late' and 'shared' go
    // and 'restored' appears. 'fromA' keeps its value and stays silent. After the flush, b must
    // converge on exactly the restored map.
    a.replaceAll(restored);
    std::sort(heard.begin(), heard.end());
    EXPECT_EQ(heard, (std::vector<QString>{"fromB", "late", "restored", "shared"}));
    a.flush();
    EXPECT_EQ(Preferences(path).all(), restored);
    ASSERT_TRUE(waitUntil([&] { return b.all() == restored; }));
}

// Each damage kind gets its own folder: broken JSON, a non-object, no 'values' object, invalid
// UTF-8 inside a string, and a folder at the file's path. Opening the store must log one warning,
// start empty and leave one entry behind. That entry is the original renamed to '.corrupt-' plus
// eight digits, a dash, six digits and an optional dash-number, with its bytes unchanged. A later
// save must produce a readable file again.
TEST_F(PreferencesTest, ADamagedFileIsMovedAsideLoggedOnceAndTheStoreStartsEmpty)
{
    struct Case {
        const char* name;
        QByteArray content; // empty: a folder stands where the file should be
    };
    const Case cases[] = {
        {"not JSON", "{\"values\": {"},
        {"not an object", "[1, 2]"},
        {"no values object", "{\"version\": 1}"},
        {"invalid UTF-8", "{\"values\": {\"k\": {\"string\": \"\xff\xfe\"}}}"},
        {"unreadable", QByteArray()},
    };
    const QRegularExpression asideName(QStringLiteral("^pelko-preferences\\.json\\.corrupt-\\d{8}-\\d{6}(-\\d+)?$"));
    for (const Case& c : cases) {
        test::TempDir caseDir;
        const QString file = caseDir.file(QStringLiteral("pelko-preferences.json"));
        // mkpath of '/inside' creates a folder at the file's path. The entry moved aside is then
        // that folder, so its bytes are not compared.
        if (c.content.isEmpty())
            ASSERT_TRUE(QDir().mkpath(file + QStringLiteral("/inside")));
        else
            test::writeFile(file, c.content);

        LogCapture log;
        Preferences prefs(file);
        EXPECT_TRUE(prefs.all().isEmpty()) << c.name;
        EXPECT_EQ(log.take().size(), 1) << c.name;
        const QStringList aside = QDir(caseDir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        ASSERT_EQ(aside.size(), 1) << c.name;
        EXPECT_TRUE(asideName.match(aside.front()).hasMatch()) << c.name << " " << qPrintable(aside.front());
        if (!c.content.isEmpty()) {
            EXPECT_EQ(test::readFile(caseDir.file(aside.front())), c.content) << c.name;
        }

        prefs.setBool(QStringLiteral("fresh"), true);
        prefs.flush();
        EXPECT_EQ(Preferences(file).boolValue(QStringLiteral("fresh")), true) << c.name;
    }
}

// While the store is running, a file replaced by garbage is moved aside once, with one warning,
// and rewritten from memory. No observer fires, because the values in memory did not change. A
// deleted file is likewise written again from memory without announcements.
TEST_F(PreferencesTest, ADamagedOrVanishedFileWhileRunningIsRewrittenFromMemory)
{
    Preferences prefs(path);
    prefs.setString(QStringLiteral("kept"), QStringLiteral("yes"));
    prefs.flush();
    std::vector<QString> heard;
    prefs.observe(QString(), [&](const QString& key) { heard.push_back(key); });

    LogCapture log;
    replaceFile(path, "garbage");
    ASSERT_TRUE(waitUntil([&] { return QJsonDocument::fromJson(test::readFile(path)).isObject(); }));
    EXPECT_EQ(Preferences(path).stringValue(QStringLiteral("kept")), QStringLiteral("yes"));
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(prefs.stringValue(QStringLiteral("kept")), QStringLiteral("yes"));
    EXPECT_EQ(log.take().size(), 1);
    EXPECT_EQ(QDir(dir.path()).entryList({QStringLiteral("*.corrupt-*")}).size(), 1);

    // Another process that moved the file aside (or a user who deleted it) takes nothing from us.
    ASSERT_TRUE(QFile::remove(path));
    ASSERT_TRUE(waitUntil([&] { return QFileInfo::exists(path); }));
    EXPECT_EQ(Preferences(path).stringValue(QStringLiteral("kept")), QStringLiteral("yes"));
    EXPECT_TRUE(heard.empty());
}

// Four reader threads loop while the owner writes 3000 pairs. A fault is any read where 'n' is
// missing or went backwards, 's' is missing or lacks the 'value-' prefix, or the key count is not
// two. Comparing each 'n' with that reader's last 'n' checks that a reader never sees writes out
// of order.
TEST_F(PreferencesTest, ReadsFromOtherThreadsSeeWholeValuesWhileTheOwnerWrites)
{
    Preferences prefs(path);
    prefs.setInt(QStringLiteral("n"), 0);
    prefs.setString(QStringLiteral("s"), QStringLiteral("value-0"));
    std::atomic<bool> stop = false;
    std::atomic<int> faults = 0;
    std::vector<std::thread> readers;
    for (int r = 0; r < 4; ++r) {
        readers.emplace_back([&] {
            qint64 last = 0;
            while (!stop) {
                const std::optional<qint64> n = prefs.intValue(QStringLiteral("n"));
                const std::optional<QString> s = prefs.stringValue(QStringLiteral("s"));
                if (!n || *n < last || !s || !s->startsWith(QStringLiteral("value-")) || prefs.all().size() != 2)
                    ++faults;
                last = n.value_or(last);
            }
        });
    }
    for (int i = 1; i <= 3000; ++i) {
        prefs.setInt(QStringLiteral("n"), i);
        prefs.setString(QStringLiteral("s"), QStringLiteral("value-%1").arg(i));
        // Every 500 rounds the owner flushes and pumps events, so saves and watch notices run
        // between the writes the readers race against.
        if (i % 500 == 0) {
            prefs.flush();
            QCoreApplication::processEvents();
        }
    }
    stop = true;
    for (std::thread& reader : readers)
        reader.join();
    EXPECT_EQ(faults.load(), 0);
    EXPECT_EQ(prefs.intValue(QStringLiteral("n")), 3000);
}

// Runs in a child process started by the test below; not a test by itself.
TEST(PreferencesChild, DISABLED_WritesItsKeys)
{
    // The parent test passes the file path through the environment. Each key is flushed on its
    // own, so the child's saves interleave with the parent's.
    const QString file = QString::fromLocal8Bit(qgetenv("PELKO_TEST_PREFERENCES"));
    ASSERT_FALSE(file.isEmpty());
    Preferences prefs(file);
    for (int i = 0; i < 40; ++i) {
        prefs.setInt(QStringLiteral("child%1").arg(i), i);
        prefs.flush();
    }
}

// The test binary starts itself again, with gtest flags that run only the disabled child test,
// while this process writes 40 keys of its own. Each key is flushed and events are pumped, so the
// watch can merge the child's saves as they land. Afterwards the file must hold both key sets, and
// this store must catch up with the file through its watch.
TEST_F(PreferencesTest, AWriterInAnotherProcessLosesNoKeysAndNeitherDoWe)
{
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("PELKO_TEST_PREFERENCES"), path);
    child.setProcessEnvironment(env);
    // The child's stderr goes straight to this process's stderr; its stdout stays captured for the
    // failure message below.
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_also_run_disabled_tests"), QStringLiteral("--gtest_filter=PreferencesChild.*")});
    ASSERT_TRUE(child.waitForStarted());

    Preferences prefs(path);
    for (int i = 0; i < 40; ++i) {
        prefs.setInt(QStringLiteral("parent%1").arg(i), i);
        prefs.flush();
        QCoreApplication::processEvents();
    }
    // The child may already have exited; otherwise this waits up to 30 s for it.
    ASSERT_TRUE(child.state() == QProcess::NotRunning || child.waitForFinished(30000));
    ASSERT_EQ(child.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(child.exitCode(), 0) << child.readAllStandardOutput().constData();

    const Preferences fresh(path);
    for (int i = 0; i < 40; ++i) {
        EXPECT_EQ(fresh.intValue(QStringLiteral("parent%1").arg(i)), i);
        EXPECT_EQ(fresh.intValue(QStringLiteral("child%1").arg(i)), i);
    }
    ASSERT_TRUE(waitUntil([&] { return prefs.all() == fresh.all(); })) << "the child's keys arrive through the watch";
}

} // namespace pelko
