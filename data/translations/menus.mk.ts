<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="mk">
<context>
    <name>Pelko</name>
    <message>
        <source>No app in front to read menus from.</source>
        <translation>Нема апликација во преден план чии менија да се прочитаат.</translation>
    </message>
    <message>
        <source>No menu item matches.</source>
        <translation>Ниедна ставка од менито не одговара.</translation>
    </message>
</context>
</TS>
