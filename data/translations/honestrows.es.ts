<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Pelko</name>
    <message>
        <source>No bookmarks found. Pelko reads %1.</source>
        <translation>No se encontraron marcadores. Pelko lee %1.</translation>
    </message>
    <message>
        <source>No bookmark matches.</source>
        <translation>Ningún marcador coincide.</translation>
    </message>
    <message>
        <source>No installed app opens this file.</source>
        <translation>Ninguna app instalada abre este archivo.</translation>
    </message>
</context>
</TS>
