<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="mk">
<context>
    <name>Pelko</name>
    <message>
        <source>Add a “keyword: ;sig” line under a snippet heading. Typing the keyword in any app replaces it with the snippet. Needs an X11 session.</source>
        <translation>Додајте ред „keyword: ;sig“ под насловот на исечокот. Кога ќе го внесете клучниот збор во која било апликација, тој се заменува со исечокот. Потребна е X11-сесија.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Додај</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Избриши</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Име</translation>
    </message>
    <message>
        <source>Keyword</source>
        <translation>Клучен збор</translation>
    </message>
    <message>
        <source>;sig (optional)</source>
        <translation>;sig (по избор)</translation>
    </message>
    <message>
        <source>The body, with placeholders filled in.</source>
        <translation>Текстот, со пополнети места за замена.</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Отвори датотека</translation>
    </message>
    <message>
        <source>Placeholders: {date}, {time}, {datetime}, {date:yyyy-MM-dd}, {clipboard}, {uuid}, {cursor}. A keyword expands the snippet when typed in any app.</source>
        <translation>Места за замена: {date}, {time}, {datetime}, {date:yyyy-MM-dd}, {clipboard}, {uuid}, {cursor}. Клучниот збор го проширува исечокот кога ќе се внесе во која било апликација.</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Add Quicklink</source>
        <translation>Додај брза врска</translation>
    </message>
    <message>
        <source>Unsaved changes</source>
        <translation>Незачувани промени</translation>
    </message>
    <message>
        <source>Open with a test query</source>
        <translation>Отвори со пробно барање</translation>
    </message>
    <message>
        <source>Type the keyword, a space and a query: g swift concurrency. {query} in the URL is replaced with what you typed; a URL without it opens as is.</source>
        <translation>Внесете го клучниот збор, празно место и барање: g swift concurrency. {query} во URL-то се заменува со внесеното; URL без него се отвора како што е.</translation>
    </message>
</context>
</TS>
