<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="mk">
<context>
    <name>Pelko</name>
    <message>
        <source>This needs an X11 session.</source>
        <translation>За ова е потребна X11-сесија.</translation>
    </message>
    <message>
        <source>No session bus is running.</source>
        <translation>Не работи ниту една магистрала на сесијата.</translation>
    </message>
    <message>
        <source>The connection to the X server was lost.</source>
        <translation>Врската со X-серверот е изгубена.</translation>
    </message>
    <message>
        <source>Preview is not available.</source>
        <translation>Прегледот не е достапен.</translation>
    </message>
    <message>
        <source>No app index to open “%1” with.</source>
        <translation>Нема индекс на апликации со кој би се отворила „%1“.</translation>
    </message>
    <message>
        <source>Not done: the command-line mode cannot ask “%1”</source>
        <translation>Не е направено: режимот на командна линија не може да праша „%1“</translation>
    </message>
    <message>
        <source>Not done: the command-line mode cannot ask for the fields of “%1”</source>
        <translation>Не е направено: режимот на командна линија не може да ги побара полињата на „%1“</translation>
    </message>
    <message>
        <source>Script commands are not available, so “%1” did not run.</source>
        <translation>Скриптните команди не се достапни, па „%1“ не се изврши.</translation>
    </message>
    <message>
        <source>PNG image</source>
        <translation>PNG-слика</translation>
    </message>
    <message>
        <source>Fill in the fields to expand this snippet.</source>
        <translation>Пополнете ги полињата за да се прошири овој фрагмент.</translation>
    </message>
</context>
</TS>
