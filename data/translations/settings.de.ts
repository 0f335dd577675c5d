<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Pelko</name>
    <message>
        <source>Reset Look</source>
        <translation>Aussehen zurücksetzen</translation>
    </message>
    <message>
        <source>Looks</source>
        <translation>Stile</translation>
    </message>
    <message>
        <source>Tint strength</source>
        <translation>Tönungsstärke</translation>
    </message>
    <message>
        <source>Custom accent</source>
        <translation>Eigene Akzentfarbe</translation>
    </message>
    <message>
        <source>Corners</source>
        <translation>Ecken</translation>
    </message>
    <message>
        <source>Selected row</source>
        <translation>Ausgewählte Zeile</translation>
    </message>
    <message>
        <source>Typeface</source>
        <translation>Schriftart</translation>
    </message>
    <message>
        <source>Show Ctrl+1–Ctrl+9 keycaps on rows</source>
        <translation>Tasten Strg+1–Strg+9 an den Zeilen zeigen</translation>
    </message>
    <message>
        <source>Show the footer under the results</source>
        <translation>Fußzeile unter den Ergebnissen zeigen</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Expansion</source>
        <translation>Erweiterung</translation>
    </message>
    <message>
        <source>Search the selected text</source>
        <translation>Markierten Text suchen</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>Speicher</translation>
    </message>
    <message>
        <source>Clipboard images</source>
        <translation>Bilder der Zwischenablage</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Datenbank</translation>
    </message>
    <message>
        <source>Downloaded models</source>
        <translation>Heruntergeladene Modelle</translation>
    </message>
    <message>
        <source>Keyword, for example ;sig (optional)</source>
        <translation>Schlüsselwort, zum Beispiel ;sig (optional)</translation>
    </message>
    <message>
        <source>Quicklinks</source>
        <translation>Schnelllinks</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Standard wiederherstellen</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Launch Pelko at login</source>
        <translation>Pelko bei der Anmeldung starten</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Erscheinungsbild</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Design</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>Berechtigungen</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>Bedienungshilfen</translation>
    </message>
    <message>
        <source>Expand snippet keywords while typing</source>
        <translation>Schlüsselwörter von Textbausteinen beim Tippen erweitern</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Verlauf löschen</translation>
    </message>
    <message>
        <source>Keep at most</source>
        <translation>Höchstens behalten</translation>
    </message>
    <message>
        <source>Forget items after</source>
        <translation>Einträge vergessen nach</translation>
    </message>
    <message>
        <source>Read text in copied images so screenshots are searchable</source>
        <translation>Text in kopierten Bildern lesen, damit Bildschirmfotos durchsuchbar sind</translation>
    </message>
    <message>
        <source>Never record from</source>
        <translation>Nie aufzeichnen aus</translation>
    </message>
    <message>
        <source>Exclude Installed Terminals</source>
        <translation>Installierte Terminals ausschließen</translation>
    </message>
    <message>
        <source>Tray</source>
        <translation>Systemleiste</translation>
    </message>
    <message>
        <source>Show the tray icon</source>
        <translation>Symbol in der Systemleiste zeigen</translation>
    </message>
    <message>
        <source>Answers come from</source>
        <translation>Antworten kommen von</translation>
    </message>
    <message>
        <source>Claude Code</source>
        <translation>Claude Code</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Befehl</translation>
    </message>
    <message>
        <source>Translate to</source>
        <translation>Übersetzen in</translation>
    </message>
    <message>
        <source>Palette</source>
        <translation>Palette</translation>
    </message>
    <message>
        <source>Toggle Pelko</source>
        <translation>Pelko ein-/ausblenden</translation>
    </message>
    <message>
        <source>Dictate (hold)</source>
        <translation>Diktieren (halten)</translation>
    </message>
    <message>
        <source>Next window of the front app</source>
        <translation>Nächstes Fenster der vorderen App</translation>
    </message>
    <message>
        <source>Item hotkeys</source>
        <translation>Tastenkürzel für Einträge</translation>
    </message>
    <message>
        <source>Aliases</source>
        <translation>Aliasse</translation>
    </message>
    <message>
        <source>Conflicts</source>
        <translation>Konflikte</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>Befehle</translation>
    </message>
    <message>
        <source>Update Bundled Commands</source>
        <translation>Mitgelieferte Befehle aktualisieren</translation>
    </message>
    <message>
        <source>Search engine</source>
        <translation>Suchmaschine</translation>
    </message>
    <message>
        <source>Search URL</source>
        <translation>Such-URL</translation>
    </message>
    <message>
        <source>API provider</source>
        <translation>API-Anbieter</translation>
    </message>
    <message>
        <source>Chat completions URL</source>
        <translation>URL für Chat-Vervollständigungen</translation>
    </message>
    <message>
        <source>Model ID</source>
        <translation>Modell-ID</translation>
    </message>
    <message>
        <source>Save API Settings</source>
        <translation>API-Einstellungen sichern</translation>
    </message>
    <message>
        <source>Remove API Key</source>
        <translation>API-Schlüssel entfernen</translation>
    </message>
    <message>
        <source>File Shelf</source>
        <translation>Dateiablage</translation>
    </message>
    <message>
        <source>Show File Shelf</source>
        <translation>Dateiablage zeigen</translation>
    </message>
    <message>
        <source>Expand on hover</source>
        <translation>Beim Überfahren ausklappen</translation>
    </message>
    <message>
        <source>Open File Shelf</source>
        <translation>Dateiablage öffnen</translation>
    </message>
    <message>
        <source>Dashboard</source>
        <translation>Übersicht</translation>
    </message>
    <message>
        <source>Cards above the results when the field is empty</source>
        <translation>Karten über den Ergebnissen, wenn das Feld leer ist</translation>
    </message>
    <message>
        <source>Pressing the same snap again cycles the width</source>
        <translation>Erneutes Drücken derselben Anordnung wechselt die Breite</translation>
    </message>
    <message>
        <source>After dictating</source>
        <translation>Nach dem Diktieren</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Tastatur</translation>
    </message>
    <message>
        <source>Caps Lock acts as Hyper</source>
        <translation>Feststelltaste wirkt als Hyper</translation>
    </message>
    <message>
        <source>Typing sounds</source>
        <translation>Tippgeräusche</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>Mirror the image</source>
        <translation>Bild spiegeln</translation>
    </message>
    <message>
        <source>Float above other windows</source>
        <translation>Über anderen Fenstern schweben</translation>
    </message>
    <message>
        <source>Track which apps have my time</source>
        <translation>Erfassen, welche Apps meine Zeit bekommen</translation>
    </message>
    <message>
        <source>Forget Screen Time</source>
        <translation>Bildschirmzeit vergessen</translation>
    </message>
    <message>
        <source>Remind me to take breaks</source>
        <translation>An Pausen erinnern</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>Show the next calendar event</source>
        <translation>Nächsten Kalendertermin zeigen</translation>
    </message>
    <message>
        <source>Show a running timer's countdown</source>
        <translation>Countdown eines laufenden Timers zeigen</translation>
    </message>
    <message>
        <source>Privacy mode</source>
        <translation>Privatsphäre-Modus</translation>
    </message>
    <message>
        <source>Hide paths, clipboard text and note titles</source>
        <translation>Pfade, Text der Zwischenablage und Notiztitel verbergen</translation>
    </message>
    <message>
        <source>Hidden apps</source>
        <translation>Verborgene Apps</translation>
    </message>
    <message>
        <source>Use Pelko instead of the desktop's search</source>
        <translation>Pelko statt der Suche der Arbeitsumgebung verwenden</translation>
    </message>
    <message>
        <source>Hidden rows</source>
        <translation>Verborgene Zeilen</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>Aktivität</translation>
    </message>
    <message>
        <source>Most used</source>
        <translation>Am häufigsten genutzt</translation>
    </message>
    <message>
        <source>Stored on this computer</source>
        <translation>Auf diesem Computer gespeichert</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Aufzeichnung</translation>
    </message>
    <message>
        <source>Learn from what you open</source>
        <translation>Aus dem Geöffneten lernen</translation>
    </message>
    <message>
        <source>Forget Usage History</source>
        <translation>Nutzungsverlauf vergessen</translation>
    </message>
    <message>
        <source>Web search</source>
        <translation>Websuche</translation>
    </message>
    <message>
        <source>Sources</source>
        <translation>Quellen</translation>
    </message>
    <message>
        <source>Applications</source>
        <translation>Anwendungen</translation>
    </message>
    <message>
        <source>Browser bookmarks</source>
        <translation>Lesezeichen des Browsers</translation>
    </message>
    <message>
        <source>App actions</source>
        <translation>App-Aktionen</translation>
    </message>
    <message>
        <source>Script commands</source>
        <translation>Skriptbefehle</translation>
    </message>
    <message>
        <source>Built-in commands</source>
        <translation>Eingebaute Befehle</translation>
    </message>
    <message>
        <source>Answer sums as you type</source>
        <translation>Rechnungen beim Tippen beantworten</translation>
    </message>
    <message>
        <source>Empty field</source>
        <translation>Leeres Feld</translation>
    </message>
    <message>
        <source>Before you type, show</source>
        <translation>Vor dem Tippen zeigen</translation>
    </message>
    <message>
        <source>Show a tip under the recent items</source>
        <translation>Tipp unter den letzten Einträgen zeigen</translation>
    </message>
    <message>
        <source>Ranking</source>
        <translation>Rangfolge</translation>
    </message>
    <message>
        <source>Results shown</source>
        <translation>Angezeigte Ergebnisse</translation>
    </message>
    <message>
        <source>Offer “Ask” when nothing else matches</source>
        <translation>„Fragen“ anbieten, wenn nichts anderes passt</translation>
    </message>
    <message>
        <source>One result per app</source>
        <translation>Ein Ergebnis pro App</translation>
    </message>
    <message>
        <source>Hide the desktop's helper apps</source>
        <translation>Hilfsprogramme der Arbeitsumgebung verbergen</translation>
    </message>
    <message>
        <source>Restore the default list</source>
        <translation>Standardliste wiederherstellen</translation>
    </message>
    <message>
        <source>Search after</source>
        <translation>Suchen ab</translation>
    </message>
    <message>
        <source>Files at most</source>
        <translation>Höchstens Dateien</translation>
    </message>
    <message>
        <source>Group files under a heading</source>
        <translation>Dateien unter einer Überschrift gruppieren</translation>
    </message>
    <message>
        <source>Ignored folders</source>
        <translation>Ignorierte Ordner</translation>
    </message>
    <message>
        <source>Reset Every Search Setting</source>
        <translation>Alle Sucheinstellungen zurücksetzen</translation>
    </message>
    <message>
        <source>Keywords</source>
        <translation>Schlüsselwörter</translation>
    </message>
    <message>
        <source>Palette theme</source>
        <translation>Palettendesign</translation>
    </message>
    <message>
        <source>Surface</source>
        <translation>Oberfläche</translation>
    </message>
    <message>
        <source>Accent</source>
        <translation>Akzent</translation>
    </message>
    <message>
        <source>Animate palette transitions</source>
        <translation>Übergänge der Palette animieren</translation>
    </message>
    <message>
        <source>Text and row size</source>
        <translation>Text- und Zeilengröße</translation>
    </message>
    <message>
        <source>Open on</source>
        <translation>Öffnen auf</translation>
    </message>
    <message>
        <source>Local backup</source>
        <translation>Lokale Sicherung</translation>
    </message>
    <message>
        <source>Restore scheduled</source>
        <translation>Wiederherstellung geplant</translation>
    </message>
    <message>
        <source>Cancel Scheduled Restore</source>
        <translation>Geplante Wiederherstellung abbrechen</translation>
    </message>
    <message>
        <source>Move from another launcher</source>
        <translation>Von einem anderen Starter umziehen</translation>
    </message>
    <message>
        <source>Scripts folder</source>
        <translation>Skriptordner</translation>
    </message>
    <message>
        <source>New Script</source>
        <translation>Neues Skript</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Launch at login, language, clipboard limits, about</source>
        <translation>Start bei Anmeldung, Sprache, Grenzen der Zwischenablage, Info</translation>
    </message>
    <message>
        <source>Theme, size, position, which display</source>
        <translation>Design, Größe, Position, welcher Bildschirm</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suche</translation>
    </message>
    <message>
        <source>Sources, ranking, folders, keywords, tips</source>
        <translation>Quellen, Rangfolge, Ordner, Schlüsselwörter, Tipps</translation>
    </message>
    <message>
        <source>Hotkeys</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>Palette, item and window hotkeys, conflicts</source>
        <translation>Tastenkürzel für Palette, Einträge und Fenster, Konflikte</translation>
    </message>
    <message>
        <source>Switch areas off, bring hidden rows back</source>
        <translation>Bereiche ausschalten, verborgene Zeilen zurückholen</translation>
    </message>
    <message>
        <source>Assistant &amp; Translation</source>
        <translation>Assistent &amp; Übersetzung</translation>
    </message>
    <message>
        <source>Built-in, local or API model; translation</source>
        <translation>Eingebautes, lokales oder API-Modell; Übersetzung</translation>
    </message>
    <message>
        <source>History, expiry, excluded apps, export</source>
        <translation>Verlauf, Ablauf, ausgeschlossene Apps, Export</translation>
    </message>
    <message>
        <source>Edit snippets and quicklinks with a preview</source>
        <translation>Textbausteine und Schnelllinks mit Vorschau bearbeiten</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Extras</translation>
    </message>
    <message>
        <source>File shelf, camera, hyper key, typing sounds</source>
        <translation>Dateiablage, Kamera, Hyper-Taste, Tippgeräusche</translation>
    </message>
    <message>
        <source>What each permission is for, and its state</source>
        <translation>Wofür jede Berechtigung ist und ihr Status</translation>
    </message>
    <message>
        <source>A store of integrations and scripts to switch on</source>
        <translation>Ein Laden mit Integrationen und Skripten zum Einschalten</translation>
    </message>
    <message>
        <source>Usage</source>
        <translation>Nutzung</translation>
    </message>
    <message>
        <source>Actions per day, most-used rows, learned queries, store sizes</source>
        <translation>Aktionen pro Tag, meistgenutzte Zeilen, gelernte Suchen, Speichergrößen</translation>
    </message>
    <message>
        <source>Data &amp; Backups</source>
        <translation>Daten &amp; Sicherungen</translation>
    </message>
    <message>
        <source>Backups, restore</source>
        <translation>Sicherungen, Wiederherstellung</translation>
    </message>
    <message>
        <source>Manage</source>
        <translation>Verwalten</translation>
    </message>
    <message>
        <source>Pelko</source>
        <translation>Pelko</translation>
    </message>
    <message>
        <source>Search settings</source>
        <translation>Einstellungen durchsuchen</translation>
    </message>
    <message>
        <source>No setting matches</source>
        <translation>Keine Einstellung passt</translation>
    </message>
    <message>
        <source>Clear highlight</source>
        <translation>Hervorhebung entfernen</translation>
    </message>
</context>
</TS>
