<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Pelko</name>
    <message>
        <source>Fix Grammar in Clipboard</source>
        <translation>Corregir la gramática del portapapeles</translation>
    </message>
    <message>
        <source>Correct spelling and grammar, keep the meaning</source>
        <translation>Corrige ortografía y gramática, mantiene el sentido</translation>
    </message>
    <message>
        <source>Summarize Clipboard</source>
        <translation>Resumir el portapapeles</translation>
    </message>
    <message>
        <source>A few short sentences</source>
        <translation>Unas pocas frases breves</translation>
    </message>
    <message>
        <source>Key Points from Clipboard</source>
        <translation>Puntos clave del portapapeles</translation>
    </message>
    <message>
        <source>A short list of the main points</source>
        <translation>Una lista breve de los puntos principales</translation>
    </message>
    <message>
        <source>Make Clipboard Professional</source>
        <translation>Hacer profesional el portapapeles</translation>
    </message>
    <message>
        <source>Rewrite in a clear, professional tone</source>
        <translation>Reescribir en un tono claro y profesional</translation>
    </message>
    <message>
        <source>Make Clipboard Friendly</source>
        <translation>Hacer amable el portapapeles</translation>
    </message>
    <message>
        <source>Rewrite in a warm, casual tone</source>
        <translation>Reescribir en un tono cálido e informal</translation>
    </message>
    <message>
        <source>Explain Clipboard</source>
        <translation>Explicar el portapapeles</translation>
    </message>
    <message>
        <source>Explain it simply</source>
        <translation>Explicado de forma sencilla</translation>
    </message>
    <message>
        <source>Draft a Reply to Clipboard</source>
        <translation>Redactar una respuesta al portapapeles</translation>
    </message>
    <message>
        <source>A short, polite reply</source>
        <translation>Una respuesta breve y cortés</translation>
    </message>
    <message>
        <source>Summarize the clipboard</source>
        <translation>Resumir el portapapeles</translation>
    </message>
    <message>
        <source>Summarize this in a few short sentences:</source>
        <translation>Resume esto en unas pocas frases breves:</translation>
    </message>
    <message>
        <source>Explain this error</source>
        <translation>Explicar este error</translation>
    </message>
    <message>
        <source>Explain this error and how to fix it:</source>
        <translation>Explica este error y cómo solucionarlo:</translation>
    </message>
    <message>
        <source>Draft a reply</source>
        <translation>Redactar una respuesta</translation>
    </message>
    <message>
        <source>Draft a short, polite reply to this:</source>
        <translation>Redacta una respuesta breve y cortés a esto:</translation>
    </message>
    <message>
        <source>Rewrite professionally</source>
        <translation>Reescribir de forma profesional</translation>
    </message>
    <message>
        <source>Rewrite this in a clear, professional tone:</source>
        <translation>Reescribe esto en un tono claro y profesional:</translation>
    </message>
    <message>
        <source>Give me three ideas for…</source>
        <translation>Dame tres ideas para…</translation>
    </message>
    <message>
        <source>Give me three ideas for </source>
        <translation>Dame tres ideas para </translation>
    </message>
    <message>
        <source>Translation is not available on this system.</source>
        <translation>La traducción no está disponible en este sistema.</translation>
    </message>
    <message>
        <source>Choose an assistant in Settings.</source>
        <translation>Elige un asistente en Ajustes.</translation>
    </message>
</context>
</TS>
