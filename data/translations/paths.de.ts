<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Pelko</name>
    <message>
        <source>Reading folder…</source>
        <translation>Ordner wird gelesen …</translation>
    </message>
    <message>
        <source>This folder · the rows below are inside it</source>
        <translation>Dieser Ordner · die Zeilen darunter liegen darin</translation>
    </message>
    <message>
        <source>Gone, or its name cannot be read · Return opens its folder</source>
        <translation>Nicht mehr da, oder der Name ist nicht lesbar · Eingabe öffnet den Ordner</translation>
    </message>
    <message>
        <source>%1 of %2 · type a longer path to narrow</source>
        <translation>%1 von %2 · längeren Pfad eingeben, um einzugrenzen</translation>
    </message>
    <message>
        <source>Show More Files</source>
        <translation>Mehr Dateien anzeigen</translation>
    </message>
    <message>
        <source>Hide Hidden Files</source>
        <translation>Versteckte Dateien ausblenden</translation>
    </message>
    <message>
        <source>Include Hidden Files</source>
        <translation>Versteckte Dateien einbeziehen</translation>
    </message>
    <message>
        <source>This folder cannot be read. Check its permissions.</source>
        <translation>Dieser Ordner kann nicht gelesen werden. Prüfe seine Zugriffsrechte.</translation>
    </message>
    <message>
        <source>Nothing exists at this path.</source>
        <translation>Unter diesem Pfad gibt es nichts.</translation>
    </message>
    <message>
        <source>First 2,000 entries; type a longer path to narrow</source>
        <translation>Erste 2.000 Einträge; längeren Pfad eingeben, um einzugrenzen</translation>
    </message>
    <message>
        <source>Refresh Folder</source>
        <translation>Ordner neu lesen</translation>
    </message>
    <message>
        <source>The file index has no recently used files in your search folders. Check Settings › Search.</source>
        <translation>Der Dateiindex kennt keine zuletzt verwendeten Dateien in deinen Suchordnern. Prüfe Einstellungen › Suche.</translation>
    </message>
    <message>
        <source>No recent file matches.</source>
        <translation>Keine zuletzt verwendete Datei passt.</translation>
    </message>
</context>
</TS>
