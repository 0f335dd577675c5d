<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Pelko</name>
    <message>
        <source>%1 min. ago</source>
        <translation>hace %1 min</translation>
    </message>
    <message>
        <source>%1 hr. ago</source>
        <translation>hace %1 h</translation>
    </message>
    <message>
        <source>1 day ago</source>
        <translation>hace 1 día</translation>
    </message>
    <message>
        <source>%1 days ago</source>
        <translation>hace %1 días</translation>
    </message>
    <message>
        <source>%1 wk. ago</source>
        <translation>hace %1 sem.</translation>
    </message>
    <message>
        <source>%1 mo. ago</source>
        <translation>hace %1 m</translation>
    </message>
    <message>
        <source>%1 yr. ago</source>
        <translation>hace %1 a</translation>
    </message>
</context>
</TS>
