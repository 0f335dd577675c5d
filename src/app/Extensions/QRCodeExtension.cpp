/*
 * Builds the QR code extension's rows from the workspace's trimmed query: a help row for empty
 * text, a limit row when QRCode::image() cannot encode the text, and otherwise one row whose three
 * actions share a single generated image. Preview hands the image to the workspace's pane; copy
 * and save go through the injected Services and report back through done.
 */
#include "app/Extensions/QRCodeExtension.h"

#include "app/Quick/QRCode.h"
#include "core/i18n/Localization.h"

namespace pelko::QRCodeExtension {

std::vector<ExtensionItem> rows(const ExtensionWorkspace& workspace, const Services& services)
{
    const QString text = workspace.query().trimmed();
    if (text.isEmpty())
        return {ExtensionItem{.id = QStringLiteral("qr.help"),
                              .title = QStringLiteral("Enter text or a URL"),
                              .detail = QStringLiteral("Generate a QR code on this computer. Nothing is uploaded."),
                              .actions = {}}};
    // QRCode::image() returns nothing when the text does not fit; the limit row's wording gives
    // that limit as 2,000 UTF-8 bytes.
    const std::optional<QImage> image = QRCode::image(text, kSize);
    if (!image)
        return {ExtensionItem{.id = QStringLiteral("qr.limit"),
                              .title = QStringLiteral("This text is too long for a QR code"),
                              .detail = QStringLiteral("Use at most 2,000 UTF-8 bytes. A shorter URL or message is easier to scan."),
                              .actions = {}}};

    // Each of the three actions captures its own copy of the image, so they keep working after the
    // optional goes out of scope.
    const QImage code = *image;
    ExtensionCommand preview;
    preview.title = QStringLiteral("Preview QR Code");
    preview.run = [code](ExtensionWorkspace& workspace, const CancellationToken&, ExtensionDone done) {
        // Showing the preview is all this does: the pane takes over, with no status to add.
        workspace.setQrPreview(code);
        done(std::nullopt);
    };
    ExtensionCommand copy;
    copy.title = QStringLiteral("Copy Image");
    // Services is captured by value, so each action keeps its own copies of the callbacks beyond
    // this call.
    copy.run = [code, services](ExtensionWorkspace&, const CancellationToken&, ExtensionDone done) {
        // The palette is hidden after the copy, and done is then told of no failure.
        services.copyImage(code);
        services.hidePalette();
        done(std::nullopt);
    };
    ExtensionCommand save;
    save.title = QStringLiteral("Save PNG…");
    save.run = [code, services](ExtensionWorkspace&, const CancellationToken&, ExtensionDone done) {
        // A cancelled save passes nothing to done, exactly like a successful one, so only a real
        // failure shows a status.
        done(services.saveImage(code));
    };
    return {ExtensionItem{.id = QStringLiteral("qr.generate"),
                          .title = QStringLiteral("Preview QR Code"),
                          .detail = QStringLiteral("Generated locally · copy as an image or save a PNG"),
                          .actions = {preview, copy, save}}};
}

} // namespace pelko::QRCodeExtension
