<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Pelko</name>
    <message>
        <source>Use a filename without slashes, colons, or null characters.</source>
        <translation>Verwenden Sie einen Dateinamen ohne Schrägstriche, Doppelpunkte oder Nullzeichen.</translation>
    </message>
    <message>
        <source>An item with that name already exists. Nothing was replaced.</source>
        <translation>Ein Objekt mit diesem Namen existiert bereits. Es wurde nichts ersetzt.</translation>
    </message>
    <message>
        <source>No image was written. The image may be in a format this system cannot read.</source>
        <translation>Es wurde kein Bild geschrieben. Das Bild liegt möglicherweise in einem Format vor, das dieses System nicht lesen kann.</translation>
    </message>
    <message>
        <source>This system cannot write that image format.</source>
        <translation>Dieses System kann dieses Bildformat nicht schreiben.</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Abgebrochen.</translation>
    </message>
    <message>
        <source>The converted image could not be written.</source>
        <translation>Das konvertierte Bild konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Select PDF files to merge.</source>
        <translation>Wählen Sie PDF-Dateien zum Zusammenführen aus.</translation>
    </message>
    <message>
        <source>The merged PDF could not be written.</source>
        <translation>Das zusammengeführte PDF konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>%@ could not be opened as a PDF.</source>
        <translation>%@ konnte nicht als PDF geöffnet werden.</translation>
    </message>
    <message>
        <source>Setting the wallpaper is not available on this desktop.</source>
        <translation>Das Festlegen des Hintergrundbilds ist auf dieser Arbeitsumgebung nicht verfügbar.</translation>
    </message>
    <message>
        <source>The operation timed out. Refresh to check its state.</source>
        <translation>Der Vorgang hat zu lange gedauert. Aktualisieren Sie, um den Stand zu prüfen.</translation>
    </message>
    <message>
        <source>The desktop did not accept the wallpaper.</source>
        <translation>Die Arbeitsumgebung hat das Hintergrundbild nicht übernommen.</translation>
    </message>
    <message>
        <source>The desktop's settings cannot hold this file's name. Rename the file and try again.</source>
        <translation>Die Einstellungen der Arbeitsumgebung können den Namen dieser Datei nicht speichern. Benennen Sie die Datei um und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Copy Text from PDF</source>
        <translation>Text aus PDF kopieren</translation>
    </message>
    <message>
        <source>Every page's text</source>
        <translation>Der Text aller Seiten</translation>
    </message>
    <message>
        <source>Open in the terminal</source>
        <translation>Im Terminal öffnen</translation>
    </message>
    <message>
        <source>Browse Folder</source>
        <translation>Ordner durchsuchen</translation>
    </message>
    <message>
        <source>List what is inside</source>
        <translation>Inhalt auflisten</translation>
    </message>
    <message>
        <source>Stop Searching This Folder</source>
        <translation>Diesen Ordner nicht mehr durchsuchen</translation>
    </message>
    <message>
        <source>Removes it from Settings › Search › Folders</source>
        <translation>Entfernt ihn aus Einstellungen › Suche › Ordner</translation>
    </message>
    <message>
        <source>%@ removed from the search folders.</source>
        <translation>%@ wurde aus den Suchordnern entfernt.</translation>
    </message>
    <message>
        <source>Search This Folder Too</source>
        <translation>Diesen Ordner auch durchsuchen</translation>
    </message>
    <message>
        <source>Adds it to Settings › Search › Folders so its files appear in results</source>
        <translation>Fügt ihn zu Einstellungen › Suche › Ordner hinzu, damit seine Dateien in den Ergebnissen erscheinen</translation>
    </message>
    <message>
        <source>%@ is now searched.</source>
        <translation>%@ wird jetzt durchsucht.</translation>
    </message>
    <message>
        <source>Convert to %@</source>
        <translation>In %@ konvertieren</translation>
    </message>
    <message>
        <source>A copy beside the original</source>
        <translation>Eine Kopie neben dem Original</translation>
    </message>
    <message>
        <source>Set as Wallpaper</source>
        <translation>Als Hintergrundbild festlegen</translation>
    </message>
    <message>
        <source>On every display</source>
        <translation>Auf jedem Bildschirm</translation>
    </message>
    <message>
        <source>The picture itself, not the file</source>
        <translation>Das Bild selbst, nicht die Datei</translation>
    </message>
    <message>
        <source>Merge PDFs</source>
        <translation>PDFs zusammenführen</translation>
    </message>
    <message>
        <source>Convert %@</source>
        <translation>%@ konvertieren</translation>
    </message>
    <message>
        <source>Saved %@</source>
        <translation>%@ gespeichert</translation>
    </message>
    <message>
        <source>The image could not be read.</source>
        <translation>Das Bild konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>No text in that PDF. It may be scanned; try Copy Text from Screen.</source>
        <translation>Dieses PDF enthält keinen Text. Es ist vielleicht gescannt; versuchen Sie „Text vom Bildschirm kopieren“.</translation>
    </message>
</context>
</TS>
