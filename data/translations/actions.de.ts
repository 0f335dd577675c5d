<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Pelko</name>
    <message>
        <source>Ask it to close</source>
        <translation>Zum Beenden auffordern</translation>
    </message>
    <message>
        <source>Copy File</source>
        <translation>Datei kopieren</translation>
    </message>
    <message>
        <source>Could not move to Trash: %@</source>
        <translation>Konnte nicht in den Papierkorb verschoben werden: %@</translation>
    </message>
    <message>
        <source>Hide %@</source>
        <translation>%@ ausblenden</translation>
    </message>
    <message>
        <source>Hide from Results</source>
        <translation>Aus den Ergebnissen ausblenden</translation>
    </message>
    <message>
        <source>Move the app and its leftovers to the Trash</source>
        <translation>Die App und ihre Reste in den Papierkorb verschieben</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>In den Papierkorb verschieben</translation>
    </message>
    <message>
        <source>Moved %@ to Trash</source>
        <translation>%@ in den Papierkorb verschoben</translation>
    </message>
    <message>
        <source>Never show %@ in search again</source>
        <translation>%@ nie wieder in der Suche zeigen</translation>
    </message>
    <message>
        <source>Open With…</source>
        <translation>Öffnen mit …</translation>
    </message>
    <message>
        <source>Pick an app</source>
        <translation>Eine App wählen</translation>
    </message>
    <message>
        <source>Press it anywhere to run %@</source>
        <translation>Überall drücken, um %@ auszuführen</translation>
    </message>
    <message>
        <source>Put the file itself on the clipboard</source>
        <translation>Die Datei selbst in die Zwischenablage legen</translation>
    </message>
    <message>
        <source>Quick Look</source>
        <translation>Übersicht</translation>
    </message>
    <message>
        <source>Quit %@</source>
        <translation>%@ beenden</translation>
    </message>
    <message>
        <source>Remove Alias “%@”</source>
        <translation>Alias „%@“ entfernen</translation>
    </message>
    <message>
        <source>Remove alias “%@”</source>
        <translation>Alias „%@“ entfernen</translation>
    </message>
    <message>
        <source>Send it behind everything</source>
        <translation>Hinter alles andere legen</translation>
    </message>
    <message>
        <source>Settings › Features brings it back</source>
        <translation>Einstellungen › Funktionen holt es zurück</translation>
    </message>
    <message>
        <source>This needs a trash folder, and none is set up.</source>
        <translation>Dafür ist ein Papierkorb nötig, und es ist keiner eingerichtet.</translation>
    </message>
    <message>
        <source>Undo available during this session</source>
        <translation>Rückgängig in dieser Sitzung möglich</translation>
    </message>
    <message>
        <source>Uninstall %@…</source>
        <translation>%@ deinstallieren …</translation>
    </message>
</context>
</TS>
