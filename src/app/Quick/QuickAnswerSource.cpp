#include "app/Quick/QuickAnswerSource.h"

#include "app/Files/PathBrowser.h"
#include "app/Quick/QuickServices.h"
#include "app/Quick/RecentAnswers.h"
#include "app/Quick/URLShortener.h"
#include "app/Search/SearchSources.h"
#include "core/quick/DictdDatabase.h"
#include "core/tasks/TaskStore.h"
#include "core/util/Clock.h"
#include "core/i18n/Localization.h"
#include "core/util/Log.h"
#include "gui/ScreenPixels.h"
#include "platform/Clipboard.h"
#include "platform/WindowFocus.h"
#include "platform/linux/LinuxVolume.h"

#include <QBuffer>
#include <QDir>
#include <QStandardPaths>

namespace pelko {

// The services the app has in this process; the rest keep their defaults (no row, no action).
class QuickAnswerSource::Services final : public QuickServices {
public:
    Services(const SearchEnvironment& search, const Clock& clock, Clipboard* clipboard)
        : m_search(search), m_clipboard(clipboard), m_dates(clock)
    {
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

    QHash<QString, QDateTime> installDates(const std::vector<AppEntry>& apps) override { return m_dates.dates(apps); }

    QString screenshotFolder() override
    {
        const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
        const QString screenshots = QDir(pictures).filePath(QStringLiteral("Screenshots"));
        return QDir(screenshots).exists() || pictures.isEmpty() ? screenshots : pictures;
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

    std::optional<QString> resizeFrontWindow(const WindowSizeRequest::Size& size) override
    {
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
        const int screen = ScreenPixels::screenOf(*window, screens);
        if (screen < 0)
            return noWindow;
        if (!windows.focus->setWindowGeometry(*app, WindowSizeRequest::resized(*window, screens[size_t(screen)], size)))
            return noWindow;
        return std::nullopt;
    }

    // A task typed in root search ("task buy milk tomorrow") goes to the task list.
    void addTask(const QString& text) override
    {
        if (m_search.tasks)
            m_search.tasks->add(text);
    }

    PathBrowser* paths = nullptr;
    QuickAnswerSource::Windows windows;

private:
    const SearchEnvironment& m_search;
    Clipboard* m_clipboard;
    InstallDates m_dates;
};

QuickAnswerSource::QuickAnswerSource(const SearchEnvironment& search, Clock& clock, QString configFolder,
                                     QString homeFolder, Clipboard* clipboard)
    : m_services(std::make_unique<Services>(search, clock, clipboard)),
      m_dictionary(std::make_unique<DictdLibrary>()),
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

void QuickAnswerSource::useWindows(Windows windows)
{
    m_services->windows = std::move(windows);
}

void QuickAnswerSource::usePathBrowser(PathBrowser* paths)
{
    m_services->paths = paths;
}

PaletteSources::QuickAnswers QuickAnswerSource::answers(const QString& query) const
{
    QuickAnswers::Answers answers = QuickAnswers::answers(query, *m_env);
    return PaletteSources::QuickAnswers{std::move(answers.rows), std::move(answers.trailing)};
}

} // namespace pelko
