<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Pelko</name>
    <message>
        <source>Choose an assistant in Settings. Your draft stays here; it will not be sent automatically.</source>
        <translation>Wähle in den Einstellungen einen Assistenten. Dein Entwurf bleibt hier; er wird nicht automatisch gesendet.</translation>
    </message>
    <message>
        <source>Nothing is sent until you choose a provider and submit</source>
        <translation>Nichts wird gesendet, bis du einen Anbieter wählst und absendest</translation>
    </message>
    <message>
        <source>Choose an assistant</source>
        <translation>Assistenten wählen</translation>
    </message>
    <message>
        <source>This system has no on-device model of its own. Choose another assistant in Settings.</source>
        <translation>Dieses System hat kein eigenes Modell auf dem Gerät. Wähle in den Einstellungen einen anderen Assistenten.</translation>
    </message>
    <message>
        <source>Writing actions are not available on this system.</source>
        <translation>Schreibaktionen sind auf diesem System nicht verfügbar.</translation>
    </message>
    <message>
        <source>The assistant's chat</source>
        <translation>Der Chat des Assistenten</translation>
    </message>
</context>
</TS>
