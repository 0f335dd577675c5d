#pragma once

#include "app/Model/PaletteEnvironment.h"
#include "app/Quick/QuickAnswers.h"
#include "platform/ActiveWindows.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace pelko {

class Clipboard;
class Clock;
class DictdLibrary;
class PathBrowser;
class Volume;
class WindowFocus;
struct SearchEnvironment;

// The quick answers as the palette asks for them, with what they run on put together: the
// desktop's dictionaries, the link shortener, the output volume and the services over the
// clipboard and the screenshot folder. The search environment, clock and clipboard must outlive it.
class QuickAnswerSource {
public:
    QuickAnswerSource(const SearchEnvironment& search, Clock& clock, QString configFolder, QString homeFolder,
                      Clipboard* clipboard);
    ~QuickAnswerSource();
    QuickAnswerSource(const QuickAnswerSource&) = delete;
    QuickAnswerSource& operator=(const QuickAnswerSource&) = delete;

    PaletteSources::QuickAnswers answers(const QString& query) const;
    // The typed-path browser the path answers come from; none: typed paths list nothing.
    void usePathBrowser(PathBrowser* paths);
    // Other apps' windows, for the window-size rows: the window service and the app that was in
    // front before the palette. Without them those rows say there is no window to resize.
    struct Windows {
        WindowFocus* focus = nullptr;
        std::function<std::optional<FrontApp>()> previousApp;
    };
    void useWindows(Windows windows);
    const QuickEnvironment& environment() const { return *m_env; }

private:
    class Services;
    std::unique_ptr<Services> m_services;
    std::unique_ptr<DictdLibrary> m_dictionary;
    std::unique_ptr<URLShortener> m_shortener;
    std::unique_ptr<Volume> m_volume;
    std::unique_ptr<QuickEnvironment> m_env;
};

} // namespace pelko
