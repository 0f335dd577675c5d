#pragma once

#include <QString>

#include <optional>

namespace pelko::Feedback {

// What the diagnostics text for a problem report is made of, gathered by the app.
struct DiagnosticFacts {
    QString version;   // the app's version
    QString build;     // its build number; empty where the build has none
    QString system;    // the operating system's name and version
    QString model;     // the computer's model name
    QString processor; // the processor's name
    bool accessibility = false;   // posting keys and reading windows work (an X11 session)
    bool screenRecording = false; // the screen can be read (an X11 session)
    int commands = 0; // script commands loaded
    int snippets = 0; // snippets stored
    struct Crash {
        QString when; // the report's date as the user's locale writes it
        QString version;
        QString summary;
        bool operator==(const Crash&) const = default;
    };
    std::optional<Crash> crash; // the newest crash report, if there is one
    QString log;                // the debug log's text; empty when there is none or it is unreadable
    bool operator==(const DiagnosticFacts&) const = default;
};

// The plain text pasted into a problem report: the version, system, permission and count lines,
// then the newest crash with the first four lines of its summary, then an empty line,
// "Recent log:" and the last 30 non-empty lines of the log. Lines end in a line feed except the
// last. Not translated: it is read by whoever answers the report.
QString diagnostics(const DiagnosticFacts& facts);

// The text of the log at `path`; none when it cannot be read or is not UTF-8.
std::optional<QString> readLog(const QString& path);

} // namespace pelko::Feedback
