/*
 * Pins how non-English queries are rewritten into English phrases, and which keyword synonyms each
 * language gives. The table-driven cases call QueryLocalization::translate with an explicit
 * language code. The memo test instead drives toEnglish through the language held by Localization,
 * which reads it from a Preferences store installed with usePreferences. The keyword test checks
 * fixed synonym lists, then sweeps every identifier for its shape.
 */
#include "core/i18n/Localization.h"
#include "core/i18n/LocalizedKeywords.h"
#include "core/i18n/QueryLocalization.h"
#include "core/prefs/Preferences.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <thread>

using namespace pelko;

namespace {

// One rewrite expectation: the language code handed to translate, the input query, and the exact
// English text it must produce.
struct Case {
    const char* language;
    QString query;
    QString english;
};

// Compares as std::string so gtest prints readable text on a mismatch. EXPECT_EQ carries on after
// a failure, so the streamed language and query name each failing case in one run.
void expectRewrites(const std::vector<Case>& cases)
{
    for (const Case& c : cases)
        EXPECT_EQ(QueryLocalization::translate(c.query, c.language).toStdString(), c.english.toStdString())
            << c.language << ": " << c.query.toStdString();
}

} // namespace

// Place phrases (time or now followed by in, en, à or во) are rewritten whatever language is asked
// for, even 'en' and the unsupported 'it'. Value and word rules such as 'vor 3 tagen' apply only
// under their own language. Under 'en', a place phrase that follows another word ('the zeit in
// rome') is left alone, whereas the German table rewrites 'aktuelle zeit in rom' in the middle of
// a query.
TEST(QueryLocalization, PlaceRulesApplyInEveryLanguage)
{
    // Matching ignores case and the rewritten keywords come out lowercase, but the rest of the
    // query keeps its case: 'Zeit In Tokyo' becomes 'time in Tokyo'.
    expectRewrites({
        {"en", "zeit in tokyo", "time in tokyo"},
        {"en", "jetzt in berlin", "now in berlin"},
        {"en", "hora en madrid", "time in madrid"},
        {"en", "ahora en lima", "now in lima"},
        {"en", "heure à paris", "time in paris"},
        {"en", "maintenant à lyon", "now in lyon"},
        {"en", "време во скопје", "time in скопје"},
        {"en", "сега во охрид", "now in охрид"},
        {"en", "Zeit In Tokyo", "time in Tokyo"},
        {"en", "vor 3 tagen", "vor 3 tagen"}, // English has no value or word rules
        {"en", "the zeit in rome", "the zeit in rome"},
        {"de", "jetzt in berlin", "now in berlin"},
        {"es", "hora en madrid", "time in madrid"},
        {"fr", "heure à paris", "time in paris"},
        {"mk", "време во скопје", "time in скопје"},
        {"it", "jetzt in berlin", "now in berlin"}, // a language without rules gets the place rules
        {"it", "vor 3 tagen", "vor 3 tagen"},
    });
}

// Several phrasings collapse to one command ('würfeln' and 'würfel werfen' both give 'roll dice').
// A leading command word is replaced while its argument is left as typed ('hilfe währung' gives
// 'help währung'). 'uhr' after a time and the filler 'mich daran,' are dropped. Word rules also
// apply in the middle of a query, so '3 tage vor weihnachten' gives '3 days ago christmas'.
TEST(QueryLocalization, RewritesGerman)
{
    // Every inflection of a unit maps to one English plural: 'std' and 'stunden' give 'hours',
    // 'monaten' gives 'months', 'jahren' gives 'years'.
    expectRewrites({
        {"de", "vor 3 tagen", "3 days ago"},
        {"de", "zufallszahl zwischen 1 und 10", "random between 1 and 10"},
        {"de", "zufall", "random"},
        {"de", "würfeln", "roll dice"},
        {"de", "würfel werfen", "roll dice"},
        {"de", "münze werfen", "flip a coin"},
        {"de", "kopf oder zahl", "flip a coin"},
        {"de", "preis bitcoin", "price bitcoin"},
        {"de", "passwort 16", "password 16"},
        {"de", "lautstärke 50", "volume 50"},
        {"de", "helligkeit 80", "brightness 80"},
        {"de", "wörter zählen", "word count"},
        {"de", "wortzahl hallo welt", "count hallo welt"},
        {"de", "zähle hallo welt", "count hallo welt"},
        {"de", "großbuchstaben hallo", "uppercase hallo"},
        {"de", "kleinbuchstaben HALLO", "lowercase HALLO"},
        {"de", "letzte antwort", "last result"},
        {"de", "letztes ergebnis", "last result"},
        {"de", "kürze https://example.org", "shorten https://example.org"},
        {"de", "hilfe", "help"},
        {"de", "hilfe währung", "help währung"},
        {"de", "weck mich um 7 uhr", "wake me at 7"},
        {"de", "wecker für 6", "wake me at 6"},
        {"de", "erinnere mich daran, milch kaufen", "remind me milch kaufen"},
        {"de", "schlafen in 30 minuten", "sleep in 30 minutes"},
        {"de", "aktuelle zeit in rom", "aktuelle time in rom"},
        {"de", "wetter jetzt in rom", "wetter now in rom"},
        {"de", "2 stunden", "2 hours"},
        {"de", "5 std", "5 hours"},
        {"de", "10 sekunden", "10 seconds"},
        {"de", "3 wochen", "3 weeks"},
        {"de", "2 monaten", "2 months"},
        {"de", "5 jahren", "5 years"},
        {"de", "bis freitag", "until friday"},
        {"de", "seit montag", "since monday"},
        {"de", "morgen um 9", "tomorrow at 9"},
        {"de", "heute", "today"},
        {"de", "gestern", "yesterday"},
        {"de", "nächsten dienstag", "next tuesday"},
        {"de", "letzten mittwoch", "last wednesday"},
        {"de", "donnerstag samstag sonntag", "thursday saturday sunday"},
        {"de", "3 tage vor weihnachten", "3 days ago christmas"},
        {"de", "tage bis neujahr", "days until new year"},
        {"de", "WÜRFELN", "roll dice"},
    });
}

// Articles and prepositions without a rule stay where they are ('hasta el viernes' gives 'until el
// friday', 'precio de oro' gives 'price of oro'). Unit words become the English plural even after
// 1, so '1 mes' gives '1 months' and 'última semana' gives 'last weeks'. A bare 'dado' is read as
// the dice command.
TEST(QueryLocalization, RewritesSpanish)
{
    expectRewrites({
        {"es", "hace 2 días", "2 days ago"},
        {"es", "número aleatorio entre 1 y 6", "random between 1 and 6"},
        {"es", "aleatorio", "random"},
        {"es", "tirar los dados", "roll dice"},
        {"es", "lanzar un dado", "roll dice"},
        {"es", "dado", "roll dice"},
        {"es", "lanzar una moneda", "flip a coin"},
        {"es", "cara o cruz", "flip a coin"},
        {"es", "precio de oro", "price of oro"},
        {"es", "precio bitcoin", "price bitcoin"},
        {"es", "contraseña 20", "password 20"},
        {"es", "volumen 30", "volume 30"},
        {"es", "brillo 70", "brightness 70"},
        {"es", "contar palabras", "word count"},
        {"es", "contar hola mundo", "count hola mundo"},
        {"es", "mayúsculas hola", "uppercase hola"},
        {"es", "minúsculas HOLA", "lowercase HOLA"},
        {"es", "último resultado", "last result"},
        {"es", "acortar https://example.org", "shorten https://example.org"},
        {"es", "ayuda", "help"},
        {"es", "ayuda divisas", "help divisas"},
        {"es", "qué hora en tokio", "qué time in tokio"},
        {"es", "clima ahora en lima", "clima now in lima"},
        {"es", "despiértame a las 7", "wake me at 7"},
        {"es", "alarma para 6", "wake me at 6"},
        {"es", "recuérdame llamar", "remind me llamar"},
        {"es", "temporizador 5 minutos", "timer 5 minutes"},
        {"es", "dormir en 20 minutos", "sleep in 20 minutes"},
        {"es", "en 2 horas", "in 2 hours"},
        {"es", "30 segundos", "30 seconds"},
        {"es", "3 semanas", "3 weeks"},
        {"es", "2 meses", "2 months"},
        {"es", "1 mes", "1 months"},
        {"es", "2 años", "2 years"},
        {"es", "año nuevo", "new year"},
        {"es", "días hasta año nuevo", "days until new year"},
        {"es", "hasta el viernes", "until el friday"},
        {"es", "desde el lunes", "since el monday"},
        {"es", "mañana a las 9", "tomorrow at 9"},
        {"es", "hoy", "today"},
        {"es", "ayer", "yesterday"},
        {"es", "próximo martes", "next tuesday"},
        {"es", "última semana", "last weeks"},
        {"es", "miércoles jueves sábado domingo", "wednesday thursday saturday sunday"},
        {"es", "navidad", "christmas"},
    });
}

// The French hour mark depends on context. '7h30' gives '7:30'. After a wake or alarm time the 'h'
// is dropped ('réveille-moi à 7h' gives 'wake me at 7'). After 'dans' it becomes 'hours', and a
// bare 'à 9h' gives 'at 9 hours'. Both the straight and the typographic apostrophe match in
// "jusqu'à" and "aujourd'hui", while "l'or" passes through unchanged.
TEST(QueryLocalization, RewritesFrench)
{
    expectRewrites({
        {"fr", "il y a 3 jours", "3 days ago"},
        {"fr", "nombre aléatoire entre 1 et 6", "random between 1 and 6"},
        {"fr", "aléatoire", "random"},
        {"fr", "lancer les dés", "roll dice"},
        {"fr", "dé", "roll dice"},
        {"fr", "pile ou face", "flip a coin"},
        {"fr", "lancer une pièce", "flip a coin"},
        {"fr", "prix du bitcoin", "price of bitcoin"},
        {"fr", "prix de l'or", "price of l'or"},
        {"fr", "prix", "price"},
        {"fr", "mot de passe 12", "password 12"},
        {"fr", "luminosité 50", "brightness 50"},
        {"fr", "compter les mots", "word count"},
        {"fr", "nombre de mots", "word count"},
        {"fr", "compter bonjour", "count bonjour"},
        {"fr", "majuscules salut", "uppercase salut"},
        {"fr", "minuscules SALUT", "lowercase SALUT"},
        {"fr", "dernier résultat", "last result"},
        {"fr", "raccourcir https://example.org", "shorten https://example.org"},
        {"fr", "aide", "help"},
        {"fr", "aide devises", "help devises"},
        {"fr", "quelle heure à tokyo", "quelle time in tokyo"},
        {"fr", "météo maintenant à lyon", "météo now in lyon"},
        {"fr", "7h30", "7:30"},
        {"fr", "réveille-moi à 7h", "wake me at 7"},
        {"fr", "dans 2h", "in 2 hours"},
        {"fr", "alarme pour 6h", "wake me at 6"},
        {"fr", "rappelle-moi de sortir", "remind me sortir"},
        {"fr", "minuteur 5 minutes", "timer 5 minutes"},
        {"fr", "veille dans 10 minutes", "sleep in 10 minutes"},
        {"fr", "2 heures", "2 hours"},
        {"fr", "30 secondes", "30 seconds"},
        {"fr", "3 jours", "3 days"},
        {"fr", "2 semaines", "2 weeks"},
        {"fr", "6 mois", "6 months"},
        {"fr", "2 ans", "2 years"},
        {"fr", "3 années", "3 years"},
        {"fr", "nouvel an", "new year"},
        {"fr", "jours jusqu'à nouvel an", "days until new year"},
        {"fr", "jusqu'à vendredi", "until friday"},
        {"fr", "jusqu’à lundi", "until monday"},
        {"fr", "à 9h", "at 9 hours"},
        {"fr", "depuis mardi", "since tuesday"},
        {"fr", "demain", "tomorrow"},
        {"fr", "aujourd'hui", "today"},
        {"fr", "aujourd’hui", "today"},
        {"fr", "hier", "yesterday"},
        {"fr", "prochain jeudi", "next thursday"},
        {"fr", "dernière semaine", "last weeks"},
        {"fr", "mercredi samedi dimanche", "wednesday saturday sunday"},
        {"fr", "noël", "christmas"},
        {"fr", "NOËL", "christmas"},
    });
}

// 'недела' means both week and Sunday. After a number it becomes 'weeks' ('пред 1 недела' gives '1
// weeks ago'); anywhere else, including after 'следната' and in uppercase, it becomes 'sunday'.
// 'во' gives 'in' in place phrases but 'at' before a clock time ('утре во 9'), and 'за' gives 'in'
// before a duration.
TEST(QueryLocalization, RewritesMacedonian)
{
    expectRewrites({
        {"mk", "пред 2 дена", "2 days ago"},
        {"mk", "случаен број меѓу 1 и 6", "random between 1 and 6"},
        {"mk", "случаен помеѓу 1 и 6", "random between 1 and 6"},
        {"mk", "случајно", "random"},
        {"mk", "фрли коцка", "roll dice"},
        {"mk", "коцка", "roll dice"},
        {"mk", "фрли монета", "flip a coin"},
        {"mk", "глава или писмо", "flip a coin"},
        {"mk", "цена на злато", "price of злато"},
        {"mk", "цена биткоин", "price биткоин"},
        {"mk", "лозинка 12", "password 12"},
        {"mk", "јачина 40", "volume 40"},
        {"mk", "осветленост 60", "brightness 60"},
        {"mk", "број на зборови", "word count"},
        {"mk", "изброј зборови", "word count"},
        {"mk", "изброј здраво свету", "count здраво свету"},
        {"mk", "големи букви здраво", "uppercase здраво"},
        {"mk", "мали букви ЗДРАВО", "lowercase ЗДРАВО"},
        {"mk", "последен резултат", "last result"},
        {"mk", "скрати https://example.org", "shorten https://example.org"},
        {"mk", "помош", "help"},
        {"mk", "помош валути", "help валути"},
        {"mk", "кое време во скопје", "кое time in скопје"},
        {"mk", "временска прогноза сега во охрид", "временска прогноза now in охрид"},
        {"mk", "разбуди ме во 7", "wake me at 7"},
        {"mk", "аларм за 6", "wake me at 6"},
        {"mk", "потсети ме да јадам", "remind me јадам"},
        {"mk", "тајмер 5 минути", "timer 5 minutes"},
        {"mk", "спиј за 20 минути", "sleep in 20 minutes"},
        {"mk", "за 2 часа", "in 2 hours"},
        {"mk", "30 секунди", "30 seconds"},
        {"mk", "3 дена", "3 days"},
        {"mk", "2 недели", "2 weeks"},
        {"mk", "1 недела", "1 weeks"},
        {"mk", "пред 1 недела", "1 weeks ago"},
        {"mk", "недела", "sunday"},
        {"mk", "следната недела", "next sunday"},
        {"mk", "6 месеци", "6 months"},
        {"mk", "2 години", "2 years"},
        {"mk", "нова година", "new year"},
        {"mk", "денови до нова година", "days until new year"},
        {"mk", "до петок", "until friday"},
        {"mk", "од понеделник", "since monday"},
        {"mk", "утре во 9", "tomorrow at 9"},
        {"mk", "денес", "today"},
        {"mk", "вчера", "yesterday"},
        {"mk", "минатата среда", "last wednesday"},
        {"mk", "вторник четврток сабота", "tuesday thursday saturday"},
        {"mk", "божиќ", "christmas"},
        {"mk", "НЕДЕЛА", "sunday"},
    });
}

// Whitespace cleanup makes one pass that turns each pair of spaces into one, so three or four
// spaces leave two. It then trims only spaces and tabs at both ends, so a trailing newline
// survives. A query made only of a dropped word ('uhr' under German) comes back empty.
TEST(QueryLocalization, CollapsesSpacePairsOnceAndTrimsSpacesAndTabs)
{
    expectRewrites({
        {"en", "a  b", "a b"},
        {"en", "a   b", "a  b"}, // one pass: three spaces become two
        {"en", "a    b", "a  b"},
        {"en", " \t a b \t ", "a b"},
        {"en", "a\n", "a\n"}, // only spaces and tabs are trimmed
        {"en", "", ""},
        {"de", "uhr", ""},
        {"de", "weck mich um 7 uhr", "wake me at 7"},
    });
}

// toEnglish follows the resolved language and remembers one rewrite; concurrent callers with
// different queries and languages each get their own answer.
TEST(QueryLocalization, FollowsTheInterfaceLanguageWithAMemo)
{
    // A store built without a file path, from which Localization takes the interface language once
    // usePreferences has installed it.
    Preferences prefs;
    Localization::usePreferences(&prefs);
    // Setting the 'pelkoLanguage' key alone switches toEnglish to German; no language is passed to
    // the call.
    prefs.setString("pelkoLanguage", "de");
    EXPECT_EQ(QueryLocalization::toEnglish("vor 3 tagen"), "3 days ago");
    // The repeated query goes through the remembered rewrite and must give the same answer.
    EXPECT_EQ(QueryLocalization::toEnglish("vor 3 tagen"), "3 days ago");
    EXPECT_EQ(QueryLocalization::toEnglish("würfeln"), "roll dice");
    // After switching to English, the remembered German result must not come back: 'würfeln' stays
    // as typed, and only the place rule still applies.
    Localization::preferred("en");
    EXPECT_EQ(QueryLocalization::toEnglish("würfeln"), "würfeln");
    EXPECT_EQ(QueryLocalization::toEnglish("zeit in tokyo"), "time in tokyo");
    Localization::preferred("fr");
    // 'zeit in tokyo' gives the same result under French. The French-only 'dans 2h' then proves
    // that the switch took effect.
    EXPECT_EQ(QueryLocalization::toEnglish("zeit in tokyo"), "time in tokyo");
    EXPECT_EQ(QueryLocalization::toEnglish("dans 2h"), "in 2 hours");

    // All four queries are French, matching the language left set by the previous step.
    const std::vector<std::pair<QString, QString>> work = {
        {"dans 2h", "in 2 hours"}, {"7h30", "7:30"}, {"nouvel an", "new year"}, {"aide", "help"}};
    std::vector<std::thread> threads;
    // Mismatches are counted atomically instead of asserting inside the threads, and checked once
    // after every join.
    std::atomic<int> wrong{0};
    // Each thread starts at its own offset, (i + t) % 4, so at any moment the four threads ask for
    // different queries in the same language and keep displacing each other's remembered rewrite.
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < 500; ++i) {
                const auto& [query, english] = work[size_t((i + t) % int(work.size()))];
                if (QueryLocalization::toEnglish(query) != english)
                    ++wrong;
            }
        });
    }
    for (auto& thread : threads)
        thread.join();
    EXPECT_EQ(wrong.load(), 0);
    // The local store dies with this test, so it is detached first and Localization is not left
    // holding a dangling pointer.
    Localization::usePreferences(nullptr);
}

// Fixed synonym lists per identifier and language. An empty list is expected for English, for an
// unknown identifier, for the unsupported 'it', and for night shift outside German. QStringList
// equality compares position by position, so the order of the synonyms is pinned too.
TEST(LocalizedKeywords, GivesEachLanguageItsWords)
{
    struct Case {
        const char* language;
        const char* identifier;
        QStringList words;
    };
    const Case cases[] = {
        {"de", "mode.apps", {"programme"}},
        {"es", "mode.apps", {"aplicaciones"}},
        {"fr", "mode.apps", {"applications"}},
        {"mk", "mode.apps", {"апликации"}},
        {"de", "mode.places", {"orte", "karte"}},
        {"es", "mode.places", {"lugares", "mapa"}},
        {"fr", "mode.places", {"lieux", "plan", "carte"}},
        {"mk", "mode.places", {"места", "мапа"}},
        {"de", "mode.agenda", {"kalender", "termine"}},
        {"es", "mode.agenda", {"calendario", "agenda"}},
        {"fr", "mode.agenda", {"calendrier", "agenda"}},
        {"mk", "mode.agenda", {"календар", "настани"}},
        {"de", "clipboard", {"zwischenablage", "ablage"}},
        {"es", "clipboard", {"portapapeles"}},
        {"fr", "clipboard", {"presse-papiers", "presse papiers"}},
        {"mk", "clipboard", {"клипборд"}},
        {"de", "settings", {"einstellungen"}},
        {"es", "settings", {"ajustes", "preferencias"}},
        {"fr", "settings", {"réglages", "préférences"}},
        {"mk", "settings", {"поставки"}},
        {"de", "sys.volume-up", {"lauter"}},
        {"es", "sys.volume-up", {"subir volumen"}},
        {"fr", "sys.volume-up", {"plus fort"}},
        {"mk", "sys.volume-up", {"погласно"}},
        {"de", "sys.night-shift", {"night shift"}},
        {"es", "sys.night-shift", {}},
        {"fr", "sys.night-shift", {}},
        {"mk", "sys.night-shift", {}},
        {"de", "quit", {"pelko beenden"}},
        {"es", "quit", {"salir de pelko"}},
        {"fr", "quit", {"quitter pelko"}},
        {"mk", "quit", {"затвори pelko"}},
        {"de", "shelf", {"ablage", "dateiablage"}},
        {"es", "shelf", {"bandeja"}},
        {"fr", "shelf", {"étagère"}},
        {"mk", "shelf", {"полица"}},
        {"en", "mode.agenda", {}},
        {"de", "no.such-identifier", {}},
        {"it", "mode.agenda", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LocalizedKeywords::synonyms(c.identifier, c.language), c.words) << c.language << " " << c.identifier;

    // Every identifier has lowercase words of one to three words in every language, but for the
    // German-only night light.
    const QStringList ids = LocalizedKeywords::identifiers();
    // The first and last identifiers are pinned, which makes the listing order part of what this
    // test checks.
    EXPECT_EQ(ids.first(), "mode.passwords");
    EXPECT_EQ(ids.last(), "welcome-tour");
    for (const QString& id : ids) {
        for (const char* language : {"de", "es", "fr", "mk"}) {
            const QStringList words = LocalizedKeywords::synonyms(id, language);
            if (id == "sys.night-shift" && QString(language) != "de")
                continue;
            EXPECT_FALSE(words.isEmpty()) << language << " " << id.toStdString();
            // This bound counts the entries in the list, at most three synonyms per identifier and
            // language.
            EXPECT_LE(words.size(), 3) << language << " " << id.toStdString();
            for (const QString& w : words)
                EXPECT_EQ(w, w.toLower()) << language << " " << id.toStdString();
        }
    }

    // With a fresh store and no language set, the one-argument synonyms returns nothing for
    // 'mode.agenda'. Once preferred('de') has run, it returns the German list.
    Preferences prefs;
    Localization::usePreferences(&prefs);
    EXPECT_TRUE(LocalizedKeywords::synonyms("mode.agenda").isEmpty());
    Localization::preferred("de");
    EXPECT_EQ(LocalizedKeywords::synonyms("mode.agenda"), QStringList({"kalender", "termine"}));
    Localization::usePreferences(nullptr);
}
