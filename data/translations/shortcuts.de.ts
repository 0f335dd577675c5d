<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Pelko</name>
    <message>
        <source>Shortcut</source>
        <translation>Kurzbefehl</translation>
    </message>
    <message>
        <source>Run Shortcut</source>
        <translation>Kurzbefehl ausführen</translation>
    </message>
    <message>
        <source>Open in Shortcuts</source>
        <translation>In Kurzbefehle öffnen</translation>
    </message>
    <message>
        <source>Shortcuts are not available on this system.</source>
        <translation>Kurzbefehle sind auf diesem System nicht verfügbar.</translation>
    </message>
</context>
</TS>
