<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Pelko</name>
    <message>
        <source>%1 is not available on this system.</source>
        <translation>%1 ist auf diesem System nicht verfügbar.</translation>
    </message>
    <message>
        <source>Live information and controls in search</source>
        <translation>Live-Informationen und Steuerung in der Suche</translation>
    </message>
    <message>
        <source>%1 Settings</source>
        <translation>Einstellungen für %1</translation>
    </message>
    <message>
        <source>Open %1 in Settings</source>
        <translation>%1 in den Einstellungen öffnen</translation>
    </message>
    <message>
        <source>Battery Status</source>
        <translation>Akkustatus</translation>
    </message>
    <message>
        <source>Check charge, charging state and estimated time remaining</source>
        <translation>Ladestand, Ladezustand und geschätzte Restzeit prüfen</translation>
    </message>
    <message>
        <source>System Status</source>
        <translation>Systemstatus</translation>
    </message>
    <message>
        <source>Battery charge, power, disk space, memory and uptime</source>
        <translation>Akkuladung, Stromversorgung, Speicherplatz, Arbeitsspeicher und Laufzeit</translation>
    </message>
    <message>
        <source>Internet Speed Test</source>
        <translation>Internet-Geschwindigkeitstest</translation>
    </message>
    <message>
        <source>Check download, upload and latency · speedtest</source>
        <translation>Download, Upload und Latenz prüfen · speedtest</translation>
    </message>
    <message>
        <source>Search Places</source>
        <translation>Orte suchen</translation>
    </message>
    <message>
        <source>Map previews, addresses and directions · map</source>
        <translation>Kartenvorschau, Adressen und Routen · map</translation>
    </message>
    <message>
        <source>Search 1Password</source>
        <translation>1Password durchsuchen</translation>
    </message>
    <message>
        <source>Find items and open them in 1Password · 1p</source>
        <translation>Einträge finden und in 1Password öffnen · 1p</translation>
    </message>
    <message>
        <source>Create Note</source>
        <translation>Notiz erstellen</translation>
    </message>
    <message>
        <source>Title and details · newnote</source>
        <translation>Titel und Details · newnote</translation>
    </message>
    <message>
        <source>Create Reminder</source>
        <translation>Erinnerung erstellen</translation>
    </message>
    <message>
        <source>Choose a list and due date · newreminder</source>
        <translation>Liste und Fälligkeitsdatum wählen · newreminder</translation>
    </message>
    <message>
        <source>Create Calendar Event</source>
        <translation>Kalenderereignis erstellen</translation>
    </message>
    <message>
        <source>Choose a calendar, time and duration · newevent</source>
        <translation>Kalender, Uhrzeit und Dauer wählen · newevent</translation>
    </message>
    <message>
        <source>Choose a Starting Preset</source>
        <translation>Startvorlage wählen</translation>
    </message>
    <message>
        <source>Preview Everyday, Writing, Study or Developer · reversible</source>
        <translation>Alltag, Schreiben, Lernen oder Entwicklung ansehen · umkehrbar</translation>
    </message>
    <message>
        <source>Text Size and Appearance</source>
        <translation>Textgröße und Darstellung</translation>
    </message>
    <message>
        <source>Adjust Pelko’s text size, contrast and appearance</source>
        <translation>Textgröße, Kontrast und Darstellung von Pelko anpassen</translation>
    </message>
    <message>
        <source>Project Workspace</source>
        <translation>Projektarbeitsbereich</translation>
    </message>
    <message>
        <source>Choose the folder, editor and terminal for developer commands</source>
        <translation>Ordner, Editor und Terminal für Entwicklerbefehle wählen</translation>
    </message>
    <message>
        <source>Shell Jobs</source>
        <translation>Shell-Aufträge</translation>
    </message>
    <message>
        <source>Streaming output, exit status and cancellation</source>
        <translation>Laufende Ausgabe, Exit-Status und Abbruch</translation>
    </message>
    <message>
        <source>Command Diagnostics</source>
        <translation>Befehlsdiagnose</translation>
    </message>
    <message>
        <source>Inspect script outcomes and setup failures in this session</source>
        <translation>Skriptergebnisse und Einrichtungsfehler dieser Sitzung prüfen</translation>
    </message>
    <message>
        <source>Pelko Energy Usage</source>
        <translation>Energieverbrauch von Pelko</translation>
    </message>
    <message>
        <source>Pelko CPU activity, idle wakeups and memory · Settings › Usage</source>
        <translation>CPU-Aktivität, Aufwachvorgänge und Speicher von Pelko · Einstellungen › Nutzung</translation>
    </message>
    <message>
        <source>Usage Statistics</source>
        <translation>Nutzungsstatistik</translation>
    </message>
    <message>
        <source>Actions per day, most-used rows and learned queries, in Settings › Usage</source>
        <translation>Aktionen pro Tag, meistgenutzte Einträge und gelernte Suchen, unter Einstellungen › Nutzung</translation>
    </message>
    <message>
        <source>Browser History</source>
        <translation>Browserverlauf</translation>
    </message>
    <message>
        <source>Pages you visited in Chrome, Brave, Edge, Vivaldi and Firefox · hist</source>
        <translation>Besuchte Seiten in Chrome, Brave, Edge, Vivaldi und Firefox · hist</translation>
    </message>
    <message>
        <source>New Script Command</source>
        <translation>Neuer Skriptbefehl</translation>
    </message>
    <message>
        <source>A template with a manifest in the commands folder, opened in your editor</source>
        <translation>Eine Vorlage mit Manifest im Befehlsordner, geöffnet in deinem Editor</translation>
    </message>
    <message>
        <source>Rescan Apps</source>
        <translation>Apps neu einlesen</translation>
    </message>
    <message>
        <source>Pick up an app installed a moment ago</source>
        <translation>Eine gerade installierte App erfassen</translation>
    </message>
    <message>
        <source>Rescanning…</source>
        <translation>Wird neu eingelesen …</translation>
    </message>
    <message>
        <source>%1 apps indexed</source>
        <translation>%1 Apps erfasst</translation>
    </message>
    <message>
        <source>Close Other Tabs</source>
        <translation>Andere Tabs schließen</translation>
    </message>
    <message>
        <source>Every tab but the current one, in the front browser window</source>
        <translation>Alle Tabs außer dem aktuellen im vorderen Browserfenster</translation>
    </message>
    <message>
        <source>Duplicate Tab</source>
        <translation>Tab duplizieren</translation>
    </message>
    <message>
        <source>Open the current page again in a new tab</source>
        <translation>Die aktuelle Seite erneut in einem neuen Tab öffnen</translation>
    </message>
    <message>
        <source>New Private Window</source>
        <translation>Neues privates Fenster</translation>
    </message>
    <message>
        <source>Incognito in Chrome and friends, Private in Firefox</source>
        <translation>Inkognito in Chrome und Co., privat in Firefox</translation>
    </message>
    <message>
        <source>Command Guide</source>
        <translation>Befehlsübersicht</translation>
    </message>
    <message>
        <source>Examples and setup help · type help</source>
        <translation>Beispiele und Einrichtungshilfe · tippe help</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>Apps</translation>
    </message>
    <message>
        <source>Browse apps by category or show all · apps</source>
        <translation>Apps nach Kategorie durchsuchen oder alle zeigen · apps</translation>
    </message>
    <message>
        <source>Clipboard History</source>
        <translation>Zwischenablageverlauf</translation>
    </message>
    <message>
        <source>Search everything you copied</source>
        <translation>Alles durchsuchen, was du kopiert hast</translation>
    </message>
    <message>
        <source>Snippets</source>
        <translation>Textbausteine</translation>
    </message>
    <message>
        <source>Paste a saved block of text</source>
        <translation>Einen gespeicherten Textblock einfügen</translation>
    </message>
    <message>
        <source>Emoji</source>
        <translation>Emojis</translation>
    </message>
    <message>
        <source>Search by name, or type : and a name anywhere</source>
        <translation>Nach Namen suchen oder überall : und einen Namen tippen</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>Übersetzen</translation>
    </message>
    <message>
        <source>On-device, any language the translator on this system supports · tr</source>
        <translation>Auf dem Gerät, jede Sprache, die der Übersetzer dieses Systems kann · tr</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Kurzbefehle</translation>
    </message>
    <message>
        <source>Run anything in your Shortcuts library · sc</source>
        <translation>Alles aus deiner Kurzbefehle-Sammlung ausführen · sc</translation>
    </message>
    <message>
        <source>Search Menu Items</source>
        <translation>Menüeinträge suchen</translation>
    </message>
    <message>
        <source>Run any menu command of the front app · menu</source>
        <translation>Einen beliebigen Menübefehl der vorderen App ausführen · menu</translation>
    </message>
    <message>
        <source>Welcome Screen</source>
        <translation>Willkommensbildschirm</translation>
    </message>
    <message>
        <source>Permissions and what needs them</source>
        <translation>Berechtigungen und wofür sie nötig sind</translation>
    </message>
    <message>
        <source>Agenda</source>
        <translation>Termine</translation>
    </message>
    <message>
        <source>Calendar events for the next 7 days, with Join for meetings · cal</source>
        <translation>Kalenderereignisse der nächsten 7 Tage, mit Beitreten für Meetings · cal</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>Erinnerungen</translation>
    </message>
    <message>
        <source>Complete or add reminders · rem</source>
        <translation>Erinnerungen erledigen oder hinzufügen · rem</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Kontakte</translation>
    </message>
    <message>
        <source>Email, call, message · ct, or “message ruvi”</source>
        <translation>E-Mail, Anruf, Nachricht · ct oder „message ruvi“</translation>
    </message>
    <message>
        <source>Message a Contact</source>
        <translation>Kontakt eine Nachricht senden</translation>
    </message>
    <message>
        <source>Open a conversation with someone · message ruvi</source>
        <translation>Eine Unterhaltung mit jemandem öffnen · message ruvi</translation>
    </message>
    <message>
        <source>Call a Contact</source>
        <translation>Kontakt anrufen</translation>
    </message>
    <message>
        <source>Dial through your phone app · call ruvi</source>
        <translation>Über deine Telefon-App wählen · call ruvi</translation>
    </message>
    <message>
        <source>Pick Color from Screen</source>
        <translation>Farbe vom Bildschirm aufnehmen</translation>
    </message>
    <message>
        <source>A loupe, then hex, RGB and HSL</source>
        <translation>Eine Lupe, dann Hex, RGB und HSL</translation>
    </message>
    <message>
        <source>Copy Text from Screen</source>
        <translation>Text vom Bildschirm kopieren</translation>
    </message>
    <message>
        <source>Drag a region, the text lands on your clipboard</source>
        <translation>Einen Bereich aufziehen, der Text landet in der Zwischenablage</translation>
    </message>
    <message>
        <source>Install Command from URL</source>
        <translation>Befehl von URL installieren</translation>
    </message>
    <message>
        <source>Drop a script into your commands folder</source>
        <translation>Ein Skript in deinen Befehlsordner legen</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>Search your notes by title · notes</source>
        <translation>Deine Notizen nach Titel durchsuchen · notes</translation>
    </message>
    <message>
        <source>Command Store</source>
        <translation>Befehlsladen</translation>
    </message>
    <message>
        <source>Integrations and community scripts, one keystroke to switch on · store</source>
        <translation>Integrationen und Community-Skripte, mit einem Tastendruck aktiviert · store</translation>
    </message>
    <message>
        <source>Window Layouts</source>
        <translation>Fensteranordnungen</translation>
    </message>
    <message>
        <source>Save and restore every window's position · layout</source>
        <translation>Die Position jedes Fensters sichern und wiederherstellen · layout</translation>
    </message>
    <message>
        <source>Import Raycast Snippets…</source>
        <translation>Raycast-Textbausteine importieren …</translation>
    </message>
    <message>
        <source>From a Raycast snippet export (JSON)</source>
        <translation>Aus einem Raycast-Export von Textbausteinen (JSON)</translation>
    </message>
    <message>
        <source>Browser Bookmarks</source>
        <translation>Browser-Lesezeichen</translation>
    </message>
    <message>
        <source>Chrome, Brave, Edge, Vivaldi and Firefox · bm</source>
        <translation>Chrome, Brave, Edge, Vivaldi und Firefox · bm</translation>
    </message>
    <message>
        <source>Timers and Alarms</source>
        <translation>Timer und Wecker</translation>
    </message>
    <message>
        <source>Start a timer or set an alarm that rings on top of everything · timer</source>
        <translation>Einen Timer starten oder einen Wecker stellen, der über allem klingelt · timer</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>Aufgaben</translation>
    </message>
    <message>
        <source>A local to-do list, no account · task</source>
        <translation>Eine lokale Aufgabenliste, ohne Konto · task</translation>
    </message>
    <message>
        <source>Screen Time</source>
        <translation>Bildschirmzeit</translation>
    </message>
    <message>
        <source>Which apps had your day, and a break when you want one · usage</source>
        <translation>Welche Apps deinen Tag bestimmt haben, und eine Pause, wenn du willst · usage</translation>
    </message>
    <message>
        <source>Switch Window</source>
        <translation>Fenster wechseln</translation>
    </message>
    <message>
        <source>Every open window by title or app · w</source>
        <translation>Jedes offene Fenster nach Titel oder App · w</translation>
    </message>
    <message>
        <source>Open Inbox</source>
        <translation>Eingang öffnen</translation>
    </message>
    <message>
        <source>Lines captured with note: · %1</source>
        <translation>Mit note: erfasste Zeilen · %1</translation>
    </message>
    <message>
        <source>Browser Tabs</source>
        <translation>Browser-Tabs</translation>
    </message>
    <message>
        <source>Switch to any open tab in Firefox, Chrome and friends · tab</source>
        <translation>Zu einem offenen Tab in Firefox, Chrome und Co. wechseln · tab</translation>
    </message>
    <message>
        <source>Recent Files</source>
        <translation>Zuletzt verwendete Dateien</translation>
    </message>
    <message>
        <source>What you opened lately, newest first · recent</source>
        <translation>Was du zuletzt geöffnet hast, neueste zuerst · recent</translation>
    </message>
    <message>
        <source>Process Monitor</source>
        <translation>Prozessmonitor</translation>
    </message>
    <message>
        <source>What is using the CPU, and quit it from here · top</source>
        <translation>Was die CPU belastet, und es von hier beenden · top</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Jump to any pane, including the permission ones · sys</source>
        <translation>Zu jedem Bereich springen, auch zu den Berechtigungen · sys</translation>
    </message>
    <message>
        <source>All Apps</source>
        <translation>Alle Apps</translation>
    </message>
    <message>
        <source>A grid of every app, with pinning and filtering</source>
        <translation>Ein Raster aller Apps, mit Anheften und Filtern</translation>
    </message>
    <message>
        <source>Show or hide the shelf without removing files</source>
        <translation>Die Ablage zeigen oder ausblenden, ohne Dateien zu entfernen</translation>
    </message>
    <message>
        <source>Park files here while you find where they go</source>
        <translation>Dateien hier parken, bis du weißt, wohin sie gehören</translation>
    </message>
    <message>
        <source>A floating window of the webcam, for checking framing</source>
        <translation>Ein schwebendes Fenster der Webcam, um den Bildausschnitt zu prüfen</translation>
    </message>
    <message>
        <source>Hides personal content on screen · recording has separate settings</source>
        <translation>Blendet persönliche Inhalte auf dem Bildschirm aus · Aufnahmen haben eigene Einstellungen</translation>
    </message>
    <message>
        <source>Run in the palette</source>
        <translation>In der Palette ausführen</translation>
    </message>
    <message>
        <source>Simplify This Text</source>
        <translation>Diesen Text vereinfachen</translation>
    </message>
    <message>
        <source>Improve Writing</source>
        <translation>Text verbessern</translation>
    </message>
    <message>
        <source>Fix Grammar</source>
        <translation>Grammatik korrigieren</translation>
    </message>
    <message>
        <source>Make Text Shorter</source>
        <translation>Text kürzen</translation>
    </message>
    <message>
        <source>Make Text Professional</source>
        <translation>Text professioneller machen</translation>
    </message>
    <message>
        <source>Make Text Friendlier</source>
        <translation>Text freundlicher machen</translation>
    </message>
    <message>
        <source>Preview selected or pasted text</source>
        <translation>Vorschau für markierten oder eingefügten Text</translation>
    </message>
    <message>
        <source>Ask AI</source>
        <translation>KI fragen</translation>
    </message>
    <message>
        <source>Runs %1 · ask</source>
        <translation>Läuft %1 · ask</translation>
    </message>
    <message>
        <source>The clipboard has no text to work on.</source>
        <translation>Die Zwischenablage enthält keinen Text zum Bearbeiten.</translation>
    </message>
    <message>
        <source>Translate Clipboard</source>
        <translation>Zwischenablage übersetzen</translation>
    </message>
    <message>
        <source>Into your default language</source>
        <translation>In deine Standardsprache</translation>
    </message>
    <message>
        <source>The clipboard has no text to translate.</source>
        <translation>Die Zwischenablage enthält keinen Text zum Übersetzen.</translation>
    </message>
    <message>
        <source>The clipboard has no text.</source>
        <translation>Die Zwischenablage enthält keinen Text.</translation>
    </message>
    <message>
        <source>The clipboard text is not valid for %1.</source>
        <translation>Der Text in der Zwischenablage passt nicht zu %1.</translation>
    </message>
    <message>
        <source>Next Keyboard Layout</source>
        <translation>Nächste Tastaturbelegung</translation>
    </message>
    <message>
        <source>The input source could not be selected.</source>
        <translation>Die Eingabequelle konnte nicht gewählt werden.</translation>
    </message>
    <message>
        <source>Switch to %1</source>
        <translation>Zu %1 wechseln</translation>
    </message>
    <message>
        <source>%1 could not be selected. Check Keyboard settings › Input Sources.</source>
        <translation>%1 konnte nicht gewählt werden. Prüfe Tastatur-Einstellungen › Eingabequellen.</translation>
    </message>
    <message>
        <source>SSH to %1</source>
        <translation>SSH zu %1</translation>
    </message>
    <message>
        <source>No terminal emulator was found.</source>
        <translation>Es wurde kein Terminalprogramm gefunden.</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Fenster</translation>
    </message>
    <message>
        <source>Pelko Settings</source>
        <translation>Pelko-Einstellungen</translation>
    </message>
    <message>
        <source>Hotkeys, launch at login, commands</source>
        <translation>Tastenkürzel, Start bei Anmeldung, Befehle</translation>
    </message>
    <message>
        <source>Open Commands Folder</source>
        <translation>Befehlsordner öffnen</translation>
    </message>
    <message>
        <source>Edit Snippets File</source>
        <translation>Textbaustein-Datei bearbeiten</translation>
    </message>
    <message>
        <source>Edit Quicklinks</source>
        <translation>Schnelllinks bearbeiten</translation>
    </message>
    <message>
        <source>Keyword web searches · %1</source>
        <translation>Websuchen per Stichwort · %1</translation>
    </message>
    <message>
        <source>Reload Commands</source>
        <translation>Befehle neu laden</translation>
    </message>
    <message>
        <source>Re-read the commands folder, snippets and quicklinks</source>
        <translation>Befehlsordner, Textbausteine und Schnelllinks neu einlesen</translation>
    </message>
    <message>
        <source>Grant Accessibility Access</source>
        <translation>Zugriff auf Bedienungshilfen erlauben</translation>
    </message>
    <message>
        <source>Settings › %1</source>
        <translation>Einstellungen › %1</translation>
    </message>
    <message>
        <source>User Guide</source>
        <translation>Benutzerhandbuch</translation>
    </message>
    <message>
        <source>%1 · every feature with an example</source>
        <translation>%1 · jede Funktion mit einem Beispiel</translation>
    </message>
    <message>
        <source>What's New in Pelko</source>
        <translation>Neu in Pelko</translation>
    </message>
    <message>
        <source>Changes in %1, with Try buttons</source>
        <translation>Änderungen in %1, mit Ausprobieren-Tasten</translation>
    </message>
    <message>
        <source>Report an Issue</source>
        <translation>Problem melden</translation>
    </message>
    <message>
        <source>A report form with the version and system details filled in</source>
        <translation>Ein Meldeformular mit bereits eingetragener Version und Systemdetails</translation>
    </message>
    <message>
        <source>Copy Diagnostics</source>
        <translation>Diagnosedaten kopieren</translation>
    </message>
    <message>
        <source>Version, system details, permissions and the last log lines, for a bug report</source>
        <translation>Version, Systemdetails, Berechtigungen und die letzten Protokollzeilen, für eine Fehlermeldung</translation>
    </message>
    <message>
        <source>Send Crash Report</source>
        <translation>Absturzbericht senden</translation>
    </message>
    <message>
        <source>No crash reports found in %1.</source>
        <translation>In %1 wurden keine Absturzberichte gefunden.</translation>
    </message>
    <message>
        <source>Welcome Tour</source>
        <translation>Willkommenstour</translation>
    </message>
    <message>
        <source>Choose a habit, set your shortcut and try one action</source>
        <translation>Eine Gewohnheit wählen, das Tastenkürzel festlegen und eine Aktion ausprobieren</translation>
    </message>
    <message>
        <source>Quit Pelko</source>
        <translation>Pelko beenden</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Nach Updates suchen</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Next Meeting</source>
        <translation>Nächstes Meeting</translation>
    </message>
    <message>
        <source>Join %1</source>
        <translation>%1 beitreten</translation>
    </message>
    <message>
        <source>%1 · opens the meeting link</source>
        <translation>%1 · öffnet den Meeting-Link</translation>
    </message>
    <message>
        <source>%1 · no link, opens your calendar</source>
        <translation>%1 · kein Link, öffnet deinen Kalender</translation>
    </message>
    <message>
        <source>Assistant</source>
        <translation>Assistent</translation>
    </message>
    <message>
        <source>ask, the clipboard presets and the Ask row under unanswered questions.</source>
        <translation>ask, die Vorlagen für die Zwischenablage und die Zeile „Fragen“ unter unbeantworteten Fragen.</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Übersetzung</translation>
    </message>
    <message>
        <source>tr and Translate Clipboard.</source>
        <translation>tr und Zwischenablage übersetzen.</translation>
    </message>
    <message>
        <source>Timers and alarms</source>
        <translation>Timer und Wecker</translation>
    </message>
    <message>
        <source>timer, alarms, and durations typed on their own.</source>
        <translation>timer, Wecker und allein eingetippte Zeitspannen.</translation>
    </message>
    <message>
        <source>task and the dashboard's to-do card.</source>
        <translation>task und die Aufgabenkarte der Übersicht.</translation>
    </message>
    <message>
        <source>Screen time and breaks</source>
        <translation>Bildschirmzeit und Pausen</translation>
    </message>
    <message>
        <source>usage, break reminders and the dashboard card.</source>
        <translation>usage, Pausenerinnerungen und die Karte der Übersicht.</translation>
    </message>
    <message>
        <source>Now playing and media keys</source>
        <translation>Aktuelle Wiedergabe und Medientasten</translation>
    </message>
    <message>
        <source>now playing, Play / Pause, Next, Brightness and volume 30.</source>
        <translation>now playing, Wiedergabe/Pause, Weiter, Helligkeit und volume 30.</translation>
    </message>
    <message>
        <source>Developer tools</source>
        <translation>Entwicklerwerkzeuge</translation>
    </message>
    <message>
        <source>JSON, JWT, cron, regex and HTTP answers; ports, simulators, Docker, SSH and git actions; &gt; shell lines.</source>
        <translation>JSON-, JWT-, Cron-, Regex- und HTTP-Antworten; Ports, Simulatoren, Docker, SSH und Git-Aktionen; &gt; Shell-Zeilen.</translation>
    </message>
    <message>
        <source>Window switcher and layouts</source>
        <translation>Fensterwechsler und Anordnungen</translation>
    </message>
    <message>
        <source>w to switch windows, and layout to save and restore them. Snapping stays.</source>
        <translation>w zum Wechseln der Fenster und layout zum Sichern und Wiederherstellen. Das Andocken bleibt.</translation>
    </message>
    <message>
        <source>Calendar, Reminders and Contacts</source>
        <translation>Kalender, Erinnerungen und Kontakte</translation>
    </message>
    <message>
        <source>cal, rem, ct, message and call by name, event and reminder creation.</source>
        <translation>cal, rem, ct, message und call mit Namen, Anlegen von Ereignissen und Erinnerungen.</translation>
    </message>
    <message>
        <source>notes search and newnote.</source>
        <translation>Notizsuche und newnote.</translation>
    </message>
    <message>
        <source>Browser tabs</source>
        <translation>Browser-Tabs</translation>
    </message>
    <message>
        <source>tab and the current page in the context card.</source>
        <translation>tab und die aktuelle Seite in der Kontextkarte.</translation>
    </message>
    <message>
        <source>Recent files, shell and paths</source>
        <translation>Zuletzt verwendete Dateien, Shell und Pfade</translation>
    </message>
    <message>
        <source>recent, ~/path browsing and the file-search check.</source>
        <translation>recent, Durchsuchen von ~/Pfaden und die Prüfung der Dateisuche.</translation>
    </message>
    <message>
        <source>File shelf</source>
        <translation>Dateiablage</translation>
    </message>
    <message>
        <source>The notch at the screen edge and its commands.</source>
        <translation>Die Lasche am Bildschirmrand und ihre Befehle.</translation>
    </message>
    <message>
        <source>Camera preview</source>
        <translation>Kameravorschau</translation>
    </message>
    <message>
        <source>The floating webcam window.</source>
        <translation>Das schwebende Webcam-Fenster.</translation>
    </message>
    <message>
        <source>Dictation</source>
        <translation>Diktat</translation>
    </message>
    <message>
        <source>The hold-to-talk hotkey and Dictate command.</source>
        <translation>Das Halten-zum-Sprechen-Tastenkürzel und der Befehl Diktieren.</translation>
    </message>
    <message>
        <source>Places and maps</source>
        <translation>Orte und Karten</translation>
    </message>
    <message>
        <source>map and the Places search.</source>
        <translation>map und die Ortssuche.</translation>
    </message>
    <message>
        <source>1p and the 1Password integration.</source>
        <translation>1p und die 1Password-Integration.</translation>
    </message>
    <message>
        <source>The snippet list and keyword expansion; the file stays.</source>
        <translation>Die Liste der Textbausteine und die Erweiterung per Kürzel; die Datei bleibt.</translation>
    </message>
    <message>
        <source>The emoji mode and : lookups.</source>
        <translation>Der Emoji-Modus und :-Suchen.</translation>
    </message>
    <message>
        <source>Places</source>
        <translation>Orte</translation>
    </message>
    <message>
        <source>Menu items</source>
        <translation>Menüeinträge</translation>
    </message>
    <message>
        <source>Window layouts</source>
        <translation>Fensteranordnungen</translation>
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
        <source>Screen time</source>
        <translation>Bildschirmzeit</translation>
    </message>
    <message>
        <source>Browser history</source>
        <translation>Browserverlauf</translation>
    </message>
    <message>
        <source>Recent files</source>
        <translation>Zuletzt verwendete Dateien</translation>
    </message>
    <message>
        <source>Window switcher</source>
        <translation>Fensterwechsler</translation>
    </message>
</context>
</TS>
