<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="mk">
<context>
    <name>Pelko</name>
    <message>
        <source>Choose a duration between 1 minute and 24 hours.</source>
        <translation>Изберете времетраење помеѓу 1 минута и 24 часа.</translation>
    </message>
    <message>
        <source>Keeping the computer awake is not available on this system.</source>
        <translation>Одржувањето на компјутерот буден не е достапно на овој систем.</translation>
    </message>
    <message>
        <source>This %@ command is no longer available. Refresh the command list.</source>
        <translation>Оваа команда на %@ повеќе не е достапна. Освежете ја листата на команди.</translation>
    </message>
</context>
</TS>
