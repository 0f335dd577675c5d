<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="mk">
<context>
    <name>Pelko</name>
    <message>
        <source>Paste into %1</source>
        <translation>Залепи во %1</translation>
    </message>
    <message>
        <source>Could not encode the image.</source>
        <translation>Сликата не можеше да се кодира.</translation>
    </message>
</context>
</TS>
