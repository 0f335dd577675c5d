/*
 * Checks how the Homebrew extension parses brew's text and JSON output into packages, which brew
 * command line each palette section runs, how row actions become shell jobs with confirmations,
 * and how tool failures reach the workspace message. Parsing tests call the Homebrew functions
 * directly. The other tests go through ToolExtensionRig: a brew under a temporary home, canned
 * answers, recorded commands and started jobs, and a listing of one section. Commands are compared
 * against whichever brew the extension itself resolves, so a host with its own Homebrew still
 * matches.
 */
#include "app/Extensions/HomebrewExtension.h"

#include "ToolExtensionRig.h"
#include "core/util/ConnectionFailure.h"

#include <gtest/gtest.h>

namespace pelko {
namespace {

namespace Homebrew = LocalExtensions::Homebrew;
using Homebrew::Package;

// The kind flag of a formula row; rig row ids are this flag followed by the name, as in
// --formulaopenssl@3.
const QString kBrewFormula = QStringLiteral("--formula");

TEST(HomebrewParsing, InstalledAndSearchOutputKeepOnlyValidNamesInTheToolsOrder)
{
    struct Case {
        const char* what;
        QString output;
        QString query;
        bool search;
        std::vector<Package> expected;
    };
    // 200,000 characters, to show that an overlong line is still split into words rather than cut
    // or dropped.
    const QString longName = QString(200'000, u'a');
    // In installed output the first word is the name and the remaining words join as the detail;
    // names like -rf or ../x and blank lines give no row, a trailing \r is dropped, and the final
    // line of ü letters gives no row either.
    const Case cases[] = {
        {"versions become the detail", QStringLiteral("openssl@3 3.3.1 3.3.2\nwget\n"), {}, false,
         {{QStringLiteral("openssl@3"), kBrewFormula, QStringLiteral("3.3.1 3.3.2")}, {QStringLiteral("wget"), kBrewFormula, {}}}},
        {"the query matches the name whatever its case", QStringLiteral("openssl@3 3.3.1 3.3.2\nzsh 5.9\n"),
         QStringLiteral("SSL"), false, {{QStringLiteral("openssl@3"), kBrewFormula, QStringLiteral("3.3.1 3.3.2")}}},
        {"a query that is no name keeps nothing", QStringLiteral("openssl@3 3.3.1\n"), QStringLiteral("zsh"), false, {}},
        {"option-like, climbing and blank lines are dropped",
         QStringLiteral("-rf 1.0\n../x 2\n\n   \t \n--cask\ngit 2.45\r\n"), {}, false,
         {{QStringLiteral("git"), kBrewFormula, QStringLiteral("2.45")}}},
        {"a very long line is one more word list", longName + QStringLiteral(" 1.0\n") + QString(100'000, u'\u00FC'), {},
         false, {{longName, kBrewFormula, QStringLiteral("1.0")}}},
        {"search results say their kind and ignore the query", QStringLiteral("firefox\nfirefox@esr\n-rf\n"),
         QStringLiteral("zzz"), true,
         {{QStringLiteral("firefox"), kBrewFormula, QStringLiteral("Formula")},
          {QStringLiteral("firefox@esr"), kBrewFormula, QStringLiteral("Formula")}}},
    };
    // The search flag picks the parser: searched ignores the query and labels each row with its
    // kind, while installed keeps names containing the query in any case, so SSL keeps openssl@3.
    for (const Case& c : cases) {
        const std::vector<Package> found =
            c.search ? Homebrew::searched(c.output, kBrewFormula) : Homebrew::installed(c.output, kBrewFormula, c.query);
        EXPECT_EQ(found, c.expected) << c.what;
    }
    // The cask flag gives the detail Cask where the formula flag gave Formula.
    EXPECT_EQ(Homebrew::searched(QStringLiteral("iterm2\n"), QStringLiteral("--cask")).front().detail, QStringLiteral("Cask"));
}

TEST(HomebrewParsing, OutdatedReadsFormulaeThenCasksAndRefusesWhatIsNotJson)
{
    // Entries whose name is option-like (-rf) or not a string (3) are skipped; formulae come
    // before casks, each tagged with its own kind flag.
    const std::vector<Package> both =
        Homebrew::outdated(QStringLiteral(R"({"formulae":[{"name":"git"},{"name":"-rf"},{"name":3}],"casks":[{"name":"iterm2"}]})"));
    EXPECT_EQ(both, (std::vector<Package>{{QStringLiteral("git"), kBrewFormula, QStringLiteral("Update available")},
                                          {QStringLiteral("iterm2"), QStringLiteral("--cask"), QStringLiteral("Update available")}}));

    struct Case {
        const char* output;
        size_t rows;
    };
    // JSON of the wrong shape yields no rows rather than an error: a top-level array, formulae as
    // an object, a list holding a bare string (which drops even the valid git), and an empty casks
    // list.
    for (const Case& c : {Case{"[1,2]", 0}, Case{R"({"formulae":{"name":"git"}})", 0},
                          Case{R"({"formulae":[{"name":"git"},"wget"]})", 0}, Case{R"({"casks":[]})", 0}})
        EXPECT_EQ(Homebrew::outdated(QString::fromUtf8(c.output)).size(), c.rows) << c.output;
    // Text that is not JSON, empty output included, throws ConnectionFailure for the caller to
    // show as a message.
    EXPECT_THROW(Homebrew::outdated(QStringLiteral("Error: not json")), ConnectionFailure);
    EXPECT_THROW(Homebrew::outdated(QString()), ConnectionFailure);
}

struct HomebrewRig : test::ToolExtensionRig {
    // Places a brew in the rig's home at the Linuxbrew path.
    QString brew = tool(QStringLiteral(".linuxbrew/bin/brew"));
    // The brew the extension finds first: a shared Linux prefix when the host has one.
    QString found = LocalExtensions::executable(Homebrew::candidates(home.path()));
};

TEST(HomebrewExtension, EachViewRunsBrewWithItsOwnArgumentsAndNoCaskViewIsListed)
{
    // Only three sections exist and none is for casks; casks still show up through Outdated and
    // search.
    EXPECT_EQ(PelkoExtensions::sections(PelkoExtension::homebrew),
              (QStringList{"Installed formulae", "Search formulae", "Outdated"}));

    HomebrewRig rig;
    // answer sets what the next brew run prints; the SSL query keeps openssl@3 and drops wget.
    rig.answer(QStringLiteral("brew"), QStringLiteral("openssl@3 3.3.1 3.3.2\nwget 1.24\n"));
    rig.list(PelkoExtension::homebrew, QStringLiteral("Installed formulae"), QStringLiteral("SSL"));
    EXPECT_EQ(rig.ids(), QStringList{"--formulaopenssl@3"});
    EXPECT_EQ(rig.workspace->rows().front().detail, QStringLiteral("3.3.1 3.3.2"));
    // Installed rows offer Upgrade, Uninstall and Info, in that order.
    EXPECT_EQ(rig.actionTitles(QStringLiteral("--formulaopenssl@3")), (QStringList{"Upgrade", "Uninstall", "Info"}));

    // An empty search shows how to search and runs nothing.
    rig.list(PelkoExtension::homebrew, QStringLiteral("Search formulae"));
    EXPECT_EQ(rig.titles(), QStringList{"Search Homebrew"});
    EXPECT_EQ(rig.workspace->rows().front().detail, QStringLiteral("Type a formula or cask name and press Return."));

    rig.answer(QStringLiteral("brew"), QStringLiteral("firefox\n"));
    rig.list(PelkoExtension::homebrew, QStringLiteral("Search formulae"), QStringLiteral("fire"));
    EXPECT_EQ(rig.ids(), QStringList{"--formulafirefox"});
    EXPECT_EQ(rig.actionTitles(QStringLiteral("--formulafirefox")), (QStringList{"Install", "Info"}));

    rig.answer(QStringLiteral("brew"), QStringLiteral(R"({"formulae":[{"name":"git"}],"casks":[{"name":"iterm2"}]})"));
    // Outdated ignores the query: the text matches neither name, yet both rows come back.
    rig.list(PelkoExtension::homebrew, QStringLiteral("Outdated"), QStringLiteral("nothing like it"));
    EXPECT_EQ(rig.ids(), (QStringList{"--formulagit", "--caskiterm2"}));

    // Three commands for four listings confirm that the empty search ran nothing; search puts --
    // before the query so a query starting with - is not read as an option.
    EXPECT_EQ(rig.commands(),
              (std::vector<QStringList>{{rig.found, "list", "--formula", "--versions"},
                                        {rig.found, "search", "--formula", "--", "fire"},
                                        {rig.found, "outdated", "--json=v2"}}));
    // Each listing run uses a 45-second timeout and the rig's home as its working folder.
    for (const ScriptRunner::Request& request : rig.runner.calls()) {
        EXPECT_EQ(request.timeout, 45.0);
        EXPECT_EQ(request.directory, rig.home.path());
    }
}

TEST(HomebrewExtension, RowActionsAskFirstAndStartJobsWithTheVerbTheKindAndTheName)
{
    HomebrewRig rig;
    rig.answer(QStringLiteral("brew"), QStringLiteral(R"({"formulae":[{"name":"git"}],"casks":[{"name":"iterm2"}]})"));
    rig.list(PelkoExtension::homebrew, QStringLiteral("Outdated"));
    const ExtensionItem* git = rig.row(QStringLiteral("--formulagit"));
    ASSERT_NE(git, nullptr);
    ASSERT_EQ(git->actions.size(), 3u);
    // Uninstall, at index 1, asks first and names the package; Info, at index 2, runs without a
    // question.
    EXPECT_EQ(git->actions[1].confirmation,
              QStringLiteral("Uninstall git with Homebrew? Homebrew may change dependencies or ask for additional permissions."));
    EXPECT_FALSE(git->actions[2].confirmation);

    ASSERT_TRUE(rig.run(QStringLiteral("--formulagit"), QStringLiteral("Uninstall")));
    // Outdated is listed again before the next action, so the rig has current rows to run it on.
    rig.list(PelkoExtension::homebrew, QStringLiteral("Outdated"));
    ASSERT_TRUE(rig.run(QStringLiteral("--formulagit"), QStringLiteral("Upgrade")));
    rig.list(PelkoExtension::homebrew, QStringLiteral("Outdated"));
    ASSERT_TRUE(rig.run(QStringLiteral("--caskiterm2"), QStringLiteral("Info")));
    rig.answer(QStringLiteral("brew"), QStringLiteral("fish\n"));
    rig.list(PelkoExtension::homebrew, QStringLiteral("Search formulae"), QStringLiteral("fish"));
    ASSERT_TRUE(rig.run(QStringLiteral("--formulafish"), QStringLiteral("Install")));

    const QString home = rig.home.path();
    using Job = test::ToolExtensionRig::StartedJob;
    // Each job has a title, the brew line of verb, kind flag, -- and name, the home folder, and a
    // limit: 1800 for install, upgrade and uninstall, 300 for info, whose title has no verb.
    EXPECT_EQ(rig.jobs, (std::vector<Job>{
                            {"Homebrew: uninstall git", {rig.found, "uninstall", "--formula", "--", "git"}, home, 1800},
                            {"Homebrew: upgrade git", {rig.found, "upgrade", "--formula", "--", "git"}, home, 1800},
                            {"Homebrew: iterm2", {rig.found, "info", "--cask", "--", "iterm2"}, home, 300},
                            {"Homebrew: install fish", {rig.found, "install", "--formula", "--", "fish"}, home, 1800},
                        }));
}

TEST(HomebrewExtension, FailuresOfTheToolAndItsOutputBecomeTheWorkspaceMessage)
{
    test::ToolExtensionRig bare;
    // The missing-tool case only holds where no candidate brew exists, so the test skips on a host
    // that has one.
    for (const QString& candidate : Homebrew::candidates(bare.home.path()))
        if (QFileInfo(candidate).isExecutable())
            GTEST_SKIP() << "this host has Homebrew at " << candidate.toStdString();
    // With no brew found, the listing fails before running anything and shows the shared
    // missing-tool text.
    bare.list(PelkoExtension::homebrew, QStringLiteral("Installed formulae"));
    EXPECT_EQ(bare.workspace->message(),
              QStringLiteral("Required app or command is missing. Install it, then refresh this extension."));
    EXPECT_TRUE(bare.runner.calls().empty());

    HomebrewRig rig;
    // <html> is not JSON, so Outdated's parse failure becomes the message instead of an empty
    // listing.
    rig.answer(QStringLiteral("brew"), QStringLiteral("<html>"));
    rig.list(PelkoExtension::homebrew, QStringLiteral("Outdated"));
    EXPECT_TRUE(rig.workspace->rows().empty());
    EXPECT_FALSE(rig.workspace->message().isEmpty());
    EXPECT_NE(rig.workspace->message(), QString::fromLatin1(ExtensionWorkspace::kNoMatches));

    // A nonzero exit with standard error becomes "Command failed (exit N): " followed by that
    // text.
    rig.answer(QStringLiteral("brew"), {}, 1, QStringLiteral("Error: No available formula"));
    rig.list(PelkoExtension::homebrew, QStringLiteral("Search formulae"), QStringLiteral("nope"));
    EXPECT_EQ(rig.workspace->message(), QStringLiteral("Command failed (exit 1): Error: No available formula"));
}

TEST(HomebrewExtension, ABrewThatFloodsItsOutputEndsInAMessageNotInRows)
{
    // The real process runner, so its actual cap on output applies.
    test::ToolExtensionRig rig({}, test::ToolExtensionRig::Runner::real);
    // A brew outside the rig's home could be found ahead of the one written below, so the test
    // skips when one exists.
    for (const QString& candidate : LocalExtensions::Homebrew::candidates(rig.home.path()))
        if (!candidate.startsWith(rig.home.path()) && QFileInfo(candidate).isExecutable())
            GTEST_SKIP() << "this host has Homebrew at " << candidate.toStdString();
    // 10 MB of package lines, past the runner's cap on what a tool may print.
    rig.tool(QStringLiteral(".linuxbrew/bin/brew"), "yes 'wget 1.24' | head -c 10485760");
    // The flood ends in the runner's size message, with no partial rows from the output read
    // before the cap.
    rig.list(PelkoExtension::homebrew, QStringLiteral("Installed formulae"));
    EXPECT_TRUE(rig.workspace->rows().empty());
    EXPECT_EQ(rig.workspace->message(), QStringLiteral("Command output exceeded the 8 MB limit"));
}

} // namespace
} // namespace pelko
