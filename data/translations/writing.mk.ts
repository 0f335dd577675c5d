<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="mk">
<context>
    <name>Pelko</name>
    <message>
        <source>Review before applying · uses your chosen assistant</source>
        <translation>Прегледај пред примена · го користи избраниот асистент</translation>
    </message>
    <message>
        <source>Selected text from %1</source>
        <translation>Избран текст од %1</translation>
    </message>
    <message>
        <source>Paste or type the text to work on.</source>
        <translation>Залепете го или внесете го текстот за обработка.</translation>
    </message>
    <message>
        <source>Review your text</source>
        <translation>Прегледајте го текстот</translation>
    </message>
    <message>
        <source>Writing action</source>
        <translation>Акција за пишување</translation>
    </message>
    <message>
        <source>Original text</source>
        <translation>Оригинален текст</translation>
    </message>
    <message>
        <source>Paste Clipboard into Preview</source>
        <translation>Залепи ја содржината од клипбордот во прегледот</translation>
    </message>
    <message>
        <source>Generate Preview</source>
        <translation>Создај преглед</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Обиди се повторно</translation>
    </message>
    <message>
        <source>Set Up Assistant…</source>
        <translation>Постави асистент…</translation>
    </message>
    <message>
        <source>Nothing is saved or replaced automatically.</source>
        <translation>Ништо не се зачувува ниту заменува автоматски.</translation>
    </message>
    <message>
        <source>Suggested text</source>
        <translation>Предложен текст</translation>
    </message>
    <message>
        <source>Replace Selection</source>
        <translation>Замени го изборот</translation>
    </message>
    <message>
        <source>Undo Replacement</source>
        <translation>Врати ја замената</translation>
    </message>
    <message>
        <source>Use 20,000 characters or fewer.</source>
        <translation>Користете најмногу 20.000 знаци.</translation>
    </message>
    <message>
        <source>Wait for the current assistant answer or stop it first.</source>
        <translation>Почекајте го тековниот одговор на асистентот или прво запрете го.</translation>
    </message>
    <message>
        <source>Finish or stop the other AI action first.</source>
        <translation>Прво завршете ја или запрете ја другата акција со ВИ.</translation>
    </message>
    <message>
        <source>Copied.</source>
        <translation>Копирано.</translation>
    </message>
    <message>
        <source>Selection replaced.</source>
        <translation>Изборот е заменет.</translation>
    </message>
    <message>
        <source>Original text restored.</source>
        <translation>Оригиналниот текст е вратен.</translation>
    </message>
</context>
</TS>
