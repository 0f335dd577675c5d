<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="mk">
<context>
    <name>Pelko</name>
    <message>
        <source>Reading folder…</source>
        <translation>Се чита папката…</translation>
    </message>
    <message>
        <source>This folder · the rows below are inside it</source>
        <translation>Оваа папка · редовите подолу се во неа</translation>
    </message>
    <message>
        <source>Gone, or its name cannot be read · Return opens its folder</source>
        <translation>Го нема или името не може да се прочита · Enter ја отвора неговата папка</translation>
    </message>
    <message>
        <source>%1 of %2 · type a longer path to narrow</source>
        <translation>%1 од %2 · внесете подолга патека за да стесните</translation>
    </message>
    <message>
        <source>Show More Files</source>
        <translation>Прикажи повеќе датотеки</translation>
    </message>
    <message>
        <source>Hide Hidden Files</source>
        <translation>Сокриј ги скриените датотеки</translation>
    </message>
    <message>
        <source>Include Hidden Files</source>
        <translation>Вклучи ги скриените датотеки</translation>
    </message>
    <message>
        <source>This folder cannot be read. Check its permissions.</source>
        <translation>Оваа папка не може да се прочита. Проверете ги нејзините дозволи.</translation>
    </message>
    <message>
        <source>Nothing exists at this path.</source>
        <translation>На оваа патека нема ништо.</translation>
    </message>
    <message>
        <source>First 2,000 entries; type a longer path to narrow</source>
        <translation>Првите 2.000 ставки; внесете подолга патека за да стесните</translation>
    </message>
    <message>
        <source>Refresh Folder</source>
        <translation>Освежи ја папката</translation>
    </message>
    <message>
        <source>The file index has no recently used files in your search folders. Check Settings › Search.</source>
        <translation>Индексот на датотеки нема неодамна користени датотеки во вашите папки за пребарување. Проверете Поставки › Пребарување.</translation>
    </message>
    <message>
        <source>No recent file matches.</source>
        <translation>Ниедна неодамнешна датотека не одговара.</translation>
    </message>
</context>
</TS>
