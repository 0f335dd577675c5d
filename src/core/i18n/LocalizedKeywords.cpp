/*
 * Keeps, in one constant table, the extra words in German, Spanish, French and Macedonian for the
 * palette's modes and built-in commands, and answers lookups from it. kRows is the only source.
 * table() turns it once into a map from language code to a map from identifier to its split word
 * list. Both synonyms() overloads read that map. identifiers() walks kRows itself, so it returns
 * identifiers in row order. English is never a key of the map, so every lookup for "en" or an
 * unknown code gives an empty list.
 */
#include "core/i18n/LocalizedKeywords.h"

#include "core/i18n/Localization.h"

#include <QHash>

namespace pelko::LocalizedKeywords {

namespace {

// One identifier with its words in German, Spanish, French and Macedonian ("|" between words).
struct Row {
    // The same identifier text becomes the key in each language's map, so one identifier reaches
    // its words in every language.
    const char* identifier;
    // Each language field is a UTF-16 literal with "|" between alternative words. A nullptr leaves
    // that language without an entry for the identifier.
    const char16_t* de;
    const char16_t* es;
    const char16_t* fr;
    const char16_t* mk;
};

// Row order is what identifiers() returns. A nullptr field, as in the "sys.night-shift" row for
// es, fr and mk, adds nothing, so synonyms() for those languages gives an empty list. The words
// are written in lowercase here, and nothing in this file lowercases them. If an identifier
// appeared twice, QHash::insert would replace the earlier words with the later row's words.
constexpr Row kRows[] = {
    {"mode.passwords", u"passwörter|kennwörter", u"contraseñas", u"mots de passe", u"лозинки"},
    {"mode.places", u"orte|karte", u"lugares|mapa", u"lieux|plan|carte", u"места|мапа"},
    {"mode.apps", u"programme", u"aplicaciones", u"applications", u"апликации"},
    {"mode.translate", u"übersetzen", u"traducir", u"traduire", u"преведи"},
    {"mode.ask", u"fragen|assistent", u"preguntar|asistente", u"demander|assistant", u"прашај|асистент"},
    {"mode.emoji", u"emojis|smileys", u"emoticonos", u"émojis|émoticônes", u"емоџи"},
    {"mode.shortcuts", u"kurzbefehle", u"atajos", u"raccourcis", u"кратенки"},
    {"mode.menu", u"menü|menüleiste", u"menú|barra de menús", u"menus|barre des menus", u"мени"},
    {"mode.agenda", u"kalender|termine", u"calendario|agenda", u"calendrier|agenda", u"календар|настани"},
    {"mode.reminders", u"erinnerungen", u"recordatorios", u"rappels", u"потсетници"},
    {"mode.contacts", u"kontakte", u"contactos", u"carnet d'adresses", u"контакти"},
    {"mode.layouts", u"fensteranordnungen|layouts", u"disposiciones", u"dispositions", u"распореди"},
    {"mode.notes", u"notizen", u"notas", u"bloc-notes", u"белешки"},
    {"mode.bookmarks", u"lesezeichen", u"marcadores", u"signets|favoris", u"обележувачи"},
    {"mode.timers", u"timer|wecker", u"temporizadores|alarmas", u"minuteurs|alarmes", u"тајмери|аларми"},
    {"mode.tasks", u"aufgaben", u"tareas", u"tâches", u"задачи"},
    {"mode.processes", u"prozesse", u"procesos", u"processus", u"процеси"},
    {"mode.settingsPanes", u"systemeinstellungen", u"configuración del sistema", u"paramètres système",
     u"системски поставки"},
    {"mode.screenTime", u"bildschirmzeit", u"tiempo de uso", u"temps d'écran", u"време пред екран"},
    {"mode.tabs", u"tabs|registerkarten", u"pestañas", u"onglets", u"јазичиња"},
    {"mode.history", u"verlauf", u"historial", u"historique", u"историја"},
    {"mode.recent", u"zuletzt verwendet|zuletzt", u"recientes", u"récents", u"скорешни"},
    {"mode.windows", u"fenster", u"ventanas", u"fenêtres", u"прозорци"},
    {"clipboard", u"zwischenablage|ablage", u"portapapeles", u"presse-papiers|presse papiers", u"клипборд"},
    {"snippets", u"textbausteine", u"fragmentos", u"extraits", u"фрагменти"},
    {"settings", u"einstellungen", u"ajustes|preferencias", u"réglages|préférences", u"поставки"},
    {"statistics", u"statistik", u"estadísticas", u"statistiques", u"статистика"},
    {"sys.dark-mode", u"dunkelmodus|dunkler modus", u"modo oscuro", u"mode sombre", u"темен режим"},
    {"sys.sleep", u"ruhezustand|schlafen", u"suspender|reposo", u"veille|suspendre", u"спиење|мирување"},
    {"sys.lock", u"sperren|bildschirm sperren", u"bloquear|bloquear pantalla", u"verrouiller|verrouiller l'écran",
     u"заклучи|заклучи екран"},
    {"sys.empty-trash", u"papierkorb leeren", u"vaciar papelera", u"vider la corbeille", u"испразни корпа"},
    {"sys.wifi", u"wlan", u"wifi|red inalámbrica", u"wifi|réseau sans fil", u"безжична мрежа|вајфај"},
    {"sys.mute", u"stumm|stummschalten", u"silenciar", u"couper le son|muet", u"исклучи звук|без звук"},
    {"sys.volume-up", u"lauter", u"subir volumen", u"plus fort", u"погласно"},
    {"sys.volume-down", u"leiser", u"bajar volumen", u"moins fort", u"потивко"},
    {"sys.keep-awake", u"wach halten", u"mantener despierto", u"garder éveillé", u"држи буден"},
    {"sys.screenshot-clipboard", u"bildschirmfoto", u"captura de pantalla", u"capture d'écran", u"слика од екранот"},
    {"sys.restart", u"neustart|neu starten", u"reiniciar", u"redémarrer", u"рестартирај"},
    {"sys.shutdown", u"ausschalten|herunterfahren", u"apagar", u"éteindre", u"исклучи"},
    {"sys.logout", u"abmelden", u"cerrar sesión", u"déconnexion|fermer la session", u"одјави се"},
    {"sys.night-shift", u"night shift", nullptr, nullptr, nullptr},
    {"sys.clear-notifications", u"mitteilungen löschen", u"borrar notificaciones", u"effacer les notifications",
     u"избриши известувања"},
    {"sys.hidden-files", u"versteckte dateien", u"archivos ocultos", u"fichiers cachés", u"скриени датотеки"},
    {"battery-status", u"batterie|akku", u"batería", u"batterie", u"батерија"},
    {"system-status", u"systemstatus", u"estado del sistema", u"état du système", u"состојба на системот"},
    {"speedtest", u"geschwindigkeitstest", u"prueba de velocidad", u"test de vitesse", u"тест на брзина"},
    {"create-note", u"notiz erstellen|neue notiz", u"crear nota|nueva nota", u"créer une note|nouvelle note",
     u"нова белешка"},
    {"create-reminder", u"neue erinnerung", u"nuevo recordatorio", u"nouveau rappel", u"нов потсетник"},
    {"create-event", u"neuer termin", u"nuevo evento", u"nouvel événement", u"нов настан"},
    {"message", u"nachricht", u"mensaje", u"envoyer un message", u"порака"},
    {"call", u"anrufen", u"llamar", u"appeler", u"повикај|јави се"},
    {"join-meeting", u"meeting beitreten|besprechung beitreten", u"unirse a la reunión", u"rejoindre la réunion",
     u"приклучи се на состанок"},
    {"new-command", u"neuer befehl", u"nuevo comando", u"nouvelle commande", u"нова команда"},
    {"rescan-apps", u"apps neu einlesen", u"volver a buscar aplicaciones", u"réanalyser les applications",
     u"повторно скенирај апликации"},
    {"whats-new", u"neuigkeiten", u"novedades", u"nouveautés", u"што е ново"},
    {"guide", u"anleitung|hilfe", u"guía|ayuda", u"aide|mode d'emploi", u"водич|помош"},
    {"quit", u"pelko beenden", u"salir de pelko", u"quitter pelko", u"затвори pelko"},
    {"update", u"aktualisieren", u"actualizar", u"mettre à jour", u"ажурирај"},
    {"dictate", u"diktieren", u"dictar", u"dicter", u"диктирај"},
    {"ocr", u"texterkennung|text erkennen", u"reconocer texto", u"reconnaître le texte", u"препознај текст"},
    {"colorpick", u"farbwähler|farbe aufnehmen", u"selector de color", u"pipette|sélecteur de couleur",
     u"избери боја"},
    {"shelf", u"ablage|dateiablage", u"bandeja", u"étagère", u"полица"},
    {"camera", u"kamera", u"cámara", u"caméra", u"камера"},
    {"privacy", u"privatsphäre|privatmodus", u"privacidad", u"confidentialité", u"приватност"},
    {"inbox", u"eingang|posteingang", u"bandeja de entrada", u"boîte de réception", u"приемно сандаче"},
    {"launchpad", u"app-übersicht|programmübersicht", u"cuadrícula de aplicaciones", u"grille d'applications",
     u"мрежа на апликации"},
    {"welcome-tour", u"einführung|rundgang", u"recorrido de bienvenida", u"visite guidée", u"воведна тура"},
};

using Table = QHash<QString, QHash<QString, QStringList>>;

// The table is a function-local static, so C++ runs the initializer exactly once, even when
// several threads make the first call together. After that it is only read, which lets synonyms()
// run from any thread without a lock.
const Table& table()
{
    static const Table t = [] {
        Table t;
        // A null word list returns before t[language] is touched, so no language map gets an entry
        // for that row. Splitting happens here, once, and not on each lookup. For example,
        // u"zwischenablage|ablage" becomes the list ["zwischenablage", "ablage"].
        auto add = [&t](const char* language, const char* identifier, const char16_t* words) {
            if (words)
                t[QLatin1String(language)].insert(QLatin1String(identifier),
                                                  QString::fromUtf16(words).split(QLatin1Char('|')));
        };
        // Each row is added for all four languages in the same pass. An identifier missing in one
        // language still keeps its words in the others.
        for (const Row& row : kRows) {
            add("de", row.identifier, row.de);
            add("es", row.identifier, row.es);
            add("fr", row.identifier, row.fr);
            add("mk", row.identifier, row.mk);
        }
        return t;
    }();
    return t;
}

} // namespace

// constFind on the const table never inserts, so an unknown language code falls through to the
// empty list. value() gives an empty QStringList for an identifier that has no words in a known
// language.
QStringList synonyms(const QString& identifier, const QString& language)
{
    const auto words = table().constFind(language);
    if (words == table().constEnd())
        return {};
    return words->value(identifier);
}

// The language is resolved anew on every call and nothing is cached here, so a change of interface
// language shows in the very next lookup.
QStringList synonyms(const QString& identifier)
{
    return synonyms(identifier, Localization::resolved());
}

// Builds a fresh list from kRows on each call. It includes identifiers that have words in only
// some of the languages.
QStringList identifiers()
{
    QStringList out;
    for (const Row& row : kRows)
        out.append(QLatin1String(row.identifier));
    return out;
}

} // namespace pelko::LocalizedKeywords
