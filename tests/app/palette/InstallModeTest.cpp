/*
 * Tests the palette model's install-command mode with PendingInstalls, which holds each installer
 * call's link and completion callback so that the test decides when and how each call is answered.
 * A blank query submits nothing. A padded link is trimmed, handed to the installer, and turns on
 * the spinner. The held answer then either keeps the mode with the failure's text or returns to
 * root with an empty query and a confirmation. Further cases cover an answer that arrives after
 * the model is destroyed and a fixture without an installer.
 */
#include "PaletteFixture.h"

#include "support/EnglishLocale.h"

#include <gtest/gtest.h>

namespace pelko {
// Named, not anonymous: the folder's tests are compiled in batches.
namespace install_mode_test {

using InstallOutcome = std::variant<QString, ScriptRunner::Failure>;

// An installer that keeps each call's link and answer until the test answers it.
struct PendingInstalls {
    // The two vectors share indexes: answers[i] completes the call that received links[i].
    std::vector<QString> links;
    std::vector<std::function<void(const InstallOutcome&)>> answers;

    CommandInstall installer()
    {
        return [this](const QString& link, std::function<void(const InstallOutcome&)> done) {
            links.push_back(link);
            answers.push_back(std::move(done));
        };
    }
};

class InstallMode : public test::EnglishLocaleTest {};

TEST_F(InstallMode, ShowsLoadingAtOnceThenTheFailureOrTheInstalledCommand)
{
    struct Case {
        const char* name;
        InstallOutcome outcome;
        PaletteMode::Kind mode;
        QString status;
    };
    // A failure keeps the install mode and shows the failure's text; a success returns to root
    // with a confirmation naming the command.
    const Case cases[] = {
        {"refused", ScriptRunner::Failure(QStringLiteral("The file is not text."), ScriptRunner::Failure::Kind::execution),
         PaletteMode::installCommand, QStringLiteral("The file is not text.")},
        {"installed", QStringLiteral("Ports"), PaletteMode::root, QStringLiteral("Installed “Ports”. Type its name to run it.")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::PaletteFixture fixture;
        PendingInstalls installs;
        fixture.sources.installer = installs.installer();
        PaletteModel& model = fixture.make();
        model.enter(PaletteMode::installCommand, QString());
        EXPECT_FALSE(model.statusMessage());

        // A query of only spaces and a tab submits nothing: no link reaches the installer and no
        // spinner starts.
        model.setQuery(QStringLiteral(" \t "));
        model.submit();
        EXPECT_TRUE(installs.links.empty());
        EXPECT_FALSE(model.isLoading());

        int layouts = 0;
        model.onLayoutChange = [&] { ++layouts; };
        model.setQuery(QStringLiteral("  https://example.org/ports\t"));
        // Reset after setQuery so that the count holds only the layouts caused by submit, which
        // must lay out at least once to show the spinner.
        layouts = 0;
        model.submit();
        // The installer receives the link with its leading spaces and trailing tab trimmed.
        ASSERT_EQ(installs.links, std::vector<QString>{QStringLiteral("https://example.org/ports")});
        EXPECT_TRUE(model.isLoading());
        EXPECT_GE(layouts, 1);

        // Refreshes and typing do not drop the installation's answer.
        model.refresh();
        model.setQuery(QStringLiteral("https://example.org/ports2"));
        installs.answers[0](c.outcome);
        EXPECT_FALSE(model.isLoading());
        EXPECT_EQ(model.mode().kind(), c.mode);
        EXPECT_EQ(model.displayStatus(), c.status);
        if (c.mode == PaletteMode::root) {
            EXPECT_TRUE(model.query().isEmpty());
        }
    }
}

TEST_F(InstallMode, AnAnswerAfterTheModelIsGoneIsDropped)
{
    test::PaletteFixture fixture;
    PendingInstalls installs;
    fixture.sources.installer = installs.installer();
    fixture.make().enter(PaletteMode::installCommand, QStringLiteral("https://example.org/x.sh"));
    fixture.model->submit();
    ASSERT_EQ(installs.answers.size(), 1u);
    // The model is destroyed before the held answer runs; the test passes as long as that late
    // answer does nothing.
    fixture.model.reset();
    installs.answers[0](QStringLiteral("X"));
}

TEST_F(InstallMode, SaysInstallingIsNotAvailableWithoutAnInstaller)
{
    test::PaletteFixture fixture;
    PaletteModel& model = fixture.make();
    model.enter(PaletteMode::installCommand, QString());
    // Without an installer the message shows as soon as the mode is entered, before anything is
    // submitted.
    ASSERT_TRUE(model.statusMessage());
    EXPECT_TRUE(model.statusMessage()->endsWith(QStringLiteral(" is not available on this system.")));
    model.setQuery(QStringLiteral("https://example.org/x.sh"));
    model.submit();
    EXPECT_FALSE(model.isLoading());
    EXPECT_TRUE(model.displayStatus().value_or(QString()).endsWith(QStringLiteral(" is not available on this system.")));
}

} // namespace install_mode_test
} // namespace pelko
