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
    <message>
        <source>API key</source>
        <translation>API-клуч</translation>
    </message>
    <message>
        <source>Exact model ID from your API provider</source>
        <translation>Точен ID на моделот од вашиот давател на API</translation>
    </message>
    <message>
        <source>Leave blank to keep a saved key for this endpoint</source>
        <translation>Оставете празно за да го задржите зачуваниот клуч за оваа крајна точка</translation>
    </message>
    <message>
        <source>Prompts, selected clipboard text and conversation context are sent to the provider you choose. API usage is billed by that provider; a consumer ChatGPT, Claude or Grok subscription may not include API access. Keys stay in the system keychain and are excluded from Pelko backups.</source>
        <translation>Барањата, избраниот текст од таблата со исечоци и контекстот на разговорот се испраќаат до давателот што ќе го изберете. Тој давател ја наплаќа употребата на API; личната претплата на ChatGPT, Claude или Grok можеби не вклучува пристап до API. Клучевите остануваат во системскиот привезок за клучеви и се исклучени од резервните копии на Pelko.</translation>
    </message>
    <message>
        <source>Found on its own</source>
        <translation>Се наоѓа сам</translation>
    </message>
    <message>
        <source>Claude Code's default</source>
        <translation>Стандардно за Claude Code</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Провери</translation>
    </message>
    <message>
        <source>Uses the claude command that Claude Code installs, with the login and plan you already have; no API key. It runs without tools, so it can answer but cannot read or change files. A model alias such as sonnet or opus overrides the tool's default.</source>
        <translation>Ја користи командата claude што ја инсталира Claude Code, со најавата и планот што веќе ги имате; без API-клуч. Работи без алатки, па може да одговара, но не може да чита или менува датотеки. Алијас на модел, како sonnet или opus, го заменува стандардниот модел на алатката.</translation>
    </message>
</context>
</TS>
