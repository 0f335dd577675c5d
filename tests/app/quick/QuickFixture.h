/*
 * Builds a test world for the quick answers out of fakes. FakeQuickServices answers each query
 * method from public fields a test sets or from a fixed text shape. It logs every call that hands
 * something over into calls, images, timers, reports or presented. FakeDictionary looks words up
 * in a lower-case table. QuickWorld ties a SearchWorld, these fakes, a FakeVolume and a
 * URLShortener into one QuickEnvironment, so a test calls ask or row and then inspects the fakes.
 * The environment takes pointers to the world's own members, so a QuickWorld is used where it was
 * built.
 */
#pragma once

// The quick answers over the small search world, with fake services that record what the rows
// hand over.

#include "app/Quick/QuickAnswers.h"
#include "app/Quick/QuickServices.h"
#include "app/Quick/URLShortener.h"
#include "app/search/SearchFixture.h"
#include "core/quick/Dictionary.h"
#include "platform/fake/FakeVolume.h"

#include <QHash>
#include <QStringList>

#include <set>

namespace pelko::testing {

struct FakeQuickServices : QuickServices {
    // Log of hand-overs in call order, such as "copyImage", "brightness 60", "resize -1 -1 50",
    // "ask …", "reminder …" and "task …".
    QStringList calls;
    QStringList extensions{QStringLiteral("qr")};
    // False makes assistantStatus return the set-up message; true makes it return none.
    bool assistantReady = false;
    // Handed back as is by clipboardText; reset it to test an empty clipboard.
    std::optional<QString> clipboard;
    QString shellPrefix = QStringLiteral("> ");
    QSet<QString> listedPaths;               // paths that list something
    QHash<QString, QDateTime> dates;         // install dates by app path
    QString screenshots;
    // Returned by setBrightness as the count of displays that took the value; 0 lets a test reach
    // the no-display report.
    int displays = 1;
    // What a resize answers: none when the window manager was asked.
    std::optional<QString> resizeFailure;
    // Passed straight to addReminder's callback: none stands for success, a text for a failure the
    // row should report.
    std::optional<QString> reminderFailure;
    std::vector<Timer> timers;
    // Both copyImage and saveImage append here, so an index counts both kinds of call.
    std::vector<QImage> images;
    QStringList reports;
    std::vector<std::pair<QString, QString>> presented;
    // has answers true only for members of this set; by default that is timers alone.
    std::set<Capability> capabilities{Capability::timers};
    std::optional<QString> saveFailure;

    bool has(Capability capability) override { return capabilities.count(capability) > 0; }

    // Answers only texts that start with shellPrefix; with the default prefix, "> ls" gives one
    // row with id "shell:ls", and any other text gives none.
    std::optional<std::vector<ResultItem>> shellCommand(const QString& trimmed) override
    {
        if (!trimmed.startsWith(shellPrefix))
            return std::nullopt;
        return std::vector<ResultItem>{ResultItem{.id = "shell:" + trimmed.mid(shellPrefix.size())}};
    }
    QSet<QString> pathLike;                  // further texts that read as paths
    // True for texts starting with / or ~ and for exact members of pathLike.
    bool looksLikePath(const QString& trimmed) override
    {
        return trimmed.startsWith('/') || trimmed.startsWith('~') || pathLike.contains(trimmed);
    }
    // Only paths in listedPaths give a row; every other path gives an empty list.
    std::vector<ResultItem> pathItems(const QString& path) override
    {
        if (!listedPaths.contains(path))
            return {};
        return {ResultItem{.id = "path:" + path}};
    }
    // Only the exact name "downloads" resolves, to home plus "/Downloads", so the world's home
    // gives "/home/tester/Downloads".
    std::optional<QString> folderPath(const QString& name, const QString& home) override
    {
        if (name != QLatin1String("downloads"))
            return std::nullopt;
        return home + "/Downloads";
    }
    std::optional<std::vector<ResultItem>> eventCapture(const QString& trimmed) override
    {
        if (!trimmed.startsWith("event "))
            return std::nullopt;
        return std::vector<ResultItem>{ResultItem{.id = "event:capture"}};
    }
    // mid(11) skips the 11 characters of "brightness ", so "brightness 60" gives 60; a non-number
    // after it gives toInt's 0 rather than none.
    std::optional<int> brightnessLevel(const QString& english) override
    {
        if (!english.startsWith("brightness "))
            return std::nullopt;
        return english.mid(11).toInt();
    }
    // Needs both " at " and "me up"; the answer is what follows " at ", so "wake me up at 7" gives
    // "7".
    std::optional<QString> alarmText(const QString& english) override
    {
        const qsizetype at = english.indexOf(" at ");
        if (at < 0 || !english.contains("me up"))
            return std::nullopt;
        return english.mid(at + 4);
    }
    // Reads only a whole hour and sets it on now's date. At 09:30, "18" gives 18:00 today and "7"
    // gives 07:00 tomorrow; a time equal to now also moves to tomorrow.
    std::optional<QDateTime> alarmTime(const QString& text, const QDateTime& now) override
    {
        bool ok = false;
        const int hour = text.toInt(&ok);
        if (!ok)
            return std::nullopt;
        QDateTime at(now.date(), QTime(hour, 0), now.timeZone());
        return at > now ? at : at.addDays(1);
    }
    std::optional<std::int64_t> sleepSeconds(const QString& english) override
    {
        if (english != "sleep in 10 minutes")
            return std::nullopt;
        return 600;
    }
    std::optional<ResultItem> sleepRow(std::int64_t) override { return ResultItem{.id = "timer:sleep"}; }
    std::optional<int> pomodoroMinutes(const QString& english) override
    {
        if (english != "pomodoro")
            return std::nullopt;
        return 25;
    }
    std::optional<ResultItem> pomodoroRow(int) override { return ResultItem{.id = "timer:pomodoro"}; }

    QStringList installedExtensions() override { return extensions; }
    std::optional<QString> assistantStatus() override
    {
        return assistantReady ? std::nullopt : std::optional<QString>(QStringLiteral("Set up an assistant first"));
    }
    QString assistantPrivacyNote() override { return "stays on this computer"; }
    QString assistantSymbol() override { return "cpu"; }
    std::optional<QString> clipboardText() override { return clipboard; }
    QHash<QString, QDateTime> installDates(const std::vector<AppEntry>&) override { return dates; }
    QString screenshotFolder() override { return screenshots; }

    void copyImage(const QImage& image) override
    {
        images.push_back(image);
        calls.append("copyImage");
    }
    int setBrightness(int percent) override
    {
        calls.append("brightness " + QString::number(percent));
        return displays;
    }
    void addTimer(const Timer& timer) override { timers.push_back(timer); }
    // Logs width, height and percent with -1 for each absent part, so a 50% request logs "resize
    // -1 -1 50".
    std::optional<QString> resizeFrontWindow(const WindowSizeRequest::Size& size) override
    {
        calls.append(QStringLiteral("resize %1 %2 %3")
                         .arg(size.width.value_or(-1))
                         .arg(size.height.value_or(-1))
                         .arg(size.percent.value_or(-1)));
        return resizeFailure;
    }
    std::optional<QString> saveImage(const QImage& image) override
    {
        images.push_back(image);
        calls.append("saveImage");
        return saveFailure;
    }
    void ask(const QString& query) override { calls.append("ask " + query); }
    // Calls done before returning, so the row's failure handling runs synchronously inside its
    // action.
    void addReminder(const QString& text, std::function<void(std::optional<QString>)> done) override
    {
        calls.append("reminder " + text);
        done(reminderFailure);
    }
    void addTask(const QString& text) override { calls.append("task " + text); }
    void report(const QString& message) override { reports.append(message); }
    void present(const QString& title, const QString& text) override { presented.emplace_back(title, text); }
};

// Keys must be lower case: the lookup lowers the asked word, so "Cat" finds "cat", but a key with
// capitals is never found.
struct FakeDictionary : Dictionary {
    QHash<QString, QString> entries; // lower-case word -> entry
    std::optional<QString> definition(const QString& word) const override
    {
        if (!entries.contains(word.toLower()))
            return std::nullopt;
        return entries.value(word.toLower());
    }
};

struct QuickWorld {
    SearchWorld search;
    FakeQuickServices services;
    FakeDictionary dictionary;
    FakeVolume volume;
    URLShortener shortener{QUrl("https://is.gd")};
    // Declared after every member it points at, so search, the fakes and the shortener are built
    // before it.
    QuickEnvironment env{.search = search.env,
                         .clock = search.clock,
                         .services = services,
                         .configFolder = "/nonexistent/config",
                         .homeFolder = "/home/tester",
                         .dictionary = &dictionary,
                         .shortener = &shortener,
                         .volume = &volume};

    QuickAnswers::Answers ask(const QString& query) { return QuickAnswers::answers(query, env); }

    static QStringList ids(const std::vector<ResultItem>& rows)
    {
        QStringList out;
        for (const ResultItem& row : rows)
            out.append(row.id);
        return out;
    }
    // Keeps the rows in m_last so the returned pointer stays valid until the next row call. Gives
    // the first row with that id, or nullptr.
    const ResultItem* row(const QString& query, const QString& id)
    {
        m_last = ask(query).rows;
        for (const ResultItem& r : m_last)
            if (r.id == id)
                return &r;
        return nullptr;
    }

private:
    std::vector<ResultItem> m_last;
};

} // namespace pelko::testing
