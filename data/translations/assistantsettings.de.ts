<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Pelko</name>
    <message>
        <source>Choose an assistant…</source>
        <translation>Assistenten wählen …</translation>
    </message>
    <message>
        <source>Choose how Pelko answers. Your draft stays in the palette and is only sent when you press Send.</source>
        <translation>Wähle, wie Pelko antwortet. Dein Entwurf bleibt in der Palette und wird erst gesendet, wenn du auf Senden drückst.</translation>
    </message>
    <message>
        <source>A local server needs a running model. API providers send your text to their service and may charge for usage.</source>
        <translation>Ein lokaler Server braucht ein laufendes Modell. API-Anbieter senden deinen Text an ihren Dienst und können die Nutzung berechnen.</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modell</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>Wird geprüft …</translation>
    </message>
    <message>
        <source>Refresh Models</source>
        <translation>Modelle aktualisieren</translation>
    </message>
    <message>
        <source>Any server that speaks the OpenAI chat API: Ollama on port 11434, LM Studio on 1234, llama.cpp on 8080. A 1–2B model such as gemma3:1b or qwen2.5:1.5b answers in about a second on a recent computer. An address on this computer (localhost or 127.0.0.1) keeps everything on this computer.</source>
        <translation>Jeder Server, der die Chat-API von OpenAI spricht: Ollama auf Port 11434, LM Studio auf 1234, llama.cpp auf 8080. Ein Modell mit 1–2 Mrd. Parametern wie gemma3:1b oder qwen2.5:1.5b antwortet auf einem aktuellen Computer in etwa einer Sekunde. Eine Adresse auf diesem Computer (localhost oder 127.0.0.1) hält alles auf diesem Computer.</translation>
    </message>
    <message>
        <source>On disk</source>
        <translation>Auf dem Datenträger</translation>
    </message>
    <message>
        <source>Preparing…</source>
        <translation>Wird vorbereitet …</translation>
    </message>
    <message>
        <source>Download %1</source>
        <translation>%1 laden</translation>
    </message>
    <message>
        <source>Downloading %1… %2%</source>
        <translation>%1 wird geladen … %2 %</translation>
    </message>
    <message>
        <source>The download happens once, from Hugging Face, into %1; after that nothing leaves this computer. Remove it and the space comes back.</source>
        <translation>Der Download erfolgt einmal, von Hugging Face, nach %1; danach verlässt nichts mehr diesen Computer. Entferne ihn, und der Platz ist wieder frei.</translation>
    </message>
</context>
</TS>
