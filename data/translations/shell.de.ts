<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Pelko</name>
    <message>
        <source>Another program uses this shortcut.</source>
        <translation>Ein anderes Programm verwendet dieses Tastenkürzel.</translation>
    </message>
    <message>
        <source>This key is not on the keyboard.</source>
        <translation>Diese Taste gibt es auf der Tastatur nicht.</translation>
    </message>
    <message>
        <source>The X server refused this shortcut.</source>
        <translation>Der X-Server hat dieses Tastenkürzel abgelehnt.</translation>
    </message>
    <message>
        <source>Pelko could not open its data</source>
        <translation>Pelko konnte seine Daten nicht öffnen</translation>
    </message>
    <message>
        <source>Your existing files have been kept. Free some disk space or restore a backup, then reopen Pelko.</source>
        <translation>Ihre vorhandenen Dateien wurden behalten. Geben Sie Speicherplatz frei oder stellen Sie eine Sicherung wieder her und öffnen Sie Pelko dann erneut.</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>%1 is up</source>
        <translation>%1 ist abgelaufen</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Wecker</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Timer</translation>
    </message>
    <message>
        <source>Stop %1</source>
        <translation>%1 stoppen</translation>
    </message>
    <message>
        <source>Command Store…</source>
        <translation>Befehlskatalog …</translation>
    </message>
    <message>
        <source>Open Pelko</source>
        <translation>Pelko öffnen</translation>
    </message>
    <message>
        <source>Clipboard History</source>
        <translation>Zwischenablageverlauf</translation>
    </message>
    <message>
        <source>Snippets</source>
        <translation>Textbausteine</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Zuletzt verwendet</translation>
    </message>
    <message>
        <source>Nothing run yet</source>
        <translation>Noch nichts ausgeführt</translation>
    </message>
    <message>
        <source>User Guide</source>
        <translation>Benutzerhandbuch</translation>
    </message>
    <message>
        <source>What's New…</source>
        <translation>Neuigkeiten …</translation>
    </message>
    <message>
        <source>Report an Issue…</source>
        <translation>Problem melden …</translation>
    </message>
    <message>
        <source>Send Crash Report…</source>
        <translation>Absturzbericht senden …</translation>
    </message>
    <message>
        <source>Open Commands Folder</source>
        <translation>Befehlsordner öffnen</translation>
    </message>
    <message>
        <source>Reload Commands</source>
        <translation>Befehle neu laden</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Nach Updates suchen …</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Einstellungen …</translation>
    </message>
    <message>
        <source>Quit Pelko</source>
        <translation>Pelko beenden</translation>
    </message>
    <message>
        <source>Nothing more today</source>
        <translation>Heute nichts mehr</translation>
    </message>
    <message>
        <source>The keyboard map could not be changed.</source>
        <translation>Die Tastaturbelegung konnte nicht geändert werden.</translation>
    </message>
    <message>
        <source>This keyboard has no Caps Lock key.</source>
        <translation>Diese Tastatur hat keine Feststelltaste.</translation>
    </message>
    <message>
        <source>Open Pelko with %1 at any time.</source>
        <translation>Öffnen Sie Pelko jederzeit mit %1.</translation>
    </message>
    <message>
        <source>Another program uses %1. To open Pelko, bind a desktop shortcut to the command “pelko”.</source>
        <translation>Ein anderes Programm verwendet %1. Um Pelko zu öffnen, legen Sie in Ihrer Arbeitsumgebung ein Tastenkürzel für den Befehl „pelko“ an.</translation>
    </message>
    <message>
        <source>To open Pelko, bind a desktop shortcut to the command “pelko”.</source>
        <translation>Um Pelko zu öffnen, legen Sie in Ihrer Arbeitsumgebung ein Tastenkürzel für den Befehl „pelko“ an.</translation>
    </message>
    <message>
        <source>Record Shortcut</source>
        <translation>Tastenkürzel aufnehmen</translation>
    </message>
    <message>
        <source>Type a shortcut…</source>
        <translation>Tastenkürzel drücken …</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Restore Default</source>
        <translation>Standard wiederherstellen</translation>
    </message>
    <message>
        <source>Also used for %1.</source>
        <translation>Auch belegt für %1.</translation>
    </message>
</context>
</TS>
