<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Pelko</name>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Controls the Spotify app on this computer</source>
        <translation>Controla la app de Spotify en este ordenador</translation>
    </message>
    <message>
        <source>Could not control Spotify. %1</source>
        <translation>No se pudo controlar Spotify. %1</translation>
    </message>
    <message>
        <source>Could not open Spotify.</source>
        <translation>No se pudo abrir Spotify.</translation>
    </message>
    <message>
        <source>Enter something to search for in Spotify.</source>
        <translation>Escribe algo para buscar en Spotify.</translation>
    </message>
    <message>
        <source>Generated QR code</source>
        <translation>Código QR generado</translation>
    </message>
    <message>
        <source>Install the Spotify desktop app first.</source>
        <translation>Instala primero la app de escritorio de Spotify.</translation>
    </message>
    <message>
        <source>Now Playing Controls</source>
        <translation>Controles de reproducción</translation>
    </message>
    <message>
        <source>Open Spotify first, then try again.</source>
        <translation>Abre primero Spotify y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>Open Spotify first.</source>
        <translation>Abre primero Spotify.</translation>
    </message>
    <message>
        <source>QR Code</source>
        <translation>Código QR</translation>
    </message>
    <message>
        <source>Save PNG…</source>
        <translation>Guardar PNG…</translation>
    </message>
    <message>
        <source>Spotify Commands</source>
        <translation>Comandos de Spotify</translation>
    </message>
    <message>
        <source>Spotify did not answer</source>
        <translation>Spotify no respondió</translation>
    </message>
</context>
</TS>
