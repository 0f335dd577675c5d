<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Pelko</name>
    <message>
        <source>Details hidden in Privacy Mode</source>
        <translation>Details im Privatmodus ausgeblendet</translation>
    </message>
    <message>
        <source>Private result</source>
        <translation>Privates Ergebnis</translation>
    </message>
    <message>
        <source>Details hidden while Privacy Mode is on</source>
        <translation>Details ausgeblendet, solange der Privatmodus aktiv ist</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>This feature is off. Turn it on in Settings → Features.</source>
        <translation>Diese Funktion ist aus. Schalte sie unter Einstellungen → Funktionen ein.</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>Funktionen</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Kopiert</translation>
    </message>
    <message>
        <source>Could not delete this entry. Your clipboard history has been kept.</source>
        <translation>Dieser Eintrag konnte nicht gelöscht werden. Dein Zwischenablageverlauf bleibt erhalten.</translation>
    </message>
    <message>
        <source>No guide entry matches. Try help translation or help currency.</source>
        <translation>Kein Eintrag der Anleitung passt. Versuche „help translation“ oder „help currency“.</translation>
    </message>
    <message>
        <source>No emoji named like that</source>
        <translation>Kein Emoji mit diesem Namen</translation>
    </message>
    <message>
        <source>No saved layouts. Type a name and press Return to save the current windows.</source>
        <translation>Keine gespeicherten Anordnungen. Gib einen Namen ein und drücke die Eingabetaste, um die aktuellen Fenster zu sichern.</translation>
    </message>
    <message>
        <source>Type a duration like 25m, or a time like 7:30am.</source>
        <translation>Gib eine Dauer wie 25m oder eine Uhrzeit wie 7:30am ein.</translation>
    </message>
    <message>
        <source>Type a task and press Return. Add !work for an area, !! to flag it.</source>
        <translation>Gib eine Aufgabe ein und drücke die Eingabetaste. Füge !work für einen Bereich hinzu, !! zum Markieren.</translation>
    </message>
    <message>
        <source>No process matches.</source>
        <translation>Kein Prozess passt.</translation>
    </message>
    <message>
        <source>No settings pane matches.</source>
        <translation>Kein Einstellungsbereich passt.</translation>
    </message>
    <message>
        <source>Turn off Privacy Mode to search 1Password.</source>
        <translation>Schalte den Privatmodus aus, um in 1Password zu suchen.</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einsetzen</translation>
    </message>
    <message>
        <source>Into the app you came from</source>
        <translation>In die App, aus der du kamst</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Translating to %@</source>
        <translation>Zielsprache: %@</translation>
    </message>
    <message>
        <source>Add “to french” after the text, or change the default in Settings</source>
        <translation>Füge „to french“ nach dem Text hinzu oder ändere die Vorgabe in den Einstellungen</translation>
    </message>
    <message>
        <source>Status details hidden in Privacy Mode.</source>
        <translation>Statusdetails im Privatmodus ausgeblendet.</translation>
    </message>
    <message>
        <source>No results. Try a different name or keyword.</source>
        <translation>Keine Ergebnisse. Versuche einen anderen Namen oder ein anderes Stichwort.</translation>
    </message>
    <message>
        <source>Actions for %@…</source>
        <translation>Aktionen für %@…</translation>
    </message>
    <message>
        <source>Type an alias for %@, then press Return</source>
        <translation>Gib einen Alias für %@ ein und drücke dann die Eingabetaste</translation>
    </message>
    <message>
        <source>Choose an app…</source>
        <translation>App auswählen…</translation>
    </message>
    <message>
        <source>Return pastes, Ctrl+⏎ copies</source>
        <translation>Eingabetaste setzt ein, Ctrl+⏎ kopiert</translation>
    </message>
    <message>
        <source>Search or enter details…</source>
        <translation>Suchen oder Details eingeben…</translation>
    </message>
    <message>
        <source>Choose a command…</source>
        <translation>Befehl auswählen…</translation>
    </message>
    <message>
        <source>Search, or type ? for examples…</source>
        <translation>Suchen, oder ? für Beispiele eingeben…</translation>
    </message>
    <message>
        <source>Filter apps…</source>
        <translation>Apps filtern…</translation>
    </message>
    <message>
        <source>Places, addresses, businesses…</source>
        <translation>Orte, Adressen, Geschäfte…</translation>
    </message>
    <message>
        <source>Press Return to start an internet speed test</source>
        <translation>Drücke die Eingabetaste, um einen Geschwindigkeitstest der Internetverbindung zu starten</translation>
    </message>
    <message>
        <source>Search 1Password titles or vaults…</source>
        <translation>1Password-Titel oder Tresore durchsuchen…</translation>
    </message>
    <message>
        <source>Search clipboard history…</source>
        <translation>Zwischenablageverlauf durchsuchen…</translation>
    </message>
    <message>
        <source>Search snippets…</source>
        <translation>Textbausteine durchsuchen…</translation>
    </message>
    <message>
        <source>Search emoji…</source>
        <translation>Emoji suchen…</translation>
    </message>
    <message>
        <source>Type text to translate, add “to spanish” to choose a language…</source>
        <translation>Text zum Übersetzen eingeben, „to spanish“ anhängen, um eine Sprache zu wählen…</translation>
    </message>
    <message>
        <source>Search your Shortcuts…</source>
        <translation>Deine Kurzbefehle durchsuchen…</translation>
    </message>
    <message>
        <source>Search the next 7 days…</source>
        <translation>Die nächsten 7 Tage durchsuchen…</translation>
    </message>
    <message>
        <source>Search reminders, or type a new one and press Return…</source>
        <translation>Erinnerungen durchsuchen oder eine neue eingeben und die Eingabetaste drücken…</translation>
    </message>
    <message>
        <source>Paste the URL of a command script, then press Return</source>
        <translation>Setze die URL eines Befehlsskripts ein und drücke dann die Eingabetaste</translation>
    </message>
    <message>
        <source>Pick a layout to restore, or type a name to save the current windows…</source>
        <translation>Wähle eine Anordnung zum Wiederherstellen oder gib einen Namen ein, um die aktuellen Fenster zu sichern…</translation>
    </message>
    <message>
        <source>Search your notes…</source>
        <translation>Deine Notizen durchsuchen…</translation>
    </message>
    <message>
        <source>Search the store…</source>
        <translation>Den Katalog durchsuchen…</translation>
    </message>
    <message>
        <source>Search browser bookmarks…</source>
        <translation>Browser-Lesezeichen durchsuchen…</translation>
    </message>
    <message>
        <source>Type a duration like 10m, or a time like 7:30, then press Return…</source>
        <translation>Gib eine Dauer wie 10m oder eine Uhrzeit wie 7:30 ein und drücke dann die Eingabetaste…</translation>
    </message>
    <message>
        <source>Search tasks, or type a new one and press Return…</source>
        <translation>Aufgaben durchsuchen oder eine neue eingeben und die Eingabetaste drücken…</translation>
    </message>
    <message>
        <source>Search running processes…</source>
        <translation>Laufende Prozesse durchsuchen…</translation>
    </message>
    <message>
        <source>Search Settings…</source>
        <translation>Einstellungen durchsuchen…</translation>
    </message>
    <message>
        <source>Search open browser tabs…</source>
        <translation>Offene Browser-Tabs durchsuchen…</translation>
    </message>
    <message>
        <source>Filter files you used recently…</source>
        <translation>Zuletzt verwendete Dateien filtern…</translation>
    </message>
    <message>
        <source>Search open windows by title or app…</source>
        <translation>Offene Fenster nach Titel oder App durchsuchen…</translation>
    </message>
    <message>
        <source>Search pages you visited…</source>
        <translation>Besuchte Seiten durchsuchen…</translation>
    </message>
    <message>
        <source>Ask AI</source>
        <translation>KI fragen</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Dateien</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Aktionen</translation>
    </message>
    <message>
        <source>Alias</source>
        <translation>Alias</translation>
    </message>
    <message>
        <source>Open With</source>
        <translation>Öffnen mit</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>Apps</translation>
    </message>
    <message>
        <source>Maps</source>
        <translation>Karten</translation>
    </message>
    <message>
        <source>Speed Test</source>
        <translation>Geschwindigkeitstest</translation>
    </message>
    <message>
        <source>1Password</source>
        <translation>1Password</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>Zwischenablage</translation>
    </message>
    <message>
        <source>Snippets</source>
        <translation>Textbausteine</translation>
    </message>
    <message>
        <source>Emoji</source>
        <translation>Emojis</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>Übersetzen</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Kurzbefehle</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>Agenda</source>
        <translation>Termine</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>Erinnerungen</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Installieren</translation>
    </message>
    <message>
        <source>Layouts</source>
        <translation>Anordnungen</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>Store</source>
        <translation>Katalog</translation>
    </message>
    <message>
        <source>Bookmarks</source>
        <translation>Lesezeichen</translation>
    </message>
    <message>
        <source>Timers</source>
        <translation>Timer</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>Aufgaben</translation>
    </message>
    <message>
        <source>Activity Monitor</source>
        <translation>Aktivitätsanzeige</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Screen time</source>
        <translation>Bildschirmzeit</translation>
    </message>
    <message>
        <source>Tabs</source>
        <translation>Tabs</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Zuletzt verwendet</translation>
    </message>
    <message>
        <source>Windows</source>
        <translation>Fenster</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>Undo clipboard deletion</source>
        <translation>Löschen im Zwischenablageverlauf widerrufen</translation>
    </message>
    <message>
        <source>Ctrl+Z in the empty field · available for 30 seconds · restores images and pins</source>
        <translation>Strg+Z im leeren Feld · 30 Sekunden lang verfügbar · stellt Bilder und Anheftungen wieder her</translation>
    </message>
    <message>
        <source>The clipboard history could not be read.</source>
        <translation>Der Zwischenablageverlauf konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Installed “%@”. Type its name to run it.</source>
        <translation>„%@“ ist installiert. Gib seinen Namen ein, um ihn auszuführen.</translation>
    </message>
</context>
</TS>
