<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="mk">
<context>
    <name>Pelko</name>
    <message>
        <source>Choose an assistant in Settings. Your draft stays here; it will not be sent automatically.</source>
        <translation>Изберете асистент во Поставките. Нацртот останува тука; нема да биде испратен автоматски.</translation>
    </message>
    <message>
        <source>Nothing is sent until you choose a provider and submit</source>
        <translation>Ништо не се испраќа додека не изберете давател и не испратите</translation>
    </message>
    <message>
        <source>Choose an assistant</source>
        <translation>Изберете асистент</translation>
    </message>
    <message>
        <source>This system has no on-device model of its own. Choose another assistant in Settings.</source>
        <translation>Овој систем нема свој модел на уредот. Изберете друг асистент во Поставките.</translation>
    </message>
    <message>
        <source>Writing actions are not available on this system.</source>
        <translation>Дејствата за пишување не се достапни на овој систем.</translation>
    </message>
    <message>
        <source>The assistant's chat</source>
        <translation>Разговорот со асистентот</translation>
    </message>
</context>
</TS>
