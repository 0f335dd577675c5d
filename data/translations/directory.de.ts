<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Pelko</name>
    <message>
        <source>Disable Commands</source>
        <translation>Befehle deaktivieren</translation>
    </message>
    <message>
        <source>Moves it to the Trash</source>
        <translation>Verschiebt es in den Papierkorb</translation>
    </message>
    <message>
        <source>No command matches.</source>
        <translation>Kein Befehl passt.</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Einstellungen öffnen</translation>
    </message>
    <message>
        <source>Remove Script</source>
        <translation>Skript entfernen</translation>
    </message>
    <message>
        <source>Remove from the palette</source>
        <translation>Aus der Palette entfernen</translation>
    </message>
    <message>
        <source>View source</source>
        <translation>Quelle anzeigen</translation>
    </message>
</context>
</TS>
