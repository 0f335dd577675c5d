<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Pelko</name>
    <message>
        <source>Pattern too slow</source>
        <translation>Muster zu langsam</translation>
    </message>
</context>
</TS>
