#pragma once

#include "app/Model/PaletteEnvironment.h"
#include "app/Quick/QuickAnswers.h"
#include "platform/ActiveWindows.h"
#include "platform/Availability.h"

#include <QImage>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace pelko {

class Clipboard;
class Clock;
class DictdLibrary;
class ExtensionCatalog;
class Intelligence;
class ProcessRunner;
class PaletteModel;
class PathBrowser;
class ShellCommandRows;
class Volume;
class WindowFocus;
struct SearchEnvironment;

// The quick answers as the palette asks for them, with what they run on put together: the
// desktop's dictionaries, the link shortener, the output volume and the services over the
// clipboard, the task list, the answer card and the screenshot folder. The search environment,
// clock, clipboard and model must outlive it.
class QuickAnswerSource {
public:
    // Asks where to save a file, proposing a name; none when the user cancelled.
    using ChooseSavePath = std::function<std::optional<QString>(const QString& proposedName)>;
    // Puts an image on the clipboard: the app's one image copy; no, with the reason, on a refusal.
    using WriteImage = std::function<Availability(const QImage& image)>;

    // `chooseSavePath` is empty where no dialog can be shown (command-line mode): saving then
    // says why it cannot.
    // How the answers read what lies on slow ground: the install dates (the package database)
    // and the desktop's screenshot setting.
    struct Background {
        // Asks the desktop's settings (gsettings); absent: only the settings in files are read.
        ProcessRunner* runner = nullptr;
        // The palette asks again when a background read lands with something new.
        std::function<void()> refresh{};
        // Reads on the spot instead: the command-line mode answers one query and may wait.
        bool wait = false;
    };

    QuickAnswerSource(const SearchEnvironment& search, Clock& clock, QString configFolder, QString homeFolder,
                      Clipboard* clipboard, WriteImage writeImage, PaletteModel& model, Background background,
                      ChooseSavePath chooseSavePath);
    ~QuickAnswerSource();
    QuickAnswerSource(const QuickAnswerSource&) = delete;
    QuickAnswerSource& operator=(const QuickAnswerSource&) = delete;

    PaletteSources::QuickAnswers answers(const QString& query) const;
    // The one image copy and the one PNG save of the app, which the QR code's answer, the QR
    // extension's row and its preview share: the image on the clipboard through `writeImage` (a
    // refusal shows in the palette), and the save dialog proposing "QR Code.png" with an atomic write (the
    // failure's text; none when saved or cancelled).
    void copyImage(const QImage& image);
    std::optional<QString> saveImage(const QImage& image);
    // The typed-path browser the path answers come from; none: typed paths list nothing.
    void usePathBrowser(PathBrowser* paths);
    // The rows of typed shell commands ("> ls"); none: such text is not recognised.
    void useShellCommands(const ShellCommandRows* rows);
    // The assistant's router: the Ask row under unanswered questions shows while it can answer.
    void useAssistant(const Intelligence* assistant);
    // The catalogue of installed extensions: the QR-code answer shows while "qr" is installed.
    void useExtensions(const ExtensionCatalog* catalogue);
    // The time-zone and definition answers search their tables only once built (LookupTable.h).
    void useTables(TableReady ready);
    // Other apps' windows, for the window-size rows: the window service and the app that was in
    // front before the palette. Without them those rows say there is no window to resize.
    struct Windows {
        WindowFocus* focus = nullptr;
        std::function<std::optional<FrontApp>()> previousApp;
    };
    void useWindows(Windows windows);
    const QuickEnvironment& environment() const { return *m_env; }
    // The desktop's dictionaries; none when none is installed.
    std::shared_ptr<const DictdLibrary> dictionary() const;

private:
    class Services;
    std::unique_ptr<Services> m_services;
    std::shared_ptr<DictdLibrary> m_dictionary;
    std::unique_ptr<URLShortener> m_shortener;
    std::unique_ptr<Volume> m_volume;
    std::unique_ptr<QuickEnvironment> m_env;
};

} // namespace pelko
