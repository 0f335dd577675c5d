/*
 * Checks FileDetails::of, which builds the detail pane's strings (name, kind, size, dates,
 * location, tags, cloud state, accessible name) for a path. It takes the path, the home folder,
 * preferences, file operations, an optional cloud provider and a clock. The tests cover a file, a
 * folder, a missing path, privacy mode and user attribute tags.
 */
#include "app/Files/FileDetails.h"

#include "core/prefs/Preferences.h"
#include "core/util/FakeClock.h"
#include "platform/fake/FakeCloudProvider.h"
#include "platform/linux/LinuxFileOperations.h"
#include "support/AttributeFolder.h"
#include "support/Requirements.h"
#include "support/TestEnvironment.h"

#include <QDir>

#include <gtest/gtest.h>

namespace pelko {
namespace {

using test::TempDir;
using test::writeFile;

TEST(FileDetails, WhatThePaneShows)
{
    TempDir home;
    writeFile(home.file("Documents/plan.txt"), "twelve bytes");
    QDir().mkpath(home.file("Projects"));
    Preferences prefs;
    FakeClock clock;
    LinuxFileOperations files;
    FakeCloudProvider cloud;
    // The fake provider looks up status by path; this entry marks plan.txt as a cloud item that is
    // not downloaded.
    cloud.items[home.file("Documents/plan.txt")] =
        CloudProvider::Status{.isCloudItem = true, .download = CloudProvider::Download::notDownloaded};

    // The cloud provider is passed by pointer; passing nullptr, as for the folder, leaves `cloud`
    // unset.
    const FileDetails file = FileDetails::of(home.file("Documents/plan.txt"), home.path(), prefs, files, &cloud, clock);
    EXPECT_EQ(file.name, "plan.txt");
    EXPECT_EQ(file.kind, "plain text document");
    // Size and date are checked only against the folder label and the "—" placeholder, because
    // their exact text depends on the clock and on formatting.
    EXPECT_NE(file.size, "Folder");
    EXPECT_NE(file.modified, "—");
    // The location is the parent folder, with the home prefix shown as "~".
    EXPECT_EQ(file.where, "~/Documents");
    EXPECT_EQ(file.cloud, QStringLiteral("Online only"));
    EXPECT_EQ(file.accessibleName, "Details for plan.txt");

    const FileDetails folder = FileDetails::of(home.file("Projects"), home.path(), prefs, files, nullptr, clock);
    EXPECT_EQ(folder.size, "Folder");
    EXPECT_EQ(folder.tags, std::nullopt);
    EXPECT_EQ(folder.cloud, std::nullopt);

    // A missing path still gets its name from the path, a generic kind and "—" dates.
    const FileDetails missing = FileDetails::of(home.file("gone.pdf"), home.path(), prefs, files, nullptr, clock);
    EXPECT_EQ(missing.name, "gone.pdf");
    EXPECT_EQ(missing.kind, "File");
    EXPECT_EQ(missing.modified, "—");
    EXPECT_EQ(missing.created, "—");

    // Privacy mode hides the name and location but keeps the kind and the accessible name.
    prefs.setBool("privacyMode", true);
    const FileDetails hidden = FileDetails::of(home.file("Documents/plan.txt"), home.path(), prefs, files, &cloud, clock);
    EXPECT_EQ(hidden.name, "File");
    EXPECT_EQ(hidden.where, "Hidden in Privacy Mode");
    EXPECT_EQ(hidden.kind, "plain text document");
    EXPECT_EQ(hidden.accessibleName, "Details for plan.txt");
}

// Tags are shown joined by ", " in stored order; a file without tags, or with every tag removed,
// shows none.
TEST(FileDetails, TagsAreTheFilesOwnJoinedInOrder)
{
    // Tags are user attributes, which the temporary folder's file system may not keep.
    test::AttributeFolder attributes;
    PELKO_REQUIRE(attributes.problem.isEmpty(), attributes.problem);
    const QString tagged = attributes.path + QStringLiteral("/plan.txt");
    const QString untagged = attributes.path + QStringLiteral("/notes.txt");
    writeFile(tagged, "twelve bytes");
    writeFile(untagged, "no tags");
    Preferences prefs;
    FakeClock clock;
    LinuxFileOperations files;
    ASSERT_EQ(files.setTags(tagged, {"work", "q3"}), std::nullopt);

    EXPECT_EQ(FileDetails::of(tagged, attributes.path, prefs, files, nullptr, clock).tags, QStringLiteral("work, q3"));
    EXPECT_EQ(FileDetails::of(untagged, attributes.path, prefs, files, nullptr, clock).tags, std::nullopt);
    // Removing the last tag leaves nothing to show.
    ASSERT_EQ(files.setTags(tagged, {}), std::nullopt);
    EXPECT_EQ(FileDetails::of(tagged, attributes.path, prefs, files, nullptr, clock).tags, std::nullopt);
}

} // namespace
} // namespace pelko
