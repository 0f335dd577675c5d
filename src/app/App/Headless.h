#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace pelko {

class PaletteModel;

// The command-line mode: `pelko --search TEXT`, `--mode KEYWORD`, `--query TEXT`, `--run N`,
// carried out left to right on one palette model that is never shown, each followed by a
// printout of the rows on standard output. The process ends with status 0 in every case and
// writes nothing to standard error.
namespace Headless {

// True when an argument (the program path included) is exactly "--search", "--mode" or "--query".
bool isActive(const QStringList& arguments);

// A live topic card as the printout lists it.
struct LiveCard {
    struct Row {
        QString title;
        QString detail;
        QStringList actions;
    };
    QString title;
    std::vector<Row> rows;
    std::optional<QString> error;
};

struct Run {
    PaletteModel& model;
    // Receives every printed line, line feed included.
    std::function<void(const QByteArray& line)> print;
    // True once the first app scan has finished (also when it found no apps); absent: no index.
    std::function<bool()> appScanFinished;
    // Refreshes a card for the topic; absent where no card source exists.
    std::function<LiveCard(const QString& topic)> liveCard;
};

// Carries out the options in `arguments` (the program path first). Returns when they are used up.
void run(const Run& run, const QStringList& arguments);
// Waits 0.4 s, then until the model stops loading (at most 100 waits of 0.1 s).
void settle(PaletteModel& model);
// One printout of the model's rows under the label.
void dump(const Run& run, const QString& label);
// Ends the current wait and the walk: run() returns without carrying out further options.
void interrupt();

// The whole command-line process: its own QApplication (xcb in an X11 session, offscreen
// otherwise), the stores and the palette model, then run(). Returns the exit status (0).
int runCommandLine(int argc, char** argv, const QStringList& arguments);

} // namespace Headless
} // namespace pelko
