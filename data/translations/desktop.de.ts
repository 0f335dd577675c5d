<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Pelko</name>
    <message>
        <source>This needs an X11 session.</source>
        <translation>Dafür ist eine X11-Sitzung nötig.</translation>
    </message>
    <message>
        <source>No session bus is running.</source>
        <translation>Es läuft kein Sitzungsbus.</translation>
    </message>
    <message>
        <source>The connection to the X server was lost.</source>
        <translation>Die Verbindung zum X-Server ist abgebrochen.</translation>
    </message>
    <message>
        <source>Preview is not available.</source>
        <translation>Die Vorschau ist nicht verfügbar.</translation>
    </message>
    <message>
        <source>No app index to open “%1” with.</source>
        <translation>Kein App-Verzeichnis, um „%1“ damit zu öffnen.</translation>
    </message>
    <message>
        <source>Not done: the command-line mode cannot ask “%1”</source>
        <translation>Nicht ausgeführt: Der Befehlszeilenmodus kann nicht „%1“ fragen</translation>
    </message>
    <message>
        <source>Not done: the command-line mode cannot ask for the fields of “%1”</source>
        <translation>Nicht ausgeführt: Der Befehlszeilenmodus kann nicht nach den Feldern von „%1“ fragen</translation>
    </message>
    <message>
        <source>Script commands are not available, so “%1” did not run.</source>
        <translation>Skriptbefehle sind nicht verfügbar, daher wurde „%1“ nicht ausgeführt.</translation>
    </message>
    <message>
        <source>PNG image</source>
        <translation>PNG-Bild</translation>
    </message>
    <message>
        <source>Fill in the fields to expand this snippet.</source>
        <translation>Füllen Sie die Felder aus, um diesen Textbaustein zu erweitern.</translation>
    </message>
</context>
</TS>
