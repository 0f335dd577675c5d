<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="mk">
<context>
    <name>Pelko</name>
    <message>
        <source>Another program uses this shortcut.</source>
        <translation>Друга програма ја користи оваа кратенка.</translation>
    </message>
    <message>
        <source>This key is not on the keyboard.</source>
        <translation>Ова копче го нема на тастатурата.</translation>
    </message>
    <message>
        <source>The X server refused this shortcut.</source>
        <translation>X-серверот ја одби оваа кратенка.</translation>
    </message>
    <message>
        <source>Pelko could not open its data</source>
        <translation>Pelko не можеше да ги отвори своите податоци</translation>
    </message>
    <message>
        <source>Your existing files have been kept. Free some disk space or restore a backup, then reopen Pelko.</source>
        <translation>Вашите постојни датотеки се зачувани. Ослободете простор на дискот или вратете резервна копија, па повторно отворете го Pelko.</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Излези</translation>
    </message>
    <message>
        <source>%1 is up</source>
        <translation>%1 истече</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Аларм</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Тајмер</translation>
    </message>
    <message>
        <source>Stop %1</source>
        <translation>Запри %1</translation>
    </message>
    <message>
        <source>Command Store…</source>
        <translation>Продавница за команди…</translation>
    </message>
    <message>
        <source>Open Pelko</source>
        <translation>Отвори Pelko</translation>
    </message>
    <message>
        <source>Clipboard History</source>
        <translation>Историја на таблата со исечоци</translation>
    </message>
    <message>
        <source>Snippets</source>
        <translation>Фрагменти</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Неодамнешни</translation>
    </message>
    <message>
        <source>Nothing run yet</source>
        <translation>Сè уште ништо не е извршено</translation>
    </message>
    <message>
        <source>User Guide</source>
        <translation>Упатство за користење</translation>
    </message>
    <message>
        <source>What's New…</source>
        <translation>Што е ново…</translation>
    </message>
    <message>
        <source>Report an Issue…</source>
        <translation>Пријави проблем…</translation>
    </message>
    <message>
        <source>Send Crash Report…</source>
        <translation>Испрати извештај за паѓање…</translation>
    </message>
    <message>
        <source>Open Commands Folder</source>
        <translation>Отвори ја папката со команди</translation>
    </message>
    <message>
        <source>Reload Commands</source>
        <translation>Повторно вчитај ги командите</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Провери за ажурирања…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Поставки…</translation>
    </message>
    <message>
        <source>Quit Pelko</source>
        <translation>Излези од Pelko</translation>
    </message>
    <message>
        <source>Nothing more today</source>
        <translation>Ништо повеќе за денес</translation>
    </message>
    <message>
        <source>The keyboard map could not be changed.</source>
        <translation>Распоредот на тастатурата не можеше да се промени.</translation>
    </message>
    <message>
        <source>This keyboard has no Caps Lock key.</source>
        <translation>Оваа тастатура нема копче Caps Lock.</translation>
    </message>
    <message>
        <source>Open Pelko with %1 at any time.</source>
        <translation>Отворете го Pelko со %1 во секое време.</translation>
    </message>
    <message>
        <source>Another program uses %1. To open Pelko, bind a desktop shortcut to the command “pelko”.</source>
        <translation>Друга програма користи %1. За да го отворите Pelko, поврзете кратенка на работната површина со командата „pelko“.</translation>
    </message>
    <message>
        <source>To open Pelko, bind a desktop shortcut to the command “pelko”.</source>
        <translation>За да го отворите Pelko, поврзете кратенка на работната површина со командата „pelko“.</translation>
    </message>
    <message>
        <source>Record Shortcut</source>
        <translation>Сними кратенка</translation>
    </message>
    <message>
        <source>Type a shortcut…</source>
        <translation>Притиснете кратенка…</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Избриши</translation>
    </message>
    <message>
        <source>Restore Default</source>
        <translation>Врати стандардна</translation>
    </message>
    <message>
        <source>Also used for %1.</source>
        <translation>Се користи и за %1.</translation>
    </message>
</context>
</TS>
