<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Pelko</name>
    <message>
        <source>Setup required</source>
        <translation>Configuración necesaria</translation>
    </message>
    <message>
        <source>Values are stored locally in the commands folder and included in backups.</source>
        <translation>Los valores se guardan localmente en la carpeta de comandos y se incluyen en las copias de seguridad.</translation>
    </message>
    <message>
        <source>Save Configuration</source>
        <translation>Guardar configuración</translation>
    </message>
    <message>
        <source>Check Setup</source>
        <translation>Comprobar configuración</translation>
    </message>
    <message>
        <source>Reveal Script</source>
        <translation>Mostrar script</translation>
    </message>
    <message>
        <source>Set Aside Configuration File</source>
        <translation>Apartar el archivo de configuración</translation>
    </message>
    <message>
        <source>%1 is no longer in the commands folder.</source>
        <translation>%1 ya no está en la carpeta de comandos.</translation>
    </message>
    <message>
        <source>The unreadable file was kept as %1.</source>
        <translation>El archivo ilegible se conservó como %1.</translation>
    </message>
    <message>
        <source>Choose an app’s desktop entry or a program.</source>
        <translation>Elige la entrada de escritorio de una aplicación o un programa.</translation>
    </message>
    <message>
        <source>Last 20 script runs in this session. No query or environment is logged. Output is kept only in memory, limited to 8 KB per stream, and hidden by default.</source>
        <translation>Las últimas 20 ejecuciones de scripts de esta sesión. No se registran ni la consulta ni el entorno. La salida se guarda solo en memoria, limitada a 8 KB por flujo, y está oculta de forma predeterminada.</translation>
    </message>
    <message>
        <source>Reveal raw output (may contain sensitive information)</source>
        <translation>Mostrar la salida sin procesar (puede contener información confidencial)</translation>
    </message>
    <message>
        <source>No commands recorded</source>
        <translation>No hay comandos registrados</translation>
    </message>
    <message>
        <source>Run a script, then return here to inspect its outcome.</source>
        <translation>Ejecuta un script y vuelve aquí para revisar su resultado.</translation>
    </message>
</context>
</TS>
