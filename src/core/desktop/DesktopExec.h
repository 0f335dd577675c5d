#pragma once

#include "core/desktop/DesktopFile.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <vector>

namespace pelko {

// What the field codes of an Exec line are filled with.
struct ExecContext {
    QList<QUrl> targets;  // the files and URLs to open with the program, in order
    QString icon;         // the entry's Icon (%i)
    QString name;         // the entry's translated Name (%c)
    QString location;     // the desktop file's path (%k)
};

// An Exec line (already decoded as a string value) as program and arguments, with its field
// codes kept for expansion. The quoting rules of the Desktop Entry format are applied as the
// desktops' own launchers apply them: outside quotes a backslash keeps the next character as it
// is, and inside quotes a "$" stands for itself. A line that is not valid (an unterminated quote,
// a reserved character outside quotes, an unknown field code, a field code inside quotes, more
// than one file or URL code) is refused with the reason, never guessed at, because the result is
// run.
class DesktopExec {
public:
    static DesktopParse<DesktopExec> parse(const QString& exec);

    // The argument lists to start, the program first. %f and %u take one target each, so with
    // several targets the program is started once per target; every other line gives one list.
    // %f and %F take local files only (other URLs are left out); %u and %U pass local files as
    // paths and other URLs as they are. A code with nothing to fill it removes its argument.
    std::vector<QStringList> commands(const ExecContext& context) const;

    // Whether the line takes files or URLs at all (%f %F %u %U), and more than one per start.
    bool takesTargets() const { return !m_targetCode.isNull(); }
    bool takesSeveralTargets() const
    {
        return m_targetCode == QLatin1Char('F') || m_targetCode == QLatin1Char('U');
    }

private:
    struct Piece {
        QString text;
        QChar code; // a field code letter, or null for literal text
    };
    struct Argument {
        std::vector<Piece> pieces;
        bool keepWhenEmpty = false; // quoted or partly literal: stays even when it expands to ""
    };
    QStringList expand(const ExecContext& context, const QStringList& targets) const;

    std::vector<Argument> m_arguments;
    QChar m_targetCode;
};

} // namespace pelko
