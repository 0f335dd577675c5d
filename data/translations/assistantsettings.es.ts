<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Pelko</name>
    <message>
        <source>Choose an assistant…</source>
        <translation>Elige un asistente…</translation>
    </message>
    <message>
        <source>Choose how Pelko answers. Your draft stays in the palette and is only sent when you press Send.</source>
        <translation>Elige cómo responde Pelko. Tu borrador se queda en la paleta y solo se envía cuando pulsas Enviar.</translation>
    </message>
    <message>
        <source>A local server needs a running model. API providers send your text to their service and may charge for usage.</source>
        <translation>Un servidor local necesita un modelo en ejecución. Los proveedores de API envían tu texto a su servicio y pueden cobrar por el uso.</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Servidor</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>Comprobando…</translation>
    </message>
    <message>
        <source>Refresh Models</source>
        <translation>Actualizar modelos</translation>
    </message>
    <message>
        <source>Any server that speaks the OpenAI chat API: Ollama on port 11434, LM Studio on 1234, llama.cpp on 8080. A 1–2B model such as gemma3:1b or qwen2.5:1.5b answers in about a second on a recent computer. An address on this computer (localhost or 127.0.0.1) keeps everything on this computer.</source>
        <translation>Cualquier servidor que hable la API de chat de OpenAI: Ollama en el puerto 11434, LM Studio en el 1234, llama.cpp en el 8080. Un modelo de 1–2B como gemma3:1b o qwen2.5:1.5b responde en un segundo aproximadamente en un ordenador reciente. Una dirección en este ordenador (localhost o 127.0.0.1) lo mantiene todo en este ordenador.</translation>
    </message>
    <message>
        <source>On disk</source>
        <translation>En el disco</translation>
    </message>
    <message>
        <source>Preparing…</source>
        <translation>Preparando…</translation>
    </message>
    <message>
        <source>Download %1</source>
        <translation>Descargar %1</translation>
    </message>
    <message>
        <source>Downloading %1… %2%</source>
        <translation>Descargando %1… %2 %</translation>
    </message>
    <message>
        <source>The download happens once, from Hugging Face, into %1; after that nothing leaves this computer. Remove it and the space comes back.</source>
        <translation>La descarga se hace una vez, desde Hugging Face, en %1; después nada sale de este ordenador. Elimínalo y recuperas el espacio.</translation>
    </message>
    <message>
        <source>API key</source>
        <translation>Clave de API</translation>
    </message>
    <message>
        <source>Exact model ID from your API provider</source>
        <translation>ID exacto del modelo de tu proveedor de API</translation>
    </message>
    <message>
        <source>Leave blank to keep a saved key for this endpoint</source>
        <translation>Déjalo en blanco para conservar una clave guardada para este punto de acceso</translation>
    </message>
    <message>
        <source>Prompts, selected clipboard text and conversation context are sent to the provider you choose. API usage is billed by that provider; a consumer ChatGPT, Claude or Grok subscription may not include API access. Keys stay in the system keychain and are excluded from Pelko backups.</source>
        <translation>Las peticiones, el texto seleccionado del portapapeles y el contexto de la conversación se envían al proveedor que elijas. Ese proveedor factura el uso de la API; una suscripción personal a ChatGPT, Claude o Grok puede no incluir acceso a la API. Las claves se quedan en el llavero del sistema y se excluyen de las copias de seguridad de Pelko.</translation>
    </message>
    <message>
        <source>Found on its own</source>
        <translation>Se encuentra solo</translation>
    </message>
    <message>
        <source>Claude Code's default</source>
        <translation>Predeterminado de Claude Code</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Comprobar</translation>
    </message>
    <message>
        <source>Uses the claude command that Claude Code installs, with the login and plan you already have; no API key. It runs without tools, so it can answer but cannot read or change files. A model alias such as sonnet or opus overrides the tool's default.</source>
        <translation>Usa el comando claude que instala Claude Code, con el inicio de sesión y el plan que ya tienes; sin clave de API. Se ejecuta sin herramientas, así que puede responder pero no leer ni cambiar archivos. Un alias de modelo como sonnet u opus sustituye el predeterminado de la herramienta.</translation>
    </message>
</context>
</TS>
