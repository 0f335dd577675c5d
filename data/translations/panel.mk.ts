<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="mk">
<context>
    <name>Pelko</name>
    <message>
        <source>Neutral</source>
        <translation>Неутрално</translation>
    </message>
    <message>
        <source>Ocean</source>
        <translation>Океан</translation>
    </message>
    <message>
        <source>Forest</source>
        <translation>Шума</translation>
    </message>
    <message>
        <source>Rose</source>
        <translation>Роза</translation>
    </message>
    <message>
        <source>Graphite</source>
        <translation>Графит</translation>
    </message>
    <message>
        <source>dark</source>
        <translation>темно</translation>
    </message>
    <message>
        <source>Sand</source>
        <translation>Песок</translation>
    </message>
    <message>
        <source>light</source>
        <translation>светло</translation>
    </message>
    <message>
        <source>Lavender</source>
        <translation>Лаванда</translation>
    </message>
    <message>
        <source>Mint</source>
        <translation>Нане</translation>
    </message>
    <message>
        <source>Sunset</source>
        <translation>Зајдисонце</translation>
    </message>
    <message>
        <source>Midnight</source>
        <translation>Полноќ</translation>
    </message>
    <message>
        <source>Slate</source>
        <translation>Шкрилец</translation>
    </message>
    <message>
        <source>Amber</source>
        <translation>Килибар</translation>
    </message>
    <message>
        <source>Espresso</source>
        <translation>Еспресо</translation>
    </message>
    <message>
        <source>Plum</source>
        <translation>Слива</translation>
    </message>
    <message>
        <source>Arctic</source>
        <translation>Арктик</translation>
    </message>
    <message>
        <source>Cherry</source>
        <translation>Цреша</translation>
    </message>
    <message>
        <source>Sage</source>
        <translation>Жалфија</translation>
    </message>
    <message>
        <source>Cobalt</source>
        <translation>Кобалт</translation>
    </message>
    <message>
        <source>Peach</source>
        <translation>Праска</translation>
    </message>
    <message>
        <source>Copper</source>
        <translation>Бакар</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Сина</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Зелена</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Виолетова</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Портокалова</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Розова</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Тиркизна</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Жолта</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Црвена</translation>
    </message>
    <message>
        <source>Indigo</source>
        <translation>Индиго</translation>
    </message>
    <message>
        <source>Follow the system</source>
        <translation>Според системот</translation>
    </message>
    <message>
        <source>Custom…</source>
        <translation>Сопствена…</translation>
    </message>
    <message>
        <source>Sharp</source>
        <translation>Остри</translation>
    </message>
    <message>
        <source>Rounded</source>
        <translation>Заоблени</translation>
    </message>
    <message>
        <source>Pill</source>
        <translation>Капсула</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Класичен</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Хартија</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Терминал</translation>
    </message>
    <message>
        <source>Candy</source>
        <translation>Бонбона</translation>
    </message>
    <message>
        <source>Dune</source>
        <translation>Дина</translation>
    </message>
    <message>
        <source>Orchid</source>
        <translation>Орхидеја</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>Приватно</translation>
    </message>
    <message>
        <source>Private search…</source>
        <translation>Приватно пребарување…</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Grant Access</source>
        <translation>Дозволи пристап</translation>
    </message>
    <message>
        <source>Command Setup</source>
        <translation>Поставување команди</translation>
    </message>
    <message>
        <source>History is temporary · Recover…</source>
        <translation>Историјата е привремена · Врати…</translation>
    </message>
    <message>
        <source>Privacy Mode on</source>
        <translation>Приватниот режим е вклучен</translation>
    </message>
    <message>
        <source>Hides personal content on screen. Clipboard and screen-time recording follow their own settings.</source>
        <translation>Ја крие личната содржина на екранот. Таблата со исечоци и времето пред екранот се бележат според нивните сопствени поставки.</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Категории</translation>
    </message>
    <message>
        <source>Back to search</source>
        <translation>Назад кон пребарувањето</translation>
    </message>
    <message>
        <source>On-device</source>
        <translation>На уредот</translation>
    </message>
    <message>
        <source>Card details hidden in Privacy Mode</source>
        <translation>Деталите на картичката се скриени во приватниот режим</translation>
    </message>
    <message>
        <source>Personal content is hidden in Privacy Mode</source>
        <translation>Личната содржина е скриена во приватниот режим</translation>
    </message>
    <message>
        <source>Could not restore the entry. Try Undo again.</source>
        <translation>Ставката не може да се врати. Обидете се повторно со Врати.</translation>
    </message>
    <message>
        <source>Copied — press Ctrl+V to paste</source>
        <translation>Копирано — притиснете Ctrl+V за да залепите</translation>
    </message>
</context>
</TS>
