<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Pelko</name>
    <message>
        <source>No app in front to read menus from.</source>
        <translation>Keine App im Vordergrund, deren Menüs gelesen werden könnten.</translation>
    </message>
    <message>
        <source>No menu item matches.</source>
        <translation>Kein Menüeintrag passt.</translation>
    </message>
</context>
</TS>
