<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Pelko</name>
    <message>
        <source>Mounted drive</source>
        <translation>Unidad montada</translation>
    </message>
    <message>
        <source>Capacity unavailable</source>
        <translation>Capacidad no disponible</translation>
    </message>
    <message>
        <source> available of </source>
        <translation> disponibles de </translation>
    </message>
    <message>
        <source>Eject</source>
        <translation>Expulsar</translation>
    </message>
</context>
</TS>
