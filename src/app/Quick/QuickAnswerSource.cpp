#include "app/Quick/QuickAnswerSource.h"

#include "app/Files/PathBrowser.h"
#include "app/Quick/PackageInstallDates.h"
#include "app/Quick/QuickServices.h"
#include "app/Quick/RecentAnswers.h"
#include "app/Quick/ScreenshotFolder.h"
#include "app/Quick/URLShortener.h"
#include "app/Search/SearchSources.h"
#include "core/quick/DictdDatabase.h"
#include "core/tasks/TaskStore.h"
#include "core/util/Async.h"
#include "core/util/Clock.h"
#include "core/util/Log.h"
#include "core/util/Paths.h"
#include "platform/Clipboard.h"
#include "platform/ProcessRunner.h"
#include "platform/linux/LinuxVolume.h"

#include <QBuffer>
#include <QDir>
#include <QStandardPaths>

#include <chrono>
#include <future>

namespace pelko {

// The services the app has in this process; the rest keep their defaults (no row, no action).
class QuickAnswerSource::Services final : public QuickServices {
public:
    Services(const SearchEnvironment& search, const Clock& clock, Clipboard* clipboard, Background background)
        : m_search(search), m_clipboard(clipboard), m_background(std::move(background)),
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

    // The QR code extension comes with the app.
    QStringList installedExtensions() override { return {QStringLiteral("qr")}; }

    std::optional<QString> clipboardText() override
    {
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
        if (m_background.wait)
            return m_dates->dates(apps);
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
        if (!m_clipboard)
            return;
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        m_clipboard->setData({{QStringLiteral("image/png"), png}});
    }

    void report(const QString& message) override
    {
        m_search.ui().showPalette(PaletteMode::root, QString());
        m_search.ui().setStatus(message);
    }

    bool looksLikePath(const QString& trimmed) override { return paths && paths->looksLikePath(trimmed); }
    std::vector<ResultItem> pathItems(const QString& path) override
    {
        return paths ? paths->items(path) : std::vector<ResultItem>{};
    }
    std::optional<QString> folderPath(const QString& name, const QString& home) override
    {
        return paths ? paths->folderPath(name, home) : std::nullopt;
    }

    // A task typed in root search ("task buy milk tomorrow") goes to the task list.
    void addTask(const QString& text) override
    {
        if (m_search.tasks)
            m_search.tasks->add(text);
    }

    PathBrowser* paths = nullptr;

private:
    // Starts reading GNOME's screenshot folder setting unless a read is still going.
    void askGnomeSetting()
    {
        if (!m_background.runner || !ScreenshotFolder::usesGnomeSetting(qEnvironmentVariable("XDG_CURRENT_DESKTOP"))
            || (m_gnome.valid() && m_gnome.wait_for(std::chrono::seconds(0)) != std::future_status::ready))
            return;
        ScriptRunner::Request request;
        request.program = QStringLiteral("gsettings");
        request.arguments = ScreenshotFolder::gnomeSettingArguments();
        request.timeout = 5.0;
        m_gnome = m_background.runner->executeAsync(std::move(request), CancellationToken()).share();
    }
    // What the last finished read printed; none while the first is going (in the app), or when
    // it failed.
    std::optional<QString> gnomeSetting()
    {
        if (!m_gnome.valid())
            return std::nullopt;
        if (m_background.wait)
            m_gnome.wait();
        if (m_gnome.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
            const ScriptRunner::Result& result = m_gnome.get();
            if (result.isOutput() && result.output().status == 0)
                m_gnomeValue = result.output().standardOutput;
            else
                m_gnomeValue.reset();
        }
        return m_gnomeValue;
    }

    const SearchEnvironment& m_search;
    Clipboard* m_clipboard;
    Background m_background;
    std::shared_ptr<PackageInstallDates> m_packages;
    std::shared_ptr<InstallDates> m_dates; // used by one read at a time
    QHash<QString, QDateTime> m_lastDates;
    bool m_readingDates = false;
    std::shared_future<ScriptRunner::Result> m_gnome;
    std::optional<QString> m_gnomeValue;
    QObject m_receiver;
};

QuickAnswerSource::QuickAnswerSource(const SearchEnvironment& search, Clock& clock, QString configFolder,
                                     QString homeFolder, Clipboard* clipboard, Background background)
    : m_services(std::make_unique<Services>(search, clock, clipboard, std::move(background))),
      m_dictionary(std::make_shared<DictdLibrary>()),
      m_shortener(std::make_unique<URLShortener>()),
      m_volume(std::make_unique<LinuxVolume>())
{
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

QuickAnswerSource::~QuickAnswerSource() = default;

std::shared_ptr<const DictdLibrary> QuickAnswerSource::dictionary() const
{
    return m_dictionary->isEmpty() ? nullptr : m_dictionary;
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
    QuickAnswers::Answers answers = QuickAnswers::answers(query, *m_env);
    return PaletteSources::QuickAnswers{std::move(answers.rows), std::move(answers.trailing)};
}

} // namespace pelko
