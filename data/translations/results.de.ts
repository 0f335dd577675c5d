<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Pelko</name>
    <message>
        <source>%@ is up</source>
        <translation>%@ ist abgelaufen</translation>
    </message>
    <message>
        <source>%@ with Return</source>
        <translation>%@ mit der Eingabetaste</translation>
    </message>
    <message>
        <source>%@, %@</source>
        <translation>%@, %@</translation>
    </message>
    <message>
        <source>%d reminders due</source>
        <translation>%d fällige Erinnerungen</translation>
    </message>
    <message>
        <source>%d running timers</source>
        <translation>%d laufende Timer</translation>
    </message>
    <message>
        <source>%d tasks today</source>
        <translation>%d Aufgaben heute</translation>
    </message>
    <message>
        <source>All dashboard activities</source>
        <translation>Alle Aktivitäten der Übersicht</translation>
    </message>
    <message>
        <source>Answer hidden in Privacy Mode</source>
        <translation>Antwort im Privatmodus ausgeblendet</translation>
    </message>
    <message>
        <source>Coffee On</source>
        <translation>Coffee an</translation>
    </message>
    <message>
        <source>Coffee is running. Stop keeping awake.</source>
        <translation>Coffee läuft. Wachhalten beenden.</translation>
    </message>
    <message>
        <source>Due reminders</source>
        <translation>Fällige Erinnerungen</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Beitreten</translation>
    </message>
    <message>
        <source>Keeping your computer awake until %@. Click to stop.</source>
        <translation>Der Computer bleibt bis %@ wach. Zum Beenden klicken.</translation>
    </message>
    <message>
        <source>Keeping your computer awake until you stop it. Click to stop.</source>
        <translation>Der Computer bleibt wach, bis du es beendest. Zum Beenden klicken.</translation>
    </message>
    <message>
        <source>Next event</source>
        <translation>Nächster Termin</translation>
    </message>
    <message>
        <source>Quick Look is hidden in Privacy Mode.</source>
        <translation>Die Übersicht ist im Privatmodus ausgeblendet.</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Ergebnisse</translation>
    </message>
    <message>
        <source>Return activates</source>
        <translation>Eingabetaste aktiviert</translation>
    </message>
    <message>
        <source>Ringing</source>
        <translation>Klingelt</translation>
    </message>
    <message>
        <source>Running timer</source>
        <translation>Laufender Timer</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Today's tasks</source>
        <translation>Heutige Aufgaben</translation>
    </message>
    <message>
        <source>Upcoming event</source>
        <translation>Anstehender Termin</translation>
    </message>
    <message>
        <source>reminders due</source>
        <translation>fällige Erinnerungen</translation>
    </message>
    <message>
        <source>tasks today</source>
        <translation>Aufgaben heute</translation>
    </message>
    <message>
        <source>Select a process</source>
        <translation>Prozess auswählen</translation>
    </message>
    <message>
        <source>That process has gone</source>
        <translation>Dieser Prozess ist beendet</translation>
    </message>
    <message>
        <source>Last 14 days</source>
        <translation>Letzte 14 Tage</translation>
    </message>
    <message>
        <source>today</source>
        <translation>heute</translation>
    </message>
    <message>
        <source>Refresh 1Password items</source>
        <translation>1Password-Einträge aktualisieren</translation>
    </message>
    <message>
        <source>Disconnect 1Password</source>
        <translation>1Password trennen</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Keep typing to search alongside this card</source>
        <translation>Weiter tippen, um neben dieser Karte zu suchen</translation>
    </message>
    <message>
        <source>Unknown app</source>
        <translation>Unbekannte App</translation>
    </message>
    <message>
        <source>an app</source>
        <translation>einer App</translation>
    </message>
    <message>
        <source>Clipboard entry from %1, %2</source>
        <translation>Eintrag der Zwischenablage von %1, %2</translation>
    </message>
    <message>
        <source>Text hidden in Privacy Mode</source>
        <translation>Text im Privatmodus ausgeblendet</translation>
    </message>
    <message>
        <source>Image hidden in Privacy Mode</source>
        <translation>Bild im Privatmodus ausgeblendet</translation>
    </message>
    <message>
        <source>The image is no longer available.</source>
        <translation>Das Bild ist nicht mehr verfügbar.</translation>
    </message>
    <message>
        <source>%1 characters · %2 lines</source>
        <translation>%1 Zeichen · %2 Zeilen</translation>
    </message>
    <message>
        <source>Edit Before Pasting</source>
        <translation>Vor dem Einsetzen bearbeiten</translation>
    </message>
    <message>
        <source>Copy Edited</source>
        <translation>Bearbeitetes kopieren</translation>
    </message>
</context>
</TS>
