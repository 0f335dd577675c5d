<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="mk">
<context>
    <name>Pelko</name>
    <message>
        <source>Couldn’t load results for %@. Try again or view Details.</source>
        <translation>Резултатите за %@ не може да се вчитаат. Обидете се повторно или погледнете ги деталите.</translation>
    </message>
    <message>
        <source>%@ couldn’t complete. View Command Diagnostics for details.</source>
        <translation>%@ не може да заврши. Погледнете ја дијагностиката на командите за детали.</translation>
    </message>
    <message>
        <source>%@ took too long. Try again.</source>
        <translation>%@ траеше предолго. Обидете се повторно.</translation>
    </message>
    <message>
        <source>%@ returned unreadable results. Details can help identify the problem.</source>
        <translation>%@ врати нечитливи резултати. Деталите можат да помогнат да се открие проблемот.</translation>
    </message>
    <message>
        <source>%@ needs setup before it can run.</source>
        <translation>%@ треба да се постави пред да може да се изврши.</translation>
    </message>
    <message>
        <source>%@ was cancelled.</source>
        <translation>Командата %@ е откажана.</translation>
    </message>
    <message>
        <source>Review Setup…</source>
        <translation>Прегледајте ги поставките…</translation>
    </message>
    <message>
        <source>Review Requirements…</source>
        <translation>Прегледајте ги барањата…</translation>
    </message>
    <message>
        <source>Configure Command…</source>
        <translation>Конфигурирајте ја командата…</translation>
    </message>
    <message>
        <source>Could not create the command: %@</source>
        <translation>Командата не можеше да се создаде: %@</translation>
    </message>
</context>
</TS>
