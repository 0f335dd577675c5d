<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="mk">
<context>
    <name>Pelko</name>
    <message>
        <source>Could not create this GIF search. Try another query.</source>
        <translation>Ова пребарување на GIF не може да се создаде. Обидете се со друго барање.</translation>
    </message>
    <message>
        <source>Could not create this photo search. Try another query.</source>
        <translation>Ова пребарување на фотографии не може да се создаде. Обидете се со друго барање.</translation>
    </message>
    <message>
        <source>Could not create this search. Try another query.</source>
        <translation>Ова пребарување не може да се создаде. Обидете се со друго барање.</translation>
    </message>
    <message>
        <source>Enter your Jira HTTPS site address, without credentials, a query or a fragment. Include a context path only if your Jira server needs it.</source>
        <translation>Внесете ја HTTPS-адресата на вашата Jira-страница, без акредитиви, барање или фрагмент. Вклучете контекстна патека само ако вашиот Jira-сервер ја бара.</translation>
    </message>
    <message>
        <source>Invalid Jira site address.</source>
        <translation>Неважечка адреса на Jira-страница.</translation>
    </message>
    <message>
        <source>Opens in your default browser</source>
        <translation>Се отвора во вашиот стандарден прелистувач</translation>
    </message>
    <message>
        <source>Search Apple Maps</source>
        <translation>Пребарај на Apple Maps</translation>
    </message>
    <message>
        <source>Search Files</source>
        <translation>Пребарај датотеки</translation>
    </message>
    <message>
        <source>Search GitHub</source>
        <translation>Пребарај на GitHub</translation>
    </message>
    <message>
        <source>Search Wikipedia</source>
        <translation>Пребарај на Википедија</translation>
    </message>
    <message>
        <source>Search YouTube</source>
        <translation>Пребарај на YouTube</translation>
    </message>
    <message>
        <source>Search the Web</source>
        <translation>Пребарај на вебот</translation>
    </message>
    <message>
        <source>Search the web for “%@”</source>
        <translation>Пребарај го вебот за „%@“</translation>
    </message>
    <message>
        <source>Set Up Web Search</source>
        <translation>Постави веб-пребарување</translation>
    </message>
    <message>
        <source>Use an HTTPS URL containing {query}.</source>
        <translation>Користете HTTPS URL што содржи {query}.</translation>
    </message>
    <message>
        <source>Web searches open in your default browser. This changes Pelko’s search engine, not the browser’s own settings.</source>
        <translation>Веб-пребарувањата се отвораат во вашиот стандарден прелистувач. Ова го менува пребарувачот на Pelko, а не поставките на самиот прелистувач.</translation>
    </message>
    <message>
        <source>Your custom search URL needs an HTTPS address containing {query}.</source>
        <translation>Вашиот сопствен URL за пребарување треба да биде HTTPS-адреса што содржи {query}.</translation>
    </message>
</context>
</TS>
