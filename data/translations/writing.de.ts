<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Pelko</name>
    <message>
        <source>Review before applying · uses your chosen assistant</source>
        <translation>Vor dem Übernehmen prüfen · nutzt deinen gewählten Assistenten</translation>
    </message>
    <message>
        <source>Selected text from %1</source>
        <translation>Ausgewählter Text aus %1</translation>
    </message>
    <message>
        <source>Paste or type the text to work on.</source>
        <translation>Füge den zu bearbeitenden Text ein oder tippe ihn.</translation>
    </message>
    <message>
        <source>Review your text</source>
        <translation>Text prüfen</translation>
    </message>
    <message>
        <source>Writing action</source>
        <translation>Schreibaktion</translation>
    </message>
    <message>
        <source>Original text</source>
        <translation>Originaltext</translation>
    </message>
    <message>
        <source>Paste Clipboard into Preview</source>
        <translation>Zwischenablage in die Vorschau einfügen</translation>
    </message>
    <message>
        <source>Generate Preview</source>
        <translation>Vorschau erzeugen</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>Set Up Assistant…</source>
        <translation>Assistenten einrichten …</translation>
    </message>
    <message>
        <source>Nothing is saved or replaced automatically.</source>
        <translation>Nichts wird automatisch gespeichert oder ersetzt.</translation>
    </message>
    <message>
        <source>Suggested text</source>
        <translation>Vorgeschlagener Text</translation>
    </message>
    <message>
        <source>Replace Selection</source>
        <translation>Auswahl ersetzen</translation>
    </message>
    <message>
        <source>Undo Replacement</source>
        <translation>Ersetzen widerrufen</translation>
    </message>
    <message>
        <source>Use 20,000 characters or fewer.</source>
        <translation>Verwende höchstens 20.000 Zeichen.</translation>
    </message>
    <message>
        <source>Wait for the current assistant answer or stop it first.</source>
        <translation>Warte auf die aktuelle Antwort des Assistenten oder stoppe sie zuerst.</translation>
    </message>
    <message>
        <source>Finish or stop the other AI action first.</source>
        <translation>Beende oder stoppe zuerst die andere KI-Aktion.</translation>
    </message>
    <message>
        <source>Copied.</source>
        <translation>Kopiert.</translation>
    </message>
    <message>
        <source>Selection replaced.</source>
        <translation>Auswahl ersetzt.</translation>
    </message>
    <message>
        <source>Original text restored.</source>
        <translation>Originaltext wiederhergestellt.</translation>
    </message>
</context>
</TS>
