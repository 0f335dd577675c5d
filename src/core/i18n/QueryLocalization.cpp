/*
 * Rewrites a query typed in German, Spanish, French or Macedonian into English by running ordered
 * tables of regular-expression replacements. compile() turns the RuleText tables into Rule lists
 * lazily: the place rules once for every language, and each language's value and word rules the
 * first time that language is asked for. translate() runs the place rules, then the value rules,
 * then the word rules. Each rule is applied to the whole text in table order, so every rule sees
 * the output of the rules before it. toEnglish() puts a one-entry memo, guarded by a mutex, in
 * front of translate(). prepare() only forces the compilation early.
 */
#include "core/i18n/QueryLocalization.h"

#include "core/i18n/Localization.h"
#include "core/text/Trim.h"

#include <QRegularExpression>

#include <mutex>
#include <optional>
#include <vector>

namespace pelko::QueryLocalization {

namespace {

// The pattern and its replacement as raw UTF-16 literals. compile() turns the pattern into a
// case-insensitive QRegularExpression and the "$n" markers into Qt back-references.
struct RuleText {
    const char16_t* pattern;
    const char16_t* replacement; // "$1" and "$2" stand for capture groups
};

// Place questions at the start of a query, in every language.
constexpr RuleText kPlaceRules[] = {
    {uR"(^zeit in\b)", u"time in"},
    {uR"(^jetzt in\b)", u"now in"},
    {uR"(^hora en\b)", u"time in"},
    {uR"(^ahora en\b)", u"now in"},
    {uR"(^heure à\b)", u"time in"},
    {uR"(^maintenant à\b)", u"now in"},
    {uR"(^време во\b)", u"time in"},
    {uR"(^сега во\b)", u"now in"},
};

// Value rules: whole-query forms and the words of the quick answers.
constexpr RuleText kGermanValues[] = {
    {uR"(^vor\s+(\d+\s*\S+)$)", u"$1 ago"},
    {uR"(\bzufallszahl\b|\bzufall\b)", u"random"},
    {uR"(\bzwischen\b)", u"between"},
    {uR"(\bund\b(?=\s*-?\d))", u"and"},
    {uR"(^(?:würfeln?|würfel werfen)$)", u"roll dice"},
    {uR"(^(?:münze(?: werfen)?|kopf oder zahl)$)", u"flip a coin"},
    {uR"(\bpreis\b)", u"price"},
    {uR"(\bpasswort\b)", u"password"},
    {uR"(\blautstärke\b)", u"volume"},
    {uR"(\bhelligkeit\b)", u"brightness"},
    {uR"(^(?:wortzahl|wörter zählen)$)", u"word count"},
    {uR"(^(?:wortzahl|wörter zählen|zähle)\s+)", u"count "},
    {uR"(\bgroßbuchstaben\b)", u"uppercase"},
    {uR"(\bkleinbuchstaben\b)", u"lowercase"},
    {uR"(^(?:letztes ergebnis|letzte antwort)$)", u"last result"},
    {uR"(^kürzen?\s+)", u"shorten "},
    {uR"(^hilfe$)", u"help"},
    {uR"(^hilfe\s+)", u"help "},
};

// "precio de" comes before "precio". So "precio de oro" becomes "price of oro", not "price de
// oro", which the bare rule would make.
constexpr RuleText kSpanishValues[] = {
    {uR"(^hace\s+(\d+\s*\S+)$)", u"$1 ago"},
    {uR"(\bnúmero aleatorio\b|\baleatorio\b)", u"random"},
    {uR"(\bentre\b)", u"between"},
    {uR"(\by\b(?=\s*-?\d))", u"and"},
    {uR"(^(?:(?:tirar|lanzar) (?:los |un )?)?dados?$)", u"roll dice"},
    {uR"(^(?:(?:lanzar )?(?:una )?moneda|cara o cruz)$)", u"flip a coin"},
    {uR"(\bprecio de\b)", u"price of"},
    {uR"(\bprecio\b)", u"price"},
    {uR"(\bcontraseña\b)", u"password"},
    {uR"(\bvolumen\b)", u"volume"},
    {uR"(\bbrillo\b)", u"brightness"},
    {uR"(^contar palabras$)", u"word count"},
    {uR"(^(?:contar palabras|contar)\s+)", u"count "},
    {uR"(\bmayúsculas\b)", u"uppercase"},
    {uR"(\bminúsculas\b)", u"lowercase"},
    {uR"(^último resultado$)", u"last result"},
    {uR"(^acorta(?:r)?\s+)", u"shorten "},
    {uR"(^ayuda$)", u"help"},
    {uR"(^ayuda\s+)", u"help "},
};

// "prix d[eu]" takes both "prix de" and "prix du" to "price of" before the bare "prix" rule can
// match the first word alone.
constexpr RuleText kFrenchValues[] = {
    {uR"(^il y a\s+(\d+\s*\S+)$)", u"$1 ago"},
    {uR"(\bnombre aléatoire\b|\baléatoire\b)", u"random"},
    {uR"(\bentre\b)", u"between"},
    {uR"(\bet\b(?=\s*-?\d))", u"and"},
    {uR"(^(?:lancer (?:un |les )?)?dés?$)", u"roll dice"},
    {uR"(^(?:pile ou face|(?:lancer )?(?:une )?pièce)$)", u"flip a coin"},
    {uR"(\bprix d[eu]\b)", u"price of"},
    {uR"(\bprix\b)", u"price"},
    {uR"(\bmot de passe\b)", u"password"},
    {uR"(\bluminosité\b)", u"brightness"},
    {uR"(^(?:compter les mots|nombre de mots)$)", u"word count"},
    {uR"(^(?:compter les mots|compter)\s+)", u"count "},
    {uR"(\bmajuscules\b)", u"uppercase"},
    {uR"(\bminuscules\b)", u"lowercase"},
    {uR"(^dernier résultat$)", u"last result"},
    {uR"(^raccourci(?:r|s)?\s+)", u"shorten "},
    {uR"(^aide$)", u"help"},
    {uR"(^aide\s+)", u"help "},
};

// Worked example: "помеѓу 1 и 10" matches the optional "по" prefix and becomes "between 1 и 10".
// The "и" rule then fires only because a number follows, which gives "between 1 and 10".
constexpr RuleText kMacedonianValues[] = {
    {uR"(^пред\s+(\d+\s*\S+)$)", u"$1 ago"},
    {uR"(\bслучаен број\b|\bслучајно\b|\bслучаен\b)", u"random"},
    {uR"(\b(?:по)?меѓу\b)", u"between"},
    {uR"(\bи\b(?=\s*-?\d))", u"and"},
    {uR"(^(?:фрли )?коцка$)", u"roll dice"},
    {uR"(^(?:(?:фрли )?монета|глава или писмо)$)", u"flip a coin"},
    {uR"(\bцена на\b)", u"price of"},
    {uR"(\bцена\b)", u"price"},
    {uR"(\bлозинка\b)", u"password"},
    {uR"(\bјачина\b)", u"volume"},
    {uR"(\bосветленост\b)", u"brightness"},
    {uR"(^(?:број на зборови|изброј зборови)$)", u"word count"},
    {uR"(^изброј\s+)", u"count "},
    {uR"(\bголеми букви\b)", u"uppercase"},
    {uR"(\bмали букви\b)", u"lowercase"},
    {uR"(^последен резултат$)", u"last result"},
    {uR"(^скрати\s+)", u"shorten "},
    {uR"(^помош$)", u"help"},
    {uR"(^помош\s+)", u"help "},
};

// Word rules: times, durations, days and the phrases of timers and reminders. A phrase runs
// before any single-word rule for one of its words, or the phrase could never match.
constexpr RuleText kGermanWords[] = {
    {uR"(\bzeit in\b)", u"time in"},
    {uR"(\bjetzt in\b)", u"now in"},
    {uR"(\bweck mich (?:um|auf)?\s*)", u"wake me at "},
    {uR"(\bwecker (?:um|für)?\s*)", u"wake me at "},
    {uR"(\berinnere mich (?:daran,? )?)", u"remind me "},
    {uR"(\bschlafen in\b)", u"sleep in"},
    {uR"(\bstunden?\b|\bstd\b)", u"hours"},
    {uR"(\bminuten?\b)", u"minutes"},
    {uR"(\bsekunden?\b)", u"seconds"},
    {uR"(\btage?n?\b)", u"days"},
    {uR"(\bwochen?\b)", u"weeks"},
    {uR"(\bmonate?n?\b)", u"months"},
    {uR"(\bjahren?\b)", u"years"},
    {uR"(\buhr\b)", u""},
    {uR"(\bum\b)", u"at"},
    {uR"(\bbis\b)", u"until"},
    {uR"(\bseit\b)", u"since"},
    {uR"(\bvor\b)", u"ago"},
    {uR"(\bmorgen\b)", u"tomorrow"},
    {uR"(\bheute\b)", u"today"},
    {uR"(\bgestern\b)", u"yesterday"},
    {uR"(\bnächsten?\b)", u"next"},
    {uR"(\bletzten?\b)", u"last"},
    {uR"(\bmontag\b)", u"monday"},
    {uR"(\bdienstag\b)", u"tuesday"},
    {uR"(\bmittwoch\b)", u"wednesday"},
    {uR"(\bdonnerstag\b)", u"thursday"},
    {uR"(\bfreitag\b)", u"friday"},
    {uR"(\bsamstag\b)", u"saturday"},
    {uR"(\bsonntag\b)", u"sunday"},
    {uR"(\bweihnachten\b)", u"christmas"},
    {uR"(\bneujahr\b)", u"new year"},
};

// A phrase comes before its single words. "año nuevo" is placed before "años?", so "año nuevo"
// becomes "new year" instead of "years nuevo". "en" becomes "in" only when a number follows.
constexpr RuleText kSpanishWords[] = {
    {uR"(\bhora en\b)", u"time in"},
    {uR"(\bahora en\b)", u"now in"},
    {uR"(\bdespiértame a las?\s*)", u"wake me at "},
    {uR"(\balarma (?:a las?|para)?\s*)", u"wake me at "},
    {uR"(\brecuérdame\s*)", u"remind me "},
    {uR"(\btemporizador\b)", u"timer"},
    {uR"(\bdormir en\b)", u"sleep in"},
    {uR"(\bhoras?\b)", u"hours"},
    {uR"(\bminutos?\b)", u"minutes"},
    {uR"(\bsegundos?\b)", u"seconds"},
    {uR"(\bdías?\b)", u"days"},
    {uR"(\bsemanas?\b)", u"weeks"},
    {uR"(\bmeses\b|\bmes\b)", u"months"},
    {uR"(\baño nuevo\b)", u"new year"},
    {uR"(\baños?\b)", u"years"},
    {uR"(\ba las?\b)", u"at"},
    {uR"(\bhasta\b)", u"until"},
    {uR"(\bdesde\b)", u"since"},
    {uR"(\bhace\b)", u"ago"},
    {uR"(\bmañana\b)", u"tomorrow"},
    {uR"(\bhoy\b)", u"today"},
    {uR"(\bayer\b)", u"yesterday"},
    {uR"(\bpróximo\b|\bpróxima\b)", u"next"},
    {uR"(\búltimo\b|\búltima\b)", u"last"},
    {uR"(\ben\b(?=\s+\d))", u"in"},
    {uR"(\blunes\b)", u"monday"},
    {uR"(\bmartes\b)", u"tuesday"},
    {uR"(\bmiércoles\b)", u"wednesday"},
    {uR"(\bjueves\b)", u"thursday"},
    {uR"(\bviernes\b)", u"friday"},
    {uR"(\bsábado\b)", u"saturday"},
    {uR"(\bdomingo\b)", u"sunday"},
    {uR"(\bnavidad\b)", u"christmas"},
};

// The "h" rules depend on their order. "7h30" becomes "7:30". Then a bare hour right after "wake
// me at " loses its "h": "réveille-moi à 7h" gives "wake me at 7h" and then "wake me at 7". Any
// other "5h" becomes "5 hours". "jusqu'à" is placed before "à" so it becomes "until" rather than
// "jusqu'at".
constexpr RuleText kFrenchWords[] = {
    {uR"(\bheure à\b)", u"time in"},
    {uR"(\bmaintenant à\b)", u"now in"},
    {uR"(\bréveille-moi à\s*)", u"wake me at "},
    {uR"(\balarme (?:à|pour)?\s*)", u"wake me at "},
    {uR"(\brappelle-moi (?:de )?)", u"remind me "},
    {uR"(\bminuteur\b)", u"timer"},
    {uR"(\bveille dans\b)", u"sleep in"},
    {uR"(\bheures?\b)", u"hours"},
    {uR"((\d)h(\d{2})\b)", u"$1:$2"},
    {uR"((?<=wake me at )(\d{1,2})\s?h\b)", u"$1"},
    {uR"((\d)\s?h\b)", u"$1 hours"},
    {uR"(\bminutes?\b)", u"minutes"},
    {uR"(\bsecondes?\b)", u"seconds"},
    {uR"(\bjours?\b)", u"days"},
    {uR"(\bsemaines?\b)", u"weeks"},
    {uR"(\bmois\b)", u"months"},
    {uR"(\bnouvel an\b)", u"new year"},
    {uR"(\bans?\b|\bannées?\b)", u"years"},
    {uR"(\bjusqu'à\b|\bjusqu’à\b)", u"until"},
    {uR"(\bà\b)", u"at"},
    {uR"(\bdepuis\b)", u"since"},
    {uR"(\bil y a\b)", u"ago"},
    {uR"(\bdemain\b)", u"tomorrow"},
    {uR"(\baujourd'hui\b|\baujourd’hui\b)", u"today"},
    {uR"(\bhier\b)", u"yesterday"},
    {uR"(\bdans\b)", u"in"},
    {uR"(\bprochain\b|\bprochaine\b)", u"next"},
    {uR"(\bdernier\b|\bdernière\b)", u"last"},
    {uR"(\blundi\b)", u"monday"},
    {uR"(\bmardi\b)", u"tuesday"},
    {uR"(\bmercredi\b)", u"wednesday"},
    {uR"(\bjeudi\b)", u"thursday"},
    {uR"(\bvendredi\b)", u"friday"},
    {uR"(\bsamedi\b)", u"saturday"},
    {uR"(\bdimanche\b)", u"sunday"},
    {uR"(\bnoël\b)", u"christmas"},
};

// "недела" is both the week and Sunday: after a number it counts weeks ("2 недели",
// "1 недела"), anywhere else it is the day.
constexpr RuleText kMacedonianWords[] = {
    {uR"(\bвреме во\b)", u"time in"},
    {uR"(\bсега во\b)", u"now in"},
    {uR"(\bразбуди ме (?:во|на)?\s*)", u"wake me at "},
    {uR"(\bаларм (?:во|за)?\s*)", u"wake me at "},
    {uR"(\bпотсети ме (?:да )?)", u"remind me "},
    {uR"(\bтајмер\b)", u"timer"},
    {uR"(\bспиј за\b)", u"sleep in"},
    {uR"(\bчас(?:а|ови)?\b)", u"hours"},
    {uR"(\bминут(?:а|и)?\b)", u"minutes"},
    {uR"(\bсекунд(?:а|и)?\b)", u"seconds"},
    {uR"(\bден(?:а|ови)?\b)", u"days"},
    {uR"(\bнедели\b)", u"weeks"},
    {uR"((\d\s*)недела\b)", u"$1weeks"},
    {uR"(\bмесец(?:и)?\b)", u"months"},
    {uR"(\bнова година\b)", u"new year"},
    {uR"(\bгодин(?:а|и)\b)", u"years"},
    {uR"(\bво\b)", u"at"},
    {uR"(\bдо\b)", u"until"},
    {uR"(\bод\b)", u"since"},
    {uR"(\bпред\b)", u"ago"},
    {uR"(\bутре\b)", u"tomorrow"},
    {uR"(\bденес\b)", u"today"},
    {uR"(\bвчера\b)", u"yesterday"},
    {uR"(\bза\b(?=\s+\d))", u"in"},
    {uR"(\bследн(?:иот|ата|ото)\b)", u"next"},
    {uR"(\bминат(?:иот|ата|ото)\b)", u"last"},
    {uR"(\bпонеделник\b)", u"monday"},
    {uR"(\bвторник\b)", u"tuesday"},
    {uR"(\bсреда\b)", u"wednesday"},
    {uR"(\bчетврток\b)", u"thursday"},
    {uR"(\bпеток\b)", u"friday"},
    {uR"(\bсабота\b)", u"saturday"},
    {uR"(\bнедела\b)", u"sunday"},
    {uR"(\bбожиќ\b)", u"christmas"},
};

// A compiled rule. The replacement already uses Qt's \1 and \2 forms, so applyRules() can pass it
// to QString::replace unchanged.
struct Rule {
    QRegularExpression pattern;
    QString replacement;
};

using RuleList = std::vector<Rule>;

// N is taken from the array type, so reserve() sizes the vector exactly. Case-insensitive matching
// lets "Vor 3 Tagen" meet the lowercase patterns.
template <size_t N>
RuleList compile(const RuleText (&texts)[N])
{
    // Unicode properties make \b and \d see Cyrillic and accented letters as letters; without
    // them \b never matches next to "à" or "недела".
    const auto options = QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption;
    RuleList rules;
    rules.reserve(N);
    for (const RuleText& text : texts) {
        Rule rule{QRegularExpression(QString::fromUtf16(text.pattern), options), QString::fromUtf16(text.replacement)};
        // Qt writes capture groups as \1 and \2.
        rule.replacement.replace(QStringLiteral("$1"), QStringLiteral("\\1")).replace(QStringLiteral("$2"), QStringLiteral("\\2"));
        // optimize() compiles the pattern now rather than at its first match. The cost therefore
        // falls in compile(), that is in prepare() or in the first query, and not in later
        // matches.
        rule.pattern.optimize();
        rules.push_back(std::move(rule));
    }
    return rules;
}

// Compiled on first use, each language on its own, so that a query pays only for the rules of
// the interface language (compiling every table costs tens of milliseconds).
const RuleList& placeRules()
{
    // A static local, so C++ compiles the place table exactly once, whichever thread asks first.
    static const RuleList rules = compile(kPlaceRules);
    return rules;
}

// Value rules and word rules of one language, compiled together on the language's first use.
struct LanguageRules {
    RuleList values;
    RuleList words;
};

// Each language has its own static, so only the languages actually asked for are compiled. "en"
// and every unknown code return nullptr. The pointers returned stay valid for the life of the
// program.
const LanguageRules* languageRules(const QString& language)
{
    if (language == u"de") {
        static const LanguageRules rules{compile(kGermanValues), compile(kGermanWords)};
        return &rules;
    }
    if (language == u"es") {
        static const LanguageRules rules{compile(kSpanishValues), compile(kSpanishWords)};
        return &rules;
    }
    if (language == u"fr") {
        static const LanguageRules rules{compile(kFrenchValues), compile(kFrenchWords)};
        return &rules;
    }
    if (language == u"mk") {
        static const LanguageRules rules{compile(kMacedonianValues), compile(kMacedonianWords)};
        return &rules;
    }
    return nullptr;
}

// QString::replace with a pattern rewrites every non-overlapping match in place. Rules run
// strictly in list order.
void applyRules(const RuleList& rules, QString& text)
{
    for (const Rule& rule : rules)
        text.replace(rule.pattern, rule.replacement);
}

// The single remembered rewrite: the language and the query it was made for, and its result.
struct Memo {
    QString language;
    QString query;
    QString result;
};

std::mutex memoLock;
// Empty until the first toEnglish(). It is read and written only while memoLock is held.
std::optional<Memo> memo;

} // namespace

QString translate(const QString& query, const QString& language)
{
    QString text = query;
    applyRules(placeRules(), text);
    // No language rules for "en" or unknown codes. Only the place rules and the space clean-up
    // apply to them.
    if (const LanguageRules* rules = languageRules(language)) {
        // Value rules run before word rules because whole-query forms need the original words. For
        // "vor 3 tagen", "^vor\s+(\d+\s*\S+)$" gives "3 tagen ago", and the word rule "tage?n?"
        // then gives "3 days ago". With the word rules first, "vor" would already be "ago" and the
        // value rule could not match.
        applyRules(rules->values, text);
        applyRules(rules->words, text);
    }
    // Double spaces come from rules that remove a word. "um 7 uhr morgen" loses "uhr" to "um 7
    // morgen", and then becomes "at 7  tomorrow" and finally "at 7 tomorrow".
    text.replace(QStringLiteral("  "), QStringLiteral(" ")); // one pass: three spaces become two
    // A word removed at the end leaves a trailing space, so "um 7 uhr" becomes "at 7 " and then
    // "at 7".
    return trimSpacesAndTabs(text);
}

// Both calls are made only so that their statics get built; their results are dropped. The
// language is resolved now. If it changes later, the new one is compiled on its first query.
void prepare()
{
    placeRules();
    languageRules(Localization::resolved());
}

QString toEnglish(const QString& query)
{
    // The language is part of the memo key, so after a change of language a rewrite made for the
    // old one is never returned.
    const QString language = Localization::resolved();
    {
        // The lock covers only the memo check and is released before translate(), so no thread
        // waits on another's regex work. Two threads that miss together both translate, and the
        // later store stays.
        std::lock_guard lock(memoLock);
        if (memo && memo->language == language && memo->query == query)
            return memo->result;
    }
    QString result = translate(query, language);
    std::lock_guard lock(memoLock);
    // Only the latest pair is kept. Two queries that alternate therefore both miss the memo every
    // time.
    memo = Memo{language, query, result};
    return result;
}

} // namespace pelko::QueryLocalization
