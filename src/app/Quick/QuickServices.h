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

// What the quick answers read from, and hand work to, the other subsystems of the app. Each
// subsystem fills in its own part; every default contributes nothing or does nothing, so a step
// whose subsystem is not there simply gives no row. Everything is called on the main thread; the
// readers are called on every keystroke of the root mode and must answer from memory.
class QuickServices {
public:
    virtual ~QuickServices() = default;

    // -- Recognisers of other subsystems ---------------------------------------------------------
    // The rows of a typed shell command ("> ls"), none when the text is no shell command.
    virtual std::optional<std::vector<ResultItem>> shellCommand(const QString& trimmed) { (void)trimmed; return {}; }
    // Whether the text reads as a path, and the rows listing it (empty when it lists nothing).
    virtual bool looksLikePath(const QString& trimmed) { (void)trimmed; return false; }
    virtual std::vector<ResultItem> pathItems(const QString& path) { (void)path; return {}; }
    // The folder a name stands for below the home folder ("open downloads"), none when none.
    virtual std::optional<QString> folderPath(const QString& name, const QString& home) { (void)name; (void)home; return {}; }
    // The rows of a typed calendar event ("event lunch friday 1pm"), none when it is no event.
    virtual std::optional<std::vector<ResultItem>> eventCapture(const QString& trimmed) { (void)trimmed; return {}; }
    // A display-brightness level 0...100 the text asks for.
    virtual std::optional<int> brightnessLevel(const QString& english) { (void)english; return {}; }
    // The alarm text of a phrase ("wake me up at 7" gives "7") and its date (bare hours allowed).
    virtual std::optional<QString> alarmText(const QString& english) { (void)english; return {}; }
    virtual std::optional<QDateTime> alarmTime(const QString& text, const QDateTime& now) { (void)text; (void)now; return {}; }
    // Sleep timer and pomodoro phrases with their rows (rows built without a store).
    virtual std::optional<std::int64_t> sleepSeconds(const QString& english) { (void)english; return {}; }
    virtual std::optional<ResultItem> sleepRow(std::int64_t seconds) { (void)seconds; return {}; }
    virtual std::optional<int> pomodoroMinutes(const QString& english) { (void)english; return {}; }
    virtual std::optional<ResultItem> pomodoroRow(int minutes) { (void)minutes; return {}; }

    // -- State other subsystems keep ---------------------------------------------------------------
    // Raw values of the installed built-in extensions ("qr", ...).
    virtual QStringList installedExtensions() { return {}; }
    // None when the chosen assistant can answer, else why it cannot.
    virtual std::optional<QString> assistantStatus() { return QStringLiteral("No assistant"); }
    virtual QString assistantPrivacyNote() { return {}; }
    // The symbol of the chosen assistant provider ("gearshape" while none is set up).
    virtual QString assistantSymbol() { return QStringLiteral("gearshape"); }
    // The text on the clipboard (unchanged), none when it holds no text.
    virtual std::optional<QString> clipboardText() { return {}; }
    // The install dates of the apps by path (kept for a minute by the implementation); apps
    // without a known date are left out.
    virtual QHash<QString, QDateTime> installDates(const std::vector<AppEntry>& apps) { (void)apps; return {}; }
    // The folder where screenshots are saved.
    virtual QString screenshotFolder() { return {}; }

    // -- Work a row hands over when it runs --------------------------------------------------------
    // Puts an image on the clipboard (clearing it first).
    virtual void copyImage(const QImage& image) { (void)image; }
    // Opens the mail client's search for a term.
    virtual void searchMail(const QString& term) { (void)term; }
    // Sets the display brightness; how many displays took the value.
    virtual int setBrightness(int percent) { (void)percent; return 0; }
    // Adds a timer (or alarm) to the timer store and saves it.
    struct Timer {
        QString label;
        QDateTime fires;
        std::int64_t total = 0;
        bool isAlarm = false;
    };
    virtual void addTimer(const Timer& timer) { (void)timer; }
    // Resizes the window that was in front before the palette; the text says why it could not,
    // none when the window manager was asked.
    virtual std::optional<QString> resizeFrontWindow(const WindowSizeRequest::Size& size) = 0;
    // Saves a QR image where the user chooses; the text is the failure, none on success or cancel.
    virtual std::optional<QString> saveImage(const QImage& image) { (void)image; return {}; }
    // Hands a query to the assistant (the ask mode, then submit).
    virtual void ask(const QString& query) { (void)query; }
    // Personal data: the reminder (with a date phrase) and the task (with an ISO date) to save.
    // The reminder's answer is its failure text, none on success.
    virtual void addReminder(const QString& text, std::function<void(std::optional<QString> failure)> done)
    {
        (void)text;
        done(QStringLiteral("Reminders are not available on this system."));
    }
    virtual void addTask(const QString& text) { (void)text; }
    // The status line's fix-it button for a message is the palette's business: this shows the
    // root list with an empty query and the message in the status line.
    virtual void report(const QString& message) { (void)message; }
    // Shows a text as the palette's answer card.
    virtual void present(const QString& title, const QString& text) { (void)title; (void)text; }
};

} // namespace pelko
