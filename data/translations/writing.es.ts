<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Pelko</name>
    <message>
        <source>Review before applying · uses your chosen assistant</source>
        <translation>Revisa antes de aplicar · usa el asistente que elegiste</translation>
    </message>
    <message>
        <source>Selected text from %1</source>
        <translation>Texto seleccionado de %1</translation>
    </message>
    <message>
        <source>Paste or type the text to work on.</source>
        <translation>Pega o escribe el texto con el que trabajar.</translation>
    </message>
    <message>
        <source>Review your text</source>
        <translation>Revisa tu texto</translation>
    </message>
    <message>
        <source>Writing action</source>
        <translation>Acción de escritura</translation>
    </message>
    <message>
        <source>Original text</source>
        <translation>Texto original</translation>
    </message>
    <message>
        <source>Paste Clipboard into Preview</source>
        <translation>Pegar el portapapeles en la vista previa</translation>
    </message>
    <message>
        <source>Generate Preview</source>
        <translation>Generar vista previa</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Intentar de nuevo</translation>
    </message>
    <message>
        <source>Set Up Assistant…</source>
        <translation>Configurar asistente…</translation>
    </message>
    <message>
        <source>Nothing is saved or replaced automatically.</source>
        <translation>Nada se guarda ni se reemplaza automáticamente.</translation>
    </message>
    <message>
        <source>Suggested text</source>
        <translation>Texto sugerido</translation>
    </message>
    <message>
        <source>Replace Selection</source>
        <translation>Reemplazar selección</translation>
    </message>
    <message>
        <source>Undo Replacement</source>
        <translation>Deshacer reemplazo</translation>
    </message>
    <message>
        <source>Use 20,000 characters or fewer.</source>
        <translation>Usa 20.000 caracteres o menos.</translation>
    </message>
    <message>
        <source>Wait for the current assistant answer or stop it first.</source>
        <translation>Espera la respuesta actual del asistente o detenla primero.</translation>
    </message>
    <message>
        <source>Finish or stop the other AI action first.</source>
        <translation>Termina o detén primero la otra acción de IA.</translation>
    </message>
    <message>
        <source>Copied.</source>
        <translation>Copiado.</translation>
    </message>
    <message>
        <source>Selection replaced.</source>
        <translation>Selección reemplazada.</translation>
    </message>
    <message>
        <source>Original text restored.</source>
        <translation>Texto original restaurado.</translation>
    </message>
</context>
</TS>
