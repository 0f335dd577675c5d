<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Pelko</name>
    <message>
        <source>Add a “keyword: ;sig” line under a snippet heading. Typing the keyword in any app replaces it with the snippet. Needs an X11 session.</source>
        <translation>Füge unter einer Snippet-Überschrift eine Zeile „keyword: ;sig“ hinzu. Wird das Kürzel in einer beliebigen App getippt, ersetzt es das Snippet. Dafür ist eine X11-Sitzung nötig.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Keyword</source>
        <translation>Kürzel</translation>
    </message>
    <message>
        <source>;sig (optional)</source>
        <translation>;sig (freiwillig)</translation>
    </message>
    <message>
        <source>The body, with placeholders filled in.</source>
        <translation>Der Text, mit ausgefüllten Platzhaltern.</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>Placeholders: {date}, {time}, {datetime}, {date:yyyy-MM-dd}, {clipboard}, {uuid}, {cursor}. A keyword expands the snippet when typed in any app.</source>
        <translation>Platzhalter: {date}, {time}, {datetime}, {date:yyyy-MM-dd}, {clipboard}, {uuid}, {cursor}. Ein Kürzel fügt das Snippet ein, wenn es in einer beliebigen App getippt wird.</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Add Quicklink</source>
        <translation>Quicklink hinzufügen</translation>
    </message>
    <message>
        <source>Unsaved changes</source>
        <translation>Nicht gesicherte Änderungen</translation>
    </message>
    <message>
        <source>Open with a test query</source>
        <translation>Mit einer Testabfrage öffnen</translation>
    </message>
    <message>
        <source>Type the keyword, a space and a query: g swift concurrency. {query} in the URL is replaced with what you typed; a URL without it opens as is.</source>
        <translation>Tippe das Kürzel, ein Leerzeichen und eine Suche: g swift concurrency. {query} in der URL wird durch das Getippte ersetzt; eine URL ohne diesen Platzhalter wird unverändert geöffnet.</translation>
    </message>
</context>
</TS>
