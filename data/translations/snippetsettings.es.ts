<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Pelko</name>
    <message>
        <source>Add a “keyword: ;sig” line under a snippet heading. Typing the keyword in any app replaces it with the snippet. Needs an X11 session.</source>
        <translation>Añade una línea «keyword: ;sig» bajo el título de un fragmento. Al escribir la palabra clave en cualquier app, se sustituye por el fragmento. Requiere una sesión X11.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Keyword</source>
        <translation>Palabra clave</translation>
    </message>
    <message>
        <source>;sig (optional)</source>
        <translation>;sig (opcional)</translation>
    </message>
    <message>
        <source>The body, with placeholders filled in.</source>
        <translation>El texto, con los marcadores rellenados.</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Abrir archivo</translation>
    </message>
    <message>
        <source>Placeholders: {date}, {time}, {datetime}, {date:yyyy-MM-dd}, {clipboard}, {uuid}, {cursor}. A keyword expands the snippet when typed in any app.</source>
        <translation>Marcadores: {date}, {time}, {datetime}, {date:yyyy-MM-dd}, {clipboard}, {uuid}, {cursor}. Una palabra clave expande el fragmento al escribirla en cualquier app.</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Add Quicklink</source>
        <translation>Añadir enlace rápido</translation>
    </message>
    <message>
        <source>Unsaved changes</source>
        <translation>Cambios sin guardar</translation>
    </message>
    <message>
        <source>Open with a test query</source>
        <translation>Abrir con una búsqueda de prueba</translation>
    </message>
    <message>
        <source>Type the keyword, a space and a query: g swift concurrency. {query} in the URL is replaced with what you typed; a URL without it opens as is.</source>
        <translation>Escribe la palabra clave, un espacio y una búsqueda: g swift concurrency. {query} en la URL se sustituye por lo que escribiste; una URL sin él se abre tal cual.</translation>
    </message>
</context>
</TS>
