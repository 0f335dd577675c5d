<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="mk">
<context>
    <name>Pelko</name>
    <message>
        <source>Content hidden in Privacy Mode</source>
        <translation>Содржината е скриена во приватниот режим</translation>
    </message>
    <message>
        <source>New Chat</source>
        <translation>Нов разговор</translation>
    </message>
    <message>
        <source>Set Up Assistant…</source>
        <translation>Постави асистент…</translation>
    </message>
    <message>
        <source>Your draft stays in Pelko until you send it. After setup, open Ask to continue.</source>
        <translation>Нацртот останува во Pelko додека не го испратите. По поставувањето, отворете „Прашај ја ВИ“ за да продолжите.</translation>
    </message>
    <message>
        <source>What would you like to work on?</source>
        <translation>На што сакате да работите?</translation>
    </message>
    <message>
        <source>Ask a question, then keep the conversation going.</source>
        <translation>Поставете прашање, а потоа продолжете го разговорот.</translation>
    </message>
    <message>
        <source>Recent chats</source>
        <translation>Неодамнешни разговори</translation>
    </message>
    <message>
        <source>A resumed chat starts with a fresh context; the words stay.</source>
        <translation>Продолжен разговор почнува со нов контекст; зборовите остануваат.</translation>
    </message>
    <message>
        <source>Thinking…</source>
        <translation>Размислува…</translation>
    </message>
    <message>
        <source>Message…</source>
        <translation>Порака…</translation>
    </message>
    <message>
        <source>Return to send · Shift Return for a new line</source>
        <translation>Enter за испраќање · Shift+Enter за нов ред</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Испрати</translation>
    </message>
</context>
</TS>
