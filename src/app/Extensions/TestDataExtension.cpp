/*
 * Builds the test data extension's rows from TestData::rows, drawn with the clock's current time,
 * a fresh UUID and the services' random source, so each call yields new values. Each row gets Copy
 * and Paste actions that hand its value to the matching service callback. The "lorem" row also
 * gets Regenerate.
 */
#include "app/Extensions/TestDataExtension.h"

#include "core/extensions/TestData.h"
#include "core/util/Clock.h"

#include <QUuid>

namespace pelko::TestDataExtension {

namespace {

// Binds a fixed value to a row action: running it passes the value to `act` and reports success at
// once, using neither the workspace nor the token.
ExtensionCommand textCommand(const QString& title, const QString& value, const std::function<void(const QString&)>& act)
{
    ExtensionCommand command;
    command.title = title;
    command.run = [value, act](ExtensionWorkspace&, const CancellationToken&, ExtensionDone done) {
        act(value);
        done(std::nullopt);
    };
    return command;
}

} // namespace

std::vector<ExtensionItem> rows(const ExtensionWorkspace& workspace, const Services& services)
{
    const std::vector<TestData::Row> drawn =
        TestData::rows(workspace.section(), workspace.query(), services.clock.now(), QUuid::createUuid(), services.random);
    std::vector<ExtensionItem> items;
    for (const TestData::Row& row : drawn) {
        ExtensionItem item{.id = row.id, .title = row.title, .detail = row.detail, .actions = {}};
        item.actions.push_back(textCommand(QStringLiteral("Copy"), row.value, services.copyAndHide));
        item.actions.push_back(textCommand(QStringLiteral("Paste"), row.value, services.pasteText));
        if (row.id == QLatin1String("lorem")) {
            ExtensionCommand regenerate;
            regenerate.title = QStringLiteral("Regenerate");
            // Regenerate draws nothing itself: refreshing the workspace calls the row builder
            // again, which draws a new UUID and new values.
            regenerate.run = [](ExtensionWorkspace& workspace, const CancellationToken&, ExtensionDone done) {
                done(std::nullopt);
                workspace.refresh();
            };
            item.actions.push_back(std::move(regenerate));
        }
        items.push_back(std::move(item));
    }
    return items;
}

} // namespace pelko::TestDataExtension
