<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Pelko</name>
    <message>
        <source>Rename…</source>
        <translation>Umbenennen…</translation>
    </message>
    <message>
        <source>Change the name without replacing another file</source>
        <translation>Den Namen ändern, ohne eine andere Datei zu ersetzen</translation>
    </message>
    <message>
        <source>Move to Folder…</source>
        <translation>In Ordner verschieben…</translation>
    </message>
    <message>
        <source>Choose a destination</source>
        <translation>Ein Ziel wählen</translation>
    </message>
    <message>
        <source>Edit File Tags…</source>
        <translation>Datei-Tags bearbeiten…</translation>
    </message>
    <message>
        <source>Comma-separated tags</source>
        <translation>Durch Kommas getrennte Tags</translation>
    </message>
    <message>
        <source>Compress to ZIP</source>
        <translation>Als ZIP komprimieren</translation>
    </message>
    <message>
        <source>Create an archive beside the file</source>
        <translation>Ein Archiv neben der Datei anlegen</translation>
    </message>
    <message>
        <source>Share…</source>
        <translation>Teilen…</translation>
    </message>
    <message>
        <source>Use the system's sharing services</source>
        <translation>Die Teilen-Dienste des Systems verwenden</translation>
    </message>
    <message>
        <source>Download from the Cloud Drive</source>
        <translation>Aus dem Cloud-Speicher laden</translation>
    </message>
    <message>
        <source>Undo Last File Change</source>
        <translation>Letzte Dateiänderung widerrufen</translation>
    </message>
    <message>
        <source>Safely reverse the last rename, move, or tag edit</source>
        <translation>Die letzte Umbenennung, Verschiebung oder Tag-Änderung sicher rückgängig machen</translation>
    </message>
    <message>
        <source>Renamed </source>
        <translation>Umbenannt: </translation>
    </message>
    <message>
        <source>Moved </source>
        <translation>Verschoben: </translation>
    </message>
    <message>
        <source>File tags saved.</source>
        <translation>Datei-Tags gespeichert.</translation>
    </message>
    <message>
        <source>Open the palette, then choose Share again.</source>
        <translation>Öffne die Palette und wähle dann erneut „Teilen“.</translation>
    </message>
    <message>
        <source>%@.zip already exists. Nothing was replaced.</source>
        <translation>%@.zip existiert bereits. Nichts wurde ersetzt.</translation>
    </message>
    <message>
        <source>Created %@ of %@ archives. </source>
        <translation>%@ von %@ Archiven erstellt. </translation>
    </message>
    <message>
        <source>Apply an action to the entire selection</source>
        <translation>Eine Aktion auf die gesamte Auswahl anwenden</translation>
    </message>
    <message>
        <source>Batch actions</source>
        <translation>Stapelaktionen</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Teilen</translation>
    </message>
    <message>
        <source>Move All to Folder…</source>
        <translation>Alle in Ordner verschieben…</translation>
    </message>
    <message>
        <source>Checks every destination before moving</source>
        <translation>Prüft jedes Ziel vor dem Verschieben</translation>
    </message>
    <message>
        <source>Add Prefix to All Names…</source>
        <translation>Allen Namen ein Präfix voranstellen…</translation>
    </message>
    <message>
        <source>Preserves original names and extensions</source>
        <translation>Behält die ursprünglichen Namen und Endungen bei</translation>
    </message>
    <message>
        <source>Set Tags on All…</source>
        <translation>Tags für alle festlegen…</translation>
    </message>
    <message>
        <source>Replaces tags; previous tags can be restored with Undo</source>
        <translation>Ersetzt die Tags; die vorherigen lassen sich mit „Widerrufen“ wiederherstellen</translation>
    </message>
    <message>
        <source>Compress Each to ZIP</source>
        <translation>Jedes als ZIP komprimieren</translation>
    </message>
    <message>
        <source>One archive beside each selected file</source>
        <translation>Ein Archiv neben jeder ausgewählten Datei</translation>
    </message>
    <message>
        <source>Merge PDFs into One</source>
        <translation>PDFs zu einem zusammenführen</translation>
    </message>
    <message>
        <source>In this order, as Merged.pdf beside the first</source>
        <translation>In dieser Reihenfolge, als Merged.pdf neben der ersten</translation>
    </message>
    <message>
        <source>Select only PDF files</source>
        <translation>Nur PDF-Dateien auswählen</translation>
    </message>
    <message>
        <source>Open Folder in the Terminal</source>
        <translation>Ordner im Terminal öffnen</translation>
    </message>
    <message>
        <source>The folder holding the first selected item</source>
        <translation>Der Ordner mit dem ersten ausgewählten Objekt</translation>
    </message>
    <message>
        <source>Download Cloud Drive Items</source>
        <translation>Objekte aus dem Cloud-Speicher laden</translation>
    </message>
    <message>
        <source>Show live transfer progress in search</source>
        <translation>Den Übertragungsfortschritt live in der Suche zeigen</translation>
    </message>
    <message>
        <source>Move All to Trash</source>
        <translation>Alle in den Papierkorb verschieben</translation>
    </message>
    <message>
        <source>Reversible with Undo during this session</source>
        <translation>In dieser Sitzung mit „Widerrufen“ umkehrbar</translation>
    </message>
    <message>
        <source>Moved %@ items</source>
        <translation>%@ Objekte verschoben</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Renamed %@ items</source>
        <translation>%@ Objekte umbenannt</translation>
    </message>
    <message>
        <source>Select two or more PDF files to merge.</source>
        <translation>Wähle zwei oder mehr PDF-Dateien zum Zusammenführen aus.</translation>
    </message>
    <message>
        <source>None of the selected items is stored in the cloud drive.</source>
        <translation>Keines der ausgewählten Objekte liegt im Cloud-Speicher.</translation>
    </message>
    <message>
        <source>Moved %@ items to Trash</source>
        <translation>%@ Objekte in den Papierkorb verschoben</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Send by Email</source>
        <translation>Per E-Mail senden</translation>
    </message>
</context>
</TS>
