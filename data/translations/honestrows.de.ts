<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Pelko</name>
    <message>
        <source>No bookmarks found. Pelko reads %1.</source>
        <translation>Keine Lesezeichen gefunden. Pelko liest %1.</translation>
    </message>
    <message>
        <source>No bookmark matches.</source>
        <translation>Kein Lesezeichen passt.</translation>
    </message>
    <message>
        <source>No installed app opens this file.</source>
        <translation>Keine installierte App öffnet diese Datei.</translation>
    </message>
</context>
</TS>
