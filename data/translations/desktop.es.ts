<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Pelko</name>
    <message>
        <source>This needs an X11 session.</source>
        <translation>Esto necesita una sesión X11.</translation>
    </message>
    <message>
        <source>No session bus is running.</source>
        <translation>No hay ningún bus de sesión en ejecución.</translation>
    </message>
    <message>
        <source>The connection to the X server was lost.</source>
        <translation>Se perdió la conexión con el servidor X.</translation>
    </message>
    <message>
        <source>Preview is not available.</source>
        <translation>La vista previa no está disponible.</translation>
    </message>
    <message>
        <source>No app index to open “%1” with.</source>
        <translation>No hay un índice de aplicaciones con el que abrir «%1».</translation>
    </message>
    <message>
        <source>Not done: the command-line mode cannot ask “%1”</source>
        <translation>No se hizo: el modo de línea de órdenes no puede preguntar «%1»</translation>
    </message>
    <message>
        <source>Not done: the command-line mode cannot ask for the fields of “%1”</source>
        <translation>No se hizo: el modo de línea de órdenes no puede pedir los campos de «%1»</translation>
    </message>
    <message>
        <source>Script commands are not available, so “%1” did not run.</source>
        <translation>Las órdenes de script no están disponibles, así que «%1» no se ejecutó.</translation>
    </message>
    <message>
        <source>PNG image</source>
        <translation>Imagen PNG</translation>
    </message>
    <message>
        <source>Fill in the fields to expand this snippet.</source>
        <translation>Rellena los campos para expandir este fragmento.</translation>
    </message>
</context>
</TS>
