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
    <message>
        <source>API key</source>
        <translation>API-Schlüssel</translation>
    </message>
    <message>
        <source>Exact model ID from your API provider</source>
        <translation>Genaue Modell-ID deines API-Anbieters</translation>
    </message>
    <message>
        <source>Leave blank to keep a saved key for this endpoint</source>
        <translation>Leer lassen, um einen gespeicherten Schlüssel für diesen Endpunkt zu behalten</translation>
    </message>
    <message>
        <source>Prompts, selected clipboard text and conversation context are sent to the provider you choose. API usage is billed by that provider; a consumer ChatGPT, Claude or Grok subscription may not include API access. Keys stay in the system keychain and are excluded from Pelko backups.</source>
        <translation>Eingaben, ausgewählter Text aus der Zwischenablage und der Gesprächsverlauf werden an den gewählten Anbieter gesendet. Die API-Nutzung rechnet dieser Anbieter ab; ein privates ChatGPT-, Claude- oder Grok-Abo enthält den API-Zugang unter Umständen nicht. Schlüssel bleiben im Schlüsselbund des Systems und sind von Pelko-Sicherungen ausgenommen.</translation>
    </message>
    <message>
        <source>Found on its own</source>
        <translation>Wird selbst gefunden</translation>
    </message>
    <message>
        <source>Claude Code's default</source>
        <translation>Standard von Claude Code</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Prüfen</translation>
    </message>
    <message>
        <source>Uses the claude command that Claude Code installs, with the login and plan you already have; no API key. It runs without tools, so it can answer but cannot read or change files. A model alias such as sonnet or opus overrides the tool's default.</source>
        <translation>Verwendet den Befehl claude, den Claude Code installiert, mit deiner bestehenden Anmeldung und deinem Tarif; kein API-Schlüssel. Er läuft ohne Werkzeuge, kann also antworten, aber keine Dateien lesen oder ändern. Ein Modellalias wie sonnet oder opus ersetzt den Standard des Werkzeugs.</translation>
    </message>
</context>
</TS>
