/*
 * Parses a desktop Exec line into arguments made of literal text and field-code pieces, checks the
 * rules the format sets, and later fills the codes from an ExecContext. parse scans one character
 * at a time, switching between quoted and unquoted reading, and records the one file or URL code
 * in m_targetCode. commands turns the context's URLs into target strings and decides between one
 * start and one start per target. expand then builds each argument list from the stored pieces.
 */
#include "core/desktop/DesktopExec.h"

namespace pelko {
namespace {

// The characters that must be quoted; the double quote itself starts a quoted part.
bool isReserved(QChar c)
{
    // The space is absent from this list because it separates arguments, so a tab or line break
    // outside quotes is refused rather than read as a separator.
    static const QString reserved = QStringLiteral("\t\n'\\><~|&;$*?#()`");
    return reserved.contains(c);
}

bool isFieldCode(QChar c)
{
    return QStringLiteral("fFuUick").contains(c);
}

bool isDeprecatedFieldCode(QChar c)
{
    return QStringLiteral("dDnNvm").contains(c);
}

bool isTargetCode(QChar c)
{
    return QStringLiteral("fFuU").contains(c);
}

// %F, %U and %i expand to several arguments, so they must stand alone.
bool mustStandAlone(QChar c)
{
    return QStringLiteral("FUi").contains(c);
}

QString shown(QChar c)
{
    if (c == QLatin1Char('\t'))
        return QStringLiteral("a tab");
    if (c == QLatin1Char('\n'))
        return QStringLiteral("a line break");
    return QLatin1Char('"') + c + QLatin1Char('"');
}

QString invalid(const QString& why)
{
    return QStringLiteral("invalid Exec line: ") + why;
}

} // namespace

DesktopParse<DesktopExec> DesktopExec::parse(const QString& exec)
{
    using Result = DesktopParse<DesktopExec>;
    DesktopExec result;
    Argument current;
    bool inArgument = false;
    auto literal = [&](QChar c) {
        // Literal characters join the last text piece, and a new piece starts after a field code,
        // so "a%cb" holds text "a", code c and text "b".
        if (current.pieces.empty() || !current.pieces.back().code.isNull())
            current.pieces.push_back({});
        current.pieces.back().text += c;
        current.keepWhenEmpty = true;
    };
    auto finishArgument = [&] {
        // A run of spaces calls this with inArgument false, so it adds no empty argument.
        if (inArgument)
            result.m_arguments.push_back(std::move(current));
        current = {};
        inArgument = false;
    };

    const qsizetype n = exec.size();
    for (qsizetype i = 0; i < n;) {
        const QChar c = exec[i];
        if (c == QLatin1Char(' ')) {
            finishArgument();
            ++i;
            continue;
        }
        inArgument = true;
        if (c == QLatin1Char('"')) {
            // An argument that is only "" stays as an empty argument, because the quote alone sets
            // inArgument and keepWhenEmpty.
            current.keepWhenEmpty = true;
            ++i;
            for (;;) {
                if (i >= n)
                    return Result::failed(invalid(QStringLiteral("a quote is not closed")));
                const QChar q = exec[i];
                if (q == QLatin1Char('"')) {
                    ++i;
                    break;
                }
                // Only these four characters can be escaped inside quotes; before any other
                // character the backslash is kept as text.
                if (q == QLatin1Char('\\') && i + 1 < n && QStringLiteral("\"`$\\").contains(exec[i + 1])) {
                    literal(exec[i + 1]);
                    i += 2;
                    continue;
                }
                // Nothing expands variables here, so an unescaped "$" stands for itself, as it does
                // for the desktops' own launchers. A backquote would ask for a command to be run.
                if (q == QLatin1Char('`'))
                    return Result::failed(invalid(QStringLiteral("\"%1\" inside quotes must be escaped").arg(q)));
                // "%%" inside quotes gives "%", and a "%" before a non-letter, or at the end,
                // stays as text.
                if (q == QLatin1Char('%') && i + 1 < n) {
                    if (exec[i + 1] == QLatin1Char('%')) {
                        literal(q);
                        i += 2;
                        continue;
                    }
                    if (exec[i + 1].isLetter())
                        return Result::failed(invalid(QStringLiteral("field code %%1 inside quotes").arg(exec[i + 1])));
                }
                literal(q);
                ++i;
            }
            continue;
        }
        // Outside quotes a backslash keeps the next character as it is, as the desktops' own
        // launchers read it: Wine writes Windows paths as C:\\Program\ Files\\...
        if (c == QLatin1Char('\\')) {
            if (i + 1 >= n)
                return Result::failed(invalid(QStringLiteral("the line ends in a backslash")));
            literal(exec[i + 1]);
            i += 2;
            continue;
        }
        if (isReserved(c))
            return Result::failed(invalid(QStringLiteral("%1 must be quoted").arg(shown(c))));
        // A "%" before anything but "%" or a letter, as in "50%" or "%1", falls through and is
        // kept as text.
        if (c == QLatin1Char('%') && i + 1 < n && (exec[i + 1] == QLatin1Char('%') || exec[i + 1].isLetter())) {
            const QChar code = exec[i + 1];
            i += 2;
            // "%%" gives "%" and a known code adds a code piece. A deprecated code such as %d adds
            // nothing, so an argument that was only "%d" later expands to "" and is dropped.
            if (code == QLatin1Char('%'))
                literal(code);
            else if (isFieldCode(code))
                current.pieces.push_back({{}, code});
            else if (!isDeprecatedFieldCode(code)) // deprecated codes are dropped
                return Result::failed(invalid(QStringLiteral("unknown field code %%1").arg(code)));
            continue;
        }
        literal(c);
        ++i;
    }
    finishArgument();

    if (result.m_arguments.empty())
        return Result::failed(invalid(QStringLiteral("no program")));
    // The program must be plain text, so both "%f foo" and "A=1 foo" are refused.
    for (const Piece& p : result.m_arguments.front().pieces) {
        if (!p.code.isNull())
            return Result::failed(invalid(QStringLiteral("the program is a field code")));
        if (p.text.contains(QLatin1Char('=')))
            return Result::failed(invalid(QStringLiteral("the program name contains \"=\"")));
    }
    for (const Argument& a : result.m_arguments) {
        for (const Piece& p : a.pieces) {
            if (p.code.isNull())
                continue;
            // "x%F" is refused because %F may expand to several arguments or none; "%f" inside a
            // larger argument is allowed.
            if (mustStandAlone(p.code) && a.pieces.size() > 1)
                return Result::failed(invalid(QStringLiteral("%%1 must be an argument of its own").arg(p.code)));
            // The single target code tells commands and takesTargets which form the line uses; a
            // second one, even the same code again, is refused.
            if (isTargetCode(p.code)) {
                if (!result.m_targetCode.isNull())
                    return Result::failed(invalid(QStringLiteral("more than one of %f, %F, %u and %U")));
                result.m_targetCode = p.code;
            }
        }
    }
    return {std::move(result), {}};
}

std::vector<QStringList> DesktopExec::commands(const ExecContext& context) const
{
    // %f and %F want local paths, so other URLs are dropped for them; with %u or %U, non-local
    // URLs pass fully encoded.
    const bool filesOnly = m_targetCode == QLatin1Char('f') || m_targetCode == QLatin1Char('F');
    QStringList targets;
    for (const QUrl& url : context.targets) {
        // Invalid or empty URLs are never passed.
        if (url.isLocalFile())
            targets << url.toLocalFile();
        else if (!filesOnly && url.isValid() && !url.isEmpty())
            targets << url.toString(QUrl::FullyEncoded);
    }
    // Gives one list when the line takes no targets (the targets are then withheld), takes
    // several, or has at most one; otherwise %f or %u with targets "a" and "b" gives two lists,
    // one per target.
    if (!takesTargets() || takesSeveralTargets() || targets.size() <= 1)
        return {expand(context, takesTargets() ? targets : QStringList())};
    std::vector<QStringList> starts;
    for (const QString& target : targets)
        starts.push_back(expand(context, {target}));
    return starts;
}

QStringList DesktopExec::expand(const ExecContext& context, const QStringList& targets) const
{
    QStringList args;
    for (const Argument& a : m_arguments) {
        // parse lets %F, %U and %i stand only as whole arguments, so they are handled here, where
        // each can add several arguments or none.
        if (a.pieces.size() == 1 && !a.pieces.front().code.isNull()) {
            const QChar code = a.pieces.front().code;
            if (code == QLatin1Char('F') || code == QLatin1Char('U')) {
                args << targets;
                continue;
            }
            if (code == QLatin1Char('i')) {
                // With an empty icon, %i adds nothing; otherwise it adds two arguments.
                if (!context.icon.isEmpty())
                    args << QStringLiteral("--icon") << context.icon;
                continue;
            }
        }
        QString text;
        for (const Piece& p : a.pieces) {
            switch (p.code.unicode()) {
            case 0: text += p.text; break;
            case 'f':
            // %f and %u take the first target; commands calls expand with at most one target for
            // them, and with none the piece is empty.
            case 'u': text += targets.value(0); break;
            case 'c': text += context.name; break;
            case 'k': text += context.location; break;
            default: break;
            }
        }
        // An empty result is dropped unless it was quoted or partly literal: "%f" with no target
        // vanishes, while "--file=%f" stays as "--file=".
        if (!text.isEmpty() || a.keepWhenEmpty)
            args << text;
    }
    return args;
}

} // namespace pelko
