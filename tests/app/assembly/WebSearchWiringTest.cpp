// The web-search row in the running app's own assembly, with fakes only at the platform edge: a
// query that nothing matches ends with it, and Return opens its address through xdg-open and
// hides the palette; a site-search extension lists its rows through the registered builder.
#include "AssembledShell.h"
#include "app/App/AppEnvironment.h"
#include "app/Extensions/ExtensionCatalog.h"
#include "app/Model/PaletteModel.h"
#include "app/Panel/PanelController.h"
#include "support/EventWait.h"

#include <gtest/gtest.h>

namespace pelko {
namespace {

struct AssembledWebSearch : test::AssembledShell {
    PaletteModel& model() { return shell->palette().model(); }
    // The rows once the typed query's searches have answered, or after a generous wait.
    const std::vector<ResultItem>& rowsFor(const QString& query, const QString& lastId)
    {
        panel->controller->show(PaletteMode::root, QString());
        model().enter(PaletteMode::root, query);
        test::processEventsUntil([&] { return !model().results().empty() && model().results().back().id == lastId; }, 10000);
        return model().results();
    }
};

TEST(WebSearchWiring, AQueryNothingMatchesEndsWithTheWebRowWhoseReturnOpensItAndHides)
{
    AssembledWebSearch app;
    const std::vector<ResultItem> rows = app.rowsFor(QStringLiteral("zzqx nothing matches"), "fallback.web-search");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows.back().title, QStringLiteral("Search the web for “zzqx nothing matches”"));
    ASSERT_TRUE(app.panel->controller->isVisible());

    const std::size_t before = app.runner.detachedCalls().size();
    app.model().perform(ResultItem(rows.back()));
    const std::vector<DetachedRequest> calls = app.runner.detachedCalls();
    ASSERT_EQ(calls.size(), before + 1);
    EXPECT_EQ(calls.back().program, QStringLiteral("xdg-open"));
    EXPECT_EQ(calls.back().arguments, QStringList{"https://www.google.com/search?q=zzqx%20nothing%20matches"});
    EXPECT_TRUE(test::processEventsUntil([&] { return !app.panel->controller->isVisible(); }, 5000));
}

TEST(WebSearchWiring, AnInstalledSiteSearchListsItsRowAndOpensItsAddress)
{
    AssembledWebSearch app;
    app.shell->environment().extensionCatalog().setInstalled(PelkoExtension::webSearch, true);
    app.model().enter(PaletteMode::nativeCommandsFor(QStringLiteral("webSearch"), QStringLiteral("Wikipedia")),
                      QStringLiteral("tide tables"));
    test::processEventsUntil([&] { return !app.model().results().empty(); }, 5000);
    ASSERT_EQ(app.model().results().size(), 1u);
    EXPECT_EQ(app.model().results().front().title, QStringLiteral("Search Wikipedia for “tide tables”"));

    const std::size_t before = app.runner.detachedCalls().size();
    app.model().perform(ResultItem(app.model().results().front()));
    test::processEventsUntil([&] { return app.runner.detachedCalls().size() > before; }, 5000);
    const std::vector<DetachedRequest> calls = app.runner.detachedCalls();
    ASSERT_EQ(calls.size(), before + 1);
    EXPECT_EQ(calls.back().arguments, QStringList{"https://en.wikipedia.org/w/index.php?search=tide%20tables"});
}

} // namespace
} // namespace pelko
