/*
 * Recognises palette text that is a shell command line and builds the line a terminal is given.
 * parse strips blanks, tries the prefixes in a fixed order and returns what follows. terminalLine
 * joins three words that quoted makes safe for a POSIX shell.
 */
#include "core/commands/ShellCommand.h"

#include <algorithm>

namespace pelko::ShellCommand {

namespace {

bool isBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

QString trimmedBlanks(const QString& text)
{
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && isBlank(text.at(start)))
        ++start;
    while (end > start && isBlank(text.at(end - 1)))
        --end;
    return text.mid(start, end - start);
}

} // namespace

std::optional<QString> parse(const QString& text)
{
    const QString trimmed = trimmedBlanks(text);
    // Order matters: "$ " must come before "$" so that "$ ls" is cut after the space, while "$ls
    // -la" still falls to "$" and yields "ls -la".
    static const QString prefixes[] = {QStringLiteral(">"), QStringLiteral("$ "), QStringLiteral("$")};
    for (const QString& prefix : prefixes) {
        if (!trimmed.startsWith(prefix))
            continue;
        const QString line = trimmedBlanks(trimmed.mid(prefix.size()));
        if (line.isEmpty())
            return std::nullopt;
        // "$HOME" stops here: a single word that starts with a letter and has no blank.
        if (prefix == QLatin1String("$") && line.at(0).isLetter() && !std::any_of(line.begin(), line.end(), isBlank))
            return std::nullopt;
        return line;
    }
    return std::nullopt;
}

QString quoted(const QString& text)
{
    QString inner = text;
    // "it's" becomes 'it'"'"'s': close the quote, add a double-quoted quote, and reopen.
    inner.replace(QLatin1Char('\''), QLatin1String("'\"'\"'"));
    return QLatin1Char('\'') + inner + QLatin1Char('\'');
}

QString terminalLine(const QString& directory, const QString& shell, const QString& line)
{
    return QStringLiteral("cd -- ") + quoted(directory) + QStringLiteral(" && ") + quoted(shell) + QStringLiteral(" -lc ")
        + quoted(line);
}

} // namespace pelko::ShellCommand
