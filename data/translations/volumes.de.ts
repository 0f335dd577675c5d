<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Pelko</name>
    <message>
        <source>Mounted drive</source>
        <translation>Eingehängtes Laufwerk</translation>
    </message>
    <message>
        <source>Capacity unavailable</source>
        <translation>Kapazität nicht verfügbar</translation>
    </message>
    <message>
        <source> available of </source>
        <translation> verfügbar von </translation>
    </message>
    <message>
        <source>Eject</source>
        <translation>Auswerfen</translation>
    </message>
</context>
</TS>
