<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Pelko</name>
    <message>
        <source>Paste</source>
        <translation>Einsetzen</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Copied text</source>
        <translation>Kopierter Text</translation>
    </message>
    <message>
        <source>Copy without pasting</source>
        <translation>Kopieren ohne Einsetzen</translation>
    </message>
    <message>
        <source>The copied file or image is no longer available. Your clipboard was kept.</source>
        <translation>Die kopierte Datei oder das Bild ist nicht mehr verfügbar. Deine Zwischenablage bleibt unverändert.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Fortfahren</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Ausführen</translation>
    </message>
    <message>
        <source>Copy Path</source>
        <translation>Pfad kopieren</translation>
    </message>
    <message>
        <source>Copy argument</source>
        <translation>Argument kopieren</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Reveal in Files</source>
        <translation>In Dateien zeigen</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Link kopieren</translation>
    </message>
    <message>
        <source>Press Return to copy</source>
        <translation>Zum Kopieren Eingabetaste drücken</translation>
    </message>
    <message>
        <source>Angles in degrees · %@ in radians · Return copies</source>
        <translation>Winkel in Grad · %@ im Bogenmaß · Eingabetaste kopiert</translation>
    </message>
    <message>
        <source>Undefined</source>
        <translation>Nicht definiert</translation>
    </message>
    <message>
        <source>Division by zero</source>
        <translation>Division durch null</translation>
    </message>
    <message>
        <source>The last answer · use ans in a new sum</source>
        <translation>Das letzte Ergebnis · mit ans in einer neuen Rechnung verwenden</translation>
    </message>
    <message>
        <source>Also known as %@</source>
        <translation>Auch bekannt als %@</translation>
    </message>
</context>
</TS>
