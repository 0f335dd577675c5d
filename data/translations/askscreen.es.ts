<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Pelko</name>
    <message>
        <source>Content hidden in Privacy Mode</source>
        <translation>Contenido oculto en el modo privado</translation>
    </message>
    <message>
        <source>New Chat</source>
        <translation>Nuevo chat</translation>
    </message>
    <message>
        <source>Set Up Assistant…</source>
        <translation>Configurar el asistente…</translation>
    </message>
    <message>
        <source>Your draft stays in Pelko until you send it. After setup, open Ask to continue.</source>
        <translation>Tu borrador se queda en Pelko hasta que lo envíes. Tras la configuración, abre «Preguntar a la IA» para continuar.</translation>
    </message>
    <message>
        <source>What would you like to work on?</source>
        <translation>¿En qué quieres trabajar?</translation>
    </message>
    <message>
        <source>Ask a question, then keep the conversation going.</source>
        <translation>Haz una pregunta y luego sigue la conversación.</translation>
    </message>
    <message>
        <source>Recent chats</source>
        <translation>Chats recientes</translation>
    </message>
    <message>
        <source>A resumed chat starts with a fresh context; the words stay.</source>
        <translation>Un chat reanudado empieza con un contexto nuevo; las palabras se quedan.</translation>
    </message>
    <message>
        <source>Thinking…</source>
        <translation>Pensando…</translation>
    </message>
    <message>
        <source>Message…</source>
        <translation>Mensaje…</translation>
    </message>
    <message>
        <source>Return to send · Shift Return for a new line</source>
        <translation>Intro para enviar · Mayús+Intro para una línea nueva</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
</context>
</TS>
