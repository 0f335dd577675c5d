/*
 * Builds the keep-awake rows and the start and stop commands around a KeepAwake service. rows
 * reads whether a session is running and when it ends. Each command acts on the service and then
 * calls workspace.refresh, so a fresh listing replaces the command's own result. Commands hold the
 * service through a QPointer, so a run after the service is destroyed fails as unavailable instead
 * of using it.
 */
#include "app/Extensions/CoffeeExtension.h"

#include "core/i18n/Localization.h"
#include "core/util/Clock.h"
#include "core/util/ConnectionFailure.h"
#include "platform/KeepAwake.h"

#include <QPointer>

namespace pelko::LocalExtensions::Coffee {

namespace {

// 24 hours in minutes, the upper bound that start enforces.
constexpr int kLongestMinutes = 1440;

ConnectionFailure unavailable()
{
    return ConnectionFailure(
        Localization::string(QStringLiteral("Keeping the computer awake is not available on this system.")));
}

ExtensionCommand stop(KeepAwake& keepAwake)
{
    ExtensionCommand command;
    command.title = QStringLiteral("Stop Keeping Awake");
    command.run = [service = QPointer<KeepAwake>(&keepAwake)](ExtensionWorkspace& workspace, const CancellationToken&,
                                                               ExtensionDone done) {
        // The QPointer becomes null once the KeepAwake object is destroyed, so the run reports the
        // feature as unavailable.
        if (!service)
            throw unavailable();
        service->stop();
        // The new listing supersedes this command, so its own end is not shown.
        workspace.refresh();
        done(std::nullopt);
    };
    return command;
}

QString statusTitle(const CoffeeStatus& status, const Clock& clock)
{
    const QString start = QStringLiteral("Your computer is being kept awake ");
    // A session with no end time is open-ended.
    if (!status.endsAt)
        return start + QStringLiteral("until you stop it");
    // The end is converted to the clock's time zone before its time of day is formatted in the
    // short style of the clock's locale.
    const QTime end = status.endsAt->toTimeZone(clock.timeZone()).time();
    return start + QStringLiteral("until ") + clock.locale().toString(end, QLocale::ShortFormat);
}

} // namespace

QString durationLabel(int minutes)
{
    // Example: 30 gives "30 minutes", 60 gives "1 hour" and 240 gives "4 hours".
    if (minutes < 60)
        return QString::number(minutes) + QStringLiteral(" minutes");
    if (minutes == 60)
        return QStringLiteral("1 hour");
    return QString::number(minutes / 60) + QStringLiteral(" hours");
}

ExtensionCommand start(KeepAwake& keepAwake, std::optional<int> minutes)
{
    ExtensionCommand command;
    command.title = QStringLiteral("Start");
    command.run = [service = QPointer<KeepAwake>(&keepAwake), minutes](ExtensionWorkspace& workspace,
                                                                        const CancellationToken&, ExtensionDone done) {
        // The range check runs before the service check, so a bad length fails the same way with
        // or without a service. An open-ended session skips the check.
        if (minutes && (*minutes < 1 || *minutes > kLongestMinutes))
            throw ConnectionFailure(Localization::string(QStringLiteral("Choose a duration between 1 minute and 24 hours.")));
        if (!service)
            throw unavailable();
        // When launch returns a failure message, the command ends with that message and no
        // refresh, so the current listing stays.
        if (const std::optional<QString> failure = service->launch(minutes)) {
            done(failure);
            return;
        }
        // The new listing supersedes this command, so its own end is not shown.
        workspace.refresh();
        done(std::nullopt);
    };
    return command;
}

std::vector<ExtensionItem> rows(KeepAwake* keepAwake, const Clock& clock)
{
    if (!keepAwake)
        throw unavailable();
    std::vector<ExtensionItem> rows;
    const bool running = keepAwake->isRunning();
    // The status row with its stop command comes first, and only while a session runs.
    if (running)
        rows.push_back({.id = QStringLiteral("coffee.status"),
                        .title = statusTitle(keepAwake->status(), clock),
                        .detail = QStringLiteral(
                            "Sleep prevention ends when Pelko quits. It does not override closing your laptop lid."),
                        .actions = {stop(*keepAwake)}});
    rows.push_back({.id = QStringLiteral("coffee.forever"),
                    .title = QStringLiteral("Keep awake until you stop it"),
                    .detail = running ? QStringLiteral("Drops the timer")
                                      : QStringLiteral("No timer. Ends when you stop it or quit Pelko."),
                    .actions = {start(*keepAwake, std::nullopt)}});
    // One row per fixed length, with ids from "coffee.15" to "coffee.480".
    for (const int minutes : kDurations)
        rows.push_back({.id = QStringLiteral("coffee.") + QString::number(minutes),
                        .title = QStringLiteral("Keep awake for ") + durationLabel(minutes),
                        .detail = {},
                        .actions = {start(*keepAwake, minutes)}});
    return rows;
}

} // namespace pelko::LocalExtensions::Coffee
