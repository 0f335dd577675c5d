<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="mk">
<context>
    <name>Pelko</name>
    <message>
        <source>The app could not open. Check that it is still installed, then try again.</source>
        <translation>Апликацијата не може да се отвори. Проверете дали е сè уште инсталирана, па обидете се повторно.</translation>
    </message>
    <message>
        <source>flatpak removes the app %1.</source>
        <translation>flatpak ја отстранува апликацијата %1.</translation>
    </message>
    <message>
        <source>These items go to the Trash:</source>
        <translation>Овие ставки одат во Корпата:</translation>
    </message>
    <message>
        <source>Nothing outside your home folder is moved.</source>
        <translation>Ништо надвор од вашата домашна папка не се преместува.</translation>
    </message>
    <message>
        <source>%1 is a snap. Pelko does not remove packages; use the snap command.</source>
        <translation>%1 е snap. Pelko не отстранува пакети; користете ја командата snap.</translation>
    </message>
    <message>
        <source>%1 comes from a Debian package. Pelko does not remove packages; use the package manager.</source>
        <translation>%1 доаѓа од пакет на Debian. Pelko не отстранува пакети; користете го управувачот со пакети.</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>Премести во Корпата</translation>
    </message>
    <message>
        <source>flatpak could not remove %1.</source>
        <translation>flatpak не можеше да ја отстрани %1.</translation>
    </message>
    <message>
        <source>Some items could not be moved</source>
        <translation>Некои ставки не можеа да се преместат</translation>
    </message>
    <message>
        <source>%1 did not quit, so it was not restarted. Its unsaved work stays open.</source>
        <translation>%1 не се затвори, па не беше рестартирана. Нејзината незачувана работа останува отворена.</translation>
    </message>
</context>
</TS>
