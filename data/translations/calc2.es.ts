<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Pelko</name>
    <message>
        <source>Pattern too slow</source>
        <translation>Patrón demasiado lento</translation>
    </message>
</context>
</TS>
