<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="mk">
<context>
    <name>Pelko</name>
    <message>
        <source>Paste</source>
        <translation>Залепи</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копирај</translation>
    </message>
    <message>
        <source>Copied text</source>
        <translation>Копиран текст</translation>
    </message>
    <message>
        <source>Copy without pasting</source>
        <translation>Копирај без залепување</translation>
    </message>
    <message>
        <source>The copied file or image is no longer available. Your clipboard was kept.</source>
        <translation>Копираната датотека или слика веќе не е достапна. Меѓуспомнината е зачувана.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Продолжи</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Изврши</translation>
    </message>
    <message>
        <source>Copy Path</source>
        <translation>Копирај патека</translation>
    </message>
    <message>
        <source>Copy argument</source>
        <translation>Копирај аргумент</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Отвори</translation>
    </message>
    <message>
        <source>Reveal in Files</source>
        <translation>Прикажи во Датотеки</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Копирај врска</translation>
    </message>
    <message>
        <source>Press Return to copy</source>
        <translation>Притисни Enter за копирање</translation>
    </message>
    <message>
        <source>Angles in degrees · %@ in radians · Return copies</source>
        <translation>Агли во степени · %@ во радијани · Enter копира</translation>
    </message>
    <message>
        <source>Undefined</source>
        <translation>Недефинирано</translation>
    </message>
    <message>
        <source>Division by zero</source>
        <translation>Делење со нула</translation>
    </message>
    <message>
        <source>The last answer · use ans in a new sum</source>
        <translation>Последниот резултат · користи ans во нова пресметка</translation>
    </message>
    <message>
        <source>Also known as %@</source>
        <translation>Познато и како %@</translation>
    </message>
</context>
</TS>
