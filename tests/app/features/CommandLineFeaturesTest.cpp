// The built-in rows and modes as the command-line mode's palette serves them, where no window
// can be shown: `pelko --mode shortcuts`, and the fixed rows of the table it builds.
#include "app/App/Headless.h"
#include "app/Model/BuiltinCommands.h"
#include "app/Model/PaletteModel.h"
#include "support/PaletteParts.h"

#include <gtest/gtest.h>

namespace pelko {
namespace {

struct CommandLine : test::PaletteParts {
    const std::unique_ptr<PaletteAssembly> made = assembly(true);
    PaletteAssembly& palette = *made;
    ~CommandLine() { palette.model().suspend(); }

    QString printed(const QStringList& arguments)
    {
        QByteArray out;
        Headless::run(Headless::Run{palette.model(), [&](const QByteArray& line) { out += line; }, {}, {}},
                      QStringList{QStringLiteral("pelko")} + arguments);
        return QString::fromUtf8(out);
    }
};

// "--mode" takes the words that start a mode in a query; a mode's internal name that is not one of
// them is an unknown mode.
TEST(CommandLineFeatures, AModeIsKnownByItsKeywordAndPrintsItsStatus)
{
    CommandLine cli;
    EXPECT_EQ(cli.printed({QStringLiteral("--mode"), QStringLiteral("sc")}).toStdString(),
              "== mode sc: 0 rows\n   status: Shortcuts are not available on this system.\n");
    EXPECT_EQ(cli.printed({QStringLiteral("--mode"), QStringLiteral("shortcuts")}).toStdString(), "unknown mode shortcuts\n");
    EXPECT_EQ(cli.printed({QStringLiteral("--mode"), QStringLiteral("nonsense")}).toStdString(), "unknown mode nonsense\n");
}

TEST(CommandLineFeatures, TheTableOffersWhatRunsWithoutWindows)
{
    CommandLine cli;
    BuiltinCommands& table = cli.palette.builtins();
    // No shortcuts tool on this system: no row for it.
    EXPECT_EQ(table.find(QStringLiteral("shortcuts")), nullptr);
    ASSERT_NE(table.find(QStringLiteral("rescan-apps")), nullptr);
    table.find(QStringLiteral("rescan-apps"))->action();
    EXPECT_EQ(cli.palette.model().displayStatus(), QStringLiteral("Rescanning…"));
    table.find(QStringLiteral("launchpad"))->action();
    EXPECT_EQ(cli.palette.model().displayStatus(), QStringLiteral("All Apps is not available on this system."));
    table.find(QStringLiteral("project-workspace"))->action();
    EXPECT_EQ(cli.palette.model().displayStatus(), QStringLiteral("Project Workspace is not available on this system."));
    table.find(QStringLiteral("shelf"))->action();
    EXPECT_EQ(cli.palette.model().displayStatus(), QStringLiteral("File Shelf is not available on this system."));
}

} // namespace
} // namespace pelko
