<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Pelko</name>
    <message>
        <source>%@ did not become active. Open it and try again.</source>
        <translation>%@ no se activó. Ábrela e inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>Could not open %@.</source>
        <translation>No se pudo abrir %@.</translation>
    </message>
    <message>
        <source>Could not send %@’s navigation shortcut.</source>
        <translation>No se pudo enviar el atajo de navegación de %@.</translation>
    </message>
    <message>
        <source>Install the %@ desktop app first.</source>
        <translation>Primero instala la aplicación de escritorio de %@.</translation>
    </message>
    <message>
        <source>Only http and https addresses can be opened in a browser.</source>
        <translation>Solo se pueden abrir direcciones http y https en un navegador.</translation>
    </message>
    <message>
        <source>Type a web address, such as localhost:3000.</source>
        <translation>Escribe una dirección web, como localhost:3000.</translation>
    </message>
</context>
</TS>
