<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="mk">
<context>
    <name>Pelko</name>
    <message>
        <source>Pattern too slow</source>
        <translation>Шаблонот е премногу бавен</translation>
    </message>
</context>
</TS>
