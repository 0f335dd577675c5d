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
</context>
</TS>
