<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Pelko</name>
    <message>
        <source>Details…</source>
        <translation>Detalles…</translation>
    </message>
    <message>
        <source>Inspect this command’s outcome</source>
        <translation>Examinar el resultado de este comando</translation>
    </message>
    <message>
        <source>No matching results. Try a different query.</source>
        <translation>No hay resultados coincidentes. Prueba con otra búsqueda.</translation>
    </message>
    <message>
        <source>Command completed</source>
        <translation>Comando completado</translation>
    </message>
</context>
</TS>
