<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Pelko</name>
    <message>
        <source>Couldn’t load results for %@. Try again or view Details.</source>
        <translation>Die Ergebnisse für %@ konnten nicht geladen werden. Versuche es erneut oder sieh dir die Details an.</translation>
    </message>
    <message>
        <source>%@ couldn’t complete. View Command Diagnostics for details.</source>
        <translation>%@ konnte nicht abgeschlossen werden. Details findest du in der Befehlsdiagnose.</translation>
    </message>
    <message>
        <source>%@ took too long. Try again.</source>
        <translation>%@ hat zu lange gebraucht. Versuche es erneut.</translation>
    </message>
    <message>
        <source>%@ returned unreadable results. Details can help identify the problem.</source>
        <translation>%@ hat unlesbare Ergebnisse geliefert. Die Details können helfen, das Problem zu finden.</translation>
    </message>
    <message>
        <source>%@ needs setup before it can run.</source>
        <translation>%@ muss eingerichtet werden, bevor der Befehl ausgeführt werden kann.</translation>
    </message>
    <message>
        <source>%@ was cancelled.</source>
        <translation>%@ wurde abgebrochen.</translation>
    </message>
    <message>
        <source>Review Setup…</source>
        <translation>Einrichtung prüfen…</translation>
    </message>
    <message>
        <source>Review Requirements…</source>
        <translation>Voraussetzungen prüfen…</translation>
    </message>
    <message>
        <source>Configure Command…</source>
        <translation>Befehl konfigurieren…</translation>
    </message>
    <message>
        <source>Could not create the command: %@</source>
        <translation>Der Befehl konnte nicht erstellt werden: %@</translation>
    </message>
</context>
</TS>
