/*
 * Tests PreviewController, which opens the selected row's file in the desktop previewer, or in its
 * own preview window when the desktop one is unavailable. The controller follows the selection
 * while open and closes on privacy mode or when the palette hides. The fixture enters the root
 * mode with three results for "q": two with file paths and a plain row between them. Two fake
 * preview services and hooks that count refocus requests go to the controller, and the model's
 * selection changes are forwarded to it.
 */
#include "app/Model/PaletteModel.h"
#include "app/Panel/PreviewController.h"
#include "app/palette/PaletteFixture.h"
#include "platform/fake/FakePreviewService.h"

#include <gtest/gtest.h>

namespace pelko {
namespace {

ResultItem fileRow(const QString& path)
{
    // test::row gives no file path, so only rows built here can be previewed.
    ResultItem row = test::row(QStringLiteral("file:") + path, path);
    row.filePath = path;
    return row;
}

struct PreviewFixture : ::testing::Test {
    test::PaletteFixture palette;
    FakePreviewService desktop;
    FakePreviewService own;
    int refocused = 0;
    std::unique_ptr<PreviewController> preview;

    void SetUp() override
    {
        palette.sources.root[QStringLiteral("q")] = {fileRow("/tmp/a.txt"), test::row("plain"), fileRow("/tmp/c.png")};
        PaletteModel& model = palette.make();
        model.enter(PaletteMode::root, QStringLiteral("q"));
        // The desktop service is passed by pointer and the own window by reference; the hooks
        // report the palette as visible and count each refocus.
        preview = std::make_unique<PreviewController>(
            model, palette.prefs, &desktop, own,
            PreviewController::Hooks{.paletteVisible = [] { return true; }, .refocusPalette = [this] { ++refocused; },
                                     .windowId = [] { return quint64(0); }});
        // Without this forwarding, moving the selection would leave the preview on the old file.
        model.onSelectionChange = [this] { preview->selectionChanged(); };
    }
};

TEST_F(PreviewFixture, TogglesTheSelectedFileAndFollowsTheSelection)
{
    PaletteModel& model = *palette.model;
    preview->previewSelected();
    EXPECT_EQ(desktop.shown, QStringList{"/tmp/a.txt"});
    EXPECT_TRUE(preview->isVisible());

    // A press inside the previewer moves the palette's selection by that step.
    desktop.press(+1); // the row without a file keeps the previous one on show
    EXPECT_EQ(model.selectedIndex(), 1);
    EXPECT_EQ(desktop.shown, QStringList{"/tmp/a.txt"});
    desktop.press(+1);
    EXPECT_EQ(model.selectedIndex(), 2);
    EXPECT_EQ(desktop.shown, (QStringList{"/tmp/a.txt", "/tmp/c.png"}));
    desktop.press(-1);
    desktop.press(-1);
    EXPECT_EQ(model.selectedIndex(), 0);
    EXPECT_EQ(desktop.shown.last(), "/tmp/a.txt");

    preview->previewSelected(); // the second toggle closes
    EXPECT_FALSE(preview->isVisible());
    // Closing by toggle asks for the palette to be refocused once.
    EXPECT_EQ(refocused, 1); // typing goes on in the palette
    EXPECT_TRUE(own.shown.isEmpty());
}

TEST_F(PreviewFixture, WithoutTheDesktopsPreviewerTheOwnWindowShows)
{
    // With the desktop previewer unavailable, the same calls go to the controller's own window.
    desktop.available = false;
    preview->previewSelected();
    EXPECT_TRUE(desktop.shown.isEmpty());
    EXPECT_EQ(own.shown, QStringList{"/tmp/a.txt"});
    own.press(+1);
    own.press(+1);
    EXPECT_EQ(own.shown.last(), "/tmp/c.png");
    // A close by the user also hands focus back to the palette.
    own.userClosed();
    EXPECT_EQ(refocused, 1);
}

TEST_F(PreviewFixture, RowsWithoutAFileAndPrivacyModeOpenNothing)
{
    PaletteModel& model = *palette.model;
    model.select(1);
    preview->previewSelected();
    EXPECT_FALSE(preview->isVisible());
    // A row without a file opens nothing and sets no status message.
    EXPECT_EQ(model.statusMessage(), std::nullopt);

    model.select(0);
    palette.prefs.setBool(QStringLiteral("privacyMode"), true);
    preview->previewSelected();
    EXPECT_FALSE(preview->isVisible());
    // Privacy mode refuses the preview and says why in the status row.
    EXPECT_EQ(model.statusMessage(), QString("Quick Look is hidden in Privacy Mode."));
}

TEST_F(PreviewFixture, PrivacyModeClosesAnOpenPreviewAtTheNextSelectionOrLayout)
{
    PaletteModel& model = *palette.model;
    preview->previewSelected();
    palette.prefs.setBool(QStringLiteral("privacyMode"), true);
    // Setting privacy mode alone leaves an open preview up until something next happens.
    EXPECT_TRUE(preview->isVisible());
    preview->layoutHappened();
    EXPECT_FALSE(preview->isVisible());

    palette.prefs.setBool(QStringLiteral("privacyMode"), false);
    preview->previewSelected();
    palette.prefs.setBool(QStringLiteral("privacyMode"), true);
    model.select(2);
    EXPECT_FALSE(preview->isVisible());
    // The new selection closes the preview instead of showing /tmp/c.png.
    EXPECT_EQ(desktop.shown.last(), "/tmp/a.txt");

    palette.prefs.setBool(QStringLiteral("privacyMode"), false);
    preview->previewSelected();
    // Hiding the palette closes the preview as well.
    preview->paletteHidden();
    EXPECT_FALSE(preview->isVisible());
}

} // namespace
} // namespace pelko
