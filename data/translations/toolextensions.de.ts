<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Pelko</name>
    <message>
        <source>Choose a duration between 1 minute and 24 hours.</source>
        <translation>Wähle eine Dauer zwischen 1 Minute und 24 Stunden.</translation>
    </message>
    <message>
        <source>Keeping the computer awake is not available on this system.</source>
        <translation>Das Wachhalten des Computers ist auf diesem System nicht verfügbar.</translation>
    </message>
    <message>
        <source>This %@ command is no longer available. Refresh the command list.</source>
        <translation>Dieser %@-Befehl ist nicht mehr verfügbar. Aktualisiere die Befehlsliste.</translation>
    </message>
</context>
</TS>
