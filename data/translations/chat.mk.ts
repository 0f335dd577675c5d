<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="mk">
<context>
    <name>Pelko</name>
    <message>
        <source>Fix Grammar in Clipboard</source>
        <translation>Поправи ја граматиката во таблата со исечоци</translation>
    </message>
    <message>
        <source>Correct spelling and grammar, keep the meaning</source>
        <translation>Поправа правопис и граматика, го задржува значењето</translation>
    </message>
    <message>
        <source>Summarize Clipboard</source>
        <translation>Сумирај ја таблата со исечоци</translation>
    </message>
    <message>
        <source>A few short sentences</source>
        <translation>Неколку кратки реченици</translation>
    </message>
    <message>
        <source>Key Points from Clipboard</source>
        <translation>Клучни точки од таблата со исечоци</translation>
    </message>
    <message>
        <source>A short list of the main points</source>
        <translation>Кратка листа на главните точки</translation>
    </message>
    <message>
        <source>Make Clipboard Professional</source>
        <translation>Направи ја таблата со исечоци професионална</translation>
    </message>
    <message>
        <source>Rewrite in a clear, professional tone</source>
        <translation>Преформулирај во јасен, професионален тон</translation>
    </message>
    <message>
        <source>Make Clipboard Friendly</source>
        <translation>Направи ја таблата со исечоци пријателска</translation>
    </message>
    <message>
        <source>Rewrite in a warm, casual tone</source>
        <translation>Преформулирај во топол, лежерен тон</translation>
    </message>
    <message>
        <source>Explain Clipboard</source>
        <translation>Објасни ја таблата со исечоци</translation>
    </message>
    <message>
        <source>Explain it simply</source>
        <translation>Објаснето едноставно</translation>
    </message>
    <message>
        <source>Draft a Reply to Clipboard</source>
        <translation>Подготви одговор на таблата со исечоци</translation>
    </message>
    <message>
        <source>A short, polite reply</source>
        <translation>Краток, учтив одговор</translation>
    </message>
    <message>
        <source>Summarize the clipboard</source>
        <translation>Сумирај ја таблата со исечоци</translation>
    </message>
    <message>
        <source>Summarize this in a few short sentences:</source>
        <translation>Сумирај го ова во неколку кратки реченици:</translation>
    </message>
    <message>
        <source>Explain this error</source>
        <translation>Објасни ја оваа грешка</translation>
    </message>
    <message>
        <source>Explain this error and how to fix it:</source>
        <translation>Објасни ја оваа грешка и како да се поправи:</translation>
    </message>
    <message>
        <source>Draft a reply</source>
        <translation>Подготви одговор</translation>
    </message>
    <message>
        <source>Draft a short, polite reply to this:</source>
        <translation>Подготви краток, учтив одговор на ова:</translation>
    </message>
    <message>
        <source>Rewrite professionally</source>
        <translation>Преформулирај професионално</translation>
    </message>
    <message>
        <source>Rewrite this in a clear, professional tone:</source>
        <translation>Преформулирај го ова во јасен, професионален тон:</translation>
    </message>
    <message>
        <source>Give me three ideas for…</source>
        <translation>Дај ми три идеи за…</translation>
    </message>
    <message>
        <source>Give me three ideas for </source>
        <translation>Дај ми три идеи за </translation>
    </message>
    <message>
        <source>Translation is not available on this system.</source>
        <translation>Преводот не е достапен на овој систем.</translation>
    </message>
    <message>
        <source>Choose an assistant in Settings.</source>
        <translation>Избери асистент во Поставки.</translation>
    </message>
</context>
</TS>
