/*
 * Puts together what the quick answers run on and hands each query to QuickAnswers::answers. The
 * nested Services class answers the QuickServices interface. Some of its calls forward to
 * collaborators that are plugged in after construction through the use* setters (path browser,
 * shell rows, extension catalogue, windows, assistant). Others stub out subsystems that do not
 * exist here, so their phrases go unrecognised. The slow reads (install dates from the package
 * database, GNOME's screenshot setting) run on the spot when Background::wait is set. Otherwise
 * they run in the background, and the answers show the last finished result until a refresh asks
 * again. QuickAnswerSource owns Services, the dictionaries, the shortener and the volume control,
 * plus a QuickEnvironment that points at them.
 */
#include "app/Quick/QuickAnswerSource.h"

#include "app/Extensions/ExtensionCatalog.h"
#include "app/Files/PathBrowser.h"
#include "app/Quick/PackageInstallDates.h"
#include "app/Model/PaletteModel.h"
#include "app/Quick/QRCode.h"
#include "app/Quick/QuickServices.h"
#include "app/Quick/RecentAnswers.h"
#include "app/Quick/ScreenshotFolder.h"
#include "app/Quick/URLShortener.h"
#include "app/Search/SearchSources.h"
#include "app/Tools/ShellCommandRows.h"
#include "core/assistant/Intelligence.h"
#include "core/i18n/Localization.h"
#include "core/quick/DictdDatabase.h"
#include "core/tasks/TaskStore.h"
#include "core/util/Async.h"
#include "core/util/Clock.h"
#include "core/i18n/Localization.h"
#include "core/util/Log.h"
#include "core/util/Paths.h"
#include "gui/ScreenPixels.h"
#include "platform/Clipboard.h"
#include "platform/ProcessRunner.h"
#include "platform/WindowFocus.h"
#include "platform/linux/LinuxVolume.h"

#include <QDir>
#include <QStandardPaths>

#include <chrono>
#include <future>

namespace pelko {

// The services the app has in this process. Subsystems this build does not have answer for
// themselves: their recognisers recognise nothing and their capabilities read as absent, so
// the dispatcher offers none of their rows.
class QuickAnswerSource::Services final : public QuickServices {
public:
    // PELKO_DPKG_INFO overrides the dpkg database folder. The date reader's function holds its own
    // shared pointer to the package reader, so the background read below does not depend on this
    // object's members.
    Services(const SearchEnvironment& search, const Clock& clock, Clipboard* clipboard, WriteImage writeImage,
             PaletteModel& model, Background background, ChooseSavePath chooseSavePath)
        : m_search(search), m_clipboard(clipboard), m_writeImage(std::move(writeImage)), m_model(model),
          m_chooseSavePath(std::move(chooseSavePath)),
          m_background(std::move(background)),
          m_packages(std::make_shared<PackageInstallDates>(
              qEnvironmentVariable("PELKO_DPKG_INFO", PackageInstallDates::defaultDpkgInfo()))),
          m_dates(std::make_shared<InstallDates>(clock, [packages = m_packages](const QString& path) {
              return packages->date(path);
          }))
    {
        // The app asks ahead, so that the first answer has it; the command-line mode asks when needed.
        if (!m_background.wait)
            askGnomeSetting();
    }

    // No timer store exists yet.
    bool has(Capability capability) override
    {
        // The switch has no case that returns true, so every capability reads as absent.
        switch (capability) {
        case Capability::timers:
            return false;
        }
        return false;
    }

    std::optional<std::vector<ResultItem>> shellCommand(const QString& trimmed) override
    {
        // Null until useShellCommands is called, so typed shell commands give nothing until then.
        return shellRows ? shellRows->answer(trimmed) : std::nullopt;
    }
    // Calendar events, display brightness, alarms, sleep timers and pomodoros have no subsystem
    // in this build: their phrases are not recognised.
    std::optional<std::vector<ResultItem>> eventCapture(const QString&) override { return std::nullopt; }
    std::optional<int> brightnessLevel(const QString&) override { return std::nullopt; }
    std::optional<QString> alarmText(const QString&) override { return std::nullopt; }
    std::optional<QDateTime> alarmTime(const QString&, const QDateTime&) override { return std::nullopt; }
    std::optional<std::int64_t> sleepSeconds(const QString&) override { return std::nullopt; }
    std::optional<ResultItem> sleepRow(std::int64_t) override { return std::nullopt; }
    std::optional<int> pomodoroMinutes(const QString&) override { return std::nullopt; }
    std::optional<ResultItem> pomodoroRow(int) override { return std::nullopt; }

    bool looksLikePath(const QString& trimmed) override { return paths && paths->looksLikePath(trimmed); }
    std::vector<ResultItem> pathItems(const QString& path) override
    {
        return paths ? paths->items(path) : std::vector<ResultItem>{};
    }
    std::optional<QString> folderPath(const QString& name, const QString& home) override
    {
        return paths ? paths->folderPath(name, home) : std::nullopt;
    }

    std::optional<QString> resizeFrontWindow(const WindowSizeRequest::Size& size) override
    {
        // The window is resized within the screen it currently lies on. The result is the
        // failure's text, or none on success. Every failure except an unavailable window service
        // reads as "No window to resize."
        const QString noWindow = Localization::string(QStringLiteral("No window to resize."));
        if (!windows.focus || !windows.previousApp)
            return noWindow;
        if (const Availability available = windows.focus->availability(); !available)
            return available.reason;
        const std::optional<FrontApp> app = windows.previousApp();
        const std::optional<QRect> window = app ? windows.focus->windowGeometry(*app) : std::nullopt;
        if (!window)
            return noWindow;
        const std::vector<QRect> screens = ScreenPixels::screens(true);
        // A negative index means the window lies on none of the screens.
        const int screen = ScreenPixels::screenOf(*window, screens);
        if (screen < 0)
            return noWindow;
        if (!windows.focus->setWindowGeometry(*app, WindowSizeRequest::resized(*window, screens[size_t(screen)], size)))
            return noWindow;
        return std::nullopt;
    }

    // The built-in extensions the user installed; none without a catalogue.
    QStringList installedExtensions() override
    {
        QStringList raw;
        if (extensions)
            for (PelkoExtension extension : extensions->installed().members())
                raw << PelkoExtensions::rawValue(extension);
        return raw;
    }

    // The assistant's router, once it is plugged in; until then the ask row is not offered.
    const Intelligence* assistant = nullptr;
    std::optional<QString> assistantStatus() override
    {
        // Without an assistant the status is a message rather than none.
        return assistant ? assistant->statusMessage() : Localization::string(QStringLiteral("No assistant"));
    }
    QString assistantPrivacyNote() override { return assistant ? assistant->privacyNote() : QString(); }
    QString assistantSymbol() override
    {
        return AssistantSettings::symbol(assistant ? assistant->provider() : AssistantSettings::Provider::setup);
    }

    std::optional<QString> clipboardText() override
    {
        // An empty clipboard reads the same as no clipboard: none.
        if (!m_clipboard)
            return std::nullopt;
        const QString text = m_clipboard->text();
        if (text.isEmpty())
            return std::nullopt;
        return text;
    }

    // Read off the main thread (every package's file list, once): the answer shows the dates of
    // the last read and is asked again when a newer read lands.
    QHash<QString, QDateTime> installDates(const std::vector<AppEntry>& apps) override
    {
        // Command-line mode reads every package list right away and returns the fresh dates.
        if (m_background.wait)
            return m_dates->dates(apps);
        // std::exchange sets the flag and returns its old value, so only one background read runs
        // at a time. Until the first read lands, this returns an empty table. The palette is
        // refreshed only when the dates changed. A refresh calls back here and starts another
        // read, so refreshing on an unchanged result would repeat without end.
        if (!std::exchange(m_readingDates, true)) {
            runAsync(&m_receiver, CancellationToken(),
                     [dates = m_dates, apps](const CancellationToken&) { return dates->dates(apps); },
                     [this](QHash<QString, QDateTime> dates) {
                         m_readingDates = false;
                         if (dates == m_lastDates)
                             return;
                         m_lastDates = std::move(dates);
                         if (m_background.refresh)
                             m_background.refresh();
                     });
        }
        return m_lastDates;
    }

    QString screenshotFolder() override
    {
        // In command-line mode the setting is first asked for here, and gnomeSetting() then waits
        // for it.
        if (m_background.wait && !m_gnome.valid())
            askGnomeSetting();
        const QString folder = ScreenshotFolder::resolve(ScreenshotFolder::Desktop{
            .currentDesktop = qEnvironmentVariable("XDG_CURRENT_DESKTOP"),
            .configHome = xdgHome("XDG_CONFIG_HOME", QStringLiteral(".config")),
            .pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation),
            .gnomeSetting = gnomeSetting()});
        // The setting may change while the app runs: the next answer reads it afresh.
        if (!m_background.wait)
            askGnomeSetting();
        return folder;
    }

    void copyImage(const QImage& image) override
    {
        // A refusal is shown in the palette through report() rather than returned.
        if (const Availability copied = m_writeImage(image); !copied)
            report(copied.reason);
    }

    // No brightness service: no display took the value (the row reports that).
    int setBrightness(int) override { return 0; }
    // Never offered while has(timers) is false; says so should a row reach it anyway.
    void addTimer(const Timer&) override { unavailable(Localization::translatable("Timers")); }

    std::optional<QString> saveImage(const QImage& image) override
    {
        // The save path chooser is empty where no dialog can be shown, so saving returns this text
        // instead.
        if (!m_chooseSavePath)
            return Localization::string(QStringLiteral("Saving a file needs the palette's window."));
        return QRCode::save(image, m_chooseSavePath);
    }

    // The ask mode with the query, sent as if typed there; without an assistant the row is not
    // offered, and says so should it be reached anyway.
    void ask(const QString& query) override
    {
        if (!assistant) {
            unavailable(Localization::translatable("The assistant"));
            return;
        }
        // The query is entered into ask mode and submitted at once, as if the user had pressed
        // Return there.
        m_model.enter(PaletteMode::askWith(std::nullopt), query);
        m_model.submit();
    }

    void addReminder(const QString&, std::function<void(std::optional<QString> failure)> done) override
    {
        // The callback runs right away, with the failure.
        done(Localization::string(QStringLiteral("Reminders are not available on this system.")));
    }

    // A task typed in root search ("task buy milk tomorrow") goes to the task list.
    void addTask(const QString& text) override
    {
        if (!m_search.tasks) {
            unavailable(Localization::translatable("Tasks"));
            return;
        }
        // A false result from add() gets the usage hint. A successful add can still fail to save,
        // and that error is reported instead.
        if (!m_search.tasks->add(text))
            report(Localization::string(QStringLiteral("Type a task and press Return. Add !work for an area, !! to flag it.")));
        else if (const std::optional<QString>& failure = m_search.tasks->saveError())
            report(*failure);
    }

    void report(const QString& message) override
    {
        // The palette is opened in root mode with an empty query, so the status line showing the
        // message is visible.
        m_search.ui().showPalette(PaletteMode::root, QString());
        m_search.ui().setStatus(message);
    }

    void present(const QString& title, const QString& text) override { m_model.present(title, text); }

    PathBrowser* paths = nullptr;
    const ShellCommandRows* shellRows = nullptr;
    const ExtensionCatalog* extensions = nullptr;
    QuickAnswerSource::Windows windows;

private:
    // Starts reading GNOME's screenshot folder setting unless a read is still going.
    void askGnomeSetting()
    {
        // Nothing is started without a runner, on a desktop that does not use the GNOME setting,
        // or while an earlier read has not finished.
        if (!m_background.runner || !ScreenshotFolder::usesGnomeSetting(qEnvironmentVariable("XDG_CURRENT_DESKTOP"))
            || (m_gnome.valid() && m_gnome.wait_for(std::chrono::seconds(0)) != std::future_status::ready))
            return;
        ScriptRunner::Request request;
        request.program = QStringLiteral("gsettings");
        request.arguments = ScreenshotFolder::gnomeSettingArguments();
        request.timeout = 5.0;
        // The future is shared so that get() can be read again on each later answer.
        m_gnome = m_background.runner->executeAsync(std::move(request), CancellationToken()).share();
    }
    // What the last finished read printed; none while the first is going (in the app), or when
    // it failed.
    std::optional<QString> gnomeSetting()
    {
        // Before any read has started, the setting is absent.
        if (!m_gnome.valid())
            return std::nullopt;
        if (m_background.wait)
            m_gnome.wait();
        // A read that is still running leaves m_gnomeValue as the last finished read left it. A
        // finished read replaces the value, or clears it on a failure or a non-zero exit status.
        if (m_gnome.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
            const ScriptRunner::Result& result = m_gnome.get();
            if (result.isOutput() && result.output().status == 0)
                m_gnomeValue = result.output().standardOutput;
            else
                m_gnomeValue.reset();
        }
        return m_gnomeValue;
    }

    void unavailable(const char* title)
    {
        // Both the template and the subsystem's title are translated before the title is put in.
        report(Localization::string(QStringLiteral("%1 is not available on this system."))
                   .arg(Localization::string(QString::fromUtf8(title))));
    }

    const SearchEnvironment& m_search;
    Clipboard* m_clipboard;
    WriteImage m_writeImage;
    PaletteModel& m_model;
    ChooseSavePath m_chooseSavePath;
    Background m_background;
    std::shared_ptr<PackageInstallDates> m_packages;
    std::shared_ptr<InstallDates> m_dates; // used by one read at a time
    QHash<QString, QDateTime> m_lastDates;
    bool m_readingDates = false;
    std::shared_future<ScriptRunner::Result> m_gnome;
    std::optional<QString> m_gnomeValue;
    // The receiver that runAsync delivers the date results to.
    QObject m_receiver;
};

QuickAnswerSource::QuickAnswerSource(const SearchEnvironment& search, Clock& clock, QString configFolder,
                                     QString homeFolder, Clipboard* clipboard, WriteImage writeImage,
                                     PaletteModel& model, Background background, ChooseSavePath chooseSavePath)
    : m_services(std::make_unique<Services>(search, clock, clipboard, std::move(writeImage), model,
                                            std::move(background), std::move(chooseSavePath))),
      m_dictionary(std::make_shared<DictdLibrary>()),
      m_shortener(std::make_unique<URLShortener>()),
      m_volume(std::make_unique<LinuxVolume>())
{
    // With no dictionary installed, the environment gets a null dictionary and dictionary()
    // returns null, so definition answers are skipped.
    if (m_dictionary->isEmpty())
        qCInfo(pelkoLog, "No dictd database is installed: definition questions get no answer");
    m_env = std::make_unique<QuickEnvironment>(QuickEnvironment{
        .search = search,
        .clock = clock,
        .services = *m_services,
        .configFolder = std::move(configFolder),
        .homeFolder = std::move(homeFolder),
        .dictionary = m_dictionary->isEmpty() ? nullptr : m_dictionary.get(),
        .shortener = m_shortener.get(),
        .volume = m_volume.get(),
    });
}

// Defined here, where Services is a complete type, as the unique pointer's deleter needs.
QuickAnswerSource::~QuickAnswerSource() = default;

std::shared_ptr<const DictdLibrary> QuickAnswerSource::dictionary() const
{
    return m_dictionary->isEmpty() ? nullptr : m_dictionary;
}

void QuickAnswerSource::copyImage(const QImage& image)
{
    m_services->copyImage(image);
}

std::optional<QString> QuickAnswerSource::saveImage(const QImage& image)
{
    return m_services->saveImage(image);
}

void QuickAnswerSource::useWindows(Windows windows)
{
    // The use* setters only store a pointer or function in Services or the environment. Each takes
    // effect from the next answer on and may be called at any time after construction.
    m_services->windows = std::move(windows);
}

void QuickAnswerSource::useAssistant(const Intelligence* assistant)
{
    m_services->assistant = assistant;
}

void QuickAnswerSource::useExtensions(const ExtensionCatalog* catalogue)
{
    m_services->extensions = catalogue;
}

void QuickAnswerSource::useShellCommands(const ShellCommandRows* rows)
{
    m_services->shellRows = rows;
}

void QuickAnswerSource::usePathBrowser(PathBrowser* paths)
{
    m_services->paths = paths;
}

void QuickAnswerSource::useTables(TableReady ready)
{
    m_env->tableReady = std::move(ready);
}

PaletteSources::QuickAnswers QuickAnswerSource::answers(const QString& query) const
{
    // The answers' rows and trailing rows are moved into the palette's own result type.
    QuickAnswers::Answers answers = QuickAnswers::answers(query, *m_env);
    return PaletteSources::QuickAnswers{std::move(answers.rows), std::move(answers.trailing)};
}

} // namespace pelko
