/*
 * Sets the desktop background by running the desktop's own configuration tool. The desktop is
 * picked once from XDG_CURRENT_DESKTOP. set() checks the path, then writes the matching setting
 * with gsettings or xfconf-query through run(). run() turns a launch failure, a timeout or a
 * nonzero exit into a message, and a clean exit into no value. Values for gsettings go in GVariant
 * text form built by gvariantString; xfconf-query gets the plain path.
 */
#include "platform/linux/DesktopWallpaper.h"

#include "core/i18n/Localization.h"
#include "platform/ProcessRunner.h"

#include <QUrl>

namespace pelko {
namespace {

// Seconds each tool may run before run() reports a timeout.
constexpr double kToolTimeout = 15.0;
// Cap, in characters, on how much of a tool's standard error is returned as the message.
constexpr qsizetype kErrorLength = 500;
const QString kXfceChannel = QStringLiteral("xfce4-desktop");

} // namespace

DesktopWallpaper::DesktopWallpaper(ProcessRunner& runner, const QString& currentDesktop)
    : m_runner(runner), m_desktop(desktopFor(currentDesktop))
{
}

DesktopWallpaper::Desktop DesktopWallpaper::desktopFor(const QString& currentDesktop)
{
    // For example, "X-Cinnamon" gives ["x-cinnamon"] and "Budgie:GNOME" gives ["budgie", "gnome"].
    const QStringList names = currentDesktop.toLower().split(u':', Qt::SkipEmptyParts);
    // The more specific names first: Cinnamon and Budgie sessions also list "GNOME".
    if (names.contains(QLatin1String("x-cinnamon")) || names.contains(QLatin1String("cinnamon")))
        return Desktop::cinnamon;
    if (names.contains(QLatin1String("mate")))
        return Desktop::mate;
    if (names.contains(QLatin1String("xfce")))
        return Desktop::xfce;
    // Any one of these names picks GNOME's keys, so both "ubuntu:GNOME" and "Pantheon" land here.
    for (const char* name : {"gnome", "unity", "budgie", "pantheon", "ubuntu", "gnome-flashback"})
        if (names.contains(QLatin1String(name)))
            return Desktop::gnome;
    return Desktop::none;
}

// Wraps the text in single quotes and escapes backslash and quote, so the GVariant parser reads
// the same characters back; e.g. it's becomes 'it\'s'.
QString DesktopWallpaper::gvariantString(const QString& text)
{
    QString quoted = QStringLiteral("'");
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'\\': quoted += QLatin1String("\\\\"); break;
        case u'\'': quoted += QLatin1String("\\'"); break;
        case u'\n': quoted += QLatin1String("\\n"); break;
        case u'\t': quoted += QLatin1String("\\t"); break;
        case u'\r': quoted += QLatin1String("\\r"); break;
        default:
            if (c.unicode() < 0x20 || c.unicode() == 0x7f)
                quoted += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
            else
                quoted += c;
        }
    }
    return quoted + u'\'';
}

Availability DesktopWallpaper::availability() const
{
    if (m_desktop == Desktop::none)
        return Availability::no(Localization::string(QStringLiteral("Setting the wallpaper is not available on this desktop.")));
    return Availability::yes();
}

std::optional<QString> DesktopWallpaper::run(const QString& program, const QStringList& arguments,
                                             const CancellationToken& cancel, QString* output)
{
    ScriptRunner::Request request;
    request.program = program;
    request.arguments = arguments;
    request.timeout = kToolTimeout;
    const ScriptRunner::Result result = m_runner.execute(request, cancel);
    // A failure here means the tool could not be run at all.
    if (const ScriptRunner::Failure* failure = result.failureIf())
        return failure->description();
    const ScriptRunner::Output& out = result.output();
    if (out.timedOut)
        return Localization::string(QStringLiteral("The operation timed out. Refresh to check its state."));
    // On a nonzero exit, the trimmed standard error (at most 500 characters) is the message, or a
    // generic one when the tool wrote nothing.
    if (out.status != 0) {
        const QString error = out.standardError.trimmed().left(kErrorLength);
        return error.isEmpty() ? Localization::string(QStringLiteral("The desktop did not accept the wallpaper.")) : error;
    }
    // Output is copied only on success, so the caller's buffer is left as it was on any failure.
    if (output)
        *output = out.standardOutput;
    return std::nullopt;
}

std::optional<QString> DesktopWallpaper::set(const QString& imagePath, const CancellationToken& cancel)
{
    // With no known desktop, set() returns the same reason availability() gives.
    if (const Availability available = availability(); !available)
        return available.reason;
    // The settings hold text: a path that is not valid UTF-8 cannot be written there and read back.
    if (imagePath.contains(QChar::ReplacementCharacter) || !imagePath.startsWith(u'/'))
        return Localization::string(QStringLiteral("The desktop's settings cannot hold this file's name. Rename the file and try again."));
    const QString uri = gvariantString(QUrl::fromLocalFile(imagePath).toString(QUrl::FullyEncoded));
    const QString gsettings = QStringLiteral("gsettings");
    switch (m_desktop) {
    case Desktop::gnome:
        // If the main key fails, set() returns here and picture-uri-dark is never tried.
        if (std::optional<QString> failed = run(gsettings, {QStringLiteral("set"), QStringLiteral("org.gnome.desktop.background"), QStringLiteral("picture-uri"), uri}, cancel))
            return failed;
        // The dark style's picture; older versions have no such key, which is no failure.
        run(gsettings, {QStringLiteral("set"), QStringLiteral("org.gnome.desktop.background"), QStringLiteral("picture-uri-dark"), uri}, cancel);
        return std::nullopt;
    case Desktop::cinnamon:
        return run(gsettings, {QStringLiteral("set"), QStringLiteral("org.cinnamon.desktop.background"), QStringLiteral("picture-uri"), uri}, cancel);
    case Desktop::mate:
        // MATE's key holds a plain path, not a URI, so the raw path is quoted instead.
        return run(gsettings, {QStringLiteral("set"), QStringLiteral("org.mate.background"), QStringLiteral("picture-filename"), gvariantString(imagePath)}, cancel);
    case Desktop::xfce:
        return setXfce(imagePath, cancel);
    case Desktop::none:
        break;
    }
    // Reached only for Desktop::none, which the availability check above has already turned away;
    // returns its reason.
    return availability().reason;
}

std::optional<QString> DesktopWallpaper::setXfce(const QString& imagePath, const CancellationToken& cancel)
{
    const QString tool = QStringLiteral("xfconf-query");
    QString listing;
    // -l lists every property path of the channel, one per line.
    if (std::optional<QString> failed = run(tool, {QStringLiteral("-c"), kXfceChannel, QStringLiteral("-l")}, cancel, &listing))
        return failed;
    QStringList properties;
    // Every matching last-image property is collected, so each monitor and workspace gets the
    // picture, e.g. /backdrop/screen0/monitor0/workspace0/last-image.
    for (const QString& line : listing.split(u'\n', Qt::SkipEmptyParts))
        if (line.trimmed().startsWith(QLatin1String("/backdrop/")) && line.trimmed().endsWith(QLatin1String("/last-image")))
            properties << line.trimmed();
    if (properties.isEmpty()) {
        // A desktop that never changed its backdrop lists no property yet: create the first screen's.
        return run(tool, {QStringLiteral("-c"), kXfceChannel, QStringLiteral("-p"), QStringLiteral("/backdrop/screen0/monitor0/workspace0/last-image"),
                          QStringLiteral("-n"), QStringLiteral("-t"), QStringLiteral("string"), QStringLiteral("-s"), imagePath},
                   cancel);
    }
    // Stops at the first failure; properties set before it stay changed.
    for (const QString& property : properties)
        if (std::optional<QString> failed = run(tool, {QStringLiteral("-c"), kXfceChannel, QStringLiteral("-p"), property, QStringLiteral("-s"), imagePath}, cancel))
            return failed;
    return std::nullopt;
}

} // namespace pelko
