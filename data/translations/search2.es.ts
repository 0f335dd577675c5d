<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Pelko</name>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Copied text</source>
        <translation>Texto copiado</translation>
    </message>
    <message>
        <source>Copy without pasting</source>
        <translation>Copiar sin pegar</translation>
    </message>
    <message>
        <source>The copied file or image is no longer available. Your clipboard was kept.</source>
        <translation>El archivo o la imagen copiados ya no están disponibles. Se ha conservado el portapapeles.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Ejecutar</translation>
    </message>
    <message>
        <source>Copy Path</source>
        <translation>Copiar ruta</translation>
    </message>
    <message>
        <source>Copy argument</source>
        <translation>Copiar argumento</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Reveal in Files</source>
        <translation>Mostrar en Archivos</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Copiar enlace</translation>
    </message>
    <message>
        <source>Press Return to copy</source>
        <translation>Pulsa Intro para copiar</translation>
    </message>
    <message>
        <source>Angles in degrees · %@ in radians · Return copies</source>
        <translation>Ángulos en grados · %@ en radianes · Intro copia</translation>
    </message>
    <message>
        <source>Undefined</source>
        <translation>Indefinido</translation>
    </message>
    <message>
        <source>Division by zero</source>
        <translation>División por cero</translation>
    </message>
    <message>
        <source>The last answer · use ans in a new sum</source>
        <translation>El último resultado · usa ans en una nueva cuenta</translation>
    </message>
    <message>
        <source>Also known as %@</source>
        <translation>También conocido como %@</translation>
    </message>
</context>
</TS>
