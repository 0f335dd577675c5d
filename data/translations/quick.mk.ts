<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="mk">
<context>
    <name>Pelko</name>
    <message>
        <source>Nothing to count</source>
        <translation>Нема што да се брои</translation>
    </message>
    <message>
        <source>Copy some text first; count hello world measures typed text</source>
        <translation>Прво копирајте некој текст; count здраво свету го мери внесениот текст</translation>
    </message>
    <message>
        <source>%@ characters, %@ words, %@ lines</source>
        <translation>%@ знаци, %@ зборови, %@ редови</translation>
    </message>
    <message>
        <source>The clipboard · %@ letters, %@ without spaces</source>
        <translation>Таблата со исечоци · %@ букви, %@ без празни места</translation>
    </message>
    <message>
        <source>Return copies the summary</source>
        <translation>Enter го копира резимето</translation>
    </message>
    <message>
        <source>Paste as Plain Text</source>
        <translation>Залепи како обичен текст</translation>
    </message>
    <message>
        <source>Drop formatting from the clipboard</source>
        <translation>Отстрани го форматирањето од таблата со исечоци</translation>
    </message>
    <message>
        <source>Paste Clipboard Uppercase</source>
        <translation>Залепи ја таблата со големи букви</translation>
    </message>
    <message>
        <source>LIKE THIS</source>
        <translation>ВАКА</translation>
    </message>
    <message>
        <source>Paste Clipboard Lowercase</source>
        <translation>Залепи ја таблата со мали букви</translation>
    </message>
    <message>
        <source>like this</source>
        <translation>вака</translation>
    </message>
    <message>
        <source>Paste Clipboard Title Case</source>
        <translation>Залепи ја таблата со големи почетни букви</translation>
    </message>
    <message>
        <source>Like This</source>
        <translation>Вака Како Ова</translation>
    </message>
    <message>
        <source>Paste Clipboard Trimmed</source>
        <translation>Залепи ја таблата скратена</translation>
    </message>
    <message>
        <source>Strip leading and trailing whitespace on every line</source>
        <translation>Отстрани ги празните места на почетокот и крајот на секој ред</translation>
    </message>
    <message>
        <source>Paste Clipboard as Pretty JSON</source>
        <translation>Залепи ја таблата како уреден JSON</translation>
    </message>
    <message>
        <source>Indented, slashes unescaped</source>
        <translation>Вовлечено, косите црти без бегство</translation>
    </message>
    <message>
        <source>Paste Clipboard as Minified JSON</source>
        <translation>Залепи ја таблата како збиен JSON</translation>
    </message>
    <message>
        <source>One line</source>
        <translation>Еден ред</translation>
    </message>
    <message>
        <source>Paste Clipboard as Slug</source>
        <translation>Залепи ја таблата како слаг за URL</translation>
    </message>
    <message>
        <source>Generate a palette from %@</source>
        <translation>Создај палета од %@</translation>
    </message>
    <message>
        <source>Analogous, complementary, triadic, tints and shades, pastel</source>
        <translation>Аналогна, комплементарна, тријадна, нијанси и сенки, пастелна</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Создај</translation>
    </message>
    <message>
        <source>Random base %@</source>
        <translation>Случајна основа %@</translation>
    </message>
    <message>
        <source>Type palette again for another, or palette #hex to choose the base</source>
        <translation>Внесете palette повторно за друга, или palette #hex за да ја изберете основата</translation>
    </message>
    <message>
        <source>Copy Base</source>
        <translation>Копирај ја основата</translation>
    </message>
    <message>
        <source>Keep This Base</source>
        <translation>Задржи ја оваа основа</translation>
    </message>
    <message>
        <source>Copy Hex List</source>
        <translation>Копирај ја hex-листата</translation>
    </message>
    <message>
        <source>Paste as Line</source>
        <translation>Залепи како ред</translation>
    </message>
    <message>
        <source>Copy as CSS Variables</source>
        <translation>Копирај како CSS-променливи</translation>
    </message>
    <message>
        <source>Copy as SwiftUI</source>
        <translation>Копирај како SwiftUI</translation>
    </message>
    <message>
        <source>Copy as JSON</source>
        <translation>Копирај како JSON</translation>
    </message>
    <message>
        <source>Copy as Image</source>
        <translation>Копирај како слика</translation>
    </message>
    <message>
        <source>A strip of the five swatches, for a mood board</source>
        <translation>Лента од петте мостри, за табла со инспирации</translation>
    </message>
    <message>
        <source>Palette from %@</source>
        <translation>Палета од %@</translation>
    </message>
    <message>
        <source>Use this colour as the new base</source>
        <translation>Користи ја оваа боја како нова основа</translation>
    </message>
    <message>
        <source>CoinGecko spot price</source>
        <translation>Моментална цена од CoinGecko</translation>
    </message>
    <message>
        <source>Daily reference rates</source>
        <translation>Дневни референтни курсеви</translation>
    </message>
    <message>
        <source>needs internet</source>
        <translation>бара интернет</translation>
    </message>
    <message>
        <source>the same as cur %@</source>
        <translation>исто како cur %@</translation>
    </message>
    <message>
        <source>Convert %@ %@ to %@</source>
        <translation>Претвори %@ %@ во %@</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Претвори</translation>
    </message>
    <message>
        <source>Set volume to %@%%</source>
        <translation>Постави ја јачината на %@%%</translation>
    </message>
    <message>
        <source>Output volume · Return applies it</source>
        <translation>Излезна јачина · Enter ја применува</translation>
    </message>
    <message>
        <source>No sound server took the volume.</source>
        <translation>Ниеден звучен сервер не ја прифати јачината.</translation>
    </message>
    <message>
        <source>Set Volume</source>
        <translation>Постави јачина</translation>
    </message>
    <message>
        <source>Set brightness to %@%%</source>
        <translation>Постави ја осветленоста на %@%%</translation>
    </message>
    <message>
        <source>Built-in and external displays · Return applies it</source>
        <translation>Вградени и надворешни екрани · Enter ја применува</translation>
    </message>
    <message>
        <source>No display accepted a brightness value. The keyboard keys still work.</source>
        <translation>Ниеден екран не прифати вредност за осветленост. Копчињата на тастатурата сè уште работат.</translation>
    </message>
    <message>
        <source>Set Brightness</source>
        <translation>Постави осветленост</translation>
    </message>
    <message>
        <source>Set an alarm for %@</source>
        <translation>Постави аларм за %@</translation>
    </message>
    <message>
        <source>Today · rings on top of everything</source>
        <translation>Денес · ѕвони над сè</translation>
    </message>
    <message>
        <source>Tomorrow · rings on top of everything</source>
        <translation>Утре · ѕвони над сè</translation>
    </message>
    <message>
        <source>Set Alarm</source>
        <translation>Постави аларм</translation>
    </message>
    <message>
        <source>Start a %@ timer</source>
        <translation>Започни тајмер од %@</translation>
    </message>
    <message>
        <source>Rings on top of whatever you are doing</source>
        <translation>Ѕвони над сè што правите</translation>
    </message>
    <message>
        <source>QR code for “%@”</source>
        <translation>QR-код за „%@“</translation>
    </message>
    <message>
        <source>Return copies the image · Ctrl+⏎ pastes it</source>
        <translation>Enter ја копира сликата · Ctrl+⏎ ја залепува</translation>
    </message>
    <message>
        <source>Copy Image</source>
        <translation>Копирај слика</translation>
    </message>
    <message>
        <source>Paste Image</source>
        <translation>Залепи слика</translation>
    </message>
    <message>
        <source>Copy URL</source>
        <translation>Копирај URL</translation>
    </message>
    <message>
        <source>Open in Dictionary</source>
        <translation>Отвори во речникот</translation>
    </message>
    <message>
        <source>Copy definition</source>
        <translation>Копирај дефиниција</translation>
    </message>
    <message>
        <source>The configuration folder cannot be created.</source>
        <translation>Папката за поставки не може да се создаде.</translation>
    </message>
    <message>
        <source>Add to Inbox: %@</source>
        <translation>Додај во сандачето: %@</translation>
    </message>
    <message>
        <source>Appends a dated line to %@</source>
        <translation>Додава датиран ред во %@</translation>
    </message>
    <message>
        <source>Add to Inbox</source>
        <translation>Додај во сандачето</translation>
    </message>
    <message>
        <source>No install dates available</source>
        <translation>Нема достапни датуми на инсталација</translation>
    </message>
    <message>
        <source>The app index has not finished scanning</source>
        <translation>Индексот на апликации сè уште не завршил со пребарувањето</translation>
    </message>
    <message>
        <source>No screenshots in %@</source>
        <translation>Нема снимки од екранот во %@</translation>
    </message>
    <message>
        <source>That is where the system puts them; screenshot from the palette takes one</source>
        <translation>Таму системот ги става; screenshot од палетата прави една</translation>
    </message>
    <message>
        <source>no time</source>
        <translation>без време</translation>
    </message>
    <message>
        <source>Remind me: %@</source>
        <translation>Потсети ме: %@</translation>
    </message>
    <message>
        <source>%@ · saved to your reminders · Ctrl+⏎ makes it a Pelko task</source>
        <translation>%@ · се зачувува во вашите потсетници · Ctrl+⏎ го прави задача во Pelko</translation>
    </message>
    <message>
        <source>Save Reminder</source>
        <translation>Зачувај потсетник</translation>
    </message>
    <message>
        <source>Add as Task</source>
        <translation>Додај како задача</translation>
    </message>
    <message>
        <source>Open %@</source>
        <translation>Отвори %@</translation>
    </message>
    <message>
        <source>Email %@</source>
        <translation>Испрати е-пошта до %@</translation>
    </message>
    <message>
        <source>A new message in your mail app</source>
        <translation>Нова порака во апликацијата за пошта</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Е-пошта</translation>
    </message>
    <message>
        <source>Call %@</source>
        <translation>Повикај %@</translation>
    </message>
    <message>
        <source>Through your phone app · Ctrl+⏎ sends a message</source>
        <translation>Преку апликацијата за телефон · Ctrl+⏎ испраќа порака</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Повикај</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Порака</translation>
    </message>
    <message>
        <source>Copy number</source>
        <translation>Копирај го бројот</translation>
    </message>
    <message>
        <source>the service gave no answer</source>
        <translation>услугата не одговори</translation>
    </message>
    <message>
        <source>The request timed out.</source>
        <translation>Барањето истече.</translation>
    </message>
    <message>
        <source>Shortening…</source>
        <translation>Се скратува…</translation>
    </message>
    <message>
        <source>Short link</source>
        <translation>Краток линк</translation>
    </message>
    <message>
        <source>Copied. Return pastes it.</source>
        <translation>Копирано. Enter го залепува.</translation>
    </message>
    <message>
        <source>Could not shorten it: %@</source>
        <translation>Не можеше да се скрати: %@</translation>
    </message>
    <message>
        <source>Shorten %@</source>
        <translation>Скрати %@</translation>
    </message>
    <message>
        <source>Through is.gd · the short link is copied and shown here · needs internet</source>
        <translation>Преку is.gd · краткиот линк се копира и се прикажува тука · бара интернет</translation>
    </message>
    <message>
        <source>Shorten</source>
        <translation>Скрати</translation>
    </message>
    <message>
        <source>Resize window to %@ × %@</source>
        <translation>Промени го прозорецот на %@ × %@</translation>
    </message>
    <message>
        <source>Resize window to %@%% of the screen</source>
        <translation>Промени го прозорецот на %@%% од екранот</translation>
    </message>
    <message>
        <source>Resize window to %@ wide</source>
        <translation>Промени го прозорецот на %@ ширина</translation>
    </message>
    <message>
        <source>Resize window to %@ tall</source>
        <translation>Промени го прозорецот на %@ висина</translation>
    </message>
    <message>
        <source>The front window, centred where it is</source>
        <translation>Предниот прозорец, центриран каде што е</translation>
    </message>
    <message>
        <source>No window to resize.</source>
        <translation>Нема прозорец за промена на големината.</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Промени големина</translation>
    </message>
    <message>
        <source>Could not encode the QR image.</source>
        <translation>QR-сликата не можеше да се кодира.</translation>
    </message>
    <message>
        <source>Saving a file needs the palette's window.</source>
        <translation>За зачувување датотека потребен е прозорецот на палетата.</translation>
    </message>
    <message>
        <source>Save QR Code</source>
        <translation>Зачувај QR-код</translation>
    </message>
    <message>
        <source>The assistant</source>
        <translation>Асистентот</translation>
    </message>
    <message>
        <source>No assistant</source>
        <translation>Нема асистент</translation>
    </message>
    <message>
        <source>Reminders are not available on this system.</source>
        <translation>Потсетниците не се достапни на овој систем.</translation>
    </message>
</context>
</TS>
