<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="mk">
<context>
    <name>Pelko</name>
    <message>
        <source>Setup required</source>
        <translation>Потребно е поставување</translation>
    </message>
    <message>
        <source>Values are stored locally in the commands folder and included in backups.</source>
        <translation>Вредностите се чуваат локално во папката со команди и се вклучени во резервните копии.</translation>
    </message>
    <message>
        <source>Save Configuration</source>
        <translation>Зачувај ја конфигурацијата</translation>
    </message>
    <message>
        <source>Check Setup</source>
        <translation>Провери го поставувањето</translation>
    </message>
    <message>
        <source>Reveal Script</source>
        <translation>Прикажи ја скриптата</translation>
    </message>
    <message>
        <source>Set Aside Configuration File</source>
        <translation>Тргни ја настрана конфигуриската датотека</translation>
    </message>
    <message>
        <source>%1 is no longer in the commands folder.</source>
        <translation>%1 веќе не е во папката со команди.</translation>
    </message>
    <message>
        <source>The unreadable file was kept as %1.</source>
        <translation>Нечитливата датотека е зачувана како %1.</translation>
    </message>
    <message>
        <source>Choose an app’s desktop entry or a program.</source>
        <translation>Изберете запис на работна површина на апликација или програма.</translation>
    </message>
    <message>
        <source>Last 20 script runs in this session. No query or environment is logged. Output is kept only in memory, limited to 8 KB per stream, and hidden by default.</source>
        <translation>Последните 20 извршувања на скрипти во оваа сесија. Не се бележат ни барањето ни околината. Излезот се чува само во меморијата, ограничен на 8 KB по тек, и е скриен стандардно.</translation>
    </message>
    <message>
        <source>Reveal raw output (may contain sensitive information)</source>
        <translation>Прикажи го суровиот излез (може да содржи чувствителни информации)</translation>
    </message>
    <message>
        <source>No commands recorded</source>
        <translation>Нема снимени команди</translation>
    </message>
    <message>
        <source>Run a script, then return here to inspect its outcome.</source>
        <translation>Извршете скрипта, потоа вратете се тука за да го прегледате исходот.</translation>
    </message>
</context>
</TS>
