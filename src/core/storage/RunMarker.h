#pragma once

#include <QString>
#include <QStringList>

namespace pelko {

// Whether a run that used the database ended without shutting down cleanly. Each process that
// opens the database leaves a file "<database>.running-<pid>-<n>" beside it and holds an flock on it
// while it runs; a clean end removes the file. A marker found unlocked was left by a process that
// died (a crash, a kill, a power loss): the kernel dropped its lock, not its file. Several
// processes may use the same database at once; each has a marker of its own.
class RunMarker {
public:
    // The markers of runs that ended uncleanly, for the database at `databasePath`.
    static QStringList leftBehind(const QString& databasePath);
    // Removes those markers, once what they ask for (a check of the file) is done.
    static void clear(const QStringList& markers);

    // Leaves this process's marker beside the database. Without a writable folder there is none
    // (the reason is logged), and the next start cannot tell how this run ended.
    explicit RunMarker(const QString& databasePath);
    // A clean end: the marker goes.
    ~RunMarker();
    RunMarker(const RunMarker&) = delete;
    RunMarker& operator=(const RunMarker&) = delete;

    // The marker's path; empty when none could be left.
    const QString& path() const { return m_path; }

private:
    QString m_path;
    int m_fd = -1;
};

} // namespace pelko
