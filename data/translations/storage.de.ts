<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Pelko</name>
    <message>
        <source>Storage reconnected. Temporary history was saved in a recovery backup beside your data.</source>
        <translation>Speicher wieder verbunden. Der vorübergehende Verlauf wurde in einer Wiederherstellungssicherung neben Ihren Daten gespeichert.</translation>
    </message>
    <message>
        <source>Storage is still unavailable. Export a backup before quitting.</source>
        <translation>Der Speicher ist weiterhin nicht verfügbar. Exportieren Sie vor dem Beenden eine Sicherung.</translation>
    </message>
    <message>
        <source>Choose a new backup name.</source>
        <translation>Wählen Sie einen neuen Namen für die Sicherung.</translation>
    </message>
</context>
</TS>
