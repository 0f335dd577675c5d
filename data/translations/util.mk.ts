<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="mk">
<context>
    <name>Pelko</name>
    <message>
        <source>%1 min. ago</source>
        <translation>пред %1 мин.</translation>
    </message>
    <message>
        <source>%1 hr. ago</source>
        <translation>пред %1 ч.</translation>
    </message>
    <message>
        <source>1 day ago</source>
        <translation>пред 1 ден</translation>
    </message>
    <message>
        <source>%1 days ago</source>
        <translation>пред %1 дена</translation>
    </message>
    <message>
        <source>%1 wk. ago</source>
        <translation>пред %1 седм.</translation>
    </message>
    <message>
        <source>%1 mo. ago</source>
        <translation>пред %1 мес.</translation>
    </message>
    <message>
        <source>%1 yr. ago</source>
        <translation>пред %1 год.</translation>
    </message>
</context>
</TS>
