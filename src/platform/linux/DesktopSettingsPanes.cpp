/*
 * Lists the settings panels of whichever desktop settings app was picked, and opens one by
 * launching that app with the panel's module name. A fixed table pairs each panel's title, symbol
 * and search words with its GNOME and KDE module names. all() keeps the rows the chosen app has
 * and builds a command for each; open() spawns that command detached. choose() runs once at
 * creation from XDG_CURRENT_DESKTOP and a PATH lookup, so the choice stays fixed for the object's
 * life.
 */
#include "platform/linux/DesktopSettingsPanes.h"

#include "core/i18n/Localization.h"
#include "core/util/Log.h"
#include "platform/ProcessRunner.h"

#include <QStandardPaths>

namespace pelko {

namespace {

// One panel: its title, symbol name, search words, and the argument each settings app takes to
// open it.
struct PanelRow {
    const char* name;
    const char* symbol;
    const char* keywords; // space-separated
    const char* gnome;    // gnome-control-center panel; empty where GNOME has none
    const char* kde;      // systemsettings module; empty where KDE has none
};

// all() returns panes in this order. Sharing and Storage have no KDE module, so KDE gets 18 of the
// 20 rows and GNOME gets all 20. Wi-Fi and Network both open kcm_networkmanagement on KDE.
const PanelRow kPanels[] = {
    {"Wi-Fi", "wifi", "wifi wireless wlan internet", "wifi", "kcm_networkmanagement"},
    {"Network", "network", "ethernet vpn proxy internet", "network", "kcm_networkmanagement"},
    {"Bluetooth", "antenna.radiowaves.left.and.right", "bluetooth pair devices", "bluetooth", "kcm_bluetooth"},
    {"Displays", "display", "monitor screen resolution scale night light", "display", "kcm_kscreen"},
    {"Sound", "speaker.wave.2", "audio volume speaker microphone output input", "sound", "kcm_pulseaudio"},
    {"Power", "battery.100", "battery energy sleep suspend", "power", "kcm_powerdevilprofilesconfig"},
    {"Appearance", "paintbrush", "theme dark light wallpaper background accent", "background", "kcm_lookandfeel"},
    {"Notifications", "bell", "alerts banners do not disturb", "notifications", "kcm_notifications"},
    {"Keyboard", "keyboard", "layout input shortcuts typing", "keyboard", "kcm_keyboard"},
    {"Mouse & Touchpad", "computermouse", "pointer trackpad touchpad scroll click", "mouse", "kcm_mouse"},
    {"Printers", "printer", "print scanner", "printers", "kcm_printer_manager"},
    {"Privacy", "hand.raised", "location camera microphone screen lock history", "privacy", "kcm_screenlocker"},
    {"Users", "person.2", "account password login user", "user-accounts", "kcm_users"},
    {"Date & Time", "clock", "timezone time clock calendar", "datetime", "kcm_clock"},
    {"Region & Language", "globe", "language locale formats region", "region", "kcm_regionandlang"},
    {"Accessibility", "accessibility", "zoom screen reader contrast large text", "universal-access", "kcm_access"},
    {"Sharing", "square.and.arrow.up", "remote desktop screen sharing file sharing", "sharing", ""},
    {"Default Apps", "app.badge", "browser mail default applications", "default-apps", "kcm_componentchooser"},
    {"Storage", "internaldrive", "disk space drives removable media", "removable-media", ""},
    {"About", "info.circle", "system version hardware computer name updates", "info-overview", "kcm_about-distro"},
};

} // namespace

std::unique_ptr<SettingsPanes> makeSettingsPanes(ProcessRunner& runner)
{
    // findExecutable searches PATH; an empty result means the program was not found.
    const auto installed = [](const QString& name) { return !QStandardPaths::findExecutable(name).isEmpty(); };
    return std::make_unique<DesktopSettingsPanes>(
        runner, DesktopSettingsPanes::choose(qEnvironmentVariable("XDG_CURRENT_DESKTOP"), installed));
}

DesktopSettingsPanes::App DesktopSettingsPanes::choose(const QString& currentDesktop, const FindProgram& installed)
{
    const bool gnome = installed(QStringLiteral("gnome-control-center"));
    const bool kde = installed(QStringLiteral("systemsettings"));
    // Case is folded and the list split on colons, e.g. "ubuntu:GNOME" becomes ["ubuntu",
    // "gnome"].
    const QStringList desktops = currentDesktop.toLower().split(QLatin1Char(':'), Qt::SkipEmptyParts);
    // The running desktop's own app wins only when it is installed. KDE is checked first, so a
    // list naming both desktops picks KDE when systemsettings exists.
    if (desktops.contains(QLatin1String("kde")) && kde)
        return App::kde;
    if ((desktops.contains(QLatin1String("gnome")) || desktops.contains(QLatin1String("unity"))) && gnome)
        return App::gnome;
    // Fallback for any other desktop: whichever app is installed, GNOME first. For example, XFCE
    // with both apps installed gets GNOME.
    return gnome ? App::gnome : kde ? App::kde : App::none;
}

DesktopSettingsPanes::DesktopSettingsPanes(ProcessRunner& runner, App app) : m_runner(runner), m_app(app) {}

Availability DesktopSettingsPanes::availability() const
{
    if (m_app != App::none)
        return Availability::yes();
    return Availability::no(Localization::string(
        QStringLiteral("No settings app was found. Settings panels open from here with GNOME Settings or KDE System Settings.")));
}

std::vector<SettingsPanes::Pane> DesktopSettingsPanes::all() const
{
    std::vector<Pane> panes;
    if (m_app == App::none)
        return panes;
    for (const PanelRow& row : kPanels) {
        const char* module = m_app == App::gnome ? row.gnome : row.kde;
        // An empty module means this app has no such panel, so the row is left out instead of
        // opening the app's main page.
        if (!*module)
            continue;
        const QString program = m_app == App::gnome ? QStringLiteral("gnome-control-center") : QStringLiteral("systemsettings");
        // The command is the program followed by the module, e.g. {"systemsettings",
        // "kcm_kscreen"} for Displays on KDE; open() splits it back into program and arguments.
        panes.push_back(Pane{.name = QString::fromUtf8(row.name),
                             .command = {program, QString::fromUtf8(module)},
                             .symbol = QString::fromUtf8(row.symbol),
                             .keywords = QString::fromUtf8(row.keywords).split(QLatin1Char(' '), Qt::SkipEmptyParts)});
    }
    return panes;
}

void DesktopSettingsPanes::open(const Pane& pane)
{
    // A pane with no command has nothing to run, and first() below needs a non-empty list.
    if (pane.command.isEmpty())
        return;
    // Detached: the settings app is not waited for. A launch failure is only logged and is not
    // reported to the caller.
    const DetachedLaunch launch = m_runner.spawnDetached(
        DetachedRequest{.program = pane.command.first(), .arguments = pane.command.mid(1), .environment = {}, .directory = {}});
    if (!launch.ok())
        qCInfo(pelkoLog, "Could not open the settings panel %s: %s", qPrintable(pane.name),
               qPrintable(launch.failure->description()));
}

} // namespace pelko
