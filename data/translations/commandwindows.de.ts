<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Pelko</name>
    <message>
        <source>Setup required</source>
        <translation>Einrichtung erforderlich</translation>
    </message>
    <message>
        <source>Values are stored locally in the commands folder and included in backups.</source>
        <translation>Die Werte werden lokal im Befehlsordner gespeichert und in Sicherungen aufgenommen.</translation>
    </message>
    <message>
        <source>Save Configuration</source>
        <translation>Konfiguration sichern</translation>
    </message>
    <message>
        <source>Check Setup</source>
        <translation>Einrichtung prüfen</translation>
    </message>
    <message>
        <source>Reveal Script</source>
        <translation>Skript zeigen</translation>
    </message>
    <message>
        <source>Set Aside Configuration File</source>
        <translation>Konfigurationsdatei beiseitelegen</translation>
    </message>
    <message>
        <source>%1 is no longer in the commands folder.</source>
        <translation>%1 ist nicht mehr im Befehlsordner.</translation>
    </message>
    <message>
        <source>The unreadable file was kept as %1.</source>
        <translation>Die unlesbare Datei wurde als %1 aufbewahrt.</translation>
    </message>
    <message>
        <source>Choose an app’s desktop entry or a program.</source>
        <translation>Wähle den Desktop-Eintrag einer App oder ein Programm.</translation>
    </message>
    <message>
        <source>Last 20 script runs in this session. No query or environment is logged. Output is kept only in memory, limited to 8 KB per stream, and hidden by default.</source>
        <translation>Die letzten 20 Skriptausführungen dieser Sitzung. Weder Suchanfrage noch Umgebung werden protokolliert. Die Ausgabe bleibt nur im Arbeitsspeicher, auf 8 KB je Datenstrom begrenzt, und ist standardmäßig verborgen.</translation>
    </message>
    <message>
        <source>Reveal raw output (may contain sensitive information)</source>
        <translation>Rohausgabe zeigen (kann vertrauliche Informationen enthalten)</translation>
    </message>
    <message>
        <source>No commands recorded</source>
        <translation>Keine Befehle aufgezeichnet</translation>
    </message>
    <message>
        <source>Run a script, then return here to inspect its outcome.</source>
        <translation>Führe ein Skript aus und kehre dann hierher zurück, um sein Ergebnis zu prüfen.</translation>
    </message>
</context>
</TS>
