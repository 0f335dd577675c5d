<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="mk">
<context>
    <name>Pelko</name>
    <message>
        <source>Ask it to close</source>
        <translation>Побарај да се затвори</translation>
    </message>
    <message>
        <source>Copy File</source>
        <translation>Копирај датотека</translation>
    </message>
    <message>
        <source>Could not move to Trash: %@</source>
        <translation>Не може да се премести во ѓубрето: %@</translation>
    </message>
    <message>
        <source>Hide %@</source>
        <translation>Скриј го %@</translation>
    </message>
    <message>
        <source>Hide from Results</source>
        <translation>Скриј од резултатите</translation>
    </message>
    <message>
        <source>Move the app and its leftovers to the Trash</source>
        <translation>Премести ја апликацијата и нејзините остатоци во ѓубрето</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>Премести во ѓубрето</translation>
    </message>
    <message>
        <source>Moved %@ to Trash</source>
        <translation>%@ е преместено во ѓубрето</translation>
    </message>
    <message>
        <source>Never show %@ in search again</source>
        <translation>Никогаш повеќе не прикажувај го %@ во пребарувањето</translation>
    </message>
    <message>
        <source>Open With…</source>
        <translation>Отвори со…</translation>
    </message>
    <message>
        <source>Pick an app</source>
        <translation>Избери апликација</translation>
    </message>
    <message>
        <source>Press it anywhere to run %@</source>
        <translation>Притисни го каде било за да се изврши %@</translation>
    </message>
    <message>
        <source>Put the file itself on the clipboard</source>
        <translation>Стави ја самата датотека во меѓумеморијата</translation>
    </message>
    <message>
        <source>Quick Look</source>
        <translation>Брз преглед</translation>
    </message>
    <message>
        <source>Quit %@</source>
        <translation>Затвори го %@</translation>
    </message>
    <message>
        <source>Remove Alias “%@”</source>
        <translation>Отстрани го алијасот „%@“</translation>
    </message>
    <message>
        <source>Remove alias “%@”</source>
        <translation>Отстрани го алијасот „%@“</translation>
    </message>
    <message>
        <source>Send it behind everything</source>
        <translation>Испрати ја зад сè</translation>
    </message>
    <message>
        <source>Settings › Features brings it back</source>
        <translation>Поставки › Функции го враќа</translation>
    </message>
    <message>
        <source>This needs a trash folder, and none is set up.</source>
        <translation>За ова е потребно ѓубре, а ниедно не е поставено.</translation>
    </message>
    <message>
        <source>Undo available during this session</source>
        <translation>Може да се врати во текот на оваа сесија</translation>
    </message>
    <message>
        <source>Uninstall %@…</source>
        <translation>Деинсталирај го %@…</translation>
    </message>
</context>
</TS>
