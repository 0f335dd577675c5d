<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="mk">
<context>
    <name>Pelko</name>
    <message>
        <source>Details…</source>
        <translation>Детали…</translation>
    </message>
    <message>
        <source>Inspect this command’s outcome</source>
        <translation>Прегледајте го исходот на оваа команда</translation>
    </message>
    <message>
        <source>No matching results. Try a different query.</source>
        <translation>Нема соодветни резултати. Обидете се со друго барање.</translation>
    </message>
    <message>
        <source>Command completed</source>
        <translation>Командата е завршена</translation>
    </message>
</context>
</TS>
