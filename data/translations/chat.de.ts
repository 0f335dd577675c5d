<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Pelko</name>
    <message>
        <source>Fix Grammar in Clipboard</source>
        <translation>Grammatik in der Zwischenablage korrigieren</translation>
    </message>
    <message>
        <source>Correct spelling and grammar, keep the meaning</source>
        <translation>Rechtschreibung und Grammatik korrigieren, Sinn beibehalten</translation>
    </message>
    <message>
        <source>Summarize Clipboard</source>
        <translation>Zwischenablage zusammenfassen</translation>
    </message>
    <message>
        <source>A few short sentences</source>
        <translation>Ein paar kurze Sätze</translation>
    </message>
    <message>
        <source>Key Points from Clipboard</source>
        <translation>Kernpunkte aus der Zwischenablage</translation>
    </message>
    <message>
        <source>A short list of the main points</source>
        <translation>Eine kurze Liste der wichtigsten Punkte</translation>
    </message>
    <message>
        <source>Make Clipboard Professional</source>
        <translation>Zwischenablage professionell formulieren</translation>
    </message>
    <message>
        <source>Rewrite in a clear, professional tone</source>
        <translation>In klarem, professionellem Ton umschreiben</translation>
    </message>
    <message>
        <source>Make Clipboard Friendly</source>
        <translation>Zwischenablage freundlich formulieren</translation>
    </message>
    <message>
        <source>Rewrite in a warm, casual tone</source>
        <translation>In warmem, lockerem Ton umschreiben</translation>
    </message>
    <message>
        <source>Explain Clipboard</source>
        <translation>Zwischenablage erklären</translation>
    </message>
    <message>
        <source>Explain it simply</source>
        <translation>Einfach erklärt</translation>
    </message>
    <message>
        <source>Draft a Reply to Clipboard</source>
        <translation>Antwort auf die Zwischenablage entwerfen</translation>
    </message>
    <message>
        <source>A short, polite reply</source>
        <translation>Eine kurze, höfliche Antwort</translation>
    </message>
    <message>
        <source>Summarize the clipboard</source>
        <translation>Zwischenablage zusammenfassen</translation>
    </message>
    <message>
        <source>Summarize this in a few short sentences:</source>
        <translation>Fasse das in ein paar kurzen Sätzen zusammen:</translation>
    </message>
    <message>
        <source>Explain this error</source>
        <translation>Diesen Fehler erklären</translation>
    </message>
    <message>
        <source>Explain this error and how to fix it:</source>
        <translation>Erkläre diesen Fehler und wie man ihn behebt:</translation>
    </message>
    <message>
        <source>Draft a reply</source>
        <translation>Antwort entwerfen</translation>
    </message>
    <message>
        <source>Draft a short, polite reply to this:</source>
        <translation>Entwirf eine kurze, höfliche Antwort darauf:</translation>
    </message>
    <message>
        <source>Rewrite professionally</source>
        <translation>Professionell umschreiben</translation>
    </message>
    <message>
        <source>Rewrite this in a clear, professional tone:</source>
        <translation>Formuliere das in klarem, professionellem Ton um:</translation>
    </message>
    <message>
        <source>Give me three ideas for…</source>
        <translation>Gib mir drei Ideen für…</translation>
    </message>
    <message>
        <source>Give me three ideas for </source>
        <translation>Gib mir drei Ideen für </translation>
    </message>
    <message>
        <source>Translation is not available on this system.</source>
        <translation>Übersetzung ist auf diesem System nicht verfügbar.</translation>
    </message>
    <message>
        <source>Choose an assistant in Settings.</source>
        <translation>Wähle in den Einstellungen einen Assistenten.</translation>
    </message>
</context>
</TS>
