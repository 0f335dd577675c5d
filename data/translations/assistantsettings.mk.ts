<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="mk">
<context>
    <name>Pelko</name>
    <message>
        <source>Choose an assistant…</source>
        <translation>Изберете асистент…</translation>
    </message>
    <message>
        <source>Choose how Pelko answers. Your draft stays in the palette and is only sent when you press Send.</source>
        <translation>Изберете како одговара Pelko. Вашиот нацрт останува во палетата и се испраќа само кога ќе притиснете Испрати.</translation>
    </message>
    <message>
        <source>A local server needs a running model. API providers send your text to their service and may charge for usage.</source>
        <translation>На локален сервер му треба модел што работи. Давателите на API го испраќаат вашиот текст до својата услуга и може да наплаќаат за користењето.</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Сервер</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Модел</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>Се проверува…</translation>
    </message>
    <message>
        <source>Refresh Models</source>
        <translation>Освежи ги моделите</translation>
    </message>
    <message>
        <source>Any server that speaks the OpenAI chat API: Ollama on port 11434, LM Studio on 1234, llama.cpp on 8080. A 1–2B model such as gemma3:1b or qwen2.5:1.5b answers in about a second on a recent computer. An address on this computer (localhost or 127.0.0.1) keeps everything on this computer.</source>
        <translation>Секој сервер што го зборува API-то за разговор на OpenAI: Ollama на портата 11434, LM Studio на 1234, llama.cpp на 8080. Модел од 1–2 милијарди параметри, како gemma3:1b или qwen2.5:1.5b, одговара за околу една секунда на понов компјутер. Адреса на овој компјутер (localhost или 127.0.0.1) држи сѐ на овој компјутер.</translation>
    </message>
    <message>
        <source>On disk</source>
        <translation>На дискот</translation>
    </message>
    <message>
        <source>Preparing…</source>
        <translation>Се подготвува…</translation>
    </message>
    <message>
        <source>Download %1</source>
        <translation>Преземи %1</translation>
    </message>
    <message>
        <source>Downloading %1… %2%</source>
        <translation>Се презема %1… %2%</translation>
    </message>
    <message>
        <source>The download happens once, from Hugging Face, into %1; after that nothing leaves this computer. Remove it and the space comes back.</source>
        <translation>Преземањето се прави еднаш, од Hugging Face, во %1; потоа ништо не го напушта овој компјутер. Отстранете го и просторот се враќа.</translation>
    </message>
</context>
</TS>
