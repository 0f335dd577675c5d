#include "app/App/Headless.h"

#include "app/App/PaletteAssembly.h"
#include "app/App/QuitOnSignals.h"
#include "app/Model/PaletteModel.h"
#include "core/prefs/Preferences.h"
#include "core/storage/AppStores.h"
#include "core/util/Async.h"
#include "core/util/Clock.h"
#include "core/util/DebugLog.h"
#include "core/util/Log.h"
#include "core/util/NotificationCenter.h"
#include "core/util/Paths.h"
#include "platform/SessionType.h"
#include "platform/ProcessRunner.h"
#include "platform/linux/LinuxClipboard.h"
#include "platform/linux/LinuxProcessRunner.h"

#include <QApplication>
#include <QEventLoop>
#include <QRegularExpression>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <map>
#include <utility>

namespace pelko::Headless {
namespace {

constexpr int kRowsShown = 14;
constexpr int kCardRowsShown = 12;

// A mode that no keyword opens (the clipboard history, snippets) by its own name, any case;
// modes with a payload and root are not named this way.
std::optional<PaletteMode> headlessModeNamed(const PaletteModel& model, const QString& name)
{
    for (int kind = PaletteMode::root + 1; kind < PaletteMode::kKindCount; ++kind) {
        const auto named = PaletteMode::Kind(kind);
        if (PaletteMode::name(named).compare(name, Qt::CaseInsensitive) == 0 && !model.keywordOpens(named))
            return PaletteMode(named);
    }
    return std::nullopt;
}

// Set once a SIGTERM or SIGINT arrived: the waits end at once and no further option runs.
bool g_interrupted = false;
QEventLoop* g_waiting = nullptr;

// Sleeps while the event loop runs, so that providers, scans and timers deliver meanwhile.
void pause(int milliseconds)
{
    if (g_interrupted)
        return;
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    QEventLoop* outer = std::exchange(g_waiting, &loop);
    loop.exec();
    g_waiting = outer;
}

QString quoted(const QString& word, const QString& value)
{
    return word + QStringLiteral(" \"") + value + QLatin1Char('"');
}

void printLine(const Run& run, const QString& line)
{
    run.print(line.toUtf8() + '\n');
}

// The row number of "--run": an optional sign and ASCII digits within 64 bits.
std::optional<qint64> rowNumber(const QString& text)
{
    static const QRegularExpression form(QStringLiteral("\\A[+-]?[0-9]+\\z"));
    if (!form.match(text).hasMatch())
        return std::nullopt;
    bool ok = false;
    const qint64 value = text.toLongLong(&ok);
    return ok ? std::optional<qint64>(value) : std::nullopt;
}

void waitForApps(const Run& run)
{
    if (!run.appScanFinished)
        return;
    for (int pass = 0; pass < 30 && !run.appScanFinished(); ++pass)
        pause(100);
}

// Whether the rows on show still wait for background work: a provider of the model, or a
// typed path's folder being read (its loading row is replaced when the read lands).
bool isWaiting(const PaletteModel& model)
{
    return model.isLoading() || std::any_of(model.results().begin(), model.results().end(), [](const ResultItem& row) {
               return row.id == QLatin1String("path.loading");
           });
}

void writeToDebugLog(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    DebugLog::write(qFormatLogMessage(type, context, message));
}

} // namespace

bool isActive(const QStringList& arguments)
{
    return std::any_of(arguments.begin(), arguments.end(), [](const QString& argument) {
        return argument == QLatin1String("--search") || argument == QLatin1String("--mode")
               || argument == QLatin1String("--query");
    });
}

void settle(PaletteModel& model)
{
    pause(400);
    for (int i = 0; i < 100 && !g_interrupted && isWaiting(model); ++i)
        pause(100);
}

void interrupt()
{
    g_interrupted = true;
    if (g_waiting)
        g_waiting->quit();
}

void dump(const Run& run, const QString& label)
{
    const PaletteModel& model = run.model;
    const std::vector<ResultItem>& rows = model.results();
    QString header = QStringLiteral("== ") + label + QStringLiteral(": ") + QString::number(rows.size())
                     + QStringLiteral(" rows");
    if (model.showsDashboard())
        header += QStringLiteral(" + dashboard");
    printLine(run, header);

    std::map<QString, int> counts;
    for (const ResultItem& row : rows)
        ++counts[row.id];
    QStringList duplicates;
    for (const auto& [id, count] : counts)
        if (count > 1)
            duplicates << id;
    if (!duplicates.isEmpty())
        printLine(run, QStringLiteral("   !! duplicate row ids: ") + duplicates.join(QStringLiteral(", ")));

    for (int i = 0; i < int(rows.size()) && i < kRowsShown; ++i) {
        const ResultItem& row = rows[size_t(i)];
        QString line = QString::asprintf("%2d. ", i) + row.title;
        if (row.subtitle)
            line += QStringLiteral(" — ") + *row.subtitle;
        printLine(run, line);
    }

    if (const std::optional<ConnectionRequest> request = model.connectionRequest(); request && run.liveCard) {
        const LiveCard card = run.liveCard(request->topic);
        // Scripts parse these lines, so their shape is fixed: always " items", always the brackets.
        printLine(run, QStringLiteral("   inline: ") + card.title + QStringLiteral(" · ")
                           + QString::number(card.rows.size()) + QStringLiteral(" items"));
        for (int i = 0; i < int(card.rows.size()) && i < kCardRowsShown; ++i) {
            const LiveCard::Row& row = card.rows[size_t(i)];
            printLine(run, QStringLiteral("   ") + row.title + QStringLiteral(" — ") + row.detail + QStringLiteral(" [")
                               + row.actions.join(QStringLiteral(", ")) + QLatin1Char(']'));
        }
        if (card.error)
            printLine(run, QStringLiteral("   integration error: ") + *card.error);
    }

    if (const std::optional<QString> status = model.displayStatus())
        printLine(run, QStringLiteral("   status: ") + *status);
}

void run(const Run& run, const QStringList& arguments)
{
    waitForApps(run);
    PaletteModel& model = run.model;
    const QStringList args = arguments.mid(1);
    bool lastWasRun = false;
    qsizetype i = 0;
    while (i < args.size() && !g_interrupted) {
        const QString& option = args.at(i);
        const bool hasValue = i + 1 < args.size();
        const QString value = hasValue ? args.at(i + 1) : QString();
        if (option == QLatin1String("--search")) {
            if (!hasValue)
                break;
            model.enter(PaletteMode::root, QString());
            // Setting the query always runs the query handling, also for the text on show.
            if (model.query() == value)
                model.refresh();
            else
                model.setQuery(value);
            settle(model);
            // A printout after an interrupted wait would show rows that were still coming.
            if (g_interrupted)
                break;
            dump(run, quoted(QStringLiteral("search"), value));
            lastWasRun = false;
            i += 2;
        } else if (option == QLatin1String("--mode")) {
            if (!hasValue)
                break;
            std::optional<PaletteMode> won;
            for (const QString& candidate : {value, value.left(value.size() - 1), value + QLatin1Char('s')}) {
                if (auto keyword = model.builtinKeyword(candidate + QLatin1Char(' '))) {
                    won = keyword->first;
                    break;
                }
            }
            if (!won)
                won = headlessModeNamed(model, value);
            if (won) {
                model.enter(PaletteMode::root, QString());
                model.enter(*won, QString());
                settle(model);
                if (g_interrupted)
                    break;
                dump(run, QStringLiteral("mode ") + value);
            } else {
                printLine(run, QStringLiteral("unknown mode ") + value);
            }
            lastWasRun = false;
            i += 2;
        } else if (option == QLatin1String("--query")) {
            if (model.query() == value)
                model.refresh();
            else
                model.setQuery(value);
            settle(model);
            if (g_interrupted)
                break;
            dump(run, quoted(QStringLiteral("query"), value));
            lastWasRun = false;
            i += hasValue ? 2 : 1;
        } else if (option == QLatin1String("--run")) {
            if (!hasValue)
                break;
            i += 2;
            const std::optional<qint64> n = rowNumber(value);
            if (!n)
                continue;
            const qint64 count = qint64(model.results().size());
            if (*n < 0 || *n >= count) {
                printLine(run, QStringLiteral("invalid row ") + QString::number(*n) + QStringLiteral("; no action performed"));
                continue;
            }
            model.select(int(*n));
            const QString title = model.results().size() > size_t(*n) ? model.results()[size_t(*n)].title : QStringLiteral("?");
            model.activateSelected(false);
            dump(run, QStringLiteral("run ") + QString::number(*n) + QStringLiteral(" (") + title + QLatin1Char(')'));
            lastWasRun = true;
        } else {
            i += 1;
        }
    }
    // The work a final row queued (a copy, a spawned program, a refresh) finishes before the exit.
    // After a signal only what is already under way is finished: its answers must be delivered
    // before the application goes, which would otherwise drop them from its queue half torn down.
    if (lastWasRun && !g_interrupted)
        settle(model);
    if (lastWasRun || g_interrupted) {
        asyncThreadPool().waitForDone(10000);
        QCoreApplication::processEvents();
    }
}

int runCommandLine(int argc, char** argv, const QStringList& arguments)
{
    qInstallMessageHandler(writeToDebugLog);
    const SessionKind session = sessionKindOf(SessionVariables{qEnvironmentVariable("DISPLAY"),
                                                               qEnvironmentVariable("WAYLAND_DISPLAY"),
                                                               qEnvironmentVariable("XDG_SESSION_TYPE")});
    // An X11 session keeps the clipboard with the clipboard manager after the exit; where the X
    // server cannot be reached the offscreen platform stands in.
    qputenv("QT_QPA_PLATFORM", session == SessionKind::X11 ? "xcb;offscreen" : "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("pelko"));
    QApplication::setQuitOnLastWindowClosed(false);
    // A SIGTERM ends the walk instead of the process, so that the preferences are still written.
    QuitOnSignals quitOnSignals;
    QObject::connect(&quitOnSignals, &QuitOnSignals::received, &quitOnSignals, &interrupt);

    const Paths paths = Paths::current();
    // A fresh profile has no data folder yet; without it the stores could only live in memory
    // and the picks of this run would be forgotten.
    paths.createDirectories();
    Preferences preferences(paths.preferences);
    SystemClock clock;
    NotificationCenter notifications;
    AppStores stores;
    const bool recording = AppStores::usageRankingSetting(preferences);
    try {
        stores = AppStores::open(paths.database, recording, preferences, clock);
    } catch (const std::exception& error) {
        qCInfo(pelkoLog, "Command-line mode keeps its stores in memory: %s", error.what());
        stores = AppStores::open(QStringLiteral(":memory:"), recording, preferences, clock);
    }
    LinuxClipboard clipboard;
    LinuxProcessRunner runner(clock);
    {
        PaletteAssembly palette(PaletteAssembly::Context{.prefs = preferences,
                                                         .clock = clock,
                                                         .notifications = &notifications,
                                                         .paths = paths,
                                                         .stores = stores,
                                                         .clipboard = clipboard,
                                                         .runner = runner,
                                                         .commandLine = true});
        PaletteModel& model = palette.model();
        // Each line goes out as it is printed, so that a script reading a pipe sees it at once.
        const Run request{model, [](const QByteArray& line) {
                              std::fwrite(line.constData(), 1, size_t(line.size()), stdout);
                              std::fflush(stdout);
                          },
                          palette.appScanFinished, palette.liveCard};
        run(request, arguments);
        model.suspend();
    }
    std::fflush(stdout);
    preferences.flush();
    return 0;
}

} // namespace pelko::Headless
