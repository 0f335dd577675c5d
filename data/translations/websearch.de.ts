<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Pelko</name>
    <message>
        <source>Could not create this GIF search. Try another query.</source>
        <translation>Diese GIF-Suche konnte nicht erstellt werden. Versuche eine andere Anfrage.</translation>
    </message>
    <message>
        <source>Could not create this photo search. Try another query.</source>
        <translation>Diese Fotosuche konnte nicht erstellt werden. Versuche eine andere Anfrage.</translation>
    </message>
    <message>
        <source>Could not create this search. Try another query.</source>
        <translation>Diese Suche konnte nicht erstellt werden. Versuche eine andere Anfrage.</translation>
    </message>
    <message>
        <source>Enter your Jira HTTPS site address, without credentials, a query or a fragment. Include a context path only if your Jira server needs it.</source>
        <translation>Gib die HTTPS-Adresse deiner Jira-Site ein, ohne Zugangsdaten, Abfrage oder Fragment. Gib einen Kontextpfad nur an, wenn dein Jira-Server ihn braucht.</translation>
    </message>
    <message>
        <source>Invalid Jira site address.</source>
        <translation>Ungültige Jira-Site-Adresse.</translation>
    </message>
    <message>
        <source>Opens in your default browser</source>
        <translation>Öffnet sich in deinem Standardbrowser</translation>
    </message>
    <message>
        <source>Search Apple Maps</source>
        <translation>Apple Karten durchsuchen</translation>
    </message>
    <message>
        <source>Search Files</source>
        <translation>Dateien durchsuchen</translation>
    </message>
    <message>
        <source>Search GitHub</source>
        <translation>GitHub durchsuchen</translation>
    </message>
    <message>
        <source>Search Wikipedia</source>
        <translation>Wikipedia durchsuchen</translation>
    </message>
    <message>
        <source>Search YouTube</source>
        <translation>YouTube durchsuchen</translation>
    </message>
    <message>
        <source>Search the Web</source>
        <translation>Im Web suchen</translation>
    </message>
    <message>
        <source>Search the web for “%@”</source>
        <translation>Im Web nach „%@“ suchen</translation>
    </message>
    <message>
        <source>Set Up Web Search</source>
        <translation>Websuche einrichten</translation>
    </message>
    <message>
        <source>Use an HTTPS URL containing {query}.</source>
        <translation>Verwende eine HTTPS-URL, die {query} enthält.</translation>
    </message>
    <message>
        <source>Web searches open in your default browser. This changes Pelko’s search engine, not the browser’s own settings.</source>
        <translation>Websuchen öffnen sich in deinem Standardbrowser. Das ändert die Suchmaschine von Pelko, nicht die Einstellungen des Browsers.</translation>
    </message>
    <message>
        <source>Your custom search URL needs an HTTPS address containing {query}.</source>
        <translation>Deine eigene Such-URL braucht eine HTTPS-Adresse, die {query} enthält.</translation>
    </message>
</context>
</TS>
