<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Pelko</name>
    <message>
        <source>Couldn’t load results for %@. Try again or view Details.</source>
        <translation>No se pudieron cargar los resultados de %@. Vuelve a intentarlo o consulta los detalles.</translation>
    </message>
    <message>
        <source>%@ couldn’t complete. View Command Diagnostics for details.</source>
        <translation>%@ no pudo completarse. Consulta el diagnóstico de comandos para ver los detalles.</translation>
    </message>
    <message>
        <source>%@ took too long. Try again.</source>
        <translation>%@ tardó demasiado. Vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>%@ returned unreadable results. Details can help identify the problem.</source>
        <translation>%@ devolvió resultados ilegibles. Los detalles pueden ayudar a identificar el problema.</translation>
    </message>
    <message>
        <source>%@ needs setup before it can run.</source>
        <translation>%@ necesita configurarse antes de poder ejecutarse.</translation>
    </message>
    <message>
        <source>%@ was cancelled.</source>
        <translation>Se canceló %@.</translation>
    </message>
    <message>
        <source>Review Setup…</source>
        <translation>Revisar configuración…</translation>
    </message>
    <message>
        <source>Review Requirements…</source>
        <translation>Revisar requisitos…</translation>
    </message>
    <message>
        <source>Configure Command…</source>
        <translation>Configurar comando…</translation>
    </message>
    <message>
        <source>Could not create the command: %@</source>
        <translation>No se pudo crear el comando: %@</translation>
    </message>
</context>
</TS>
