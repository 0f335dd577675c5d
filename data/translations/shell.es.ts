<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Pelko</name>
    <message>
        <source>Another program uses this shortcut.</source>
        <translation>Otro programa usa este atajo.</translation>
    </message>
    <message>
        <source>This key is not on the keyboard.</source>
        <translation>Esta tecla no está en el teclado.</translation>
    </message>
    <message>
        <source>The X server refused this shortcut.</source>
        <translation>El servidor X rechazó este atajo.</translation>
    </message>
    <message>
        <source>Pelko could not open its data</source>
        <translation>Pelko no pudo abrir sus datos</translation>
    </message>
    <message>
        <source>Your existing files have been kept. Free some disk space or restore a backup, then reopen Pelko.</source>
        <translation>Tus archivos existentes se han conservado. Libera espacio en el disco o restaura una copia de seguridad y vuelve a abrir Pelko.</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>%1 is up</source>
        <translation>%1 ha terminado</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarma</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Temporizador</translation>
    </message>
    <message>
        <source>Stop %1</source>
        <translation>Detener %1</translation>
    </message>
    <message>
        <source>Command Store…</source>
        <translation>Tienda de comandos…</translation>
    </message>
    <message>
        <source>Open Pelko</source>
        <translation>Abrir Pelko</translation>
    </message>
    <message>
        <source>Clipboard History</source>
        <translation>Historial del portapapeles</translation>
    </message>
    <message>
        <source>Snippets</source>
        <translation>Fragmentos</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Recientes</translation>
    </message>
    <message>
        <source>Nothing run yet</source>
        <translation>Aún no se ha ejecutado nada</translation>
    </message>
    <message>
        <source>User Guide</source>
        <translation>Guía del usuario</translation>
    </message>
    <message>
        <source>What's New…</source>
        <translation>Novedades…</translation>
    </message>
    <message>
        <source>Report an Issue…</source>
        <translation>Informar de un problema…</translation>
    </message>
    <message>
        <source>Send Crash Report…</source>
        <translation>Enviar informe de fallo…</translation>
    </message>
    <message>
        <source>Open Commands Folder</source>
        <translation>Abrir la carpeta de comandos</translation>
    </message>
    <message>
        <source>Reload Commands</source>
        <translation>Recargar comandos</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Buscar actualizaciones…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Ajustes…</translation>
    </message>
    <message>
        <source>Quit Pelko</source>
        <translation>Salir de Pelko</translation>
    </message>
    <message>
        <source>Nothing more today</source>
        <translation>Nada más por hoy</translation>
    </message>
    <message>
        <source>The keyboard map could not be changed.</source>
        <translation>No se pudo cambiar la distribución del teclado.</translation>
    </message>
    <message>
        <source>This keyboard has no Caps Lock key.</source>
        <translation>Este teclado no tiene tecla Bloq Mayús.</translation>
    </message>
    <message>
        <source>Open Pelko with %1 at any time.</source>
        <translation>Abre Pelko con %1 en cualquier momento.</translation>
    </message>
    <message>
        <source>Another program uses %1. To open Pelko, bind a desktop shortcut to the command “pelko”.</source>
        <translation>Otro programa usa %1. Para abrir Pelko, asigna un atajo del escritorio al comando «pelko».</translation>
    </message>
    <message>
        <source>To open Pelko, bind a desktop shortcut to the command “pelko”.</source>
        <translation>Para abrir Pelko, asigna un atajo del escritorio al comando «pelko».</translation>
    </message>
    <message>
        <source>Record Shortcut</source>
        <translation>Grabar atajo</translation>
    </message>
    <message>
        <source>Type a shortcut…</source>
        <translation>Pulse un atajo…</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Restore Default</source>
        <translation>Restaurar predeterminado</translation>
    </message>
    <message>
        <source>Also used for %1.</source>
        <translation>También se usa para %1.</translation>
    </message>
</context>
</TS>
