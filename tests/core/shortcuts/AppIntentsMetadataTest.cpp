#include "core/shortcuts/AppIntentsMetadata.h"
#include "support/SourceTree.h"

#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

using namespace pelko;

namespace {

const QString kFixtures = pelko::test::sourcePath(QStringLiteral("tests/fixtures/shortcuts/"));

std::vector<AppShortcutInfo> parseFixture(const char* name, const QString& app = QStringLiteral("Notes"))
{
    return AppIntentsMetadata::parse(test::readFile(kFixtures + QString::fromUtf8(name)), app);
}

QStringList identifiers(const std::vector<AppShortcutInfo>& infos)
{
    QStringList ids;
    for (const AppShortcutInfo& info : infos)
        ids << info.actionIdentifier;
    return ids;
}

TEST(AppIntentsMetadata, ReadsEachShortcutWithItsActionRecord)
{
    const std::vector<AppShortcutInfo> infos = parseFixture("notes.actionsdata");
    const std::vector<AppShortcutInfo> expected{
        // The short title wins and names the app; the description keeps its placeholder.
        {.actionIdentifier = QStringLiteral("SearchNotesIntent"), .title = QStringLiteral("Search Notes"),
         .description = QStringLiteral("Finds notes in ${applicationName}"),
         .systemImage = QStringLiteral("magnifyingglass"), .parameterNames = {QStringLiteral("Query")}},
        // Without a short title the action's title; a parameter without a name is skipped; a
        // symbol name that is not text is absent.
        {.actionIdentifier = QStringLiteral("CreateNoteIntent"), .title = QStringLiteral("Create Note"),
         .parameterNames = {QStringLiteral("Note"), QStringLiteral("Folder")}},
        // The placeholder is replaced only as written; one non-object parameter drops them all.
        {.actionIdentifier = QStringLiteral("ExportIntent"), .title = QStringLiteral("Export as ${APPLICATIONNAME}")},
        // An action record that is not an object, or none at all: the identifier is the title.
        {.actionIdentifier = QStringLiteral("OpenIntent"), .title = QStringLiteral("OpenIntent")},
        {.actionIdentifier = QStringLiteral("UnknownIntent"), .title = QStringLiteral("UnknownIntent")},
        // A second element with the same identifier is a record of its own.
        {.actionIdentifier = QStringLiteral("CreateNoteIntent"), .title = QStringLiteral("New Note"),
         .parameterNames = {QStringLiteral("Note"), QStringLiteral("Folder")}},
    };
    EXPECT_EQ(infos, expected);
}

TEST(AppIntentsMetadata, FilesItCannotUseGiveFewerOrNoRecords)
{
    struct Case {
        const char* file;
        QStringList identifiers;
    };
    const Case cases[] = {
        {"top-array.actionsdata", {}},
        {"no-shortcuts.actionsdata", {}},
        {"mixed-list.actionsdata", {}}, // one string among the objects rejects the whole list
        {"truncated.actionsdata", {}},
        {"binary.actionsdata", {}},
        {"no-actions.actionsdata", {QStringLiteral("A"), QStringLiteral("B")}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(identifiers(parseFixture(c.file)), c.identifiers) << c.file;
}

TEST(AppIntentsMetadata, WithoutActionsTitlesComeFromShortTitlesOrIdentifiers)
{
    const std::vector<AppShortcutInfo> infos = parseFixture("no-actions.actionsdata");
    ASSERT_EQ(infos.size(), 2u);
    EXPECT_EQ(infos[0].title, QStringLiteral("Alpha"));
    EXPECT_EQ(infos[1].title, QStringLiteral("B"));
    for (const AppShortcutInfo& info : infos) {
        EXPECT_FALSE(info.description.has_value());
        EXPECT_TRUE(info.parameterNames.isEmpty());
    }
}

TEST(AppIntentsMetadata, TheAppNameIsFilledInEveryPlaceholderOfTheTitle)
{
    const QByteArray json =
        R"({"autoShortcuts": [{"actionIdentifier": "X", "shortTitle": {"key": "${applicationName} or ${applicationName}"}}]})";
    const std::vector<AppShortcutInfo> infos = AppIntentsMetadata::parse(json, QStringLiteral("A&B <Editor>"));
    ASSERT_EQ(infos.size(), 1u);
    EXPECT_EQ(infos[0].title, QStringLiteral("A&B <Editor> or A&B <Editor>"));
}

} // namespace
