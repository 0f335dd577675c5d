/*
 * Evaluates calculator queries typed as text. normalize rewrites question phrases, number words
 * and percent, tip and split phrasings into a plain expression; special catches factorials;
 * tokenize splits the rest into numbers, names, operators and parentheses; looksLikeExpression
 * turns away ordinary text; toRPN reorders by precedence into postfix, adding implicit
 * multiplication; eval runs the postfix on a value stack. evaluate chains these and drops
 * non-finite results, format prints a result, and usesTrig and isDivisionByZero answer questions
 * about the raw text.
 */
#include "core/calc/Calculator.h"

#include "core/calc/DecimalFormat.h"
#include "core/calc/NumberReading.h"
#include "core/text/SpaceTrim.h"

#include <QHash>
#include <QRegularExpression>

#include <array>
#include <charconv>
#include <cmath>
#include <string>

namespace pelko::Calculator {

namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kE = 2.718281828459045;

// These values are stored in Op::function and chosen in apply's switch.
enum Function { Sqrt, Cbrt, Abs, Round, Floor, Ceil, Ln, Log, Log2, Exp, Sin, Cos, Tan };

// Names are lowercase because the tokenizer lowers identifiers before lookup.
const QHash<QString, int>& functions()
{
    static const QHash<QString, int> table{
        {QStringLiteral("sqrt"), Sqrt}, {QStringLiteral("cbrt"), Cbrt}, {QStringLiteral("abs"), Abs},
        {QStringLiteral("round"), Round}, {QStringLiteral("floor"), Floor}, {QStringLiteral("ceil"), Ceil},
        {QStringLiteral("ln"), Ln}, {QStringLiteral("log"), Log}, {QStringLiteral("log2"), Log2},
        {QStringLiteral("exp"), Exp}, {QStringLiteral("sin"), Sin}, {QStringLiteral("cos"), Cos},
        {QStringLiteral("tan"), Tan},
    };
    return table;
}

std::optional<double> constant(const QString& name)
{
    if (name == QLatin1String("pi"))
        return kPi;
    if (name == QLatin1String("e"))
        return kE;
    return std::nullopt;
}

// Degrees affect only the trigonometric inputs: sin 90 in degrees becomes 90 * pi / 180 = pi / 2,
// giving 1.
double apply(int function, double x, bool degrees)
{
    if (degrees && (function == Sin || function == Cos || function == Tan))
        x = x * kPi / 180;
    switch (function) {
    case Sqrt: return std::sqrt(x);
    case Cbrt: return std::cbrt(x);
    case Abs: return std::fabs(x);
    case Round: return std::round(x);
    case Floor: return std::floor(x);
    case Ceil: return std::ceil(x);
    case Ln: return std::log(x);
    case Log: return std::log10(x);
    case Log2: return std::log2(x);
    case Exp: return std::exp(x);
    case Sin: return std::sin(x);
    case Cos: return std::cos(x);
    case Tan: return std::tan(x);
    }
    // An unknown function gives NaN, which evaluate drops as non-finite.
    return std::nan("");
}

// Compounds such as "twenty one" are summed word by word in wordsToDigits.
const QHash<QString, int>& numberWords()
{
    static const QHash<QString, int> table{
        {QStringLiteral("zero"), 0}, {QStringLiteral("one"), 1}, {QStringLiteral("two"), 2},
        {QStringLiteral("three"), 3}, {QStringLiteral("four"), 4}, {QStringLiteral("five"), 5},
        {QStringLiteral("six"), 6}, {QStringLiteral("seven"), 7}, {QStringLiteral("eight"), 8},
        {QStringLiteral("nine"), 9}, {QStringLiteral("ten"), 10}, {QStringLiteral("eleven"), 11},
        {QStringLiteral("twelve"), 12}, {QStringLiteral("thirteen"), 13}, {QStringLiteral("fourteen"), 14},
        {QStringLiteral("fifteen"), 15}, {QStringLiteral("sixteen"), 16}, {QStringLiteral("seventeen"), 17},
        {QStringLiteral("eighteen"), 18}, {QStringLiteral("nineteen"), 19}, {QStringLiteral("twenty"), 20},
        {QStringLiteral("thirty"), 30}, {QStringLiteral("forty"), 40}, {QStringLiteral("fifty"), 50},
        {QStringLiteral("sixty"), 60}, {QStringLiteral("seventy"), 70}, {QStringLiteral("eighty"), 80},
        {QStringLiteral("ninety"), 90},
    };
    return table;
}

// "hundred" is handled before this table in wordsToDigits, since it multiplies the pending count
// instead of closing a group.
const QHash<QString, double>& scaleWords()
{
    static const QHash<QString, double> table{
        {QStringLiteral("hundred"), 100}, {QStringLiteral("thousand"), 1000},
        {QStringLiteral("million"), 1000000}, {QStringLiteral("billion"), 1000000000},
    };
    return table;
}

bool isSpaceChar(char32_t c)
{
    return QChar::isSpace(c);
}

// Reads the number that starts at `i` (a numeric character, or "." before one) as the tokenizer
// does: "_" skipped, commas by the shared comma rule, one decimal mark. On return `i` is just
// past the number.
std::optional<double> readNumber(const QString& text, qsizetype& i)
{
    std::string literal;
    bool sawPoint = false;
    const qsizetype n = text.size();
    while (i < n) {
        const char32_t c = text.at(i).unicode();
        if (QChar::isNumber(c)) {
            // Non-ASCII numerals are collected so that the literal fails below.
            literal += (c < 0x80) ? char(c) : '?';
            ++i;
        } else if (c == u'.') {
            // A second point ends the number: "1.2.3" reads 1.2, then ".3" becomes a second number
            // token, and two numbers in a row are rejected by looksLikeExpression.
            if (sawPoint)
                break;
            sawPoint = true;
            literal += '.';
            ++i;
        } else if (c == u'_') {
            ++i;
        } else if (c == u',') {
            // A grouping comma is skipped and a decimal comma becomes a point; after a point, any
            // comma ends the number.
            const auto role = NumberReading::commaRole(text, i);
            if (role == NumberReading::CommaRole::GroupsThousands && !sawPoint) {
                ++i;
            } else if (role == NumberReading::CommaRole::DecimalMark && !sawPoint) {
                sawPoint = true;
                literal += '.';
                ++i;
            } else {
                break;
            }
        } else {
            break;
        }
    }
    // ".5" becomes "0.5" and "5." becomes "5.0" before parsing.
    if (!literal.empty() && literal.front() == '.')
        literal.insert(literal.begin(), '0');
    if (!literal.empty() && literal.back() == '.')
        literal += '0';
    double value = 0;
    const auto result = std::from_chars(literal.data(), literal.data() + literal.size(), value);
    // The whole literal must parse, so "1?2" from a foreign numeral fails rather than reading 1.
    if (result.ec != std::errc() || result.ptr != literal.data() + literal.size())
        return std::nullopt;
    return value;
}

} // namespace

// Reads "5!" or "5 factorial" (up to three digits) on the normalized text, ahead of tokenize,
// which has no "!" token; "5!" gives 120, and 0! and 1! give 1 because the loop does not run.
std::optional<double> special(const QString& normalized)
{
    static const QRegularExpression factorial(QStringLiteral("^(\\d{1,3})\\s*(?:factorial|!)$"));
    const auto m = factorial.match(normalized);
    if (!m.hasMatch())
        return std::nullopt;
    const int n = m.capturedView(1).toInt();
    // 170! is the largest factorial a double holds as a finite number, so larger ones are refused.
    if (n > 170)
        return std::nullopt;
    double product = 1;
    for (int k = 2; k <= n; ++k)
        product *= k;
    return product;
}

std::optional<std::vector<Token>> tokenize(const QString& text)
{
    std::vector<Token> tokens;
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar ch = text.at(i);
        char32_t c = ch.unicode();
        qsizetype width = 1;
        // A surrogate pair is combined so that characters outside the basic plane are classed as
        // one code point.
        if (ch.isHighSurrogate() && i + 1 < n && text.at(i + 1).isLowSurrogate()) {
            c = QChar::surrogateToUcs4(ch, text.at(i + 1));
            width = 2;
        }
        if (isSpaceChar(c)) {
            i += width;
        } else if (QChar::isNumber(c) || (c == u'.' && i + 1 < n && text.at(i + 1).isNumber())) {
            const auto value = readNumber(text, i);
            if (!value)
                return std::nullopt;
            tokens.push_back({Token::Kind::Number, *value, {}, 0});
        } else if (QChar::isLetter(c)) {
            const qsizetype start = i;
            while (i < n) {
                const QChar d = text.at(i);
                // Names run on through letters and numerals, so "log2" stays one identifier;
                // lowering lets "SQRT" match.
                if (d.isHighSurrogate() && i + 1 < n) {
                    const char32_t wide = QChar::surrogateToUcs4(d, text.at(i + 1));
                    if (!QChar::isLetter(wide) && !QChar::isNumber(wide))
                        break;
                    i += 2;
                } else if (d.isLetter() || d.isNumber()) {
                    ++i;
                } else {
                    break;
                }
            }
            tokens.push_back({Token::Kind::Ident, 0, text.mid(start, i - start).toLower(), 0});
        } else if (c == u'+' || c == u'-' || c == u'/' || c == u'^' || c == u'%') {
            tokens.push_back({Token::Kind::Op, 0, {}, char16_t(c)});
            ++i;
        } else if (c == u'*') {
            // "**" is read as power, the same as "^".
            if (i + 1 < n && text.at(i + 1) == u'*') {
                tokens.push_back({Token::Kind::Op, 0, {}, u'^'});
                i += 2;
            } else {
                tokens.push_back({Token::Kind::Op, 0, {}, u'*'});
                ++i;
            }
        } else if (c == 0x00D7) {
            tokens.push_back({Token::Kind::Op, 0, {}, u'*'});
            ++i;
        } else if (c == 0x00F7) {
            tokens.push_back({Token::Kind::Op, 0, {}, u'/'});
            ++i;
        } else if (c == 0x2212) {
            tokens.push_back({Token::Kind::Op, 0, {}, u'-'});
            ++i;
        } else if (c == u'(') {
            tokens.push_back({Token::Kind::LParen, 0, {}, 0});
            ++i;
        } else if (c == u')') {
            tokens.push_back({Token::Kind::RParen, 0, {}, 0});
            ++i;
        } else {
            // Anything else, combining marks included, means the text is no expression.
            return std::nullopt;
        }
    }
    return tokens;
}

// Counts operands (numbers and constants) and operators (operator tokens, parentheses, functions
// and "mod"); any other word rejects the text.
bool looksLikeExpression(const std::vector<Token>& tokens)
{
    if (tokens.empty())
        return false;
    int operands = 0;
    int operators = 0;
    for (std::size_t k = 0; k < tokens.size(); ++k) {
        const Token& t = tokens[k];
        if (t.kind == Token::Kind::Number) {
            // Two numbers in a row, as in "3 4", mean the text is no expression.
            if (k > 0 && tokens[k - 1].kind == Token::Kind::Number)
                return false;
            ++operands;
        } else if (t.kind == Token::Kind::Ident) {
            if (constant(t.ident))
                ++operands;
            else if (functions().contains(t.ident) || t.ident == QLatin1String("mod"))
                ++operators;
            else
                return false;
        } else {
            ++operators;
        }
    }
    // "5" and "pi" alone are refused; "2 pi", "-5" and "(5)" pass, since a parenthesis counts as
    // an operator.
    return operands >= 1 && (operators >= 1 || operands >= 2);
}

std::optional<std::vector<RPN>> toRPN(const std::vector<Token>& tokens)
{
    if (tokens.empty())
        return std::nullopt;
    using K = Op::Kind;
    std::vector<RPN> output;
    std::vector<Op> stack;
    std::vector<std::size_t> parens;
    // expectOperand means the next token must start a value; unaryPosition means a "+" or "-" here
    // is a sign.
    bool expectOperand = true;
    bool unaryPosition = true;

    // An Fn entry carrying kParenMarker stands for an open parenthesis; popWhile never pops past
    // it.
    auto isMarker = [](const Op& op) { return op.kind == K::Fn && op.function == Op::kParenMarker; };
    auto popWhile = [&](auto predicate) {
        while (!stack.empty() && !isMarker(stack.back()) && predicate(stack.back())) {
            output.push_back({false, 0, stack.back()});
            stack.pop_back();
        }
    };
    // "+" and "-" pop everything down to the marker; "*", "/" and "mod" pop all but "+" and "-";
    // "^" pops only functions, so power is right-associative: 2^3^2 gives 2^9 = 512.
    auto popForAdditive = [&] { popWhile([](const Op&) { return true; }); };
    auto popForMultiplicative = [&] {
        popWhile([](const Op& op) { return op.kind != K::Add && op.kind != K::Sub; });
    };
    auto popForPower = [&] { popWhile([](const Op& op) { return op.kind == K::Pct || op.kind == K::Fn; }); };
    // Pops like "*" but leaves functions in place, so a function's argument runs over the implied
    // product: "sqrt 4 pi" gives sqrt(4 * pi), about 3.545, and "2 pi" gives about 6.283.
    auto implicitMultiplication = [&] {
        popWhile([](const Op& op) { return op.kind != K::Add && op.kind != K::Sub && op.kind != K::Fn; });
        stack.push_back({K::Mul, Op::kParenMarker});
    };
    auto operand = [&](double value) {
        if (!expectOperand)
            implicitMultiplication();
        output.push_back({true, value, {}});
        expectOperand = false;
        unaryPosition = false;
    };

    for (const Token& t : tokens) {
        switch (t.kind) {
        case Token::Kind::Number:
            operand(t.number);
            break;
        case Token::Kind::Ident: {
            if (const auto c = constant(t.ident)) {
                operand(*c);
            } else if (t.ident == QLatin1String("mod")) {
                // "mod" needs a left operand and binds like "*": "7 mod 3" gives 1.
                if (expectOperand)
                    return std::nullopt;
                popForMultiplicative();
                stack.push_back({K::Mod, Op::kParenMarker});
                expectOperand = true;
                unaryPosition = true;
            } else if (const auto f = functions().constFind(t.ident); f != functions().cend()) {
                // A function after a value multiplies: "2 sqrt 9" becomes 2 * sqrt(9) = 6.
                if (!expectOperand)
                    implicitMultiplication();
                stack.push_back({K::Fn, f.value()});
                expectOperand = true;
                unaryPosition = true;
            } else {
                return std::nullopt;
            }
            break;
        }
        case Token::Kind::Op:
            // A sign: "-" pushes Neg, "+" is dropped, and any other operator here is refused;
            // "--3" gives 3. Neg stays below "^", so "-2^2" gives -4.
            if (unaryPosition) {
                if (t.op == u'-')
                    stack.push_back({K::Neg, Op::kParenMarker});
                else if (t.op != u'+')
                    return std::nullopt;
                unaryPosition = true;
            } else if (t.op == u'%') {
                // Percent goes straight to output and divides the value just finished: "200 * 10%"
                // gives 200 * 0.1 = 20. Nothing new is expected, so "50% 2" multiplies.
                output.push_back({false, 0, {K::Pct, Op::kParenMarker}});
                unaryPosition = false;
            } else {
                K kind = K::Add;
                switch (t.op) {
                case u'+': popForAdditive(); kind = K::Add; break;
                case u'-': popForAdditive(); kind = K::Sub; break;
                case u'*': popForMultiplicative(); kind = K::Mul; break;
                case u'/': popForMultiplicative(); kind = K::Div; break;
                case u'^': popForPower(); kind = K::Pow; break;
                default: return std::nullopt;
                }
                stack.push_back({kind, Op::kParenMarker});
                expectOperand = true;
                unaryPosition = true;
            }
            break;
        case Token::Kind::LParen:
            if (!expectOperand)
                implicitMultiplication();
            // Records where the marker sits so that the matching ")" pops back to exactly there.
            parens.push_back(stack.size());
            stack.push_back({K::Fn, Op::kParenMarker});
            expectOperand = true;
            unaryPosition = true;
            break;
        case Token::Kind::RParen: {
            // ")" right after an operator or "(" (as in "()" or "(2+)"), or with no open "(", is
            // refused.
            if (expectOperand || parens.empty())
                return std::nullopt;
            const std::size_t at = parens.back();
            parens.pop_back();
            while (stack.size() > at + 1) {
                output.push_back({false, 0, stack.back()});
                stack.pop_back();
            }
            if (stack.size() != at + 1 || !isMarker(stack.back()))
                return std::nullopt;
            stack.pop_back();
            // A function waiting just before the "(" is applied now, so "sqrt(16) pi" gives 4 * pi
            // while "sqrt 16 pi" gives sqrt(16 * pi).
            if (!stack.empty() && stack.back().kind == K::Fn && !isMarker(stack.back())) {
                output.push_back({false, 0, stack.back()});
                stack.pop_back();
            }
            expectOperand = false;
            unaryPosition = false;
            break;
        }
        }
    }
    // Text ending on an operator ("2+") or with an unclosed "(" is refused.
    if (expectOperand || !parens.empty())
        return std::nullopt;
    while (!stack.empty()) {
        output.push_back({false, 0, stack.back()});
        stack.pop_back();
    }
    return output;
}

std::optional<double> eval(const std::vector<RPN>& program, bool degrees)
{
    using K = Op::Kind;
    std::vector<double> values;
    values.reserve(program.size());
    for (const RPN& step : program) {
        if (step.isNumber) {
            values.push_back(step.number);
            continue;
        }
        const K kind = step.op.kind;
        // Neg, Pct and functions change the top value in place.
        if (kind == K::Neg || kind == K::Pct || kind == K::Fn) {
            if (values.empty() || (kind == K::Fn && step.op.function == Op::kParenMarker))
                return std::nullopt;
            double& top = values.back();
            top = kind == K::Neg ? -top : kind == K::Pct ? top / 100 : apply(step.op.function, top, degrees);
            continue;
        }
        // Binary operators pop b and replace a, so "7 2 -" gives 5.
        if (values.size() < 2)
            return std::nullopt;
        const double b = values.back();
        values.pop_back();
        double& a = values.back();
        switch (kind) {
        case K::Add: a = a + b; break;
        case K::Sub: a = a - b; break;
        case K::Mul: a = a * b; break;
        case K::Div: a = a / b; break;
        // fmod keeps the sign of the left operand: -7 mod 3 gives -1.
        case K::Mod: a = std::fmod(a, b); break;
        case K::Pow: a = std::pow(a, b); break;
        default: return std::nullopt;
        }
    }
    // Anything but one value left is refused.
    if (values.size() != 1)
        return std::nullopt;
    return values.front();
}

std::optional<double> evaluate(const QString& text)
{
    return evaluate(text, false);
}

std::optional<double> evaluate(const QString& text, bool degrees)
{
    // Factorials are matched on the normalized text, so "what is 5!" works as well.
    const QString t = normalize(text);
    if (const auto value = special(t))
        return value;
    const auto tokens = tokenize(t);
    if (!tokens || !looksLikeExpression(*tokens))
        return std::nullopt;
    const auto program = toRPN(*tokens);
    if (!program)
        return std::nullopt;
    const auto value = eval(*program, degrees);
    // Non-finite results are refused: "1/0" gives infinity and "sqrt(-1)" gives NaN, both answered
    // as none.
    if (!value || !std::isfinite(*value))
        return std::nullopt;
    return value;
}

QString format(double value, bool grouping)
{
    const double m = std::fabs(value);
    // A tiny non-zero result would round to "0" with ten fraction digits, so it is written in
    // scientific notation instead, like the huge ones.
    if (m >= 1e15 || (m != 0 && m < 1e-10))
        return DecimalFormat::scientific(value, 6);
    return DecimalFormat::fixed(value, 10, grouping);
}

bool usesTrig(const QString& text)
{
    // Looks for sin, cos or tan followed by "(" or a space anywhere in the lowered text.
    static const std::array<QLatin1String, 6> needles{
        QLatin1String("sin("), QLatin1String("cos("), QLatin1String("tan("),
        QLatin1String("sin "), QLatin1String("cos "), QLatin1String("tan "),
    };
    const QString lower = text.toLower();
    for (const QLatin1String& needle : needles) {
        if (lower.contains(needle))
            return true;
    }
    return false;
}

bool isDivisionByZero(const QString& text)
{
    // The zero must not go on into a decimal fraction, written with a point or, by the shared
    // comma rule, with a comma ("1/0,5" is one half).
    static const QRegularExpression byZero(QStringLiteral("/\\s*0+(\\.0+)?(?![\\d.]|,\\d)"));
    // byZero needs "/" followed by zeros, optionally ".0…", not going on into a number; plain
    // allows only digits, spaces, operators, parentheses, points, commas, "%" and "^". "5/0" and
    // "5 divided by 0" match, "5/0.5" does not, and "x/0" fails plain.
    static const QRegularExpression plain(QStringLiteral("^[\\d\\s+\\-*/().,%^]+$"));
    const QString t = normalize(text);
    if (!byZero.match(t).hasMatch() || !plain.match(t).hasMatch())
        return false;
    // Requires at least one numeral, so the match is on numbers rather than on symbols alone.
    for (const QChar c : t) {
        if (c.isNumber())
            return true;
    }
    return false;
}

// Turns each run of number words into one numeral and leaves all other words as they are; the text
// is split on spaces and rejoined with single spaces.
QString wordsToDigits(const QString& text)
{
    const QStringList words = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QStringList out;
    out.reserve(words.size());
    const auto& numbers = numberWords();
    const auto& scales = scaleWords();
    qsizetype i = 0;
    while (i < words.size()) {
        // A run starts only on a word from the number table; a leading "hundred" or "and" stays a
        // word.
        if (!numbers.contains(words[i])) {
            out.push_back(words[i]);
            ++i;
            continue;
        }
        double current = 0;
        double total = 0;
        while (i < words.size()) {
            const QString& w = words[i];
            if (w == QLatin1String("and")) {
                ++i;
            } else if (const auto n = numbers.constFind(w); n != numbers.cend()) {
                // For example "two hundred and five": 2, then "hundred" makes 200, "and" is
                // skipped, and "five" adds 5, giving 205.
                current += n.value();
                ++i;
            } else if (w == QLatin1String("hundred")) {
                current = current == 0 ? 100 : current * 100;
                ++i;
            } else if (const auto s = scales.constFind(w); s != scales.cend()) {
                // "three thousand four" gives 3 * 1000 into the total, then 4, so 3004; a scale
                // with nothing pending counts as one unit.
                total += (current == 0 ? 1 : current) * s.value();
                current = 0;
                ++i;
            } else {
                break;
            }
        }
        // Grouping is off so the tokenizer reads the numeral back as one number.
        out.push_back(format(current + total, false));
    }
    return out.join(QLatin1Char(' '));
}

// Rewrites a query into plain arithmetic in a fixed order: trailing "=" and "?" go, then one
// leading question phrase, then number words become digits, then word operators become symbols,
// then a leading "minus" or "negative" becomes a sign, and last the percent, tip and split shapes
// become expressions.
QString normalize(const QString& text)
{
    static const std::array<QLatin1String, 7> leading{
        QLatin1String("what is "), QLatin1String("what's "), QLatin1String("whats "),
        QLatin1String("calculate "), QLatin1String("calc "), QLatin1String("how much is "),
        QLatin1String("compute "),
    };
    // Applied in order, so " to the power of " is replaced before the shorter " to the power ".
    static const std::array<std::pair<QLatin1String, QLatin1String>, 16> replacements{{
        {QLatin1String(" divided by "), QLatin1String(" / ")},
        {QLatin1String(" multiplied by "), QLatin1String(" * ")},
        {QLatin1String(" to the power of "), QLatin1String(" ^ ")},
        {QLatin1String(" to the power "), QLatin1String(" ^ ")},
        {QLatin1String(" raised to "), QLatin1String(" ^ ")},
        {QLatin1String(" plus "), QLatin1String(" + ")},
        {QLatin1String(" minus "), QLatin1String(" - ")},
        {QLatin1String(" times "), QLatin1String(" * ")},
        {QLatin1String(" over "), QLatin1String(" / ")},
        {QLatin1String(" modulo "), QLatin1String(" mod ")},
        {QLatin1String("square root of "), QLatin1String("sqrt ")},
        {QLatin1String("cube root of "), QLatin1String("cbrt ")},
        {QLatin1String(" squared"), QLatin1String(" ^ 2")},
        {QLatin1String(" cubed"), QLatin1String(" ^ 3")},
        {QLatin1String(" percent"), QLatin1String("%")},
        {QLatin1String(" pct"), QLatin1String("%")},
    }};
    static const QRegularExpression percentOf(QStringLiteral("^(-?[\\d.,]+)\\s*%\\s*of\\s+(.+)$"));
    static const QRegularExpression percentOff(QStringLiteral("^(-?[\\d.,]+)\\s*%\\s*off\\s+(.+)$"));
    static const QRegularExpression tipOn(QStringLiteral("^(-?[\\d.,]+)\\s*%\\s*tip\\s+on\\s+(.+)$"));
    static const QRegularExpression tipFirst(QStringLiteral("^tip\\s+(-?[\\d.,]+)\\s*%?\\s+(?:on|for|of)\\s+(.+)$"));
    static const QRegularExpression split(QStringLiteral(
        "^split\\s+([\\d.,]+)\\s+(?:by|between|among|for|across)\\s+(\\d+)(?:\\s+(?:people|ways|persons|friends))?"
        "(?:\\s+(?:with|plus|\\+|and)\\s+([\\d.,]+)\\s*%\\s*tip)?$"));
    static const QRegularExpression plusPercent(QStringLiteral("^(.+?)\\s+(?:plus|\\+)\\s+([\\d.,]+)\\s*%$"));

    QString t = SpaceTrim::prepared(text);
    // For example "2+2=" and "5 + 3?" lose their endings.
    while (!t.isEmpty() && (t.back() == u'=' || t.back() == u'?'))
        t = SpaceTrim::trimmed(t.chopped(1));
    for (const QLatin1String& phrase : leading) {
        if (t.startsWith(phrase)) {
            t.remove(0, phrase.size());
            break;
        }
    }
    // Digits come first, so "five plus two" becomes "5 plus 2" and then "5 + 2".
    t = wordsToDigits(t);
    for (const auto& [from, to] : replacements)
        t.replace(from, to);
    // A leading "minus" has no space before it, so the table misses it; "minus 5 + 2" becomes "-5
    // + 2".
    if (t.startsWith(QLatin1String("minus ")))
        t.replace(0, 6, QStringLiteral("-"));
    if (t.startsWith(QLatin1String("negative ")))
        t.replace(0, 9, QStringLiteral("-"));

    // Every phrase shape but the two that start with their word ends in or holds a percent sign;
    // checking that first keeps ordinary queries away from the six expressions.
    if (!t.contains(u'%') && !t.startsWith(QLatin1String("tip")) && !t.startsWith(QLatin1String("split")))
        return t;
    // "15% of 80" becomes "(80) * 15 / 100", giving 12; "15 percent of 80" reaches here through
    // the " percent" replacement.
    if (const auto m = percentOf.match(t); m.hasMatch())
        return QStringLiteral("(%1) * %2 / 100").arg(m.captured(2), m.captured(1));
    // "20% off 50" becomes "(50) * (1 - 20 / 100)", giving 40.
    if (const auto m = percentOff.match(t); m.hasMatch())
        return QStringLiteral("(%1) * (1 - %2 / 100)").arg(m.captured(2), m.captured(1));
    if (const auto m = tipOn.match(t); m.hasMatch())
        return QStringLiteral("(%1) * %2 / 100").arg(m.captured(2), m.captured(1));
    // "tip 18% on 40" becomes "(40) * 18 / 100", giving 7.2.
    if (const auto m = tipFirst.match(t); m.hasMatch())
        return QStringLiteral("(%1) * %2 / 100").arg(m.captured(2), m.captured(1));
    if (const auto m = split.match(t); m.hasMatch()) {
        // "split 120 by 4" becomes "(120 ) / 4", giving 30; with "with 20% tip" it becomes "(120 *
        // (1 + 20 / 100)) / 4", giving 36.
        QString out = QLatin1Char('(') + m.captured(1) + QLatin1Char(' ');
        if (m.hasCaptured(3))
            out += QStringLiteral("* (1 + %1 / 100)").arg(m.captured(3));
        return out + QStringLiteral(") / ") + m.captured(2);
    }
    if (const auto m = plusPercent.match(t); m.hasMatch())
        return QStringLiteral("(%1) * (1 + %2 / 100)").arg(m.captured(1), m.captured(2));
    return t;
}

} // namespace pelko::Calculator
