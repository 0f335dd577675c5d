<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Pelko</name>
    <message>
        <source>Details…</source>
        <translation>Details…</translation>
    </message>
    <message>
        <source>Inspect this command’s outcome</source>
        <translation>Das Ergebnis dieses Befehls untersuchen</translation>
    </message>
    <message>
        <source>No matching results. Try a different query.</source>
        <translation>Keine passenden Ergebnisse. Versuche eine andere Suche.</translation>
    </message>
    <message>
        <source>Command completed</source>
        <translation>Befehl ausgeführt</translation>
    </message>
</context>
</TS>
