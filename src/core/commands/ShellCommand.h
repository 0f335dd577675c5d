#pragma once

#include <QString>

#include <optional>

// Text typed into the palette that starts with ">" or "$" is a shell command line. These are the
// pure parts of it: recognising the line and building the line a terminal is given when the app
// cannot start the command there itself.
namespace pelko::ShellCommand {

// The command line of a typed text, or none when the text is no shell command. Spaces and tabs
// (never line breaks) are trimmed before and after the prefix; ">" is tried before "$ " before
// "$". A "$" directly followed by one word that starts with a letter ("$HOME") is left to the
// other answers.
std::optional<QString> parse(const QString& text);

// One word for a POSIX shell: the text in single quotation marks, each single quotation mark in
// it written as '"'"'.
QString quoted(const QString& text);

// "cd -- <folder> && <shell> -lc <line>", every part quoted: what the user pastes into a terminal
// to run the line in the folder exactly as typed.
QString terminalLine(const QString& directory, const QString& shell, const QString& line);

} // namespace pelko::ShellCommand
