<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Pelko</name>
    <message>
        <source>Shortcut</source>
        <translation>Atajo</translation>
    </message>
    <message>
        <source>Run Shortcut</source>
        <translation>Ejecutar atajo</translation>
    </message>
    <message>
        <source>Open in Shortcuts</source>
        <translation>Abrir en Atajos</translation>
    </message>
    <message>
        <source>Shortcuts are not available on this system.</source>
        <translation>Los atajos no están disponibles en este sistema.</translation>
    </message>
</context>
</TS>
