<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Pelko</name>
    <message>
        <source>Two selected files would have the same name. Choose another destination or rename them first.</source>
        <translation>Zwei ausgewählte Dateien hätten denselben Namen. Wähle ein anderes Ziel oder benenne sie zuerst um.</translation>
    </message>
    <message>
        <source>%@ is no longer available.</source>
        <translation>%@ ist nicht mehr verfügbar.</translation>
    </message>
    <message>
        <source>%@ already exists. Nothing was replaced.</source>
        <translation>%@ existiert bereits. Nichts wurde ersetzt.</translation>
    </message>
    <message>
        <source>A folder cannot be moved into itself.</source>
        <translation>Ein Ordner kann nicht in sich selbst verschoben werden.</translation>
    </message>
    <message>
        <source>Select the parent folder or its contents, rather than both.</source>
        <translation>Wähle den übergeordneten Ordner oder seinen Inhalt, nicht beides.</translation>
    </message>
    <message>
        <source>The operation failed and some files remain at: </source>
        <translation>Der Vorgang ist fehlgeschlagen, einige Dateien liegen noch hier: </translation>
    </message>
    <message>
        <source>A moved file changed afterward. Undo stopped; your files were left in place.</source>
        <translation>Eine verschobene Datei wurde danach geändert. Das Widerrufen wurde abgebrochen; deine Dateien blieben, wo sie sind.</translation>
    </message>
    <message>
        <source>Undo was interrupted. Check files at: </source>
        <translation>Das Widerrufen wurde unterbrochen. Prüfe die Dateien hier: </translation>
    </message>
    <message>
        <source>The operation failed and some items remain in the Trash: </source>
        <translation>Der Vorgang ist fehlgeschlagen, einige Objekte liegen noch im Papierkorb: </translation>
    </message>
    <message>
        <source>An item in the Trash changed afterward. Undo stopped; nothing was moved.</source>
        <translation>Ein Objekt im Papierkorb wurde danach geändert. Das Widerrufen wurde abgebrochen; nichts wurde verschoben.</translation>
    </message>
    <message>
        <source>Tags could not be restored on: </source>
        <translation>Die Tags konnten nicht wiederhergestellt werden auf: </translation>
    </message>
    <message>
        <source>A file or its tags changed afterward. Undo stopped.</source>
        <translation>Eine Datei oder ihre Tags wurden danach geändert. Das Widerrufen wurde abgebrochen.</translation>
    </message>
    <message>
        <source>A file operation is already running.</source>
        <translation>Es läuft bereits ein Dateivorgang.</translation>
    </message>
    <message>
        <source>Undo </source>
        <translation>Widerrufen: </translation>
    </message>
    <message>
        <source>Available during this session. Undo checks for changed files and conflicting names before touching anything.</source>
        <translation>In dieser Sitzung verfügbar. Vor jeder Änderung prüft das Widerrufen, ob Dateien geändert wurden oder Namen kollidieren.</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Widerrufen</translation>
    </message>
    <message>
        <source>The file index on this computer cannot search by %@, so that part of the query was left out.</source>
        <translation>Der Dateiindex dieses Computers kann nicht nach %@ suchen, daher wurde dieser Teil der Suche weggelassen.</translation>
    </message>
    <message>
        <source>File search is off. Enable it in Settings → Search and Features.</source>
        <translation>Die Dateisuche ist aus. Schalte sie unter Einstellungen → Suche und Funktionen ein.</translation>
    </message>
    <message>
        <source>Type at least %@ characters, or add a filter such as in:downloads.</source>
        <translation>Gib mindestens %@ Zeichen ein oder füge einen Filter wie in:downloads hinzu.</translation>
    </message>
    <message>
        <source>No matching files in your search folders. Check folders, exclusions and the file index in Settings → Search.</source>
        <translation>Keine passenden Dateien in deinen Suchordnern. Prüfe Ordner, Ausschlüsse und den Dateiindex unter Einstellungen → Suche.</translation>
    </message>
    <message>
        <source>Choose a Project Folder…</source>
        <translation>Projektordner wählen…</translation>
    </message>
    <message>
        <source>Project scope uses a folder you explicitly choose.</source>
        <translation>Die Projektsuche nutzt einen Ordner, den du ausdrücklich wählst.</translation>
    </message>
    <message>
        <source>Showing a bounded search (50 results, 10,000 entries or 2 seconds). Narrow the name or project folder.</source>
        <translation>Begrenzte Suche (50 Treffer, 10.000 Einträge oder 2 Sekunden). Grenze den Namen oder den Projektordner ein.</translation>
    </message>
    <message>
        <source>Some folders were unavailable. Check access and your project folder.</source>
        <translation>Einige Ordner waren nicht verfügbar. Prüfe den Zugriff und deinen Projektordner.</translation>
    </message>
    <message>
        <source>Hidden files included · names only</source>
        <translation>Versteckte Dateien eingeschlossen · nur Namen</translation>
    </message>
    <message>
        <source>Project files · names only</source>
        <translation>Projektdateien · nur Namen</translation>
    </message>
    <message>
        <source>No matching file names in this scope.</source>
        <translation>Keine passenden Dateinamen in diesem Bereich.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Show in Files</source>
        <translation>In Dateien zeigen</translation>
    </message>
    <message>
        <source>Details for </source>
        <translation>Details zu </translation>
    </message>
    <message>
        <source>Tracker, the file index, is not running, so no file can be found.</source>
        <translation>Tracker, der Dateiindex, läuft nicht, daher kann keine Datei gefunden werden.</translation>
    </message>
    <message>
        <source>Tracker does not index this folder, so no file in it can be found. Add it to the indexed folders in your desktop's search settings.</source>
        <translation>Tracker indiziert diesen Ordner nicht, daher kann darin keine Datei gefunden werden. Füge ihn in den Sucheinstellungen deiner Arbeitsumgebung zu den indizierten Ordnern hinzu.</translation>
    </message>
    <message>
        <source>The file index covers this folder. New files appear once Tracker has processed them.</source>
        <translation>Der Dateiindex erfasst diesen Ordner. Neue Dateien erscheinen, sobald Tracker sie verarbeitet hat.</translation>
    </message>
    <message>
        <source>The plocate database is missing, so no file can be found. Run updatedb as root to build it.</source>
        <translation>Die plocate-Datenbank fehlt, daher kann keine Datei gefunden werden. Führe updatedb als root aus, um sie zu erstellen.</translation>
    </message>
    <message>
        <source>The plocate database is stale: it was last updated %@. Files added since then appear after updatedb runs again.</source>
        <translation>Die plocate-Datenbank ist veraltet: Sie wurde zuletzt am %@ aktualisiert. Seitdem hinzugefügte Dateien erscheinen, nachdem updatedb erneut gelaufen ist.</translation>
    </message>
    <message>
        <source>plocate indexes this computer; its database was updated %@. New files appear after the next updatedb run.</source>
        <translation>plocate indiziert diesen Computer; seine Datenbank wurde am %@ aktualisiert. Neue Dateien erscheinen nach dem nächsten Lauf von updatedb.</translation>
    </message>
    <message>
        <source>No file index runs on this computer: search walks the folder by name within a bounded time, without looking inside files.</source>
        <translation>Auf diesem Computer läuft kein Dateiindex: Die Suche durchläuft den Ordner in begrenzter Zeit nach Namen, ohne in Dateien zu schauen.</translation>
    </message>
    <message>
        <source>The file index did not report an indexing state for this location.</source>
        <translation>Der Dateiindex hat für diesen Ort keinen Indizierungsstatus gemeldet.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Reveal</source>
        <translation>Zeigen</translation>
    </message>
    <message>
        <source>Transfers</source>
        <translation>Übertragungen</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Wählen …</translation>
    </message>
    <message>
        <source>Cloud drive</source>
        <translation>Cloud-Speicher</translation>
    </message>
    <message>
        <source>Check a specific file</source>
        <translation>Eine bestimmte Datei prüfen</translation>
    </message>
    <message>
        <source>Pick a file and Pelko explains whether search would show it, and why not.</source>
        <translation>Wähle eine Datei, und Pelko erklärt, ob die Suche sie zeigen würde – und falls nicht, warum.</translation>
    </message>
    <message>
        <source>File search is turned off</source>
        <translation>Die Dateisuche ist ausgeschaltet</translation>
    </message>
    <message>
        <source>Turn on Files in Settings → Search to see results of the file index under apps and commands.</source>
        <translation>Schalte Dateien unter Einstellungen → Suche ein, um Ergebnisse des Dateiindex unter Apps und Befehlen zu sehen.</translation>
    </message>
    <message>
        <source>No search folders</source>
        <translation>Keine Suchordner</translation>
    </message>
    <message>
        <source>Add your home folder or a drive in Settings → Search.</source>
        <translation>Füge deinen persönlichen Ordner oder ein Laufwerk unter Einstellungen → Suche hinzu.</translation>
    </message>
    <message>
        <source>There is no cloud drive on this computer.</source>
        <translation>Auf diesem Computer gibt es keinen Cloud-Speicher.</translation>
    </message>
    <message>
        <source>%@ is not stored in the cloud drive.</source>
        <translation>%@ liegt nicht im Cloud-Speicher.</translation>
    </message>
    <message>
        <source>The cloud drive did not accept the download request for %@. </source>
        <translation>Der Cloud-Speicher hat die Download-Anfrage für %@ nicht angenommen. </translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>No cloud drive transfers</source>
        <translation>Keine Übertragungen aus dem Cloud-Speicher</translation>
    </message>
    <message>
        <source>Choose Download from the cloud drive in a file's Ctrl+K actions, or on a Files selection, to follow its progress here.</source>
        <translation>Wähle „Aus dem Cloud-Speicher laden“ in den Ctrl+K-Aktionen einer Datei oder bei einer Auswahl in Dateien, um den Fortschritt hier zu verfolgen.</translation>
    </message>
    <message>
        <source>Clear finished transfers</source>
        <translation>Abgeschlossene Übertragungen entfernen</translation>
    </message>
    <message>
        <source>Files stay where they are.</source>
        <translation>Die Dateien bleiben, wo sie sind.</translation>
    </message>
    <message>
        <source>Cloud transfers</source>
        <translation>Cloud-Übertragungen</translation>
    </message>
    <message>
        <source>File search check</source>
        <translation>Prüfung der Dateisuche</translation>
    </message>
    <message>
        <source>Search Settings</source>
        <translation>Sucheinstellungen</translation>
    </message>
</context>
</TS>
