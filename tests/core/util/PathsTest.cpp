/*
 * Checks that Paths::current derives the data folder from XDG_DATA_HOME and the preferences file
 * from XDG_CONFIG_HOME, each with fixed names below it. It falls back to folders under the home
 * folder when a variable is relative or unset. A second case checks that createDirectories makes
 * folders that neither group nor others can read.
 */
#include "core/util/Paths.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <cstdlib>

namespace pelko {

TEST(Paths, FollowTheXdgFoldersAndFallBackBelowHome)
{
    const QString home = homeFolder();
    // The current values are saved so they can be put back at the end. The expectations just below
    // compare against them directly, so they must be absolute paths.
    const QByteArray savedData = qgetenv("XDG_DATA_HOME");
    const QByteArray savedConfig = qgetenv("XDG_CONFIG_HOME");

    Paths p = Paths::current();
    EXPECT_EQ(p.appSupport, QString::fromLocal8Bit(savedData) + "/pelko");
    EXPECT_EQ(p.database, p.appSupport + "/pelko.sqlite");
    EXPECT_EQ(p.models, p.appSupport + "/models");
    EXPECT_EQ(p.preferences, QString::fromLocal8Bit(savedConfig) + "/pelko-preferences.json");
    EXPECT_EQ(p.commands, p.config + "/commands");

    // A relative value is ignored, as the basedir rules say.
    ::setenv("XDG_DATA_HOME", "relative/data", 1);
    ::unsetenv("XDG_CONFIG_HOME");
    // A relative data home and an unset config home both lead to the fallback folders under home.
    p = Paths::current();
    EXPECT_EQ(p.appSupport, home + "/.local/share/pelko");
    EXPECT_EQ(p.config, home + "/.config/pelko");

    ::setenv("XDG_DATA_HOME", savedData.constData(), 1);
    ::setenv("XDG_CONFIG_HOME", savedConfig.constData(), 1);
}

TEST(Paths, CreateDirectoriesMakesPrivateDataFolders)
{
    const Paths p = Paths::current();
    p.createDirectories();
    for (const QString& folder : {p.appSupport, p.images, p.config, p.commands}) {
        const QFileInfo info(folder);
        ASSERT_TRUE(info.isDir()) << folder.toStdString();
        // Neither the group nor others may have read permission on any of the four folders.
        EXPECT_EQ(info.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), QFileDevice::Permissions());
    }
}

} // namespace pelko
