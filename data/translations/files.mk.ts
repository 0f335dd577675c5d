<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="mk">
<context>
    <name>Pelko</name>
    <message>
        <source>Two selected files would have the same name. Choose another destination or rename them first.</source>
        <translation>Две избрани датотеки би имале исто име. Изберете друго одредиште или прво преименувајте ги.</translation>
    </message>
    <message>
        <source>%@ is no longer available.</source>
        <translation>%@ веќе не е достапна.</translation>
    </message>
    <message>
        <source>%@ already exists. Nothing was replaced.</source>
        <translation>%@ веќе постои. Ништо не е заменето.</translation>
    </message>
    <message>
        <source>A folder cannot be moved into itself.</source>
        <translation>Папка не може да се премести во самата себе.</translation>
    </message>
    <message>
        <source>Select the parent folder or its contents, rather than both.</source>
        <translation>Изберете ја надредената папка или нејзината содржина, а не двете.</translation>
    </message>
    <message>
        <source>The operation failed and some files remain at: </source>
        <translation>Операцијата не успеа и некои датотеки останаа во: </translation>
    </message>
    <message>
        <source>A moved file changed afterward. Undo stopped; your files were left in place.</source>
        <translation>Преместена датотека е променета потоа. Враќањето е запрено; датотеките останаа на место.</translation>
    </message>
    <message>
        <source>Undo was interrupted. Check files at: </source>
        <translation>Враќањето е прекинато. Проверете ги датотеките во: </translation>
    </message>
    <message>
        <source>The operation failed and some items remain in the Trash: </source>
        <translation>Операцијата не успеа и некои ставки останаа во ѓубрето: </translation>
    </message>
    <message>
        <source>An item in the Trash changed afterward. Undo stopped; nothing was moved.</source>
        <translation>Ставка во ѓубрето е променета потоа. Враќањето е запрено; ништо не е преместено.</translation>
    </message>
    <message>
        <source>Tags could not be restored on: </source>
        <translation>Ознаките не можеа да се вратат на: </translation>
    </message>
    <message>
        <source>A file or its tags changed afterward. Undo stopped.</source>
        <translation>Датотека или нејзините ознаки се променети потоа. Враќањето е запрено.</translation>
    </message>
    <message>
        <source>A file operation is already running.</source>
        <translation>Веќе се извршува операција со датотеки.</translation>
    </message>
    <message>
        <source>Undo </source>
        <translation>Врати: </translation>
    </message>
    <message>
        <source>Available during this session. Undo checks for changed files and conflicting names before touching anything.</source>
        <translation>Достапно во оваа сесија. Пред да допре било што, враќањето проверува дали има променети датотеки или судир на имиња.</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Врати</translation>
    </message>
    <message>
        <source>The file index on this computer cannot search by %@, so that part of the query was left out.</source>
        <translation>Индексот на датотеки на овој компјутер не може да бара по %@, па тој дел од барањето е изоставен.</translation>
    </message>
    <message>
        <source>File search is off. Enable it in Settings → Search and Features.</source>
        <translation>Пребарувањето датотеки е исклучено. Вклучете го во Поставки → Пребарување и Функции.</translation>
    </message>
    <message>
        <source>Type at least %@ characters, or add a filter such as in:downloads.</source>
        <translation>Внесете најмалку %@ знаци или додајте филтер како in:downloads.</translation>
    </message>
    <message>
        <source>No matching files in your search folders. Check folders, exclusions and the file index in Settings → Search.</source>
        <translation>Нема соодветни датотеки во папките за пребарување. Проверете ги папките, исклучоците и индексот на датотеки во Поставки → Пребарување.</translation>
    </message>
    <message>
        <source>Choose a Project Folder…</source>
        <translation>Изберете папка на проект…</translation>
    </message>
    <message>
        <source>Project scope uses a folder you explicitly choose.</source>
        <translation>Пребарувањето на проект користи папка што ја избирате изрично.</translation>
    </message>
    <message>
        <source>Showing a bounded search (50 results, 10,000 entries or 2 seconds). Narrow the name or project folder.</source>
        <translation>Ограничено пребарување (50 резултати, 10.000 ставки или 2 секунди). Стеснете го името или папката на проектот.</translation>
    </message>
    <message>
        <source>Some folders were unavailable. Check access and your project folder.</source>
        <translation>Некои папки не беа достапни. Проверете го пристапот и папката на проектот.</translation>
    </message>
    <message>
        <source>Hidden files included · names only</source>
        <translation>Вклучени скриени датотеки · само имиња</translation>
    </message>
    <message>
        <source>Project files · names only</source>
        <translation>Датотеки на проектот · само имиња</translation>
    </message>
    <message>
        <source>No matching file names in this scope.</source>
        <translation>Нема соодветни имиња на датотеки во овој опсег.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Отвори</translation>
    </message>
    <message>
        <source>Show in Files</source>
        <translation>Прикажи во Датотеки</translation>
    </message>
    <message>
        <source>Details for </source>
        <translation>Детали за </translation>
    </message>
    <message>
        <source>Tracker, the file index, is not running, so no file can be found.</source>
        <translation>Tracker, индексот на датотеки, не работи, па не може да се најде ниедна датотека.</translation>
    </message>
    <message>
        <source>Tracker does not index this folder, so no file in it can be found. Add it to the indexed folders in your desktop's search settings.</source>
        <translation>Tracker не ја индексира оваа папка, па не може да се најде ниедна датотека во неа. Додајте ја меѓу индексираните папки во поставките за пребарување на вашата работна околина.</translation>
    </message>
    <message>
        <source>The file index covers this folder. New files appear once Tracker has processed them.</source>
        <translation>Индексот на датотеки ја опфаќа оваа папка. Новите датотеки се појавуваат откако Tracker ќе ги обработи.</translation>
    </message>
    <message>
        <source>The plocate database is missing, so no file can be found. Run updatedb as root to build it.</source>
        <translation>Базата на податоци на plocate недостасува, па не може да се најде ниедна датотека. Извршете updatedb како root за да ја создадете.</translation>
    </message>
    <message>
        <source>The plocate database is stale: it was last updated %@. Files added since then appear after updatedb runs again.</source>
        <translation>Базата на податоци на plocate е застарена: последен пат е ажурирана на %@. Датотеките додадени оттогаш се појавуваат откако updatedb ќе се изврши повторно.</translation>
    </message>
    <message>
        <source>plocate indexes this computer; its database was updated %@. New files appear after the next updatedb run.</source>
        <translation>plocate го индексира овој компјутер; неговата база на податоци е ажурирана на %@. Новите датотеки се појавуваат по следното извршување на updatedb.</translation>
    </message>
    <message>
        <source>No file index runs on this computer: search walks the folder by name within a bounded time, without looking inside files.</source>
        <translation>На овој компјутер не работи индекс на датотеки: пребарувањето ја поминува папката по име во ограничено време, без да гледа во датотеките.</translation>
    </message>
    <message>
        <source>The file index did not report an indexing state for this location.</source>
        <translation>Индексот на датотеки не пријави состојба на индексирање за оваа локација.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Поставки</translation>
    </message>
    <message>
        <source>Reveal</source>
        <translation>Прикажи</translation>
    </message>
    <message>
        <source>Transfers</source>
        <translation>Преноси</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Избери…</translation>
    </message>
    <message>
        <source>Cloud drive</source>
        <translation>Складиште во облак</translation>
    </message>
    <message>
        <source>Check a specific file</source>
        <translation>Провери одредена датотека</translation>
    </message>
    <message>
        <source>Pick a file and Pelko explains whether search would show it, and why not.</source>
        <translation>Изберете датотека и Pelko ќе објасни дали пребарувањето би ја прикажало и зошто не.</translation>
    </message>
    <message>
        <source>File search is turned off</source>
        <translation>Пребарувањето датотеки е исклучено</translation>
    </message>
    <message>
        <source>Turn on Files in Settings → Search to see results of the file index under apps and commands.</source>
        <translation>Вклучете Датотеки во Поставки → Пребарување за да гледате резултати од индексот на датотеки под апликациите и командите.</translation>
    </message>
    <message>
        <source>No search folders</source>
        <translation>Нема папки за пребарување</translation>
    </message>
    <message>
        <source>Add your home folder or a drive in Settings → Search.</source>
        <translation>Додајте ја вашата домашна папка или диск во Поставки → Пребарување.</translation>
    </message>
    <message>
        <source>There is no cloud drive on this computer.</source>
        <translation>На овој компјутер нема складиште во облак.</translation>
    </message>
    <message>
        <source>%@ is not stored in the cloud drive.</source>
        <translation>%@ не е зачувано во складиштето во облак.</translation>
    </message>
    <message>
        <source>The cloud drive did not accept the download request for %@. </source>
        <translation>Складиштето во облак не го прифати барањето за преземање на %@. </translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Обиди се повторно</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Исчисти</translation>
    </message>
    <message>
        <source>No cloud drive transfers</source>
        <translation>Нема преноси од складиштето во облак</translation>
    </message>
    <message>
        <source>Choose Download from the cloud drive in a file's Ctrl+K actions, or on a Files selection, to follow its progress here.</source>
        <translation>Изберете Преземи од складиштето во облак во дејствата Ctrl+K на датотека или на избор во Датотеки за да го следите напредокот тука.</translation>
    </message>
    <message>
        <source>Clear finished transfers</source>
        <translation>Исчисти ги завршените преноси</translation>
    </message>
    <message>
        <source>Files stay where they are.</source>
        <translation>Датотеките остануваат каде што се.</translation>
    </message>
    <message>
        <source>Cloud transfers</source>
        <translation>Пренесувања од облакот</translation>
    </message>
    <message>
        <source>File search check</source>
        <translation>Проверка на пребарувањето датотеки</translation>
    </message>
    <message>
        <source>Search Settings</source>
        <translation>Поставки за пребарување</translation>
    </message>
</context>
</TS>
