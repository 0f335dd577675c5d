#pragma once

#include <QString>

#include <optional>
#include <vector>

// The calculator: decides whether a typed query is arithmetic and computes it. Pure functions
// over constant tables; the angle unit of the trigonometric functions is an argument, never
// shared state, so evaluations on several threads cannot disturb each other.
namespace pelko::Calculator {

// One lexical unit of a query.
struct Token {
    enum class Kind { Number, Ident, Op, LParen, RParen };
    Kind kind = Kind::Number;
    double number = 0;   // Number
    QString ident;       // Ident, lower-cased
    char16_t op = 0;     // Op: '+', '-', '*', '/', '^' or '%'

    bool operator==(const Token&) const = default;
};

// An operator of the postfix program. `Fn` carries an index into the function table; on the
// operator stack an open parenthesis is an `Fn` with kParenMarker.
struct Op {
    enum class Kind { Fn, Add, Sub, Mul, Div, Mod, Pow, Neg, Pct };
    static constexpr int kParenMarker = -1;
    Kind kind = Kind::Add;
    int function = kParenMarker;

    bool operator==(const Op&) const = default;
};

// One step of the postfix program: a number, or an operator.
struct RPN {
    bool isNumber = true;
    double number = 0;
    Op op;

    bool operator==(const RPN&) const = default;
};

// The value of a calculation, always finite; none when the text is not a calculation.
std::optional<double> evaluate(const QString& text);
// The same, with sine, cosine and tangent taking degrees when `degrees` is true.
std::optional<double> evaluate(const QString& text, bool degrees);

// The display text of a calculator value: up to ten fraction digits, scientific notation from
// 1e15 up and for non-zero magnitudes below 1e-10; thousands grouped when `grouping` is on.
QString format(double value, bool grouping);

// True when the lower-cased text holds "sin(", "cos(", "tan(", "sin ", "cos " or "tan ".
bool usesTrig(const QString& text);

// True when the text is plain arithmetic that divides by a literal zero ("1/0", "5 / 0.0").
bool isDivisionByZero(const QString& text);

// English phrasing to symbols: question words dropped, number words as digits, operator words
// as symbols, everyday phrases (percent of, off, tips, splitting a bill) as arithmetic.
QString normalize(const QString& text);

// Every run of English number words replaced by its value in digits ("twenty three" -> "23").
QString wordsToDigits(const QString& text);

// The steps of evaluate(), exposed for tests.
std::optional<double> special(const QString& normalized);
std::optional<std::vector<Token>> tokenize(const QString& normalized);
bool looksLikeExpression(const std::vector<Token>& tokens);
std::optional<std::vector<RPN>> toRPN(const std::vector<Token>& tokens);
std::optional<double> eval(const std::vector<RPN>& program, bool degrees = false);

} // namespace pelko::Calculator
