<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Pelko</name>
    <message>
        <source>Disable Commands</source>
        <translation>Desactivar comandos</translation>
    </message>
    <message>
        <source>Moves it to the Trash</source>
        <translation>Lo mueve a la papelera</translation>
    </message>
    <message>
        <source>No command matches.</source>
        <translation>Ningún comando coincide.</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Abrir Ajustes</translation>
    </message>
    <message>
        <source>Remove Script</source>
        <translation>Eliminar script</translation>
    </message>
    <message>
        <source>Remove from the palette</source>
        <translation>Quitar de la paleta</translation>
    </message>
    <message>
        <source>View source</source>
        <translation>Ver el código fuente</translation>
    </message>
</context>
</TS>
