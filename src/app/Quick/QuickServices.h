#pragma once

#include "app/Model/ResultItem.h"
#include "app/Quick/WindowSizeRequest.h"
#include "app/Search/SearchRecords.h"
#include "core/commands/ScriptCommand.h"

#include <QDateTime>
#include <QHash>
#include <QImage>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace pelko {

// What the quick answers read from, and hand work to, the other subsystems of the app. Every
// hook is answered by the app itself: a recogniser whose subsystem this build does not have
// recognises nothing, a feature it lacks reads as absent in has() so that its rows are not
// offered, and work that cannot be done says why. Everything is called on the main thread; the
// readers are called on every keystroke of the root mode and must answer from memory.
class QuickServices {
public:
    // Features behind rows the dispatcher offers on their own words alone; while a feature is
    // absent, its rows are not offered.
    enum class Capability {
        timers, // addTimer: the quick timer and the wake alarm
    };

    virtual ~QuickServices() = default;

    virtual bool has(Capability capability) = 0;

    // -- Recognisers of other subsystems ---------------------------------------------------------
    // The rows of a typed shell command ("> ls"), none when the text is no shell command.
    virtual std::optional<std::vector<ResultItem>> shellCommand(const QString& trimmed) = 0;
    // Whether the text reads as a path, and the rows listing it (empty when it lists nothing).
    virtual bool looksLikePath(const QString& trimmed) = 0;
    virtual std::vector<ResultItem> pathItems(const QString& path) = 0;
    // The folder a name stands for below the home folder ("open downloads"), none when none.
    virtual std::optional<QString> folderPath(const QString& name, const QString& home) = 0;
    // The rows of a typed calendar event ("event lunch friday 1pm"), none when it is no event.
    virtual std::optional<std::vector<ResultItem>> eventCapture(const QString& trimmed) = 0;
    // A display-brightness level 0...100 the text asks for.
    virtual std::optional<int> brightnessLevel(const QString& english) = 0;
    // The alarm text of a phrase ("wake me up at 7" gives "7") and its date (bare hours allowed).
    virtual std::optional<QString> alarmText(const QString& english) = 0;
    virtual std::optional<QDateTime> alarmTime(const QString& text, const QDateTime& now) = 0;
    // Sleep timer and pomodoro phrases with their rows (rows built without a store).
    virtual std::optional<std::int64_t> sleepSeconds(const QString& english) = 0;
    virtual std::optional<ResultItem> sleepRow(std::int64_t seconds) = 0;
    virtual std::optional<int> pomodoroMinutes(const QString& english) = 0;
    virtual std::optional<ResultItem> pomodoroRow(int minutes) = 0;

    // -- State other subsystems keep ---------------------------------------------------------------
    // Raw values of the installed built-in extensions ("qr", ...).
    virtual QStringList installedExtensions() = 0;
    // None when the chosen assistant can answer, else why it cannot.
    virtual std::optional<QString> assistantStatus() = 0;
    virtual QString assistantPrivacyNote() = 0;
    // The symbol of the chosen assistant provider ("gearshape" while none is set up).
    virtual QString assistantSymbol() = 0;
    // The text on the clipboard (unchanged), none when it holds no text.
    virtual std::optional<QString> clipboardText() = 0;
    // The install dates of the apps by path (kept for a minute by the implementation); apps
    // without a known date are left out.
    virtual QHash<QString, QDateTime> installDates(const std::vector<AppEntry>& apps) = 0;
    // The folder where screenshots are saved.
    virtual QString screenshotFolder() = 0;

    // -- Work a row hands over when it runs --------------------------------------------------------
    // Puts an image on the clipboard (clearing it first).
    virtual void copyImage(const QImage& image) = 0;
    // Sets the display brightness; how many displays took the value.
    virtual int setBrightness(int percent) = 0;
    // Adds a timer (or alarm) to the timer store and saves it.
    struct Timer {
        QString label;
        QDateTime fires;
        std::int64_t total = 0;
        bool isAlarm = false;
    };
    virtual void addTimer(const Timer& timer) = 0;
    // Resizes the window that was in front before the palette; the text says why it could not,
    // none when the window manager was asked.
    virtual std::optional<QString> resizeFrontWindow(const WindowSizeRequest::Size& size) = 0;
    // Saves a QR image as a PNG where the user chooses; the text is the failure, none on success
    // or when the user cancelled.
    virtual std::optional<QString> saveImage(const QImage& image) = 0;
    // Hands a query to the assistant (the ask mode, then submit).
    virtual void ask(const QString& query) = 0;
    // Personal data: the reminder (with a date phrase) and the task (with an ISO date) to save.
    // The reminder's answer is its failure text, none on success.
    virtual void addReminder(const QString& text, std::function<void(std::optional<QString> failure)> done) = 0;
    virtual void addTask(const QString& text) = 0;
    // The status line's fix-it button for a message is the palette's business: this shows the
    // root list with an empty query and the message in the status line.
    virtual void report(const QString& message) = 0;
    // Shows a text as the palette's answer card.
    virtual void present(const QString& title, const QString& text) = 0;
};

} // namespace pelko
