<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="mk">
<context>
    <name>Pelko</name>
    <message>
        <source>%@ is up</source>
        <translation>%@ истече</translation>
    </message>
    <message>
        <source>%@ with Return</source>
        <translation>%@ со Enter</translation>
    </message>
    <message>
        <source>%@, %@</source>
        <translation>%@, %@</translation>
    </message>
    <message>
        <source>%d reminders due</source>
        <translation>%d достасани потсетници</translation>
    </message>
    <message>
        <source>%d running timers</source>
        <translation>%d активни тајмери</translation>
    </message>
    <message>
        <source>%d tasks today</source>
        <translation>%d задачи денес</translation>
    </message>
    <message>
        <source>All dashboard activities</source>
        <translation>Сите активности на прегледот</translation>
    </message>
    <message>
        <source>Answer hidden in Privacy Mode</source>
        <translation>Одговорот е скриен во приватниот режим</translation>
    </message>
    <message>
        <source>Coffee On</source>
        <translation>Coffee вклучено</translation>
    </message>
    <message>
        <source>Coffee is running. Stop keeping awake.</source>
        <translation>Coffee работи. Престани да го држиш будно.</translation>
    </message>
    <message>
        <source>Due reminders</source>
        <translation>Достасани потсетници</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Приклучи се</translation>
    </message>
    <message>
        <source>Keeping your computer awake until %@. Click to stop.</source>
        <translation>Компјутерот останува буден до %@. Кликнете за да запре.</translation>
    </message>
    <message>
        <source>Keeping your computer awake until you stop it. Click to stop.</source>
        <translation>Компјутерот останува буден додека не го запрете. Кликнете за да запре.</translation>
    </message>
    <message>
        <source>Next event</source>
        <translation>Следен настан</translation>
    </message>
    <message>
        <source>Quick Look is hidden in Privacy Mode.</source>
        <translation>Брзиот преглед е скриен во приватниот режим.</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Резултати</translation>
    </message>
    <message>
        <source>Return activates</source>
        <translation>Enter активира</translation>
    </message>
    <message>
        <source>Ringing</source>
        <translation>Ѕвони</translation>
    </message>
    <message>
        <source>Running timer</source>
        <translation>Активен тајмер</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Запри</translation>
    </message>
    <message>
        <source>Today's tasks</source>
        <translation>Денешни задачи</translation>
    </message>
    <message>
        <source>Upcoming event</source>
        <translation>Претстоен настан</translation>
    </message>
    <message>
        <source>reminders due</source>
        <translation>достасани потсетници</translation>
    </message>
    <message>
        <source>tasks today</source>
        <translation>задачи денес</translation>
    </message>
    <message>
        <source>Select a process</source>
        <translation>Изберете процес</translation>
    </message>
    <message>
        <source>That process has gone</source>
        <translation>Тој процес веќе не постои</translation>
    </message>
    <message>
        <source>Last 14 days</source>
        <translation>Последните 14 дена</translation>
    </message>
    <message>
        <source>today</source>
        <translation>денес</translation>
    </message>
    <message>
        <source>Refresh 1Password items</source>
        <translation>Освежи ги ставките од 1Password</translation>
    </message>
    <message>
        <source>Disconnect 1Password</source>
        <translation>Исклучи го 1Password</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Освежи</translation>
    </message>
    <message>
        <source>Keep typing to search alongside this card</source>
        <translation>Продолжете да пишувате за да пребарувате покрај оваа картичка</translation>
    </message>
    <message>
        <source>Unknown app</source>
        <translation>Непозната апликација</translation>
    </message>
    <message>
        <source>an app</source>
        <translation>апликација</translation>
    </message>
    <message>
        <source>Clipboard entry from %1, %2</source>
        <translation>Запис од таблата со исечоци од %1, %2</translation>
    </message>
    <message>
        <source>Text hidden in Privacy Mode</source>
        <translation>Текстот е скриен во приватниот режим</translation>
    </message>
    <message>
        <source>Image hidden in Privacy Mode</source>
        <translation>Сликата е скриена во приватниот режим</translation>
    </message>
    <message>
        <source>The image is no longer available.</source>
        <translation>Сликата веќе не е достапна.</translation>
    </message>
    <message>
        <source>%1 characters · %2 lines</source>
        <translation>%1 знаци · %2 реда</translation>
    </message>
    <message>
        <source>Edit Before Pasting</source>
        <translation>Уреди пред лепење</translation>
    </message>
    <message>
        <source>Copy Edited</source>
        <translation>Копирај уредено</translation>
    </message>
</context>
</TS>
