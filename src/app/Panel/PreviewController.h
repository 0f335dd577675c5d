#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

namespace pelko {

class PaletteModel;
class Preferences;
class PreviewService;

// The preview of the selected file from the palette: a key (or an action row) toggles it for
// the selected row's file; while it is open it follows the selection, and its Up and Down move
// the palette's selection. It never opens in privacy mode and closes at the next selection
// change or layout once privacy mode is on. The desktop's previewer is used where it runs, the
// palette's own preview window otherwise.
class PreviewController final : public QObject {
    Q_OBJECT
public:
    struct Hooks {
        std::function<bool()> paletteVisible;
        // Makes the palette key again and focuses its search field.
        std::function<void()> refocusPalette;
        // The palette's native window, for the previewer to stay above.
        std::function<quint64()> windowId;
    };

    // `desktop` may be null or unavailable; `own` is always there.
    PreviewController(PaletteModel& model, Preferences& prefs, PreviewService* desktop, PreviewService& own,
                      Hooks hooks, QObject* parent = nullptr);
    ~PreviewController() override;

    // Shows the file, or closes the preview when it is open; in privacy mode only says why not.
    void toggle(const QString& path);
    // The palette's preview key: toggles the selected row's file; nothing for a row without one.
    void previewSelected();
    // The palette's selection changed.
    void selectionChanged();
    // The panel was laid out (or hid): closes the preview in privacy mode (or always).
    void layoutHappened();
    void paletteHidden();

    bool isVisible() const;
    // The file on show, or the last one shown.
    const std::optional<QString>& shownPath() const { return m_path; }

private:
    PreviewService& active();
    void closeVisible();
    void attach(PreviewService& service);
    bool privacyOn() const;
    std::optional<QString> selectedPath() const;

    PaletteModel& m_model;
    Preferences& m_prefs;
    PreviewService* m_desktop;
    PreviewService& m_own;
    PreviewService* m_current = nullptr;
    Hooks m_hooks;
    std::optional<QString> m_path;
};

} // namespace pelko
