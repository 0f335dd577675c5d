<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="mk">
<context>
    <name>Pelko</name>
    <message>
        <source>Storage reconnected. Temporary history was saved in a recovery backup beside your data.</source>
        <translation>Складиштето е повторно поврзано. Привремената историја е зачувана во резервна копија за враќање покрај вашите податоци.</translation>
    </message>
    <message>
        <source>Storage is still unavailable. Export a backup before quitting.</source>
        <translation>Складиштето сè уште не е достапно. Извезете резервна копија пред да излезете.</translation>
    </message>
    <message>
        <source>Choose a new backup name.</source>
        <translation>Изберете ново име за резервната копија.</translation>
    </message>
</context>
</TS>
