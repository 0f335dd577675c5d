/*
 * Turns a status message into a fix-it button by checking the lower-cased message against a fixed
 * table of word rows. The first row whose words occur decides the button: it opens a desktop
 * settings pane or Pelko's command setup page. If that row's target is not there (no named pane,
 * no pane service, or no settings-page hook), there is no button, and no later row is tried. Every
 * button hides the palette before it opens its target. SettingsOpener forwards to a hook that the
 * settings window installs, and only logs while there is none.
 */
#include "app/Panel/FixIts.h"

#include "core/i18n/Localization.h"
#include "core/util/Log.h"
#include "platform/SettingsPanes.h"

namespace pelko {

namespace FixIts {

namespace {

// grantAccess and openPane both open a desktop pane and differ only in the button's title;
// commandSetup opens Pelko's settings window on its commands page.
enum class Kind { grantAccess, openPane, commandSetup };

// `pane` names a pane of the desktop's settings app (SettingsPanes); null where Linux has no
// pane for the permission, so that such a message gets no button.
struct Row {
    // Written in lower case, because it is matched against the lower-cased message.
    const char* words;
    const char* alsoWords; // a second word the message must contain too, or null
    Kind kind;
    const char* pane;
};

// Order matters, because fix() stops at the first row that matches: a message containing both
// "microphone" and "not installed" gets the Privacy pane, not command setup.
const Row kRows[] = {
    {"accessibility", nullptr, Kind::grantAccess, "Accessibility"},
    {"automation", nullptr, Kind::openPane, nullptr},
    {"full disk access", nullptr, Kind::openPane, nullptr},
    {"screen recording", nullptr, Kind::openPane, nullptr},
    {"microphone", nullptr, Kind::openPane, "Privacy"},
    {"calendar access", nullptr, Kind::openPane, nullptr},
    {"reminders access", nullptr, Kind::openPane, nullptr},
    {"contacts access", nullptr, Kind::openPane, nullptr},
    {"bluetooth", nullptr, Kind::openPane, "Bluetooth"},
    {"settings \u203A commands", nullptr, Kind::commandSetup, nullptr},
    {"not installed", nullptr, Kind::commandSetup, nullptr},
    {"missing", "command", Kind::commandSetup, nullptr},
};

// A linear search of the panes the desktop reports, matching the exact name; a null name or a
// missing pane service gives none.
std::optional<SettingsPanes::Pane> paneNamed(const char* name, SettingsPanes* panes)
{
    if (!name || !panes)
        return std::nullopt;
    for (const SettingsPanes::Pane& pane : panes->all())
        if (pane.name == QLatin1String(name))
            return pane;
    return std::nullopt;
}

} // namespace

std::optional<StatusAction> fix(const QString& message, const Actions& actions)
{
    const QString lower = message.toLower();
    for (const Row& row : kRows) {
        if (!lower.contains(QString::fromUtf8(row.words)))
            continue;
        // The "missing" row needs both words, so "missing command" matches it but "missing file"
        // does not.
        if (row.alsoWords && !lower.contains(QString::fromUtf8(row.alsoWords)))
            continue;
        switch (row.kind) {
        case Kind::grantAccess:
        case Kind::openPane: {
            const std::optional<SettingsPanes::Pane> pane = paneNamed(row.pane, actions.panes);
            // This returns from fix() itself. For example, "Automation access denied" matches the
            // automation row, whose pane is null, so the message gets no button even though a
            // later row might have matched.
            if (!pane)
                return std::nullopt;
            const QString title = row.kind == Kind::grantAccess ? Localization::string(QStringLiteral("Grant Access"))
                                                                : QStringLiteral("Open Settings");
            // The lambda copies `actions` and the pane into the button, but `actions.panes` stays
            // a raw pointer, so the SettingsPanes object must outlive the button.
            return StatusAction{title, [actions, pane = *pane] {
                                    actions.hide();
                                    actions.panes->open(pane);
                                }};
        }
        case Kind::commandSetup:
            // An empty hook means there is no settings window yet, so the message gets no button.
            if (!actions.openSettingsPage)
                return std::nullopt;
            return StatusAction{Localization::string(QStringLiteral("Command Setup")), [actions] {
                                    actions.hide();
                                    actions.openSettingsPage(QStringLiteral("commands"));
                                }};
        }
    }
    return std::nullopt;
}

} // namespace FixIts

// Runs the installed hook when there is one. Otherwise it only writes an info log line, so calling
// it before the settings window exists does nothing visible.
void SettingsOpener::open() const
{
    if (openAction) {
        openAction();
        return;
    }
    qCInfo(pelkoLog, "There is no settings window to open yet");
}

} // namespace pelko
