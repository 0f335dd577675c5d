<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Pelko</name>
    <message>
        <source>Choose an assistant in Settings. Your draft stays here; it will not be sent automatically.</source>
        <translation>Elige un asistente en Ajustes. Tu borrador se queda aquí; no se enviará automáticamente.</translation>
    </message>
    <message>
        <source>Nothing is sent until you choose a provider and submit</source>
        <translation>No se envía nada hasta que elijas un proveedor y lo envíes</translation>
    </message>
    <message>
        <source>Choose an assistant</source>
        <translation>Elige un asistente</translation>
    </message>
    <message>
        <source>This system has no on-device model of its own. Choose another assistant in Settings.</source>
        <translation>Este sistema no tiene un modelo propio en el dispositivo. Elige otro asistente en Ajustes.</translation>
    </message>
    <message>
        <source>Writing actions are not available on this system.</source>
        <translation>Las acciones de escritura no están disponibles en este sistema.</translation>
    </message>
    <message>
        <source>The assistant's chat</source>
        <translation>El chat del asistente</translation>
    </message>
</context>
</TS>
