<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Pelko</name>
    <message>
        <source>Nothing to count</source>
        <translation>Nada que contar</translation>
    </message>
    <message>
        <source>Copy some text first; count hello world measures typed text</source>
        <translation>Copia primero algún texto; count hola mundo mide el texto escrito</translation>
    </message>
    <message>
        <source>%@ characters, %@ words, %@ lines</source>
        <translation>%@ caracteres, %@ palabras, %@ líneas</translation>
    </message>
    <message>
        <source>The clipboard · %@ letters, %@ without spaces</source>
        <translation>El portapapeles · %@ letras, %@ sin espacios</translation>
    </message>
    <message>
        <source>Return copies the summary</source>
        <translation>Intro copia el resumen</translation>
    </message>
    <message>
        <source>Paste as Plain Text</source>
        <translation>Pegar como texto sin formato</translation>
    </message>
    <message>
        <source>Drop formatting from the clipboard</source>
        <translation>Quitar el formato del portapapeles</translation>
    </message>
    <message>
        <source>Paste Clipboard Uppercase</source>
        <translation>Pegar portapapeles en mayúsculas</translation>
    </message>
    <message>
        <source>LIKE THIS</source>
        <translation>ASÍ</translation>
    </message>
    <message>
        <source>Paste Clipboard Lowercase</source>
        <translation>Pegar portapapeles en minúsculas</translation>
    </message>
    <message>
        <source>like this</source>
        <translation>así</translation>
    </message>
    <message>
        <source>Paste Clipboard Title Case</source>
        <translation>Pegar portapapeles con mayúscula inicial</translation>
    </message>
    <message>
        <source>Like This</source>
        <translation>Así Como Esto</translation>
    </message>
    <message>
        <source>Paste Clipboard Trimmed</source>
        <translation>Pegar portapapeles recortado</translation>
    </message>
    <message>
        <source>Strip leading and trailing whitespace on every line</source>
        <translation>Quitar los espacios al principio y al final de cada línea</translation>
    </message>
    <message>
        <source>Paste Clipboard as Pretty JSON</source>
        <translation>Pegar portapapeles como JSON legible</translation>
    </message>
    <message>
        <source>Indented, slashes unescaped</source>
        <translation>Con sangría, barras sin escapar</translation>
    </message>
    <message>
        <source>Paste Clipboard as Minified JSON</source>
        <translation>Pegar portapapeles como JSON compacto</translation>
    </message>
    <message>
        <source>One line</source>
        <translation>Una línea</translation>
    </message>
    <message>
        <source>Paste Clipboard as Slug</source>
        <translation>Pegar portapapeles como slug de URL</translation>
    </message>
    <message>
        <source>Generate a palette from %@</source>
        <translation>Generar una paleta a partir de %@</translation>
    </message>
    <message>
        <source>Analogous, complementary, triadic, tints and shades, pastel</source>
        <translation>Análoga, complementaria, triádica, tintes y sombras, pastel</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Generar</translation>
    </message>
    <message>
        <source>Random base %@</source>
        <translation>Base aleatoria %@</translation>
    </message>
    <message>
        <source>Type palette again for another, or palette #hex to choose the base</source>
        <translation>Escribe palette otra vez para otra, o palette #hex para elegir la base</translation>
    </message>
    <message>
        <source>Copy Base</source>
        <translation>Copiar base</translation>
    </message>
    <message>
        <source>Keep This Base</source>
        <translation>Mantener esta base</translation>
    </message>
    <message>
        <source>Copy Hex List</source>
        <translation>Copiar lista hex</translation>
    </message>
    <message>
        <source>Paste as Line</source>
        <translation>Pegar como línea</translation>
    </message>
    <message>
        <source>Copy as CSS Variables</source>
        <translation>Copiar como variables CSS</translation>
    </message>
    <message>
        <source>Copy as SwiftUI</source>
        <translation>Copiar como SwiftUI</translation>
    </message>
    <message>
        <source>Copy as JSON</source>
        <translation>Copiar como JSON</translation>
    </message>
    <message>
        <source>Copy as Image</source>
        <translation>Copiar como imagen</translation>
    </message>
    <message>
        <source>A strip of the five swatches, for a mood board</source>
        <translation>Una tira de las cinco muestras, para un panel de inspiración</translation>
    </message>
    <message>
        <source>Palette from %@</source>
        <translation>Paleta a partir de %@</translation>
    </message>
    <message>
        <source>Use this colour as the new base</source>
        <translation>Usar este color como nueva base</translation>
    </message>
    <message>
        <source>CoinGecko spot price</source>
        <translation>Precio al contado de CoinGecko</translation>
    </message>
    <message>
        <source>Daily reference rates</source>
        <translation>Tipos de referencia diarios</translation>
    </message>
    <message>
        <source>needs internet</source>
        <translation>necesita internet</translation>
    </message>
    <message>
        <source>the same as cur %@</source>
        <translation>lo mismo que cur %@</translation>
    </message>
    <message>
        <source>Convert %@ %@ to %@</source>
        <translation>Convertir %@ %@ a %@</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Convertir</translation>
    </message>
    <message>
        <source>Set volume to %@%%</source>
        <translation>Poner el volumen al %@ %%</translation>
    </message>
    <message>
        <source>Output volume · Return applies it</source>
        <translation>Volumen de salida · Intro lo aplica</translation>
    </message>
    <message>
        <source>No sound server took the volume.</source>
        <translation>Ningún servidor de sonido aceptó el volumen.</translation>
    </message>
    <message>
        <source>Set Volume</source>
        <translation>Fijar volumen</translation>
    </message>
    <message>
        <source>Set brightness to %@%%</source>
        <translation>Poner el brillo al %@ %%</translation>
    </message>
    <message>
        <source>Built-in and external displays · Return applies it</source>
        <translation>Pantallas integradas y externas · Intro lo aplica</translation>
    </message>
    <message>
        <source>No display accepted a brightness value. The keyboard keys still work.</source>
        <translation>Ninguna pantalla aceptó un valor de brillo. Las teclas del teclado siguen funcionando.</translation>
    </message>
    <message>
        <source>Set Brightness</source>
        <translation>Fijar brillo</translation>
    </message>
    <message>
        <source>Set an alarm for %@</source>
        <translation>Poner una alarma a las %@</translation>
    </message>
    <message>
        <source>Today · rings on top of everything</source>
        <translation>Hoy · suena por encima de todo</translation>
    </message>
    <message>
        <source>Tomorrow · rings on top of everything</source>
        <translation>Mañana · suena por encima de todo</translation>
    </message>
    <message>
        <source>Set Alarm</source>
        <translation>Poner alarma</translation>
    </message>
    <message>
        <source>Start a %@ timer</source>
        <translation>Iniciar un temporizador de %@</translation>
    </message>
    <message>
        <source>Rings on top of whatever you are doing</source>
        <translation>Suena por encima de lo que estés haciendo</translation>
    </message>
    <message>
        <source>QR code for “%@”</source>
        <translation>Código QR de «%@»</translation>
    </message>
    <message>
        <source>Return copies the image · Ctrl+⏎ pastes it</source>
        <translation>Intro copia la imagen · Ctrl+⏎ la pega</translation>
    </message>
    <message>
        <source>Copy Image</source>
        <translation>Copiar imagen</translation>
    </message>
    <message>
        <source>Paste Image</source>
        <translation>Pegar imagen</translation>
    </message>
    <message>
        <source>Copy URL</source>
        <translation>Copiar URL</translation>
    </message>
    <message>
        <source>Open in Dictionary</source>
        <translation>Abrir en el diccionario</translation>
    </message>
    <message>
        <source>Copy definition</source>
        <translation>Copiar definición</translation>
    </message>
    <message>
        <source>The configuration folder cannot be created.</source>
        <translation>No se puede crear la carpeta de configuración.</translation>
    </message>
    <message>
        <source>Add to Inbox: %@</source>
        <translation>Añadir a la bandeja: %@</translation>
    </message>
    <message>
        <source>Appends a dated line to %@</source>
        <translation>Añade una línea con fecha a %@</translation>
    </message>
    <message>
        <source>Add to Inbox</source>
        <translation>Añadir a la bandeja</translation>
    </message>
    <message>
        <source>No install dates available</source>
        <translation>No hay fechas de instalación</translation>
    </message>
    <message>
        <source>The app index has not finished scanning</source>
        <translation>El índice de aplicaciones aún no ha terminado de buscar</translation>
    </message>
    <message>
        <source>No screenshots in %@</source>
        <translation>No hay capturas de pantalla en %@</translation>
    </message>
    <message>
        <source>That is where the system puts them; screenshot from the palette takes one</source>
        <translation>Ahí es donde el sistema las guarda; screenshot desde la paleta hace una</translation>
    </message>
    <message>
        <source>no time</source>
        <translation>sin hora</translation>
    </message>
    <message>
        <source>Remind me: %@</source>
        <translation>Recuérdame: %@</translation>
    </message>
    <message>
        <source>%@ · saved to your reminders · Ctrl+⏎ makes it a Pelko task</source>
        <translation>%@ · se guarda en tus recordatorios · Ctrl+⏎ la convierte en una tarea de Pelko</translation>
    </message>
    <message>
        <source>Save Reminder</source>
        <translation>Guardar recordatorio</translation>
    </message>
    <message>
        <source>Add as Task</source>
        <translation>Añadir como tarea</translation>
    </message>
    <message>
        <source>Open %@</source>
        <translation>Abrir %@</translation>
    </message>
    <message>
        <source>Email %@</source>
        <translation>Enviar correo a %@</translation>
    </message>
    <message>
        <source>A new message in your mail app</source>
        <translation>Un mensaje nuevo en tu aplicación de correo</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Correo</translation>
    </message>
    <message>
        <source>Call %@</source>
        <translation>Llamar a %@</translation>
    </message>
    <message>
        <source>Through your phone app · Ctrl+⏎ sends a message</source>
        <translation>Con tu aplicación de teléfono · Ctrl+⏎ envía un mensaje</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Llamar</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <source>Copy number</source>
        <translation>Copiar número</translation>
    </message>
    <message>
        <source>the service gave no answer</source>
        <translation>el servicio no respondió</translation>
    </message>
    <message>
        <source>The request timed out.</source>
        <translation>La solicitud tardó demasiado.</translation>
    </message>
    <message>
        <source>Shortening…</source>
        <translation>Acortando…</translation>
    </message>
    <message>
        <source>Short link</source>
        <translation>Enlace corto</translation>
    </message>
    <message>
        <source>Copied. Return pastes it.</source>
        <translation>Copiado. Intro lo pega.</translation>
    </message>
    <message>
        <source>Could not shorten it: %@</source>
        <translation>No se pudo acortar: %@</translation>
    </message>
    <message>
        <source>Shorten %@</source>
        <translation>Acortar %@</translation>
    </message>
    <message>
        <source>Through is.gd · the short link is copied and shown here · needs internet</source>
        <translation>Con is.gd · el enlace corto se copia y se muestra aquí · necesita internet</translation>
    </message>
    <message>
        <source>Shorten</source>
        <translation>Acortar</translation>
    </message>
    <message>
        <source>Resize window to %@ × %@</source>
        <translation>Cambiar la ventana a %@ × %@</translation>
    </message>
    <message>
        <source>Resize window to %@%% of the screen</source>
        <translation>Cambiar la ventana al %@ %% de la pantalla</translation>
    </message>
    <message>
        <source>Resize window to %@ wide</source>
        <translation>Cambiar la ventana a %@ de ancho</translation>
    </message>
    <message>
        <source>Resize window to %@ tall</source>
        <translation>Cambiar la ventana a %@ de alto</translation>
    </message>
    <message>
        <source>The front window, centred where it is</source>
        <translation>La ventana del frente, centrada donde está</translation>
    </message>
    <message>
        <source>No window to resize.</source>
        <translation>No hay ninguna ventana que cambiar de tamaño.</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Cambiar tamaño</translation>
    </message>
    <message>
        <source>Could not encode the QR image.</source>
        <translation>No se pudo codificar la imagen QR.</translation>
    </message>
    <message>
        <source>Saving a file needs the palette's window.</source>
        <translation>Para guardar un archivo se necesita la ventana de la paleta.</translation>
    </message>
    <message>
        <source>Save QR Code</source>
        <translation>Guardar código QR</translation>
    </message>
    <message>
        <source>The assistant</source>
        <translation>El asistente</translation>
    </message>
    <message>
        <source>No assistant</source>
        <translation>Sin asistente</translation>
    </message>
    <message>
        <source>Reminders are not available on this system.</source>
        <translation>Los recordatorios no están disponibles en este sistema.</translation>
    </message>
</context>
</TS>
