// The help guide: order (featured first), filtering, script-command examples and what a row does.
#include "app/Search/CommandGuide.h"

#include "SearchFixture.h"

#include <gtest/gtest.h>

namespace pelko {
namespace {

using testing::SearchWorld;

// Reduces each row to the text before " · " in its title, or intro for the introduction row, so
// expected lists can be written as entry names.
QStringList names(const std::vector<ResultItem>& rows)
{
    QStringList out;
    for (const ResultItem& row : rows)
        out.append(row.id == QLatin1String("guide:intro") ? QStringLiteral("intro") : row.title.section(QStringLiteral(" · "), 0, 0));
    return out;
}

// Script command at /commands/<name>.sh whose manifest carries the examples and optional subtitle
// that the guide reads.
ScriptCommand command(const QString& name, QStringList examples, std::optional<QString> subtitle = std::nullopt)
{
    return ScriptCommand{.path = "/commands/" + name + ".sh",
                         .manifest = {.name = name, .subtitle = std::move(subtitle), .examples = std::move(examples)}};
}

TEST(CommandGuide, WholeGuideLeadsWithTheIntroductionAndTheFeaturedEntries)
{
    SearchWorld world;
    // Deploy has two examples, one repeating a built-in example; Silent has none and adds no row.
    world.commands.list = {command("Deploy", {"deploy staging", "clipboard"}), command("Silent", {})};
    const std::vector<ResultItem> rows = CommandGuide::rows(QString(), world.env);
    const QStringList featured{"intro", "Calculator", "Unit conversion", "Currency", "Clipboard history",
                               "Tasks", "Assistant", "Translation", "Emoji", "Recent files", "Browser tabs",
                               "Window switcher", "Snippets", "Password", "QR code", "Everyday phrases",
                               "Starting presets", "Task Undo"};
    // Guards the mid below against a guide shorter than the featured list.
    ASSERT_GE(rows.size(), size_t(featured.size()));
    EXPECT_EQ(names(rows).mid(0, featured.size()), featured);

    // The script's "clipboard" repeats a built-in example and is dropped; its own example comes last,
    // with the stand-in subtitle.
    EXPECT_EQ(rows.back().id, "guide:deploy staging");
    EXPECT_EQ(rows.back().subtitle, "Installed command");
    // Two rows beyond the built-in entries: the introduction and the single new script example.
    EXPECT_EQ(rows.size(), CommandGuide::entries().size() + 2);

    // Every id must be unique and no guide row may carry a usage key.
    QSet<QString> ids;
    for (const ResultItem& row : rows) {
        EXPECT_FALSE(ids.contains(row.id)) << row.id.toStdString();
        ids.insert(row.id);
        EXPECT_FALSE(row.usageKey.has_value()) << row.id.toStdString();
    }
}

TEST(CommandGuide, FilterIsACaselessSubstringOfNameExampleAndDetail)
{
    struct Case {
        const char* filter;
        QStringList expected;
    };
    const Case cases[] = {
        {"CRON", {"Cron"}},
        {"copies", {"Calculator", "Currency", "Password", "QR code", "Colour palette"}},
        {"deploy", {"Deploy"}},       // the script's example is searched too
        {"Runs things", {"Deploy"}},  // and its subtitle
        {"zzzz nothing", {}},
        {"timer", {}}, // no entry promises a timer while none can be started
    };
    // One world for all cases, since filtering only reads it.
    SearchWorld world;
    world.commands.list = {command("Deploy", {"deploy staging"}, QStringLiteral("Runs things"))};
    for (const Case& c : cases)
        EXPECT_EQ(names(CommandGuide::rows(QString::fromUtf8(c.filter), world.env)), c.expected) << c.filter;
}

TEST(CommandGuide, ReturnPutsTheExampleIntoTheRootField)
{
    struct Case {
        const char* filter;
        const char* id;
        const char* entered;
    };
    const Case cases[] = {
        {"password", "guide:password 24", "enter root:password 24"},
        {"window switcher", "guide:w ", "enter root:w "}, // the space makes the keyword take effect
    };
    // Each case looks up its example row by id after filtering, then runs it.
    for (const Case& c : cases) {
        SearchWorld world;
        const std::vector<ResultItem> rows = CommandGuide::rows(QString::fromUtf8(c.filter), world.env);
        auto row = std::find_if(rows.begin(), rows.end(), [&](const ResultItem& r) { return r.id == QLatin1String(c.id); });
        ASSERT_NE(row, rows.end()) << c.id;
        EXPECT_EQ(row->accessory, "Try example");
        // The part of the title after " · " is the example itself; mid(6) drops the guide: prefix,
        // so guide:password 24 gives password 24.
        EXPECT_EQ(row->title.section(" · ", 1), QString::fromUtf8(c.id).mid(6));
        row->action();
        // Return asks the desktop to enter the root mode with the example text, keeping any
        // trailing space.
        EXPECT_EQ(world.desktop.calls, QStringList{c.entered});
    }
}

TEST(CommandGuide, IntroductionOpensTheGuideAfterHiding)
{
    SearchWorld world;
    const ResultItem intro = CommandGuide::introRow(world.env);
    EXPECT_EQ(intro.id, "guide:intro");
    EXPECT_TRUE(intro.subtitle->endsWith(" the full guide is at pelko.tovrin.com/wiki.")) << intro.subtitle->toStdString();
    intro.action();
    // The introduction hides the panel first and only then opens the getting-started page.
    EXPECT_EQ(world.desktop.calls, (QStringList{"hide", "open https://pelko.tovrin.com/wiki/getting-started"}));
}

} // namespace
} // namespace pelko
