<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="mk">
<context>
    <name>Pelko</name>
    <message>
        <source>%@ · Return switches it on and runs “%@”</source>
        <translation>%@ · Enter го вклучува и извршува „%@“</translation>
    </message>
    <message>
        <source>Could not open this link.</source>
        <translation>Оваа врска не може да се отвори.</translation>
    </message>
    <message>
        <source>Enable %@ commands</source>
        <translation>Вклучи ги командите за %@</translation>
    </message>
    <message>
        <source>Invalid service URL.</source>
        <translation>Неважечка адреса на услугата.</translation>
    </message>
    <message>
        <source>Required app or command is missing. Install it, then refresh this extension.</source>
        <translation>Недостасува потребна апликација или команда. Инсталирајте ја, па освежете го ова проширување.</translation>
    </message>
    <message>
        <source>Unsupported link type.</source>
        <translation>Неподдржан вид врска.</translation>
    </message>
    <message>
        <source>Use a valid HTTPS service URL.</source>
        <translation>Користете важечка HTTPS-адреса на услугата.</translation>
    </message>
    <message>
        <source>runs at once</source>
        <translation>се извршува веднаш</translation>
    </message>
</context>
</TS>
