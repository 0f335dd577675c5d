<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Pelko</name>
    <message>
        <source>%1 min. ago</source>
        <translation>vor %1 Min.</translation>
    </message>
    <message>
        <source>%1 hr. ago</source>
        <translation>vor %1 Std.</translation>
    </message>
    <message>
        <source>1 day ago</source>
        <translation>vor 1 Tag</translation>
    </message>
    <message>
        <source>%1 days ago</source>
        <translation>vor %1 Tagen</translation>
    </message>
    <message>
        <source>%1 wk. ago</source>
        <translation>vor %1 Wo.</translation>
    </message>
    <message>
        <source>%1 mo. ago</source>
        <translation>vor %1 Mon.</translation>
    </message>
    <message>
        <source>%1 yr. ago</source>
        <translation>vor %1 J.</translation>
    </message>
</context>
</TS>
