<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Pelko</name>
    <message>
        <source>Ask it to close</source>
        <translation>Pedirle que se cierre</translation>
    </message>
    <message>
        <source>Copy File</source>
        <translation>Copiar archivo</translation>
    </message>
    <message>
        <source>Could not move to Trash: %@</source>
        <translation>No se pudo mover a la papelera: %@</translation>
    </message>
    <message>
        <source>Hide %@</source>
        <translation>Ocultar %@</translation>
    </message>
    <message>
        <source>Hide from Results</source>
        <translation>Ocultar de los resultados</translation>
    </message>
    <message>
        <source>Move the app and its leftovers to the Trash</source>
        <translation>Mover la app y sus restos a la papelera</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>Mover a la papelera</translation>
    </message>
    <message>
        <source>Moved %@ to Trash</source>
        <translation>%@ se movió a la papelera</translation>
    </message>
    <message>
        <source>Never show %@ in search again</source>
        <translation>No volver a mostrar %@ en la búsqueda</translation>
    </message>
    <message>
        <source>Open With…</source>
        <translation>Abrir con…</translation>
    </message>
    <message>
        <source>Pick an app</source>
        <translation>Elige una app</translation>
    </message>
    <message>
        <source>Press it anywhere to run %@</source>
        <translation>Púlsalo en cualquier lugar para ejecutar %@</translation>
    </message>
    <message>
        <source>Put the file itself on the clipboard</source>
        <translation>Poner el propio archivo en el portapapeles</translation>
    </message>
    <message>
        <source>Quick Look</source>
        <translation>Vista rápida</translation>
    </message>
    <message>
        <source>Quit %@</source>
        <translation>Salir de %@</translation>
    </message>
    <message>
        <source>Remove Alias “%@”</source>
        <translation>Eliminar alias «%@»</translation>
    </message>
    <message>
        <source>Remove alias “%@”</source>
        <translation>Eliminar el alias «%@»</translation>
    </message>
    <message>
        <source>Send it behind everything</source>
        <translation>Enviarla detrás de todo</translation>
    </message>
    <message>
        <source>Settings › Features brings it back</source>
        <translation>Ajustes › Funciones lo recupera</translation>
    </message>
    <message>
        <source>This needs a trash folder, and none is set up.</source>
        <translation>Esto necesita una papelera y no hay ninguna configurada.</translation>
    </message>
    <message>
        <source>Undo available during this session</source>
        <translation>Se puede deshacer durante esta sesión</translation>
    </message>
    <message>
        <source>Uninstall %@…</source>
        <translation>Desinstalar %@…</translation>
    </message>
</context>
</TS>
