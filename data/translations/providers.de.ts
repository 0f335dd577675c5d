<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Pelko</name>
    <message>
        <source>Inspect</source>
        <translation>Untersuchen</translation>
    </message>
    <message>
        <source>Take a break now</source>
        <translation>Jetzt eine Pause machen</translation>
    </message>
    <message>
        <source>Breaks are not available on this system yet.</source>
        <translation>Pausen sind auf diesem System noch nicht verfügbar.</translation>
    </message>
    <message>
        <source>No settings app was found. Settings panels open from here with GNOME Settings or KDE System Settings.</source>
        <translation>Es wurde keine Einstellungs-App gefunden. Einstellungsbereiche lassen sich von hier aus mit GNOME Einstellungen oder KDE Systemeinstellungen öffnen.</translation>
    </message>
    <message>
        <source>Processes cannot be listed on this system.</source>
        <translation>Prozesse können auf diesem System nicht aufgelistet werden.</translation>
    </message>
    <message>
        <source>Settings panels cannot be opened on this system.</source>
        <translation>Einstellungsbereiche können auf diesem System nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Add “%@”</source>
        <translation>„%@“ hinzufügen</translation>
    </message>
    <message>
        <source>!area sets an area, !! flags it, !high sets priority, a weekday sets a due date, // adds a note</source>
        <translation>!bereich setzt einen Bereich, !! markiert, !high setzt die Priorität, ein Wochentag setzt die Fälligkeit, // fügt eine Notiz hinzu</translation>
    </message>
    <message>
        <source>Priority: %@</source>
        <translation>Priorität: %@</translation>
    </message>
    <message>
        <source>Cycles none, low, medium, high</source>
        <translation>Wechselt zwischen keiner, niedriger, mittlerer und hoher</translation>
    </message>
    <message>
        <source>Delete Task</source>
        <translation>Aufgabe löschen</translation>
    </message>
    <message>
        <source>Archived</source>
        <translation>Archiviert</translation>
    </message>
    <message>
        <source>Undo Last Task Change</source>
        <translation>Letzte Aufgabenänderung rückgängig machen</translation>
    </message>
    <message>
        <source>Restore completed or deleted tasks · last 20 changes this session</source>
        <translation>Erledigte oder gelöschte Aufgaben wiederherstellen · letzte 20 Änderungen dieser Sitzung</translation>
    </message>
    <message>
        <source>This task changed afterward. Undo left your current tasks untouched.</source>
        <translation>Diese Aufgabe wurde danach geändert. Rückgängig hat deine aktuellen Aufgaben nicht verändert.</translation>
    </message>
    <message>
        <source>Clear completed</source>
        <translation>Erledigte entfernen</translation>
    </message>
    <message>
        <source>completed tasks · Undo available</source>
        <translation>erledigte Aufgaben · Rückgängig möglich</translation>
    </message>
    <message>
        <source>Delete Completed Tasks</source>
        <translation>Erledigte Aufgaben löschen</translation>
    </message>
</context>
</TS>
