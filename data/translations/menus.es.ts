<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Pelko</name>
    <message>
        <source>No app in front to read menus from.</source>
        <translation>No hay ninguna app en primer plano cuyos menús leer.</translation>
    </message>
    <message>
        <source>No menu item matches.</source>
        <translation>Ningún elemento de menú coincide.</translation>
    </message>
</context>
</TS>
