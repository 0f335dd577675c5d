<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="mk">
<context>
    <name>Pelko</name>
    <message>
        <source>Shortcut</source>
        <translation>Кратенка</translation>
    </message>
    <message>
        <source>Run Shortcut</source>
        <translation>Изврши кратенка</translation>
    </message>
    <message>
        <source>Open in Shortcuts</source>
        <translation>Отвори во Кратенки</translation>
    </message>
    <message>
        <source>Shortcuts are not available on this system.</source>
        <translation>Кратенките не се достапни на овој систем.</translation>
    </message>
</context>
</TS>
