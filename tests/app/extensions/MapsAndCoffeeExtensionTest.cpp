/*
 * Tests the maps and keep-awake extensions through a shared tool-extension rig. Each test lists a
 * section and query, checks the rows' ids, titles and details, then runs a row's action and
 * inspects what it reached: the runner's detached launches for maps, and the fake keep-awake
 * service's call log for coffee. CoffeeRig builds its fake service before the rig so that the
 * rig's context can point at it. It also pins the rig's clock to a Berlin zone and German locale,
 * so the status row's end time is predictable. The second coffee test drives the start command
 * directly to probe the allowed range of minutes and the duration labels.
 */
#include "app/Extensions/CoffeeExtension.h"
#include "app/Extensions/MapsExtension.h"

#include "ToolExtensionRig.h"
#include "platform/fake/FakeKeepAwake.h"

#include <gtest/gtest.h>

namespace pelko {
namespace {

TEST(MapsExtension, TheTypedTextGoesIntoTheAddressAsTypedAfterApi)
{
    struct Case {
        QString section;
        QString query;
        const char* address;
    };
    // Each case pairs a section and a raw query with the full encoded address. The query is kept
    // exactly as typed, so surrounding spaces become %20 instead of being trimmed, while '+',
    // quotes, '&' and non-ASCII letters are percent-encoded.
    const Case cases[] = {
        {QStringLiteral("Search"), QStringLiteral(" Eiffel Tower "),
         "https://www.google.com/maps/search/?api=1&query=%20Eiffel%20Tower%20"},
        {QStringLiteral("Directions"), QStringLiteral("Paris"), "https://www.google.com/maps/dir/?api=1&destination=Paris"},
        {QStringLiteral("Search"), QStringLiteral("A+ meetup"), "https://www.google.com/maps/search/?api=1&query=A%2B%20meetup"},
        {QStringLiteral("Search"), QStringLiteral("\"Caf\u00E9\" & co"),
         "https://www.google.com/maps/search/?api=1&query=%22Caf%C3%A9%22%20%26%20co"},
    };
    test::ToolExtensionRig rig;
    for (const Case& c : cases) {
        // The built URL's encoded bytes must match the case exactly, checked before the same case
        // goes through the workspace.
        EXPECT_EQ(LocalExtensions::Maps::address(c.section, c.query).toEncoded(), QByteArray(c.address));
        rig.list(PelkoExtension::maps, c.section, c.query);
        // A non-blank query gives exactly one row; its title is the query unchanged and its detail
        // names the section.
        ASSERT_EQ(rig.ids(), QStringList{"maps.open"});
        EXPECT_EQ(rig.titles(), QStringList{c.query});
        EXPECT_EQ(rig.workspace->rows().front().detail, c.section);
        ASSERT_TRUE(rig.run(QStringLiteral("maps.open"), QStringLiteral("Open Google Maps")));
        ASSERT_FALSE(rig.runner.detachedCalls().empty());
        // The run only counts if the last detached launch carries the exact encoded address among
        // its arguments; on failure the streamed text prints that whole command line.
        EXPECT_TRUE(rig.runner.detachedCalls().back().arguments.contains(QString::fromLatin1(c.address)))
            << rig.runner.detachedCalls().back().arguments.join(u' ').toStdString();
    }

    // A query of only spaces and a tab counts as empty: the single row is the help row, and it has
    // nothing to run.
    rig.list(PelkoExtension::maps, QStringLiteral("Directions"), QStringLiteral(" \t "));
    EXPECT_EQ(rig.ids(), QStringList{"maps.help"});
    EXPECT_EQ(rig.titles(), QStringList{"Search for a place"});
    EXPECT_TRUE(rig.workspace->rows().front().actions.empty());
}

// The keep-awake service, made before the rig that hands it to the extensions. Its clock
// stands at the same moment as the rig's.
struct CoffeeService {
    FakeClock serviceClock;
    // The service takes serviceClock in its constructor, so the clock must be declared above it;
    // declaration order sets the order of construction.
    std::unique_ptr<FakeKeepAwake> service = std::make_unique<FakeKeepAwake>(serviceClock);
};

// CoffeeService comes first among the bases, so its service already exists when ToolExtensionRig's
// constructor runs the context callback that stores service.get().
struct CoffeeRig : CoffeeService, test::ToolExtensionRig {
    CoffeeRig() : test::ToolExtensionRig([this](ToolExtensions::Context& context) { context.keepAwake = service.get(); })
    {
        // The zone and locale go on the rig's clock, which the extension uses to format the end
        // time shown in the status row.
        clock.setTimeZone(QTimeZone(QByteArrayLiteral("Europe/Berlin")));
        clock.setLocale(QLocale(QLocale::German, QLocale::Germany));
    }

    // Every coffee test lists this one section, so the helper fixes both the extension and the
    // section name.
    ExtensionWorkspace& list() { return test::ToolExtensionRig::list(PelkoExtension::coffee, QStringLiteral("Keep awake")); }
};

TEST(CoffeeExtension, TheRowsFollowTheSessionThroughStartAndStop)
{
    CoffeeRig rig;
    rig.list();
    EXPECT_EQ(rig.titles(), (QStringList{"Keep awake until you stop it", "Keep awake for 15 minutes",
                                         "Keep awake for 30 minutes", "Keep awake for 1 hour", "Keep awake for 2 hours",
                                         "Keep awake for 4 hours", "Keep awake for 8 hours"}));
    // mid(1) skips coffee.forever, which is checked through its row just below; each timed id
    // carries its length in minutes, so coffee.60 is titled "1 hour" and coffee.480 "8 hours".
    EXPECT_EQ(rig.ids().mid(1), (QStringList{"coffee.15", "coffee.30", "coffee.60", "coffee.120", "coffee.240", "coffee.480"}));
    EXPECT_EQ(rig.row(QStringLiteral("coffee.forever"))->detail,
              QStringLiteral("No timer. Ends when you stop it or quit Pelko."));

    // 00:00 UTC is 01:00 in Berlin; an hour later, in the German short style.
    ASSERT_TRUE(rig.run(QStringLiteral("coffee.60"), QStringLiteral("Start")));
    // Once a session runs, a status row is put in front of the seven start rows, which is why
    // eight rows are expected.
    ASSERT_EQ(rig.ids().front(), QStringLiteral("coffee.status"));
    EXPECT_EQ(rig.titles().front(), QStringLiteral("Your computer is being kept awake until ")
                                        + QLocale(QLocale::German, QLocale::Germany).toString(QTime(2, 0), QLocale::ShortFormat));
    EXPECT_EQ(rig.workspace->rows().front().detail,
              QStringLiteral("Sleep prevention ends when Pelko quits. It does not override closing your laptop lid."));
    // While a session runs, the forever row's detail changes to say that choosing it drops the
    // running timer.
    EXPECT_EQ(rig.row(QStringLiteral("coffee.forever"))->detail, QStringLiteral("Drops the timer"));
    EXPECT_EQ(rig.workspace->rows().size(), 8u);

    // Starting forever over the running 60-minute session relaunches with no length, which the
    // service logs as launch:none.
    ASSERT_TRUE(rig.run(QStringLiteral("coffee.forever"), QStringLiteral("Start")));
    EXPECT_EQ(rig.titles().front(), QStringLiteral("Your computer is being kept awake until you stop it"));

    ASSERT_TRUE(rig.run(QStringLiteral("coffee.status"), QStringLiteral("Stop Keeping Awake")));
    EXPECT_EQ(rig.row(QStringLiteral("coffee.status")), nullptr);
    EXPECT_EQ(rig.workspace->rows().size(), 7u);
    // The service logs each call in order: the timed start, the untimed restart, then the stop
    // from the status row's action.
    EXPECT_EQ(rig.service->calls, (QStringList{"launch:60", "launch:none", "stop"}));

    // A session that ended by itself shows as gone at the next listing.
    ASSERT_TRUE(rig.run(QStringLiteral("coffee.15"), QStringLiteral("Start")));
    // end() finishes the session on the service side without any stop through the extension, so
    // only the next listing can notice that it is gone.
    rig.service->end();
    rig.list();
    EXPECT_EQ(rig.row(QStringLiteral("coffee.status")), nullptr);
}

TEST(CoffeeExtension, AFailedLaunchIsTheMessageAndLengthsOutsideADayStartNothing)
{
    CoffeeRig rig;
    rig.list();
    // With launchFailure set, the next launch fails with this text. That text becomes the
    // workspace message, and no status row is added.
    rig.service->launchFailure = QStringLiteral("Could not inhibit sleep: access denied");
    ASSERT_TRUE(rig.run(QStringLiteral("coffee.30"), QStringLiteral("Start")));
    EXPECT_EQ(rig.workspace->message(), QStringLiteral("Could not inhibit sleep: access denied"));
    EXPECT_EQ(rig.row(QStringLiteral("coffee.status")), nullptr);
    // Cleared so that the range cases below can reach a working launch.
    rig.service->launchFailure.reset();

    struct Case {
        int minutes;
        bool starts;
    };
    // 0, -5 and 1441 fall outside 1..1440 and must not reach the service; the bounds 1 and 1440,
    // which is 24 hours, must.
    for (const Case c : {Case{0, false}, Case{-5, false}, Case{1441, false}, Case{1, true}, Case{1440, true}}) {
        rig.service->calls.clear();
        // The start command is executed directly instead of through a listed row, so lengths that
        // no row offers can be tried.
        rig.workspace->execute(LocalExtensions::Coffee::start(*rig.service, c.minutes));
        // Execution finishes asynchronously, so the loop waits until the workspace is idle before
        // it reads the calls and the message.
        ASSERT_TRUE(test::processEventsUntil([&] { return !rig.workspace->busy(); }));
        EXPECT_EQ(!rig.service->calls.isEmpty(), c.starts) << c.minutes;
        if (!c.starts) {
            EXPECT_EQ(rig.workspace->message(), QStringLiteral("Choose a duration between 1 minute and 24 hours."));
        }
    }

    struct Label {
        int minutes;
        const char* text;
    };
    // Below 60 the label counts minutes; from 60 up it counts whole hours, so 480 gives "8 hours".
    for (const Label l : {Label{15, "15 minutes"}, Label{59, "59 minutes"}, Label{60, "1 hour"}, Label{119, "1 hours"},
                          Label{480, "8 hours"}})
        EXPECT_EQ(LocalExtensions::Coffee::durationLabel(l.minutes), QString::fromLatin1(l.text));

    // Without a keep-awake service the extension says that it is not available.
    test::ToolExtensionRig without;
    // This rig gets no callback to set keepAwake, so the listing has no rows and only the
    // unavailability message.
    without.list(PelkoExtension::coffee, QStringLiteral("Keep awake"));
    EXPECT_TRUE(without.workspace->rows().empty());
    EXPECT_EQ(without.workspace->message(), QStringLiteral("Keeping the computer awake is not available on this system."));
}

} // namespace
} // namespace pelko
