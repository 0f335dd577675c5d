<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Pelko</name>
    <message>
        <source>Nothing to count</source>
        <translation>Nichts zu zählen</translation>
    </message>
    <message>
        <source>Copy some text first; count hello world measures typed text</source>
        <translation>Kopiere zuerst einen Text; count hallo welt misst getippten Text</translation>
    </message>
    <message>
        <source>%@ characters, %@ words, %@ lines</source>
        <translation>%@ Zeichen, %@ Wörter, %@ Zeilen</translation>
    </message>
    <message>
        <source>The clipboard · %@ letters, %@ without spaces</source>
        <translation>Die Zwischenablage · %@ Buchstaben, %@ ohne Leerzeichen</translation>
    </message>
    <message>
        <source>Return copies the summary</source>
        <translation>Eingabe kopiert die Zusammenfassung</translation>
    </message>
    <message>
        <source>Paste as Plain Text</source>
        <translation>Als reinen Text einfügen</translation>
    </message>
    <message>
        <source>Drop formatting from the clipboard</source>
        <translation>Formatierung der Zwischenablage entfernen</translation>
    </message>
    <message>
        <source>Paste Clipboard Uppercase</source>
        <translation>Zwischenablage in Großbuchstaben einfügen</translation>
    </message>
    <message>
        <source>LIKE THIS</source>
        <translation>SO WIE HIER</translation>
    </message>
    <message>
        <source>Paste Clipboard Lowercase</source>
        <translation>Zwischenablage in Kleinbuchstaben einfügen</translation>
    </message>
    <message>
        <source>like this</source>
        <translation>so wie hier</translation>
    </message>
    <message>
        <source>Paste Clipboard Title Case</source>
        <translation>Zwischenablage mit großen Anfangsbuchstaben einfügen</translation>
    </message>
    <message>
        <source>Like This</source>
        <translation>So Wie Hier</translation>
    </message>
    <message>
        <source>Paste Clipboard Trimmed</source>
        <translation>Zwischenablage gekürzt einfügen</translation>
    </message>
    <message>
        <source>Strip leading and trailing whitespace on every line</source>
        <translation>Leerraum am Anfang und Ende jeder Zeile entfernen</translation>
    </message>
    <message>
        <source>Paste Clipboard as Pretty JSON</source>
        <translation>Zwischenablage als formatiertes JSON einfügen</translation>
    </message>
    <message>
        <source>Indented, slashes unescaped</source>
        <translation>Eingerückt, Schrägstriche nicht maskiert</translation>
    </message>
    <message>
        <source>Paste Clipboard as Minified JSON</source>
        <translation>Zwischenablage als kompaktes JSON einfügen</translation>
    </message>
    <message>
        <source>One line</source>
        <translation>Eine Zeile</translation>
    </message>
    <message>
        <source>Paste Clipboard as Slug</source>
        <translation>Zwischenablage als URL-Kürzel einfügen</translation>
    </message>
    <message>
        <source>Generate a palette from %@</source>
        <translation>Palette aus %@ erzeugen</translation>
    </message>
    <message>
        <source>Analogous, complementary, triadic, tints and shades, pastel</source>
        <translation>Analog, komplementär, triadisch, Auf- und Abdunklungen, Pastell</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Erzeugen</translation>
    </message>
    <message>
        <source>Random base %@</source>
        <translation>Zufällige Basis %@</translation>
    </message>
    <message>
        <source>Type palette again for another, or palette #hex to choose the base</source>
        <translation>Tippe erneut palette für eine andere, oder palette #hex, um die Basis zu wählen</translation>
    </message>
    <message>
        <source>Copy Base</source>
        <translation>Basis kopieren</translation>
    </message>
    <message>
        <source>Keep This Base</source>
        <translation>Diese Basis behalten</translation>
    </message>
    <message>
        <source>Copy Hex List</source>
        <translation>Hex-Liste kopieren</translation>
    </message>
    <message>
        <source>Paste as Line</source>
        <translation>Als Zeile einfügen</translation>
    </message>
    <message>
        <source>Copy as CSS Variables</source>
        <translation>Als CSS-Variablen kopieren</translation>
    </message>
    <message>
        <source>Copy as SwiftUI</source>
        <translation>Als SwiftUI kopieren</translation>
    </message>
    <message>
        <source>Copy as JSON</source>
        <translation>Als JSON kopieren</translation>
    </message>
    <message>
        <source>Copy as Image</source>
        <translation>Als Bild kopieren</translation>
    </message>
    <message>
        <source>A strip of the five swatches, for a mood board</source>
        <translation>Ein Streifen der fünf Farbfelder, für ein Moodboard</translation>
    </message>
    <message>
        <source>Palette from %@</source>
        <translation>Palette aus %@</translation>
    </message>
    <message>
        <source>Use this colour as the new base</source>
        <translation>Diese Farbe als neue Basis verwenden</translation>
    </message>
    <message>
        <source>CoinGecko spot price</source>
        <translation>CoinGecko-Kassakurs</translation>
    </message>
    <message>
        <source>Daily reference rates</source>
        <translation>Tägliche Referenzkurse</translation>
    </message>
    <message>
        <source>needs internet</source>
        <translation>braucht Internet</translation>
    </message>
    <message>
        <source>the same as cur %@</source>
        <translation>das Gleiche wie cur %@</translation>
    </message>
    <message>
        <source>Convert %@ %@ to %@</source>
        <translation>%@ %@ in %@ umrechnen</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Umrechnen</translation>
    </message>
    <message>
        <source>Set volume to %@%%</source>
        <translation>Lautstärke auf %@ %% setzen</translation>
    </message>
    <message>
        <source>Output volume · Return applies it</source>
        <translation>Ausgabelautstärke · Eingabe wendet sie an</translation>
    </message>
    <message>
        <source>No sound server took the volume.</source>
        <translation>Kein Soundserver hat die Lautstärke übernommen.</translation>
    </message>
    <message>
        <source>Set Volume</source>
        <translation>Lautstärke setzen</translation>
    </message>
    <message>
        <source>Set brightness to %@%%</source>
        <translation>Helligkeit auf %@ %% setzen</translation>
    </message>
    <message>
        <source>Built-in and external displays · Return applies it</source>
        <translation>Eingebaute und externe Bildschirme · Eingabe wendet sie an</translation>
    </message>
    <message>
        <source>No display accepted a brightness value. The keyboard keys still work.</source>
        <translation>Kein Bildschirm hat einen Helligkeitswert angenommen. Die Tasten der Tastatur funktionieren weiterhin.</translation>
    </message>
    <message>
        <source>Set Brightness</source>
        <translation>Helligkeit setzen</translation>
    </message>
    <message>
        <source>Set an alarm for %@</source>
        <translation>Wecker für %@ stellen</translation>
    </message>
    <message>
        <source>Today · rings on top of everything</source>
        <translation>Heute · klingelt über allem</translation>
    </message>
    <message>
        <source>Tomorrow · rings on top of everything</source>
        <translation>Morgen · klingelt über allem</translation>
    </message>
    <message>
        <source>Set Alarm</source>
        <translation>Wecker stellen</translation>
    </message>
    <message>
        <source>Start a %@ timer</source>
        <translation>Timer über %@ starten</translation>
    </message>
    <message>
        <source>Rings on top of whatever you are doing</source>
        <translation>Klingelt über allem, was du gerade tust</translation>
    </message>
    <message>
        <source>QR code for “%@”</source>
        <translation>QR-Code für „%@“</translation>
    </message>
    <message>
        <source>Return copies the image · Ctrl+⏎ pastes it</source>
        <translation>Eingabe kopiert das Bild · Strg+⏎ fügt es ein</translation>
    </message>
    <message>
        <source>Copy Image</source>
        <translation>Bild kopieren</translation>
    </message>
    <message>
        <source>Paste Image</source>
        <translation>Bild einfügen</translation>
    </message>
    <message>
        <source>Copy URL</source>
        <translation>URL kopieren</translation>
    </message>
    <message>
        <source>Open in Dictionary</source>
        <translation>Im Wörterbuch öffnen</translation>
    </message>
    <message>
        <source>Copy definition</source>
        <translation>Definition kopieren</translation>
    </message>
    <message>
        <source>The configuration folder cannot be created.</source>
        <translation>Der Konfigurationsordner kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>Add to Inbox: %@</source>
        <translation>Zum Eingang hinzufügen: %@</translation>
    </message>
    <message>
        <source>Appends a dated line to %@</source>
        <translation>Hängt eine datierte Zeile an %@ an</translation>
    </message>
    <message>
        <source>Add to Inbox</source>
        <translation>Zum Eingang hinzufügen</translation>
    </message>
    <message>
        <source>No install dates available</source>
        <translation>Keine Installationsdaten verfügbar</translation>
    </message>
    <message>
        <source>The app index has not finished scanning</source>
        <translation>Der App-Index ist mit dem Durchsuchen noch nicht fertig</translation>
    </message>
    <message>
        <source>No screenshots in %@</source>
        <translation>Keine Bildschirmfotos in %@</translation>
    </message>
    <message>
        <source>That is where the system puts them; screenshot from the palette takes one</source>
        <translation>Dort legt das System sie ab; screenshot in der Palette macht eines</translation>
    </message>
    <message>
        <source>no time</source>
        <translation>keine Uhrzeit</translation>
    </message>
    <message>
        <source>Remind me: %@</source>
        <translation>Erinnere mich: %@</translation>
    </message>
    <message>
        <source>%@ · saved to your reminders · Ctrl+⏎ makes it a Pelko task</source>
        <translation>%@ · in deinen Erinnerungen gespeichert · Strg+⏎ macht daraus eine Pelko-Aufgabe</translation>
    </message>
    <message>
        <source>Save Reminder</source>
        <translation>Erinnerung speichern</translation>
    </message>
    <message>
        <source>Add as Task</source>
        <translation>Als Aufgabe hinzufügen</translation>
    </message>
    <message>
        <source>Open %@</source>
        <translation>%@ öffnen</translation>
    </message>
    <message>
        <source>Email %@</source>
        <translation>E-Mail an %@</translation>
    </message>
    <message>
        <source>A new message in your mail app</source>
        <translation>Eine neue Nachricht in deinem E-Mail-Programm</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>Call %@</source>
        <translation>%@ anrufen</translation>
    </message>
    <message>
        <source>Through your phone app · Ctrl+⏎ sends a message</source>
        <translation>Über deine Telefon-App · Strg+⏎ sendet eine Nachricht</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Anrufen</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Nachricht</translation>
    </message>
    <message>
        <source>Copy number</source>
        <translation>Nummer kopieren</translation>
    </message>
    <message>
        <source>the service gave no answer</source>
        <translation>der Dienst hat nicht geantwortet</translation>
    </message>
    <message>
        <source>The request timed out.</source>
        <translation>Die Anfrage hat zu lange gedauert.</translation>
    </message>
    <message>
        <source>Shortening…</source>
        <translation>Wird gekürzt …</translation>
    </message>
    <message>
        <source>Short link</source>
        <translation>Kurzlink</translation>
    </message>
    <message>
        <source>Copied. Return pastes it.</source>
        <translation>Kopiert. Eingabe fügt ihn ein.</translation>
    </message>
    <message>
        <source>Could not shorten it: %@</source>
        <translation>Kürzen nicht möglich: %@</translation>
    </message>
    <message>
        <source>Shorten %@</source>
        <translation>%@ kürzen</translation>
    </message>
    <message>
        <source>Through is.gd · the short link is copied and shown here · needs internet</source>
        <translation>Über is.gd · der Kurzlink wird kopiert und hier gezeigt · braucht Internet</translation>
    </message>
    <message>
        <source>Shorten</source>
        <translation>Kürzen</translation>
    </message>
    <message>
        <source>Resize window to %@ × %@</source>
        <translation>Fenstergröße auf %@ × %@ ändern</translation>
    </message>
    <message>
        <source>Resize window to %@%% of the screen</source>
        <translation>Fenster auf %@ %% des Bildschirms ändern</translation>
    </message>
    <message>
        <source>Resize window to %@ wide</source>
        <translation>Fenster auf %@ Breite ändern</translation>
    </message>
    <message>
        <source>Resize window to %@ tall</source>
        <translation>Fenster auf %@ Höhe ändern</translation>
    </message>
    <message>
        <source>The front window, centred where it is</source>
        <translation>Das vordere Fenster, zentriert an seiner Stelle</translation>
    </message>
    <message>
        <source>No window to resize.</source>
        <translation>Kein Fenster zum Ändern der Größe.</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Größe ändern</translation>
    </message>
    <message>
        <source>Could not encode the QR image.</source>
        <translation>Das QR-Bild konnte nicht kodiert werden.</translation>
    </message>
    <message>
        <source>Saving a file needs the palette's window.</source>
        <translation>Zum Speichern einer Datei wird das Fenster der Palette benötigt.</translation>
    </message>
    <message>
        <source>Save QR Code</source>
        <translation>QR-Code speichern</translation>
    </message>
    <message>
        <source>The assistant</source>
        <translation>Der Assistent</translation>
    </message>
    <message>
        <source>No assistant</source>
        <translation>Kein Assistent</translation>
    </message>
    <message>
        <source>Reminders are not available on this system.</source>
        <translation>Erinnerungen sind auf diesem System nicht verfügbar.</translation>
    </message>
</context>
</TS>
