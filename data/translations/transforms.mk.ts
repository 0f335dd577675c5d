<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="mk">
<context>
    <name>Pelko</name>
    <message>
        <source>Use a filename without slashes, colons, or null characters.</source>
        <translation>Користете име на датотека без коси црти, две точки или нулти знаци.</translation>
    </message>
    <message>
        <source>An item with that name already exists. Nothing was replaced.</source>
        <translation>Веќе постои ставка со тоа име. Ништо не е заменето.</translation>
    </message>
    <message>
        <source>No image was written. The image may be in a format this system cannot read.</source>
        <translation>Не е запишана слика. Сликата можеби е во формат што овој систем не може да го прочита.</translation>
    </message>
    <message>
        <source>This system cannot write that image format.</source>
        <translation>Овој систем не може да запишува во тој формат на слика.</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Откажано.</translation>
    </message>
    <message>
        <source>The converted image could not be written.</source>
        <translation>Конвертираната слика не можеше да се запише.</translation>
    </message>
    <message>
        <source>Select PDF files to merge.</source>
        <translation>Изберете PDF-датотеки за спојување.</translation>
    </message>
    <message>
        <source>The merged PDF could not be written.</source>
        <translation>Споениот PDF не можеше да се запише.</translation>
    </message>
    <message>
        <source>%@ could not be opened as a PDF.</source>
        <translation>%@ не можеше да се отвори како PDF.</translation>
    </message>
    <message>
        <source>Setting the wallpaper is not available on this desktop.</source>
        <translation>Поставувањето позадина не е достапно на оваа работна површина.</translation>
    </message>
    <message>
        <source>The operation timed out. Refresh to check its state.</source>
        <translation>Операцијата истече. Освежете за да ја проверите нејзината состојба.</translation>
    </message>
    <message>
        <source>The desktop did not accept the wallpaper.</source>
        <translation>Работната површина не ја прифати позадината.</translation>
    </message>
    <message>
        <source>The desktop's settings cannot hold this file's name. Rename the file and try again.</source>
        <translation>Поставките на работната површина не можат да го зачуваат името на оваа датотека. Преименувајте ја датотеката и обидете се повторно.</translation>
    </message>
    <message>
        <source>Copy Text from PDF</source>
        <translation>Копирај текст од PDF</translation>
    </message>
    <message>
        <source>Every page's text</source>
        <translation>Текстот од сите страници</translation>
    </message>
    <message>
        <source>Open in the terminal</source>
        <translation>Отвори во терминалот</translation>
    </message>
    <message>
        <source>Browse Folder</source>
        <translation>Прелистај ја папката</translation>
    </message>
    <message>
        <source>List what is inside</source>
        <translation>Прикажи ја содржината</translation>
    </message>
    <message>
        <source>Stop Searching This Folder</source>
        <translation>Престани да ја пребаруваш оваа папка</translation>
    </message>
    <message>
        <source>Removes it from Settings › Search › Folders</source>
        <translation>Ја отстранува од Поставки › Пребарување › Папки</translation>
    </message>
    <message>
        <source>%@ removed from the search folders.</source>
        <translation>%@ е отстранета од папките за пребарување.</translation>
    </message>
    <message>
        <source>Search This Folder Too</source>
        <translation>Пребарувај ја и оваа папка</translation>
    </message>
    <message>
        <source>Adds it to Settings › Search › Folders so its files appear in results</source>
        <translation>Ја додава во Поставки › Пребарување › Папки за нејзините датотеки да се појавуваат во резултатите</translation>
    </message>
    <message>
        <source>%@ is now searched.</source>
        <translation>%@ сега се пребарува.</translation>
    </message>
    <message>
        <source>Convert to %@</source>
        <translation>Конвертирај во %@</translation>
    </message>
    <message>
        <source>A copy beside the original</source>
        <translation>Копија покрај оригиналот</translation>
    </message>
    <message>
        <source>Set as Wallpaper</source>
        <translation>Постави како позадина</translation>
    </message>
    <message>
        <source>On every display</source>
        <translation>На секој екран</translation>
    </message>
    <message>
        <source>The picture itself, not the file</source>
        <translation>Самата слика, не датотеката</translation>
    </message>
    <message>
        <source>Merge PDFs</source>
        <translation>Спои PDF-датотеки</translation>
    </message>
    <message>
        <source>Convert %@</source>
        <translation>Конвертирај %@</translation>
    </message>
    <message>
        <source>Saved %@</source>
        <translation>Зачувано: %@</translation>
    </message>
    <message>
        <source>The image could not be read.</source>
        <translation>Сликата не можеше да се прочита.</translation>
    </message>
    <message>
        <source>No text in that PDF. It may be scanned; try Copy Text from Screen.</source>
        <translation>Во тој PDF нема текст. Можеби е скениран; пробајте „Копирај текст од екранот“.</translation>
    </message>
</context>
</TS>
