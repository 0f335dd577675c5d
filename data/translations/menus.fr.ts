<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Pelko</name>
    <message>
        <source>No app in front to read menus from.</source>
        <translation>Aucune app au premier plan dont lire les menus.</translation>
    </message>
    <message>
        <source>No menu item matches.</source>
        <translation>Aucun élément de menu ne correspond.</translation>
    </message>
</context>
</TS>
