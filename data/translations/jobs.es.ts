<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Pelko</name>
    <message>
        <source>Running</source>
        <translation>En ejecución</translation>
    </message>
    <message>
        <source>Timed out</source>
        <translation>Tiempo agotado</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Cancelado</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Falló</translation>
    </message>
    <message>
        <source>Exit %1</source>
        <translation>Salida %1</translation>
    </message>
    <message>
        <source>Four jobs are already running. Cancel one before starting another.</source>
        <translation>Ya hay cuatro trabajos en ejecución. Cancela uno antes de iniciar otro.</translation>
    </message>
    <message>
        <source>Copy Output</source>
        <translation>Copiar salida</translation>
    </message>
    <message>
        <source>Shell job</source>
        <translation>Trabajo de shell</translation>
    </message>
    <message>
        <source>%.0f s elapsed</source>
        <translation>%.0f s transcurridos</translation>
    </message>
    <message>
        <source>%.2f s</source>
        <translation>%.2f s</translation>
    </message>
    <message>
        <source>Clear Finished</source>
        <translation>Borrar terminados</translation>
    </message>
    <message>
        <source>Jobs stream output here until they finish or reach their time limit. Closing this window cancels unfinished jobs. Nothing reopens automatically. Output stays in memory, with the last 64 KB of each stream shown.</source>
        <translation>Los trabajos muestran aquí su salida hasta que terminan o alcanzan su límite de tiempo. Al cerrar esta ventana se cancelan los trabajos sin terminar. Nada se vuelve a abrir automáticamente. La salida se queda en memoria y se muestran los últimos 64 KB de cada flujo.</translation>
    </message>
    <message>
        <source>No shell jobs</source>
        <translation>No hay trabajos de shell</translation>
    </message>
    <message>
        <source>Type &gt; followed by a command in Pelko.</source>
        <translation>Escribe &gt; seguido de un comando en Pelko.</translation>
    </message>
    <message>
        <source>Choose Command Folder…</source>
        <translation>Elegir carpeta de comandos…</translation>
    </message>
    <message>
        <source>Copy Command</source>
        <translation>Copiar comando</translation>
    </message>
    <message>
        <source>Run “%1”</source>
        <translation>Ejecutar «%1»</translation>
    </message>
    <message>
        <source>output in Shell Jobs</source>
        <translation>salida en Trabajos de shell</translation>
    </message>
    <message>
        <source>Run in the terminal</source>
        <translation>Ejecutar en el terminal</translation>
    </message>
    <message>
        <source>Open the terminal &amp; Copy Command</source>
        <translation>Abrir el terminal y copiar el comando</translation>
    </message>
    <message>
        <source>Shell jobs run in the open Pelko app only.</source>
        <translation>Los trabajos de shell solo se ejecutan en la app Pelko abierta.</translation>
    </message>
    <message>
        <source>Command copied. Paste it into your terminal to run it.</source>
        <translation>Comando copiado. Pégalo en tu terminal para ejecutarlo.</translation>
    </message>
</context>
</TS>
