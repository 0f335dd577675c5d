// The downloaded model's settings block on the offscreen platform, over the real engine with a
// hub and a runtime the test plays by hand: the picker, and the one status row that follows the
// engine and the models folder.
#include "app/Settings/BundledModelSettingsView.h"
#include "app/Settings/SettingAnchor.h"
#include "core/assistant/BundledModelEngine.h"
#include "core/assistant/FakeModelHub.h"
#include "core/assistant/FakeModelRuntime.h"
#include "core/assistant/Intelligence.h"
#include "support/UnreadyEngine.h"
#include "core/prefs/Preferences.h"
#include "core/text/ByteCount.h"
#include "support/EnglishLocale.h"
#include "support/PickerChoice.h"
#include "support/TestEnvironment.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include <gtest/gtest.h>

namespace pelko {
namespace {

using test::choose;

using test::FakeModelHub;
using test::FakeModelRuntime;

class BundledModelBlock : public test::EnglishLocaleTest {
protected:
    std::unique_ptr<BundledModelSettingsView> makeView()
    {
        auto view = std::make_unique<BundledModelSettingsView>(engine, router, temp.path());
        view->show();
        return view;
    }

    // Which of the status rows shows.
    static QString row(const BundledModelSettingsView& view)
    {
        QStringList shown;
        if (view.progressBar()->isVisibleTo(&view))
            shown << "progress";
        if (view.removeButton()->isVisibleTo(&view))
            shown << "on disk";
        if (view.downloadButton()->isVisibleTo(&view))
            shown << "download";
        if (view.unavailableLabel()->isVisibleTo(&view))
            shown << "unavailable";
        return shown.join('+');
    }

    test::TempDir temp;
    FakeModelHub hub{temp.file("models")};
    FakeModelRuntime runtime;
    BundledModelEngine engine{BundledModel(prefs, nullptr, nullptr, temp.file("models"), {"config.json"}), hub,
                              runtime};
    test::UnreadyEngine other{"Other"};
    Intelligence router{AssistantSettings(prefs), Intelligence::Engines{.system = other, .bundled = engine,
                                                                      .local = other, .remote = other,
                                                                      .claudeCode = other}};
};

TEST_F(BundledModelBlock, ThePickerStoresTheChoiceAndShowsItsNoteAndSize)
{
    const auto view = makeView();
    QComboBox* picker = view->modelPicker();
    // The default choice is selected when nothing is stored. Each entry joins the model's name and
    // its download size.
    EXPECT_EQ(picker->currentText(), "Qwen 2.5 1.5B · 880 MB");
    EXPECT_EQ(view->noteLabel()->text(), "The default. Noticeably better writing for three times the download.");
    EXPECT_EQ(row(*view), "download");
    EXPECT_EQ(view->downloadButton()->text(), "Download 880 MB");

    // Choosing a model stores its hub id and updates the size on the download button.
    choose(picker, "Llama 3.2 1B · 713 MB");
    EXPECT_EQ(prefs.stringValue("bundledModel"), QStringLiteral("mlx-community/Llama-3.2-1B-Instruct-4bit"));
    EXPECT_EQ(view->downloadButton()->text(), "Download 713 MB");
    QStringList anchors;
    for (const SettingAnchor* anchor : SettingAnchor::within(view.get()))
        anchors << anchor->label();
    // All three anchors are present even though only the download row is showing.
    EXPECT_EQ(anchors, QStringList({"Model", "Remove", "On disk"}));
    EXPECT_EQ(view->explanationLabel()->text(),
              "The download happens once, from Hugging Face, into ~/models; after that nothing leaves this computer. "
              "Remove it and the space comes back.");
}

TEST_F(BundledModelBlock, TheStatusRowFollowsTheDownloadTheLoadAndTheFolder)
{
    const auto view = makeView();
    // One press starts one hub download and switches the row to progress at 0%.
    view->downloadButton()->click();
    ASSERT_EQ(hub.downloads.size(), 1u);
    EXPECT_EQ(row(*view), "progress");
    EXPECT_EQ(view->progressLabel()->text(), "Downloading Qwen 2.5 1.5B… 0%");
    hub.downloads[0]->report(0.457);
    // Runs the event loop so that any queued progress update reaches the label before it is read.
    QCoreApplication::processEvents();
    EXPECT_EQ(view->progressLabel()->text(), "Downloading Qwen 2.5 1.5B… 45%");

    // The row shows the download until the model is also loaded.
    hub.downloads[0]->complete();
    // A completed download starts exactly one load in the runtime.
    ASSERT_EQ(runtime.loads.size(), 1u);
    EXPECT_EQ(row(*view), "progress");

    runtime.loads[0]->succeed();
    EXPECT_EQ(row(*view), "on disk");
    // The expected size uses the same formatter and the engine's own byte count, so the check does
    // not depend on a fixed figure.
    EXPECT_EQ(view->sizeLabel()->text(),
              ByteCount::file(engine.models().bytesOnDisk(BundledModel::defaultChoice()), QLocale()));
    EXPECT_TRUE(engine.loadedID().has_value());

    // Remove at once, with no question: the model is unloaded and the button is back.
    view->removeButton()->click();
    EXPECT_EQ(row(*view), "download");
    EXPECT_EQ(view->downloadButton()->text(), "Download 880 MB");
    EXPECT_FALSE(engine.loadedID().has_value());
}

TEST_F(BundledModelBlock, AFailedDownloadShowsItsWordingUntilTheNextPress)
{
    const auto view = makeView();
    view->downloadButton()->click();
    // The hub's message is shown word for word, and the download button stays usable.
    hub.downloads[0]->fail("The model hub answered with HTTP 404.");
    EXPECT_EQ(row(*view), "download");
    EXPECT_FALSE(view->errorLabel()->isHidden());
    EXPECT_EQ(view->errorLabel()->text(), "The model hub answered with HTTP 404.");
    EXPECT_TRUE(view->downloadButton()->isEnabled());

    // The next press hides the old error and starts a second download.
    view->downloadButton()->click();
    EXPECT_TRUE(view->errorLabel()->isHidden());
    EXPECT_EQ(hub.downloads.size(), 2u);
}

TEST_F(BundledModelBlock, ProgressShowsTheWholePercentNeverRoundedUp)
{
    struct Case {
        double fraction;
        const char* text;
    };
    // The percent is truncated, not rounded: 0.457 shows 45 and 0.999 shows 99, so 100% appears
    // only at a fraction of exactly 1.0.
    const Case cases[] = {{0.0, "0%"}, {0.457, "45%"}, {0.999, "99%"}, {1.0, "100%"}};
    for (const Case& c : cases)
        EXPECT_EQ(BundledModelSettingsView::progressText("Qwen 2.5 1.5B", c.fraction),
                  QString("Downloading Qwen 2.5 1.5B… ") + c.text);
}

TEST_F(BundledModelBlock, WithoutARuntimeTheRowSaysSoButAModelOnDiskCanStillBeRemoved)
{
    runtime.available = false;
    const auto view = makeView();
    EXPECT_EQ(row(*view), "unavailable");
    EXPECT_EQ(view->unavailableLabel()->text(), "The built-in model is not available on this system.");

    // A model left on disk from before still shows with its size and Remove.
    runtime.available = true;
    // Downloads and loads through the engine directly, with no view open. The callback's outcome
    // is not checked here.
    engine.prepare([](const std::optional<AssistantError>&) {});
    // back() is the download and the load that prepare just started.
    hub.downloads.back()->complete();
    runtime.loads.back()->succeed();
    runtime.available = false;
    const auto reopened = makeView();
    EXPECT_EQ(row(*reopened), "on disk");
    reopened->removeButton()->click();
    // After Remove, a missing runtime leaves the unavailable row in place, not the download
    // button.
    EXPECT_EQ(row(*reopened), "unavailable");
    EXPECT_TRUE(hub.downloads.size() == 1u) << "nothing is downloaded without a runtime";
}

} // namespace
} // namespace pelko
