/*
 * Lists processes by reading a /proc-style folder, where each numeric entry's stat, statm and
 * cmdline give a row's parent, name, memory and command line. sample() keeps the start time and
 * CPU ticks of every process it saw, keyed by pid. On the next call it turns the tick difference
 * into a CPU percentage over the elapsed time. A process seen for the first time, or a pid now
 * held by a process with another start time, gets its average since start instead. Rows come back
 * sorted by pid.
 */
#include "platform/linux/ProcProcessList.h"

#include <QDir>
#include <QFile>

#include <unistd.h>

namespace pelko {

namespace {

// Gives an empty array when the file cannot be opened, and reads at most 64 KiB, so a longer file
// is cut.
QByteArray readSmall(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.read(64 * 1024);
}

struct StatFields {
    QString name;
    std::int32_t parent = 0;
    qint64 session = 0;
    std::uint64_t ticks = 0;
    std::uint64_t startTime = 0;
};

// /proc/<pid>/stat: the name sits in parentheses and may hold spaces and ')' itself, so the
// fields after it are counted from the last ')'.
std::optional<StatFields> parseStat(const QByteArray& line)
{
    const qsizetype open = line.indexOf('(');
    const qsizetype close = line.lastIndexOf(')');
    if (open < 0 || close < open)
        return std::nullopt;
    // close + 2 skips the ')' and the space after it: in "12 (a b) S 1 …" rest starts at "S".
    const QList<QByteArray> rest = line.mid(close + 2).trimmed().split(' ');
    // rest[0] is field 3 (state); utime is field 14, stime 15, starttime 22.
    if (rest.size() < 20)
        return std::nullopt;
    StatFields fields;
    fields.name = QString::fromUtf8(line.mid(open + 1, close - open - 1));
    // rest[i] is field i + 3, so ppid (field 4) is rest[1], session (6) is rest[3], utime and
    // stime are rest[11] and rest[12], and starttime is rest[19], which the size check guarantees;
    // a field that fails to parse reads as 0.
    fields.parent = rest.at(1).toInt();
    fields.session = rest.at(3).toLongLong();
    fields.ticks = rest.at(11).toULongLong() + rest.at(12).toULongLong();
    fields.startTime = rest.at(19).toULongLong();
    return fields;
}

} // namespace

std::unique_ptr<ProcessList> makeProcessList()
{
    return std::make_unique<ProcProcessList>();
}

// A negative ownSession means the caller's own session from getsid(0); the sysconf results replace
// the 100-tick and 4096-byte defaults only when positive.
ProcProcessList::ProcProcessList(QString procRoot, Now now, qint64 ownSession)
    : m_root(std::move(procRoot)), m_now(std::move(now)), m_ownSession(ownSession >= 0 ? ownSession : qint64(getsid(0)))
{
    // An empty clock falls back to steady_clock, so sample() can always call m_now.
    if (!m_now)
        m_now = [] { return std::chrono::steady_clock::now(); };
    if (const long ticks = sysconf(_SC_CLK_TCK); ticks > 0)
        m_ticksPerSecond = ticks;
    if (const long page = sysconf(_SC_PAGESIZE); page > 0)
        m_pageSize = page;
}

Availability ProcProcessList::availability() const
{
    // Either stat file counts as a readable root; nothing is opened here.
    if (QFile::exists(m_root + QStringLiteral("/self/stat")) || QFile::exists(m_root + QStringLiteral("/1/stat")))
        return Availability::yes();
    return Availability::no(QStringLiteral("Processes cannot be listed: %1 is not readable.").arg(m_root));
}

std::vector<ProcessInfoRow> ProcProcessList::sample()
{
    const auto now = m_now();
    // The first sample has nothing seen yet, so elapsed is 0 and every row takes the since-start
    // average below.
    const double elapsed = m_seen.isEmpty() ? 0 : std::chrono::duration<double>(now - m_lastSample).count();
    // The first number in uptime is seconds since boot; an unreadable file gives 0, which makes
    // every age non-positive and the fallback CPU 0.
    const double uptime = readSmall(m_root + QStringLiteral("/uptime")).split(' ').value(0).toDouble();

    std::vector<ProcessInfoRow> rows;
    QHash<std::int32_t, Seen> seen;
    const QStringList names = QDir(m_root).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& entry : names) {
        bool numeric = false;
        const std::int32_t pid = entry.toInt(&numeric);
        if (!numeric || pid <= 0)
            continue;
        const QString folder = m_root + QLatin1Char('/') + entry;
        const auto stat = parseStat(readSmall(folder + QStringLiteral("/stat")));
        if (!stat)
            continue; // ended meanwhile, or not ours to read
        ProcessInfoRow row;
        row.id = pid;
        row.parent = stat->parent;
        row.name = stat->name;
        // Kernel threads are kthreadd's (pid 2) children.
        row.groupBoundary = pid <= 2 || stat->parent == 2 || stat->name == QLatin1String("systemd")
                            || (stat->session == pid && stat->session == m_ownSession);
        // statm's second field is the resident size in pages: 250 pages at 4096 bytes is 1,024,000
        // bytes; a missing file gives 0.
        const QList<QByteArray> statm = readSmall(folder + QStringLiteral("/statm")).split(' ');
        row.memoryBytes = statm.size() > 1 ? statm.at(1).toLongLong() * m_pageSize : 0;
        // Arguments are NUL-separated; trailing NULs go first so the command does not end in a
        // space.
        QByteArray cmdline = readSmall(folder + QStringLiteral("/cmdline"));
        while (cmdline.endsWith('\0'))
            cmdline.chop(1);
        cmdline.replace('\0', ' ');
        row.command = QString::fromUtf8(cmdline);

        const double tps = double(m_ticksPerSecond);
        const auto before = m_seen.constFind(pid);
        // Earlier ticks count only while the start time matches, so a reused pid is not compared
        // with its predecessor. For example, 50 more ticks at 100 per second over 2 s is 0.5 s / 2
        // s = 25%. std::min keeps the unsigned difference from wrapping if ticks went down.
        if (before != m_seen.constEnd() && before->startTime == stat->startTime && elapsed > 0) {
            const double used = double(stat->ticks - std::min(stat->ticks, before->ticks)) / tps;
            row.cpu = used / elapsed * 100.0;
        } else {
            // The start time is in ticks since boot: a start at 1000 ticks (10 s) with an uptime
            // of 110 s gives an age of 100 s, and 500 ticks (5 s) over that is 5%.
            const double age = uptime - double(stat->startTime) / tps;
            row.cpu = age > 0 ? double(stat->ticks) / tps / age * 100.0 : 0;
        }
        // Only pids in this sample are kept, so ended processes drop out of m_seen.
        seen.insert(pid, {stat->startTime, stat->ticks});
        rows.push_back(std::move(row));
    }
    std::sort(rows.begin(), rows.end(), [](const ProcessInfoRow& a, const ProcessInfoRow& b) { return a.id < b.id; });
    m_seen = std::move(seen);
    m_lastSample = now;
    return rows;
}

} // namespace pelko
