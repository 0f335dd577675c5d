<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Pelko</name>
    <message>
        <source>Everyday phrases</source>
        <translation>Alltagsformulierungen</translation>
    </message>
    <message>
        <source>Find actions using phrases such as make text bigger or keep my computer awake. Return chooses the result; typing never runs it.</source>
        <translation>Finde Aktionen mit Formulierungen wie „Text größer machen“ oder „Computer wach halten“. Die Eingabetaste wählt das Ergebnis; Tippen führt es nie aus.</translation>
    </message>
    <message>
        <source>Starting presets</source>
        <translation>Startvorlagen</translation>
    </message>
    <message>
        <source>Preview Everyday, Writing, Study or Developer in Settings → Features. Restore previous preferences before switching presets.</source>
        <translation>Vorschau von Alltag, Schreiben, Lernen oder Entwicklung unter Einstellungen → Funktionen. Stelle vor dem Wechsel die vorherigen Einstellungen wieder her.</translation>
    </message>
    <message>
        <source>Task Undo</source>
        <translation>Aufgaben rückgängig</translation>
    </message>
    <message>
        <source>Undo completion or deletion from the task list. Last 20 changes in this session; later edits are checked before restoring.</source>
        <translation>Erledigen oder Löschen in der Aufgabenliste rückgängig machen. Die letzten 20 Änderungen dieser Sitzung; spätere Änderungen werden vor dem Wiederherstellen geprüft.</translation>
    </message>
    <message>
        <source>Choose a session command folder, editor and terminal. Project rows have Git actions and pinning under Ctrl+K.</source>
        <translation>Wähle einen Befehlsordner für die Sitzung, einen Editor und ein Terminal. Projektzeilen haben Git-Aktionen und Anheften unter Strg+K.</translation>
    </message>
    <message>
        <source>Stream command output, inspect exit status and cancel work. Closing this window cancels unfinished jobs.</source>
        <translation>Befehlsausgabe live verfolgen, Exit-Status prüfen und Arbeit abbrechen. Das Schließen dieses Fensters bricht unfertige Aufträge ab.</translation>
    </message>
    <message>
        <source>Inspect recent script outcomes and setup failures. Raw output is hidden until explicitly revealed.</source>
        <translation>Aktuelle Skriptergebnisse und Einrichtungsfehler prüfen. Die Rohausgabe bleibt verborgen, bis sie ausdrücklich angezeigt wird.</translation>
    </message>
    <message>
        <source>Project file search</source>
        <translation>Projektdateisuche</translation>
    </message>
    <message>
        <source>Search filenames in the selected project, explicitly including hidden files. No file contents are read.</source>
        <translation>Dateinamen im gewählten Projekt durchsuchen, ausdrücklich auch versteckte Dateien. Dateiinhalte werden nicht gelesen.</translation>
    </message>
    <message>
        <source>Audio &amp; microphone</source>
        <translation>Audio &amp; Mikrofon</translation>
    </message>
    <message>
        <source>Choose input/output devices and change supported volume or mute controls inline.</source>
        <translation>Ein- und Ausgabegeräte wählen und unterstützte Lautstärke- oder Stummschaltungsregler direkt ändern.</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Netzwerk</translation>
    </message>
    <message>
        <source>Wi-Fi state, local addresses, VPN services and a speed-test action.</source>
        <translation>WLAN-Status, lokale Adressen, VPN-Dienste und ein Geschwindigkeitstest.</translation>
    </message>
    <message>
        <source>Bluetooth</source>
        <translation>Bluetooth</translation>
    </message>
    <message>
        <source>Paired devices, supported connection actions and reported accessory battery levels. Filter with bluetooth followed by a device name.</source>
        <translation>Gekoppelte Geräte, unterstützte Verbindungsaktionen und gemeldete Akkustände von Zubehör. Filtere mit bluetooth und einem Gerätenamen.</translation>
    </message>
    <message>
        <source>Displays</source>
        <translation>Bildschirme</translation>
    </message>
    <message>
        <source>Connected screens and available display modes. Previews revert after 15 seconds unless kept.</source>
        <translation>Angeschlossene Bildschirme und verfügbare Anzeigemodi. Vorschauen werden nach 15 Sekunden zurückgesetzt, wenn du sie nicht behältst.</translation>
    </message>
    <message>
        <source>CPU temperature</source>
        <translation>CPU-Temperatur</translation>
    </message>
    <message>
        <source>Average and hottest CPU sensor readings, plus thermal state.</source>
        <translation>Durchschnittliche und höchste Werte der CPU-Sensoren sowie der thermische Zustand.</translation>
    </message>
    <message>
        <source>System health</source>
        <translation>Systemzustand</translation>
    </message>
    <message>
        <source>CPU sample, memory pressure, thermal state and processes to inspect.</source>
        <translation>CPU-Stichprobe, Speicherdruck, thermischer Zustand und Prozesse zum Prüfen.</translation>
    </message>
    <message>
        <source>Files selection</source>
        <translation>Auswahl in Dateien</translation>
    </message>
    <message>
        <source>Rename, move, tag, compress, share or download selected files.</source>
        <translation>Ausgewählte Dateien umbenennen, verschieben, markieren, komprimieren, teilen oder herunterladen.</translation>
    </message>
    <message>
        <source>Mounted drives</source>
        <translation>Eingehängte Laufwerke</translation>
    </message>
    <message>
        <source>Free space, open and per-drive eject actions. Add searchable folders in Settings → Search.</source>
        <translation>Freier Speicher sowie Öffnen und Auswerfen je Laufwerk. Durchsuchbare Ordner fügst du unter Einstellungen → Suche hinzu.</translation>
    </message>
    <message>
        <source>Every open window by title or app. Return switches to it, Ctrl+↵ minimises, Ctrl+K closes. Needs an X11 session.</source>
        <translation>Jedes offene Fenster nach Titel oder App. Die Eingabetaste wechselt dorthin, Strg+↵ minimiert, Strg+K schließt. Erfordert eine X11-Sitzung.</translation>
    </message>
    <message>
        <source>Search operators</source>
        <translation>Suchoperatoren</translation>
    </message>
    <message>
        <source>kind:pdf, kind:image or an extension; content: or in: for words inside files; -word to exclude.</source>
        <translation>kind:pdf, kind:image oder eine Endung; content: oder in: für Wörter in Dateien; -wort zum Ausschließen.</translation>
    </message>
    <message>
        <source>Quick capture</source>
        <translation>Schnellerfassung</translation>
    </message>
    <message>
        <source>Appends a dated line to ~/.config/pelko/inbox.md. Ctrl+↵ opens the inbox.</source>
        <translation>Hängt eine datierte Zeile an ~/.config/pelko/inbox.md an. Strg+↵ öffnet den Eingang.</translation>
    </message>
    <message>
        <source>Current app context</source>
        <translation>Kontext der aktuellen App</translation>
    </message>
    <message>
        <source>Selected text, menu actions and supported browser pages. Secure fields and password managers are excluded.</source>
        <translation>Ausgewählter Text, Menüaktionen und unterstützte Browserseiten. Sichere Felder und Passwortmanager sind ausgenommen.</translation>
    </message>
    <message>
        <source>Integration health</source>
        <translation>Zustand der Integrationen</translation>
    </message>
    <message>
        <source>Check permissions and dependency setup. Unqueryable permissions are clearly marked.</source>
        <translation>Berechtigungen und Abhängigkeiten prüfen. Nicht abfragbare Berechtigungen sind deutlich gekennzeichnet.</translation>
    </message>
    <message>
        <source>See charge, charging state and available time estimates directly in search. Updates the moment power changes.</source>
        <translation>Ladestand, Ladezustand und verfügbare Zeitschätzungen direkt in der Suche. Aktualisiert sich, sobald sich die Stromversorgung ändert.</translation>
    </message>
    <message>
        <source>Live battery, disk space, memory and uptime cards appear as you type.</source>
        <translation>Live-Karten zu Akku, Speicherplatz, Arbeitsspeicher und Laufzeit erscheinen beim Tippen.</translation>
    </message>
    <message>
        <source>Sent to Pelko</source>
        <translation>An Pelko gesendet</translation>
    </message>
    <message>
        <source>Select text or files in any app, then send, translate, rewrite, rename, compress or share them through Pelko's Send call.</source>
        <translation>Text oder Dateien in einer beliebigen App auswählen und dann über Pelkos Senden-Aufruf senden, übersetzen, umschreiben, umbenennen, komprimieren oder teilen.</translation>
    </message>
    <message>
        <source>File activity</source>
        <translation>Dateiaktivität</translation>
    </message>
    <message>
        <source>Progress and outcome of renames, moves, tags, archives and Trash, with Undo for this session.</source>
        <translation>Fortschritt und Ergebnis von Umbenennen, Verschieben, Markieren, Archivieren und Papierkorb, mit Rückgängig für diese Sitzung.</translation>
    </message>
    <message>
        <source>Cloud drive transfers</source>
        <translation>Übertragungen des Cloud-Laufwerks</translation>
    </message>
    <message>
        <source>Live progress of cloud drive downloads started from Pelko or already in flight.</source>
        <translation>Live-Fortschritt der Downloads vom Cloud-Laufwerk, die in Pelko gestartet wurden oder bereits laufen.</translation>
    </message>
    <message>
        <source>File search check</source>
        <translation>Dateisuche prüfen</translation>
    </message>
    <message>
        <source>Why a file is not found: search folders, the file index, protected folders, or a check of one specific file.</source>
        <translation>Warum eine Datei nicht gefunden wird: Suchordner, der Dateiindex, geschützte Ordner oder die Prüfung einer bestimmten Datei.</translation>
    </message>
    <message>
        <source>Now playing</source>
        <translation>Aktuelle Wiedergabe</translation>
    </message>
    <message>
        <source>Current track in your music player with play, pause and skip; media keys, volume and brightness for anything else.</source>
        <translation>Aktueller Titel in deinem Musikplayer mit Wiedergabe, Pause und Überspringen; Medientasten, Lautstärke und Helligkeit für alles andere.</translation>
    </message>
    <message>
        <source>Every open tab in Firefox, Chrome, Brave, Edge, Vivaldi, Chromium and Opera. Return switches to it.</source>
        <translation>Jeder offene Tab in Firefox, Chrome, Brave, Edge, Vivaldi, Chromium und Opera. Die Eingabetaste wechselt dorthin.</translation>
    </message>
    <message>
        <source>Files you opened in the last 30 days, newest first, from your search folders.</source>
        <translation>Dateien aus deinen Suchordnern, die du in den letzten 30 Tagen geöffnet hast, die neuesten zuerst.</translation>
    </message>
    <message>
        <source>Shell command</source>
        <translation>Shell-Befehl</translation>
    </message>
    <message>
        <source>Run a line in your login shell and read the output here. Ctrl+↵ runs it in the terminal instead.</source>
        <translation>Eine Zeile in deiner Login-Shell ausführen und die Ausgabe hier lesen. Strg+↵ führt sie stattdessen im Terminal aus.</translation>
    </message>
    <message>
        <source>Browse a path</source>
        <translation>Pfad durchsuchen</translation>
    </message>
    <message>
        <source>Type a path to list a folder, or part of a name to complete it. Every row has the file actions.</source>
        <translation>Gib einen Pfad ein, um einen Ordner aufzulisten, oder einen Namensteil, um ihn zu vervollständigen. Jede Zeile hat die Dateiaktionen.</translation>
    </message>
    <message>
        <source>Keyboard layout</source>
        <translation>Tastaturbelegung</translation>
    </message>
    <message>
        <source>Switch input sources by name, or Next Keyboard Layout to cycle. Assign it a hotkey from Ctrl+K.</source>
        <translation>Eingabequellen nach Namen wechseln oder mit „Nächste Tastaturbelegung“ durchschalten. Weise ihr über Strg+K ein Tastenkürzel zu.</translation>
    </message>
    <message>
        <source>Set volume</source>
        <translation>Lautstärke einstellen</translation>
    </message>
    <message>
        <source>Sets the output volume to a percentage. Play / Pause, Next Track and Brightness are commands too.</source>
        <translation>Setzt die Ausgabelautstärke auf einen Prozentwert. Wiedergabe/Pause, Nächster Titel und Helligkeit sind ebenfalls Befehle.</translation>
    </message>
    <message>
        <source>Colour palette</source>
        <translation>Farbpalette</translation>
    </message>
    <message>
        <source>Seven harmonies from one colour: analogous, complementary, triadic, tints and shades, pastel. Return copies the hex list; Ctrl+K has CSS, SwiftUI and JSON.</source>
        <translation>Sieben Harmonien aus einer Farbe: analog, komplementär, triadisch, Tönungen und Schattierungen, Pastell. Die Eingabetaste kopiert die Hex-Liste; Strg+K bietet CSS, SwiftUI und JSON.</translation>
    </message>
    <message>
        <source>QR code</source>
        <translation>QR-Code</translation>
    </message>
    <message>
        <source>Draws a QR code for any text. Return copies the image.</source>
        <translation>Zeichnet einen QR-Code für beliebigen Text. Die Eingabetaste kopiert das Bild.</translation>
    </message>
    <message>
        <source>About this computer</source>
        <translation>Über diesen Computer</translation>
    </message>
    <message>
        <source>Model, processor, memory, system version and serial number, with battery health on laptops.</source>
        <translation>Modell, Prozessor, Arbeitsspeicher, Systemversion und Seriennummer, bei Laptops mit Akkuzustand.</translation>
    </message>
    <message>
        <source>Screenshots</source>
        <translation>Bildschirmfotos</translation>
    </message>
    <message>
        <source>Screenshot to Clipboard, to File, or the whole screen. Space in the picker switches to a window.</source>
        <translation>Bildschirmfoto in die Zwischenablage, in eine Datei oder vom ganzen Bildschirm. Die Leertaste in der Auswahl wechselt zu einem Fenster.</translation>
    </message>
    <message>
        <source>JSON</source>
        <translation>JSON</translation>
    </message>
    <message>
        <source>Paste JSON into the field for a pretty and a minified copy. jwt and a token decodes its payload and expiry.</source>
        <translation>Füge JSON in das Feld ein, um eine formatierte und eine verkleinerte Kopie zu erhalten. jwt und ein Token entschlüsselt Inhalt und Ablauf.</translation>
    </message>
    <message>
        <source>Cron</source>
        <translation>Cron</translation>
    </message>
    <message>
        <source>Explains a five-field cron line in plain words.</source>
        <translation>Erklärt eine fünfteilige cron-Zeile in einfachen Worten.</translation>
    </message>
    <message>
        <source>HTTP status</source>
        <translation>HTTP-Status</translation>
    </message>
    <message>
        <source>Name and meaning of a status code. Also status 503 or 418 status.</source>
        <translation>Name und Bedeutung eines Statuscodes. Auch status 503 oder 418 status.</translation>
    </message>
    <message>
        <source>Regex</source>
        <translation>Regulärer Ausdruck</translation>
    </message>
    <message>
        <source>Pattern before ::, text after. Rows show each match and its groups.</source>
        <translation>Muster vor ::, Text danach. Die Zeilen zeigen jeden Treffer und seine Gruppen.</translation>
    </message>
    <message>
        <source>Ports</source>
        <translation>Ports</translation>
    </message>
    <message>
        <source>What is listening on which port. Return stops it, gently first.</source>
        <translation>Was auf welchem Port lauscht. Die Eingabetaste beendet es, zuerst behutsam.</translation>
    </message>
    <message>
        <source>Docker</source>
        <translation>Docker</translation>
    </message>
    <message>
        <source>Containers with image and ports. Return stops a running one or starts a stopped one.</source>
        <translation>Container mit Image und Ports. Die Eingabetaste stoppt einen laufenden oder startet einen gestoppten.</translation>
    </message>
    <message>
        <source>SSH</source>
        <translation>SSH</translation>
    </message>
    <message>
        <source>Hosts from ~/.ssh/config, each opening a terminal. Folders that are git repositories get Open on GitHub under Ctrl+K.</source>
        <translation>Hosts aus ~/.ssh/config, jeder öffnet ein Terminal. Ordner, die Git-Repositorys sind, erhalten „Auf GitHub öffnen“ unter Strg+K.</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>A random password of that length; a second row without symbols. Return copies it.</source>
        <translation>Ein zufälliges Passwort dieser Länge; eine zweite Zeile ohne Sonderzeichen. Die Eingabetaste kopiert es.</translation>
    </message>
    <message>
        <source>Search any settings panel directly: Wi-Fi, sound, displays, power, privacy and more.</source>
        <translation>Jeden Einstellungsbereich direkt durchsuchen: WLAN, Ton, Bildschirme, Energie, Datenschutz und mehr.</translation>
    </message>
    <message>
        <source>Test download, upload and latency inside the palette. Return starts the test.</source>
        <translation>Download, Upload und Latenz direkt in der Palette testen. Die Eingabetaste startet den Test.</translation>
    </message>
    <message>
        <source>Return opens map search with a selectable preview and directions.</source>
        <translation>Die Eingabetaste öffnet die Kartensuche mit auswählbarer Vorschau und Wegbeschreibung.</translation>
    </message>
    <message>
        <source>Connect with 1Password CLI. Search titles and open items in 1Password.</source>
        <translation>Mit der 1Password-CLI verbinden. Titel durchsuchen und Einträge in 1Password öffnen.</translation>
    </message>
    <message>
        <source>Local action totals, daily charts and most-used commands.</source>
        <translation>Lokale Aktionssummen, Tagesdiagramme und die meistgenutzten Befehle.</translation>
    </message>
    <message>
        <source>Review a title and details, then save it to your notes.</source>
        <translation>Titel und Details prüfen und dann in deinen Notizen speichern.</translation>
    </message>
    <message>
        <source>Choose a reminder list and optional due date before saving.</source>
        <translation>Vor dem Speichern eine Erinnerungsliste und optional ein Fälligkeitsdatum wählen.</translation>
    </message>
    <message>
        <source>Create Event</source>
        <translation>Termin erstellen</translation>
    </message>
    <message>
        <source>Choose a calendar, start time and duration before saving.</source>
        <translation>Vor dem Speichern Kalender, Startzeit und Dauer wählen.</translation>
    </message>
    <message>
        <source>Choose Auto or a source language. Language downloads may be needed.</source>
        <translation>Wähle Automatisch oder eine Ausgangssprache. Eventuell müssen Sprachen heruntergeladen werden.</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Währung</translation>
    </message>
    <message>
        <source>Daily reference rates. Internet required. Return copies the amount.</source>
        <translation>Tägliche Referenzkurse. Internet erforderlich. Die Eingabetaste kopiert den Betrag.</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Rechner</translation>
    </message>
    <message>
        <source>Type an expression; Return copies the answer. ans is the last answer.</source>
        <translation>Gib einen Ausdruck ein; die Eingabetaste kopiert das Ergebnis. ans ist das letzte Ergebnis.</translation>
    </message>
    <message>
        <source>Clipboard history</source>
        <translation>Zwischenablage-Verlauf</translation>
    </message>
    <message>
        <source>Everything you copied, searchable, images included. Return pastes it into the app you came from.</source>
        <translation>Alles, was du kopiert hast, durchsuchbar, Bilder eingeschlossen. Die Eingabetaste fügt es in die App ein, aus der du kommst.</translation>
    </message>
    <message>
        <source>Text you paste often, with a keyword that expands anywhere. Return pastes.</source>
        <translation>Text, den du oft einfügst, mit einem Kürzel, das sich überall erweitert. Die Eingabetaste fügt ein.</translation>
    </message>
    <message>
        <source>Shorten a link</source>
        <translation>Link kürzen</translation>
    </message>
    <message>
        <source>A short is.gd link, copied and ready to paste.</source>
        <translation>Ein kurzer is.gd-Link, kopiert und bereit zum Einfügen.</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Zufall</translation>
    </message>
    <message>
        <source>A random number in a range, 2d6, flip a coin.</source>
        <translation>Eine Zufallszahl in einem Bereich, 2d6, eine Münze werfen.</translation>
    </message>
    <message>
        <source>Unit conversion</source>
        <translation>Einheitenumrechnung</translation>
    </message>
    <message>
        <source>Length, weight, temperature, volume and data units.</source>
        <translation>Längen, Gewichte, Temperaturen, Volumen und Dateneinheiten.</translation>
    </message>
    <message>
        <source>Return adds a task; !work sets an area and !! flags it.</source>
        <translation>Die Eingabetaste fügt eine Aufgabe hinzu; !arbeit setzt einen Bereich und !! markiert sie.</translation>
    </message>
    <message>
        <source>Choose an available provider in Settings › Assistant &amp; Translation.</source>
        <translation>Wähle einen verfügbaren Anbieter unter Einstellungen › Assistent &amp; Übersetzung.</translation>
    </message>
    <message>
        <source>Menu search</source>
        <translation>Menüsuche</translation>
    </message>
    <message>
        <source>Search the app you came from. Needs the desktop's accessibility support.</source>
        <translation>Durchsucht die App, aus der du kommst. Erfordert die Barrierefreiheitsunterstützung des Desktops.</translation>
    </message>
    <message>
        <source>Search your notes by title.</source>
        <translation>Durchsuche deine Notizen nach Titel.</translation>
    </message>
    <message>
        <source>Message someone</source>
        <translation>Jemandem schreiben</translation>
    </message>
    <message>
        <source>Return opens a conversation with them. Also call, email and facetime followed by a name.</source>
        <translation>Die Eingabetaste öffnet eine Unterhaltung mit der Person. Auch call, email und facetime gefolgt von einem Namen.</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Kalender</translation>
    </message>
    <message>
        <source>Calendar access required. Shows the next seven days.</source>
        <translation>Kalenderzugriff erforderlich. Zeigt die nächsten sieben Tage.</translation>
    </message>
    <message>
        <source>Processes</source>
        <translation>Prozesse</translation>
    </message>
    <message>
        <source>Inspect running apps and their processes.</source>
        <translation>Laufende Apps und ihre Prozesse prüfen.</translation>
    </message>
    <message>
        <source>Search emoji by name. Return pastes; actions offer more options.</source>
        <translation>Emoji nach Namen suchen. Die Eingabetaste fügt ein; die Aktionen bieten mehr Möglichkeiten.</translation>
    </message>
    <message>
        <source>Try example</source>
        <translation>Beispiel ausprobieren</translation>
    </message>
    <message>
        <source>Pelko answers as you type</source>
        <translation>Pelko antwortet, während du tippst</translation>
    </message>
    <message>
        <source>Apps, files, sums, units, currencies, timers, tasks, clipboard and more. Type help and a word to filter this list; the full guide is at %1.</source>
        <translation>Apps, Dateien, Rechnungen, Einheiten, Währungen, Timer, Aufgaben, Zwischenablage und mehr. Tippe help und ein Wort, um diese Liste zu filtern; die vollständige Anleitung gibt es unter %1.</translation>
    </message>
    <message>
        <source>Open the guide</source>
        <translation>Anleitung öffnen</translation>
    </message>
</context>
</TS>
