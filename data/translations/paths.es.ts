<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Pelko</name>
    <message>
        <source>Reading folder…</source>
        <translation>Leyendo la carpeta…</translation>
    </message>
    <message>
        <source>This folder · the rows below are inside it</source>
        <translation>Esta carpeta · las filas de abajo están dentro</translation>
    </message>
    <message>
        <source>Gone, or its name cannot be read · Return opens its folder</source>
        <translation>Ya no está o su nombre no se puede leer · Intro abre su carpeta</translation>
    </message>
    <message>
        <source>%1 of %2 · type a longer path to narrow</source>
        <translation>%1 de %2 · escribe una ruta más larga para acotar</translation>
    </message>
    <message>
        <source>Show More Files</source>
        <translation>Mostrar más archivos</translation>
    </message>
    <message>
        <source>Hide Hidden Files</source>
        <translation>Ocultar archivos ocultos</translation>
    </message>
    <message>
        <source>Include Hidden Files</source>
        <translation>Incluir archivos ocultos</translation>
    </message>
    <message>
        <source>This folder cannot be read. Check its permissions.</source>
        <translation>No se puede leer esta carpeta. Revisa sus permisos.</translation>
    </message>
    <message>
        <source>Nothing exists at this path.</source>
        <translation>No existe nada en esta ruta.</translation>
    </message>
    <message>
        <source>First 2,000 entries; type a longer path to narrow</source>
        <translation>Primeras 2000 entradas; escribe una ruta más larga para acotar</translation>
    </message>
    <message>
        <source>Refresh Folder</source>
        <translation>Actualizar carpeta</translation>
    </message>
    <message>
        <source>The file index has no recently used files in your search folders. Check Settings › Search.</source>
        <translation>El índice de archivos no tiene archivos usados recientemente en tus carpetas de búsqueda. Revisa Ajustes › Búsqueda.</translation>
    </message>
    <message>
        <source>No recent file matches.</source>
        <translation>Ningún archivo reciente coincide.</translation>
    </message>
</context>
</TS>
