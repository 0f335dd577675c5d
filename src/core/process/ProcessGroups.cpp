/*
 * Folds a flat process list into per-app groups and formats memory sizes. groupProcesses first
 * indexes the rows by id and walks each row's parents up to its top-most listed ancestor. It then
 * creates one group, in list order, for every row that is its own top, and finally appends every
 * other row to its top's group. memoryText does not depend on the grouping.
 */
#include "core/process/ProcessGroups.h"

#include <QHash>

#include <cmath>

namespace pelko {

std::vector<ProcessGroup> groupProcesses(const std::vector<ProcessInfoRow>& processes, int limit)
{
    QHash<std::int32_t, qsizetype> index;
    for (qsizetype i = 0; i < qsizetype(processes.size()); ++i)
        index.insert(processes[size_t(i)].id, i);

    // The top-most ancestor of each process, as an index into `processes`.
    std::vector<qsizetype> top(processes.size());
    for (qsizetype i = 0; i < qsizetype(processes.size()); ++i) {
        qsizetype at = i;
        // The 32-step bound keeps a cycle of parents from looping forever. A boundary row never
        // climbs, so it is always its own top.
        for (int step = 0; step < 32 && !processes[size_t(i)].groupBoundary; ++step) {
            const std::int32_t parent = processes[size_t(at)].parent;
            if (parent <= 1)
                break;
            const auto found = index.constFind(parent);
            // Stopping before a boundary parent makes each row directly below a boundary the top
            // of its own group.
            if (found == index.constEnd() || *found == at || processes[size_t(*found)].groupBoundary)
                break;
            at = *found;
        }
        top[size_t(i)] = at;
    }

    std::vector<ProcessGroup> groups;
    QHash<qsizetype, size_t> groupOf;
    for (qsizetype i = 0; i < qsizetype(processes.size()); ++i) {
        if (top[size_t(i)] == i) {
            groupOf.insert(i, groups.size());
            groups.push_back({processes[size_t(i)], {}});
        }
    }
    for (qsizetype i = 0; i < qsizetype(processes.size()); ++i) {
        const qsizetype root = top[size_t(i)];
        if (root == i)
            continue;
        // A cycle of parents leaves a process whose top-most ancestor is not its own top: it
        // then stands alone.
        const auto group = groupOf.constFind(root);
        if (group != groupOf.constEnd())
            groups[*group].members.push_back(processes[size_t(i)]);
        else {
            groupOf.insert(i, groups.size());
            groups.push_back({processes[size_t(i)], {}});
        }
    }
    // Groups are cut after they are ordered by list position, so the first `limit` tops in list
    // order remain; a negative limit keeps all of them.
    if (limit >= 0 && groups.size() > size_t(limit))
        groups.resize(size_t(limit));
    return groups;
}

QString memoryText(std::int64_t bytes)
{
    static const char* const units[] = {"KB", "MB", "GB", "TB", "PB"};
    if (bytes < 1024)
        return QStringLiteral("%1 bytes").arg(std::max<std::int64_t>(bytes, 0));
    double value = double(bytes) / 1024.0;
    int unit = 0;
    // Unit 4 is PB, the last name in units, so larger sizes stay in PB.
    while (value >= 1024.0 && unit < 4) {
        value /= 1024.0;
        ++unit;
    }
    // One decimal below 100 of a unit ("1.2 GB", "512 MB"), none above.
    const QString number = value < 100 ? QString::number(std::round(value * 10) / 10, 'f', 1)
                                                    : QString::number(std::llround(value));
    // For example, 1,536 bytes gives "1.5 KB", 2,048 bytes gives 2.0 and is printed as "2 KB" once
    // ".0" is chopped, and 150 MiB gives "150 MB".
    QString text = number;
    if (text.endsWith(QLatin1String(".0")))
        text.chop(2);
    return text + QLatin1Char(' ') + QLatin1String(units[unit]);
}

} // namespace pelko
