<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="mk">
<context>
    <name>Pelko</name>
    <message>
        <source>Running</source>
        <translation>Се извршува</translation>
    </message>
    <message>
        <source>Timed out</source>
        <translation>Истече времето</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Откажано</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Неуспешно</translation>
    </message>
    <message>
        <source>Exit %1</source>
        <translation>Излез %1</translation>
    </message>
    <message>
        <source>Four jobs are already running. Cancel one before starting another.</source>
        <translation>Веќе се извршуваат четири задачи. Откажете една пред да започнете друга.</translation>
    </message>
    <message>
        <source>Copy Output</source>
        <translation>Копирај излез</translation>
    </message>
    <message>
        <source>Shell job</source>
        <translation>Shell задача</translation>
    </message>
    <message>
        <source>%.0f s elapsed</source>
        <translation>%.0f с поминати</translation>
    </message>
    <message>
        <source>%.2f s</source>
        <translation>%.2f с</translation>
    </message>
    <message>
        <source>Clear Finished</source>
        <translation>Исчисти завршени</translation>
    </message>
    <message>
        <source>Jobs stream output here until they finish or reach their time limit. Closing this window cancels unfinished jobs. Nothing reopens automatically. Output stays in memory, with the last 64 KB of each stream shown.</source>
        <translation>Задачите го прикажуваат својот излез тука додека не завршат или не го достигнат временското ограничување. Затворањето на овој прозорец ги откажува незавршените задачи. Ништо не се отвора повторно автоматски. Излезот останува во меморијата, а се прикажуваат последните 64 KB од секој тек.</translation>
    </message>
    <message>
        <source>No shell jobs</source>
        <translation>Нема shell задачи</translation>
    </message>
    <message>
        <source>Type &gt; followed by a command in Pelko.</source>
        <translation>Внесете &gt; и потоа команда во Pelko.</translation>
    </message>
    <message>
        <source>Choose Command Folder…</source>
        <translation>Избери папка за команди…</translation>
    </message>
    <message>
        <source>Copy Command</source>
        <translation>Копирај команда</translation>
    </message>
    <message>
        <source>Run “%1”</source>
        <translation>Изврши „%1“</translation>
    </message>
    <message>
        <source>output in Shell Jobs</source>
        <translation>излез во Shell задачи</translation>
    </message>
    <message>
        <source>Run in the terminal</source>
        <translation>Изврши во терминалот</translation>
    </message>
    <message>
        <source>Open the terminal &amp; Copy Command</source>
        <translation>Отвори го терминалот и копирај ја командата</translation>
    </message>
    <message>
        <source>Shell jobs run in the open Pelko app only.</source>
        <translation>Shell задачите се извршуваат само во отворената апликација Pelko.</translation>
    </message>
    <message>
        <source>Command copied. Paste it into your terminal to run it.</source>
        <translation>Командата е копирана. Залепете ја во терминалот за да ја извршите.</translation>
    </message>
</context>
</TS>
