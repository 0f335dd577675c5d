<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="mk">
<context>
    <name>Pelko</name>
    <message>
        <source>Rename…</source>
        <translation>Преименувај…</translation>
    </message>
    <message>
        <source>Change the name without replacing another file</source>
        <translation>Променете го името без да се замени друга датотека</translation>
    </message>
    <message>
        <source>Move to Folder…</source>
        <translation>Премести во папка…</translation>
    </message>
    <message>
        <source>Choose a destination</source>
        <translation>Изберете одредиште</translation>
    </message>
    <message>
        <source>Edit File Tags…</source>
        <translation>Уреди ги ознаките на датотеката…</translation>
    </message>
    <message>
        <source>Comma-separated tags</source>
        <translation>Ознаки одделени со запирки</translation>
    </message>
    <message>
        <source>Compress to ZIP</source>
        <translation>Компресирај во ZIP</translation>
    </message>
    <message>
        <source>Create an archive beside the file</source>
        <translation>Создај архива покрај датотеката</translation>
    </message>
    <message>
        <source>Share…</source>
        <translation>Сподели…</translation>
    </message>
    <message>
        <source>Use the system's sharing services</source>
        <translation>Користи ги услугите за споделување на системот</translation>
    </message>
    <message>
        <source>Download from the Cloud Drive</source>
        <translation>Преземи од дискот во облак</translation>
    </message>
    <message>
        <source>Undo Last File Change</source>
        <translation>Врати ја последната промена на датотека</translation>
    </message>
    <message>
        <source>Safely reverse the last rename, move, or tag edit</source>
        <translation>Безбедно вратете го последното преименување, преместување или уредување ознаки</translation>
    </message>
    <message>
        <source>Renamed </source>
        <translation>Преименувано: </translation>
    </message>
    <message>
        <source>Moved </source>
        <translation>Преместено: </translation>
    </message>
    <message>
        <source>File tags saved.</source>
        <translation>Ознаките на датотеката се зачувани.</translation>
    </message>
    <message>
        <source>Open the palette, then choose Share again.</source>
        <translation>Отворете ја палетата, па повторно изберете Сподели.</translation>
    </message>
    <message>
        <source>%@.zip already exists. Nothing was replaced.</source>
        <translation>%@.zip веќе постои. Ништо не е заменето.</translation>
    </message>
    <message>
        <source>Created %@ of %@ archives. </source>
        <translation>Создадени се %@ од %@ архиви. </translation>
    </message>
    <message>
        <source>Apply an action to the entire selection</source>
        <translation>Применете дејство на целиот избор</translation>
    </message>
    <message>
        <source>Batch actions</source>
        <translation>Групни дејства</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Сподели</translation>
    </message>
    <message>
        <source>Move All to Folder…</source>
        <translation>Премести ги сите во папка…</translation>
    </message>
    <message>
        <source>Checks every destination before moving</source>
        <translation>Го проверува секое одредиште пред преместувањето</translation>
    </message>
    <message>
        <source>Add Prefix to All Names…</source>
        <translation>Додај префикс на сите имиња…</translation>
    </message>
    <message>
        <source>Preserves original names and extensions</source>
        <translation>Ги задржува изворните имиња и наставки</translation>
    </message>
    <message>
        <source>Set Tags on All…</source>
        <translation>Постави ознаки на сите…</translation>
    </message>
    <message>
        <source>Replaces tags; previous tags can be restored with Undo</source>
        <translation>Ги заменува ознаките; претходните може да се вратат со Врати</translation>
    </message>
    <message>
        <source>Compress Each to ZIP</source>
        <translation>Компресирај го секое во ZIP</translation>
    </message>
    <message>
        <source>One archive beside each selected file</source>
        <translation>По една архива покрај секоја избрана датотека</translation>
    </message>
    <message>
        <source>Merge PDFs into One</source>
        <translation>Спој ги PDF-датотеките во една</translation>
    </message>
    <message>
        <source>In this order, as Merged.pdf beside the first</source>
        <translation>Во овој редослед, како Merged.pdf покрај првата</translation>
    </message>
    <message>
        <source>Select only PDF files</source>
        <translation>Изберете само PDF-датотеки</translation>
    </message>
    <message>
        <source>Open Folder in the Terminal</source>
        <translation>Отвори ја папката во терминалот</translation>
    </message>
    <message>
        <source>The folder holding the first selected item</source>
        <translation>Папката што ја содржи првата избрана ставка</translation>
    </message>
    <message>
        <source>Download Cloud Drive Items</source>
        <translation>Преземи ставки од дискот во облак</translation>
    </message>
    <message>
        <source>Show live transfer progress in search</source>
        <translation>Прикажи го напредокот на преносот во живо во пребарувањето</translation>
    </message>
    <message>
        <source>Move All to Trash</source>
        <translation>Премести ги сите во ѓубрето</translation>
    </message>
    <message>
        <source>Reversible with Undo during this session</source>
        <translation>Може да се врати со Врати во текот на оваа сесија</translation>
    </message>
    <message>
        <source>Moved %@ items</source>
        <translation>Преместени се %@ ставки</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Преименувај</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Откажи</translation>
    </message>
    <message>
        <source>Renamed %@ items</source>
        <translation>Преименувани се %@ ставки</translation>
    </message>
    <message>
        <source>Select two or more PDF files to merge.</source>
        <translation>Изберете две или повеќе PDF-датотеки за спојување.</translation>
    </message>
    <message>
        <source>None of the selected items is stored in the cloud drive.</source>
        <translation>Ниедна од избраните ставки не е зачувана на дискот во облак.</translation>
    </message>
    <message>
        <source>Moved %@ items to Trash</source>
        <translation>%@ ставки се преместени во ѓубрето</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Зачувај</translation>
    </message>
    <message>
        <source>Send by Email</source>
        <translation>Испрати по е-пошта</translation>
    </message>
</context>
</TS>
