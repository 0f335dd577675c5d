// The rows of the mounted-drives card over the fake volumes service.
#include "app/Files/FileManagerDialogs.h"
#include "app/Files/FileManagerIntegration.h"
#include "app/Search/SearchSources.h"
#include "support/FakeDesktop.h"

#include "core/prefs/Preferences.h"
#include "core/util/FakeClock.h"
#include "platform/fake/FakeTrash.h"
#include "platform/fake/FakeVolumes.h"
#include "platform/fake/FaultyFileOperations.h"

#include <QLocale>

#include <gtest/gtest.h>

namespace pelko {
namespace {

// The palette records status messages so that a refused eject can be checked; the other palette
// calls do nothing.
class RecordingPalette final : public FileManagerIntegration::Palette {
public:
    std::vector<QString> statuses;
    void enterRoot(const QString&) override {}
    void pushActions(const ResultItem&) override {}
    void setStatus(const QString& message) override { statuses.push_back(message); }
};

// The desktop records hiding and opening in call order, so the test sees that the palette hides
// before the drive opens.
class RecordingDesktop final : public testing::FakeDesktop {
public:
    QStringList said; // "hide", "open <target>"
    void hidePalette() override { said << QStringLiteral("hide"); }
    void open(const QString& target) override { said << QStringLiteral("open ") + target; }
};

class VolumeRowsTest : public ::testing::Test {
protected:
    // The default locale is fixed so that capacity text formats as "12.3 GB"; the destructor puts
    // back the system locale for later tests.
    VolumeRowsTest() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    ~VolumeRowsTest() override { QLocale::setDefault(QLocale::system()); }

    // Besides collecting the titles, this checks that every action's id equals its title.
    static QStringList titles(const ConnectionRow& row)
    {
        QStringList out;
        for (const ConnectionAction& action : row.actions) {
            EXPECT_EQ(action.id, action.title);
            out << action.title;
        }
        return out;
    }
    // When no action has the title, the lookup records a failure and returns a static empty
    // action, so that the caller still gets a reference.
    static const ConnectionAction& action(const ConnectionRow& row, const QString& title)
    {
        for (const ConnectionAction& a : row.actions)
            if (a.title == title)
                return a;
        ADD_FAILURE() << "no action " << title.toStdString();
        static const ConnectionAction none{};
        return none;
    }

    Preferences prefs;
    FaultyFileOperations files;
    FakeTrash trash;
    FakeClock clock;
    FileActivity activity{files, trash, clock};
    RecordingPalette palette;
    DeclinedPrompts prompts;
    RecordingDesktop desktop;
    FakeVolumes volumes;
    // The desktop and volumes are passed as pointers and may be left out, as the test without a
    // volumes service does.
    FileManagerIntegration integration{FileManagerIntegration::Context{
        .prefs = prefs, .activity = activity, .files = files, .palette = palette, .prompts = prompts,
        .desktop = &desktop, .volumes = &volumes}};
};

TEST_F(VolumeRowsTest, OneRowPerDriveWithItsCapacityAndWhatItCanDo)
{
    const QStringList openOnly = {QStringLiteral("Open")};
    const QStringList openEject = {QStringLiteral("Open"), QStringLiteral("Eject")};
    struct Case {
        const char* name;
        bool privacy;
        MountedVolume volume;
        QString title;
        QString detail;
        QStringList actions;
    };
    // Sizes use decimal units with one decimal place: 12,345,000,000 bytes gives 12.3 GB and
    // 64,000,000,000 gives 64.0 GB.
    const MountedVolume stick{.path = QStringLiteral("/media/ana/STICK"), .name = QStringLiteral("My Stick"),
                              .available = 12'345'000'000, .total = 64'000'000'000, .removable = true};
    // The variants show when Eject is offered. A drive that is not removable but is ejectable
    // still gets Eject, while one that is neither gets Open only.
    MountedVolume disc = stick;
    disc.removable = false;
    disc.ejectable = true;
    MountedVolume internal = stick;
    internal.removable = false;
    MountedVolume noFree = stick;
    noFree.available.reset();
    MountedVolume noSize = stick;
    noSize.total.reset();
    MountedVolume unnamed = stick;
    unnamed.name.clear();
    const QString capacity = QStringLiteral("12.3 GB available of 64.0 GB");
    // A missing available or total size gives "Capacity unavailable". An empty name falls back to
    // the last part of the path, "STICK". Privacy mode replaces the title with "Mounted drive" but
    // keeps the capacity.
    const std::vector<Case> cases = {
        {"removable", false, stick, QStringLiteral("My Stick"), capacity, openEject},
        {"ejectable", false, disc, QStringLiteral("My Stick"), capacity, openEject},
        {"internal disk", false, internal, QStringLiteral("My Stick"), capacity, openOnly},
        {"no free space known", false, noFree, QStringLiteral("My Stick"), QStringLiteral("Capacity unavailable"), openEject},
        {"no size known", false, noSize, QStringLiteral("My Stick"), QStringLiteral("Capacity unavailable"), openEject},
        {"no name", false, unnamed, QStringLiteral("STICK"), capacity, openEject},
        {"privacy keeps the capacity", true, stick, QStringLiteral("Mounted drive"), capacity, openEject},
        {"privacy without a name", true, unnamed, QStringLiteral("Mounted drive"), capacity, openEject},
    };
    for (const Case& c : cases) {
        prefs.setBool(QStringLiteral("privacyMode"), c.privacy);
        volumes.volumes = {c.volume};
        // volumeRows asks the service each time it is called, so changing volumes.volumes between
        // cases is enough.
        const std::vector<ConnectionRow> rows = integration.volumeRows();
        ASSERT_EQ(rows.size(), 1u) << c.name;
        // The row id is the mount path; every row uses the externaldrive symbol and none is
        // selected.
        EXPECT_EQ(rows[0].id, c.volume.path) << c.name;
        EXPECT_EQ(rows[0].title, c.title) << c.name;
        EXPECT_EQ(rows[0].detail, c.detail) << c.name;
        EXPECT_EQ(rows[0].symbol, QStringLiteral("externaldrive")) << c.name;
        EXPECT_FALSE(rows[0].selected) << c.name;
        EXPECT_EQ(titles(rows[0]), c.actions) << c.name;
    }

    // Several drives keep the service's order; none gives no rows.
    prefs.setBool(QStringLiteral("privacyMode"), false);
    // The rows follow the service's order, not their titles.
    volumes.volumes = {unnamed, internal};
    const std::vector<ConnectionRow> rows = integration.volumeRows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].title, QStringLiteral("STICK"));
    EXPECT_EQ(rows[1].title, QStringLiteral("My Stick"));
    volumes.volumes.clear();
    EXPECT_TRUE(integration.volumeRows().empty());
}

TEST_F(VolumeRowsTest, OpenShowsTheDriveAndEjectReportsARefusal)
{
    const MountedVolume stick{.path = QStringLiteral("/media/ana/My Stick"), .name = QStringLiteral("My Stick"), .removable = true};
    volumes.volumes = {stick};
    const std::vector<ConnectionRow> rows = integration.volumeRows();
    ASSERT_EQ(rows.size(), 1u);

    // Open runs synchronously and returns no message; it hides the palette first and then opens
    // the mount path.
    EXPECT_EQ(action(rows[0], QStringLiteral("Open")).run(), std::nullopt);
    EXPECT_EQ(desktop.said, (QStringList{QStringLiteral("hide"), QStringLiteral("open /media/ana/My Stick")}));

    volumes.ejectError = QStringLiteral("Error unmounting /dev/sdb1: target is busy");
    // A refused eject is reported through the palette status, and the drive stays listed.
    EXPECT_EQ(action(rows[0], QStringLiteral("Eject")).run(), std::nullopt);
    EXPECT_EQ(palette.statuses, std::vector<QString>{QStringLiteral("Error unmounting /dev/sdb1: target is busy")});
    EXPECT_EQ(integration.volumeRows().size(), 1u);

    volumes.ejectError.reset();
    EXPECT_EQ(action(rows[0], QStringLiteral("Eject")).run(), std::nullopt);
    EXPECT_EQ(palette.statuses.size(), 1u);
    // Both eject attempts reached the service, the refused one included; after the second one the
    // drive is gone from the rows.
    EXPECT_EQ(volumes.ejected, (QStringList{stick.path, stick.path}));
    EXPECT_TRUE(integration.volumeRows().empty());
}

TEST_F(VolumeRowsTest, NoVolumesServiceListsNoDrives)
{
    MountedVolume stick;
    stick.path = QStringLiteral("/media/me/STICK");
    volumes.volumes = {stick};
    // With no volumes pointer, no rows are listed even though the service holds a volume.
    FileManagerIntegration withoutService{FileManagerIntegration::Context{
        .prefs = prefs, .activity = activity, .files = files, .palette = palette, .prompts = prompts}};
    EXPECT_TRUE(withoutService.volumeRows().empty());
}

} // namespace
} // namespace pelko
