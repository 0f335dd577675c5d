<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Pelko</name>
    <message>
        <source>Paste into %1</source>
        <translation>In %1 einfügen</translation>
    </message>
    <message>
        <source>Could not encode the image.</source>
        <translation>Das Bild konnte nicht kodiert werden.</translation>
    </message>
</context>
</TS>
