<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Pelko</name>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Controls the Spotify app on this computer</source>
        <translation>Steuert die Spotify-App auf diesem Computer</translation>
    </message>
    <message>
        <source>Could not control Spotify. %1</source>
        <translation>Spotify konnte nicht gesteuert werden. %1</translation>
    </message>
    <message>
        <source>Could not open Spotify.</source>
        <translation>Spotify konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Enter something to search for in Spotify.</source>
        <translation>Gib etwas ein, das in Spotify gesucht werden soll.</translation>
    </message>
    <message>
        <source>Generated QR code</source>
        <translation>Erzeugter QR-Code</translation>
    </message>
    <message>
        <source>Install the Spotify desktop app first.</source>
        <translation>Installiere zuerst die Spotify-Desktop-App.</translation>
    </message>
    <message>
        <source>Now Playing Controls</source>
        <translation>Wiedergabesteuerung</translation>
    </message>
    <message>
        <source>Open Spotify first, then try again.</source>
        <translation>Öffne zuerst Spotify und versuche es dann erneut.</translation>
    </message>
    <message>
        <source>Open Spotify first.</source>
        <translation>Öffne zuerst Spotify.</translation>
    </message>
    <message>
        <source>QR Code</source>
        <translation>QR-Code</translation>
    </message>
    <message>
        <source>Save PNG…</source>
        <translation>PNG sichern …</translation>
    </message>
    <message>
        <source>Spotify Commands</source>
        <translation>Spotify-Befehle</translation>
    </message>
    <message>
        <source>Spotify did not answer</source>
        <translation>Spotify hat nicht geantwortet</translation>
    </message>
</context>
</TS>
