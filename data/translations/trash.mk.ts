<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="mk">
<context>
    <name>Pelko</name>
    <message>
        <source>%1 could not be moved to the trash: %2</source>
        <translation>%1 не може да се премести во ѓубрето: %2</translation>
    </message>
    <message>
        <source>%1 is on a volume without a trash folder that can be used. Nothing was moved.</source>
        <translation>%1 е на волумен без ѓубре што може да се користи. Ништо не е преместено.</translation>
    </message>
    <message>
        <source>No file was given to move to the trash.</source>
        <translation>Не е дадена датотека за преместување во ѓубрето.</translation>
    </message>
    <message>
        <source>The top folder of the file system cannot be moved to the trash.</source>
        <translation>Највисоката папка на датотечниот систем не може да се премести во ѓубрето.</translation>
    </message>
    <message>
        <source>%1 is no longer available.</source>
        <translation>%1 веќе не е достапно.</translation>
    </message>
    <message>
        <source>%1 holds the trash folder, so it cannot be moved to the trash.</source>
        <translation>%1 го содржи ѓубрето, па не може да се премести во ѓубрето.</translation>
    </message>
    <message>
        <source>%1 is already in the trash.</source>
        <translation>%1 веќе е во ѓубрето.</translation>
    </message>
    <message>
        <source>%1 is on another volume than its trash folder. Nothing was moved.</source>
        <translation>%1 е на друг волумен од своето ѓубре. Ништо не е преместено.</translation>
    </message>
    <message>
        <source>%1 is no longer in the trash.</source>
        <translation>%1 веќе не е во ѓубрето.</translation>
    </message>
    <message>
        <source>The folder %1 no longer exists. Nothing was moved.</source>
        <translation>Папката %1 веќе не постои. Ништо не е преместено.</translation>
    </message>
    <message>
        <source>%1 already exists. Nothing was replaced.</source>
        <translation>%1 веќе постои. Ништо не е заменето.</translation>
    </message>
    <message>
        <source>%1 could not be put back: %2</source>
        <translation>%1 не може да се врати на своето место: %2</translation>
    </message>
</context>
</TS>
