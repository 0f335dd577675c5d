<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Pelko</name>
    <message>
        <source>Running</source>
        <translation>Läuft</translation>
    </message>
    <message>
        <source>Timed out</source>
        <translation>Zeitlimit erreicht</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Abgebrochen</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Fehlgeschlagen</translation>
    </message>
    <message>
        <source>Exit %1</source>
        <translation>Beendet mit %1</translation>
    </message>
    <message>
        <source>Four jobs are already running. Cancel one before starting another.</source>
        <translation>Es laufen bereits vier Aufträge. Brechen Sie einen ab, bevor Sie einen weiteren starten.</translation>
    </message>
    <message>
        <source>Copy Output</source>
        <translation>Ausgabe kopieren</translation>
    </message>
    <message>
        <source>Shell job</source>
        <translation>Shell-Auftrag</translation>
    </message>
    <message>
        <source>%.0f s elapsed</source>
        <translation>%.0f s vergangen</translation>
    </message>
    <message>
        <source>%.2f s</source>
        <translation>%.2f s</translation>
    </message>
    <message>
        <source>Clear Finished</source>
        <translation>Beendete entfernen</translation>
    </message>
    <message>
        <source>Jobs stream output here until they finish or reach their time limit. Closing this window cancels unfinished jobs. Nothing reopens automatically. Output stays in memory, with the last 64 KB of each stream shown.</source>
        <translation>Aufträge zeigen ihre Ausgabe hier, bis sie enden oder ihr Zeitlimit erreichen. Wenn Sie dieses Fenster schließen, werden unbeendete Aufträge abgebrochen. Nichts wird automatisch wieder geöffnet. Die Ausgabe bleibt nur im Arbeitsspeicher; von jedem Strom werden die letzten 64 KB angezeigt.</translation>
    </message>
    <message>
        <source>No shell jobs</source>
        <translation>Keine Shell-Aufträge</translation>
    </message>
    <message>
        <source>Type &gt; followed by a command in Pelko.</source>
        <translation>Geben Sie in Pelko &gt; und einen Befehl ein.</translation>
    </message>
    <message>
        <source>Choose Command Folder…</source>
        <translation>Befehlsordner wählen…</translation>
    </message>
    <message>
        <source>Copy Command</source>
        <translation>Befehl kopieren</translation>
    </message>
    <message>
        <source>Run “%1”</source>
        <translation>„%1“ ausführen</translation>
    </message>
    <message>
        <source>output in Shell Jobs</source>
        <translation>Ausgabe in Shell-Aufträge</translation>
    </message>
    <message>
        <source>Run in the terminal</source>
        <translation>Im Terminal ausführen</translation>
    </message>
    <message>
        <source>Open the terminal &amp; Copy Command</source>
        <translation>Terminal öffnen &amp; Befehl kopieren</translation>
    </message>
    <message>
        <source>Shell jobs run in the open Pelko app only.</source>
        <translation>Shell-Aufträge laufen nur in der geöffneten Pelko-App.</translation>
    </message>
    <message>
        <source>Command copied. Paste it into your terminal to run it.</source>
        <translation>Befehl kopiert. Fügen Sie ihn in Ihr Terminal ein, um ihn auszuführen.</translation>
    </message>
</context>
</TS>
