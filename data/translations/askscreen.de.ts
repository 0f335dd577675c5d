<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Pelko</name>
    <message>
        <source>Content hidden in Privacy Mode</source>
        <translation>Inhalte im Privatmodus ausgeblendet</translation>
    </message>
    <message>
        <source>New Chat</source>
        <translation>Neuer Chat</translation>
    </message>
    <message>
        <source>Set Up Assistant…</source>
        <translation>Assistenten einrichten …</translation>
    </message>
    <message>
        <source>Your draft stays in Pelko until you send it. After setup, open Ask to continue.</source>
        <translation>Dein Entwurf bleibt in Pelko, bis du ihn sendest. Öffne nach der Einrichtung „KI fragen“, um weiterzumachen.</translation>
    </message>
    <message>
        <source>What would you like to work on?</source>
        <translation>Woran möchtest du arbeiten?</translation>
    </message>
    <message>
        <source>Ask a question, then keep the conversation going.</source>
        <translation>Stell eine Frage und führe das Gespräch dann weiter.</translation>
    </message>
    <message>
        <source>Recent chats</source>
        <translation>Letzte Chats</translation>
    </message>
    <message>
        <source>A resumed chat starts with a fresh context; the words stay.</source>
        <translation>Ein fortgesetzter Chat beginnt mit frischem Kontext; die Worte bleiben.</translation>
    </message>
    <message>
        <source>Thinking…</source>
        <translation>Denkt nach …</translation>
    </message>
    <message>
        <source>Message…</source>
        <translation>Nachricht …</translation>
    </message>
    <message>
        <source>Return to send · Shift Return for a new line</source>
        <translation>Eingabe zum Senden · Umschalt+Eingabe für eine neue Zeile</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Senden</translation>
    </message>
</context>
</TS>
