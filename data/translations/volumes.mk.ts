<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="mk">
<context>
    <name>Pelko</name>
    <message>
        <source>Mounted drive</source>
        <translation>Монтиран диск</translation>
    </message>
    <message>
        <source>Capacity unavailable</source>
        <translation>Капацитетот не е достапен</translation>
    </message>
    <message>
        <source> available of </source>
        <translation> достапни од </translation>
    </message>
    <message>
        <source>Eject</source>
        <translation>Исфрли</translation>
    </message>
</context>
</TS>
