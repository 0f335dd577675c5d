/*
 * Running apps held in a vector that tests change with setApps, launch and quit, each of which
 * emits changed. Close, hide and force-quit requests succeed only for an app still in the list,
 * matched by pid and start time, and are then appended to `requests`. A force quit also removes
 * the app, and so does a close when closeQuits is set.
 */
#pragma once

#include "platform/RunningApps.h"

#include <QStringList>

namespace pelko {

// Running apps that tests list, launch and quit; requests are recorded as "close:<pid>",
// "hide:<pid>" and "kill:<pid>".
class FakeRunningApps final : public RunningApps {
    Q_OBJECT
public:
    explicit FakeRunningApps(Availability availability = Availability::yes()) : m_availability(std::move(availability)) {}

    Availability availability() const override { return m_availability; }
    std::vector<RunningApp> list() const override { return m_apps; }
    // Pid and start time together identify an app, so a reused pid with another start time does
    // not count as running.
    bool isRunning(const RunningApp& app) const override
    {
        for (const RunningApp& running : m_apps)
            if (running.pid == app.pid && running.startTime == app.startTime)
                return true;
        return false;
    }
    bool requestClose(const RunningApp& app) override { return record(QStringLiteral("close:"), app); }
    bool hide(const RunningApp& app) override { return record(QStringLiteral("hide:"), app); }
    bool forceQuit(const RunningApp& app) override
    {
        // The mayForceQuit rule is checked against ownPid before the running check; a refused
        // force quit records nothing.
        if (!mayForceQuit(app.pid, ownPid) || !isRunning(app))
            return false;
        record(QStringLiteral("kill:"), app);
        quit(app.pid);
        return true;
    }

    // Replaces the list and announces the change.
    void setApps(std::vector<RunningApp> apps)
    {
        m_apps = std::move(apps);
        emit changed();
    }
    void launch(RunningApp app)
    {
        m_apps.push_back(std::move(app));
        emit changed();
    }
    void quit(qint64 pid)
    {
        // Removes every entry with that pid whatever its start time, and emits changed even when
        // nothing matched.
        std::erase_if(m_apps, [pid](const RunningApp& app) { return app.pid == pid; });
        emit changed();
    }
    void setAvailability(Availability availability) { m_availability = std::move(availability); }
    // When set, a close request quits the app at once.
    bool closeQuits = false;
    qint64 ownPid = 4242;
    QStringList requests;

private:
    bool record(const QString& what, const RunningApp& app)
    {
        if (!isRunning(app))
            return false;
        requests << what + QString::number(app.pid);
        // Compared with the prefix text, so only requestClose can trigger the quit.
        if (closeQuits && what == QLatin1String("close:"))
            quit(app.pid);
        return true;
    }

    Availability m_availability;
    std::vector<RunningApp> m_apps;
};

} // namespace pelko
