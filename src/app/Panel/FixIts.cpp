#include "app/Panel/FixIts.h"

#include "core/i18n/Localization.h"
#include "core/util/Log.h"

namespace pelko {

namespace FixIts {

namespace {

enum class Kind { grantAccess, openPane, commandSetup };

struct Row {
    const char* words;
    const char* alsoWords; // a second word the message must contain too, or null
    Kind kind;
    const char* pane;
};

const Row kRows[] = {
    {"accessibility", nullptr, Kind::grantAccess, nullptr},
    {"automation", nullptr, Kind::openPane, "Automation Permission"},
    {"full disk access", nullptr, Kind::openPane, "Full Disk Access"},
    {"screen recording", nullptr, Kind::openPane, "Screen Recording Permission"},
    {"microphone", nullptr, Kind::openPane, "Microphone Permission"},
    {"calendar access", nullptr, Kind::openPane, "Privacy & Security"},
    {"reminders access", nullptr, Kind::openPane, "Privacy & Security"},
    {"contacts access", nullptr, Kind::openPane, "Privacy & Security"},
    {"bluetooth", nullptr, Kind::openPane, "Privacy & Security"},
    {"settings \u203A commands", nullptr, Kind::commandSetup, nullptr},
    {"not installed", nullptr, Kind::commandSetup, nullptr},
    {"missing", "command", Kind::commandSetup, nullptr},
};

void call(const std::function<void()>& hook)
{
    if (hook)
        hook();
}

} // namespace

std::optional<StatusAction> fix(const QString& message, const Actions& actions)
{
    const QString lower = message.toLower();
    for (const Row& row : kRows) {
        if (!lower.contains(QString::fromUtf8(row.words)))
            continue;
        if (row.alsoWords && !lower.contains(QString::fromUtf8(row.alsoWords)))
            continue;
        switch (row.kind) {
        case Kind::grantAccess:
            return StatusAction{Localization::string(QStringLiteral("Grant Access")), [actions] {
                                    call(actions.hide);
                                    call(actions.grantAccessibility);
                                }};
        case Kind::openPane: {
            const QString pane = QString::fromUtf8(row.pane);
            return StatusAction{QStringLiteral("Open Settings"), [actions, pane] {
                                    call(actions.hide);
                                    if (actions.openPane)
                                        actions.openPane(pane);
                                }};
        }
        case Kind::commandSetup:
            return StatusAction{Localization::string(QStringLiteral("Command Setup")), [actions] {
                                    call(actions.hide);
                                    if (actions.openSettingsPage)
                                        actions.openSettingsPage(QStringLiteral("commands"));
                                }};
        }
    }
    return std::nullopt;
}

} // namespace FixIts

void SettingsOpener::open() const
{
    if (openAction) {
        openAction();
        return;
    }
    qCInfo(pelkoLog, "There is no settings window to open yet");
}

} // namespace pelko
