<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>BalanceChart</name>
    <message>
        <source>balance over the session</source>
        <translation>saldo a lo largo de la sesión</translation>
    </message>
    <message>
        <source>no spins yet</source>
        <translation>todavía no hay tiradas</translation>
    </message>
    <message>
        <source>%1 spins, balance from %2 to %3, lowest %4, highest %5</source>
        <translation>%1 tiradas, saldo de %2 a %3, mínimo %4, máximo %5</translation>
    </message>
    <message>
        <source>, no refills</source>
        <translation>, sin recargas</translation>
    </message>
    <message>
        <source>, refilled to 2500 after spin %1</source>
        <translation>, recargado a 2500 tras la tirada %1</translation>
    </message>
    <message>
        <source>spins</source>
        <translation>tiradas</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>usage: reelora [-h | --help | --version]
</source>
        <translation>uso: reelora [-h | --help | --version]
</translation>
    </message>
    <message>
        <source>%1 is a reel game of chance played for play money.

Options:
  -h, --help   print this text and exit
  --version    print the title and the version and exit

The game plays in the first of these folders that holds 0.emf:
  1. the current directory (so you can play with pictures of your own);
  2. the folder of the executable (a build or a portable folder);
  3. the installed data folder, %2 from the executable&apos;s
     folder (here %3).
It reads the symbol pictures 0.emf to 49.emf, the lines-button pictures
1.jpg, 3.jpg, 5.jpg, 7.jpg and 9.jpg and the sounds clink.wav, chimes.wav,
clunk.wav and jackpot.wav from that folder.

It reads and writes the table of winners, name.dat, in the folder the game
plays in, except when that is the installed data folder, which is never
written: then name.dat lies in the player&apos;s data folder,
$XDG_DATA_HOME/reelora (by default ~/.local/share/reelora), made when the
file is first created. Here that is %4.
The recall of the last ten spins, recall.dat, is always kept in the player&apos;s
data folder. The choices of the options menu are kept in
$XDG_CONFIG_HOME/reelora/reelora.conf (by default
~/.config/reelora/reelora.conf), written when one is changed.
</source>
        <translation>%1 es un juego de rodillos, un juego de azar con dinero ficticio.

Opciones:
  -h, --help   muestra este texto y termina
  --version    muestra el título y la versión y termina

El juego se ejecuta en la primera de estas carpetas que contenga 0.emf:
  1. el directorio actual (para jugar con tus propias imágenes);
  2. la carpeta del ejecutable (una compilación o una carpeta portátil);
  3. la carpeta de datos instalada, %2 desde la carpeta
     del ejecutable (aquí %3).
De esa carpeta lee las imágenes de los símbolos 0.emf a 49.emf, las imágenes
de los botones de líneas 1.jpg, 3.jpg, 5.jpg, 7.jpg y 9.jpg y los sonidos
clink.wav, chimes.wav, clunk.wav y jackpot.wav.

Lee y escribe la tabla de ganadores, name.dat, en la carpeta donde se ejecuta
el juego, salvo si es la carpeta de datos instalada, que nunca se modifica:
entonces name.dat está en la carpeta de datos del jugador,
$XDG_DATA_HOME/reelora (por defecto ~/.local/share/reelora), que se crea la
primera vez que se escribe el archivo. Aquí es %4.
El historial de las diez últimas tiradas, recall.dat, se guarda siempre en la
carpeta de datos del jugador. Las opciones del menú Opciones se guardan en
$XDG_CONFIG_HOME/reelora/reelora.conf (por defecto
~/.config/reelora/reelora.conf), que se escribe al cambiar una de ellas.
</translation>
    </message>
    <message>
        <source>reelora: unknown option %1
</source>
        <translation>reelora: opción desconocida %1
</translation>
    </message>
</context>
<context>
    <name>DesktopConnection</name>
    <message>
        <source>%1 is &quot;%2&quot;</source>
        <translation>%1 es &quot;%2&quot;</translation>
    </message>
    <message>
        <source>cannot reach the graphical desktop to show the game on</source>
        <translation>no se puede acceder al escritorio gráfico en el que mostrar el juego</translation>
    </message>
    <message>
        <source>cannot reach the graphical desktop to show the game on (%1)</source>
        <translation>no se puede acceder al escritorio gráfico en el que mostrar el juego (%1)</translation>
    </message>
    <message>
        <source>no graphical desktop to show the game on: neither DISPLAY nor WAYLAND_DISPLAY is set</source>
        <translation>no hay ningún escritorio gráfico en el que mostrar el juego: no está definida ni DISPLAY ni WAYLAND_DISPLAY</translation>
    </message>
</context>
<context>
    <name>RecallStore</name>
    <message>
        <source>Spins are not being kept in the game recall: its file %1 cannot be read (%2), and it cannot be moved aside: %3.</source>
        <translation>Las tiradas no se están guardando en el historial de tiradas: su archivo %1 no se puede leer (%2) ni apartar: %3.</translation>
    </message>
    <message>
        <source>The game recall could not be saved, so spins are not being kept: %1. The game goes on.</source>
        <translation>No se ha podido guardar el historial de tiradas, así que las tiradas no se están guardando: %1. El juego continúa.</translation>
    </message>
</context>
<context>
    <name>RecalledReels</name>
    <message>
        <source>paylines</source>
        <translation>líneas de pago</translation>
    </message>
    <message>
        <source>paylines shown: %1</source>
        <translation>líneas de pago mostradas: %1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguna</translation>
    </message>
    <message>
        <source>recalled reels</source>
        <translation>rodillos de la tirada guardada</translation>
    </message>
    <message>
        <source>reel %1, row %2</source>
        <translation>rodillo %1, fila %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a cell, then its symbol</comment>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>creditsdeck</name>
    <message>
        <source> - table of winners</source>
        <translation> - tabla de ganadores</translation>
    </message>
    <message>
        <source>type your name, then Enter</source>
        <translation>escribe tu nombre y pulsa Intro</translation>
    </message>
    <message>
        <source>balance %1, rank %2 of %3</source>
        <translation>saldo %1, puesto %2 de %3</translation>
    </message>
</context>
<context>
    <name>file</name>
    <message>
        <source>Cannot open</source>
        <translation>No se puede abrir</translation>
    </message>
    <message>
        <source>Cannot read</source>
        <translation>No se puede leer</translation>
    </message>
    <message>
        <source>Cannot write</source>
        <translation>No se puede escribir</translation>
    </message>
    <message>
        <source>Cannot copy the old content of</source>
        <translation>No se puede copiar el contenido anterior de</translation>
    </message>
    <message>
        <source>Cannot set the permissions of</source>
        <translation>No se pueden ajustar los permisos de</translation>
    </message>
    <message>
        <source>Cannot set the owner of</source>
        <translation>No se puede ajustar el propietario de</translation>
    </message>
    <message>
        <source>Cannot replace</source>
        <translation>No se puede reemplazar</translation>
    </message>
    <message>
        <source>Cannot delete</source>
        <translation>No se puede borrar</translation>
    </message>
    <message>
        <source>permission denied (the file or its folder is read-only)</source>
        <translation>permiso denegado (el archivo o su carpeta son de solo lectura)</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>es una carpeta, no un archivo</translation>
    </message>
    <message>
        <source>the disk quota is used up</source>
        <translation>la cuota de disco está agotada</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;: %3</source>
        <translation>%1 &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <source>Cannot create the folder</source>
        <translation>No se puede crear la carpeta</translation>
    </message>
    <message>
        <source>read-only file system (the disk is mounted read-only)</source>
        <translation>sistema de archivos de solo lectura (el disco está montado como solo lectura)</translation>
    </message>
    <message>
        <source>no space left on the disk (the disk is full)</source>
        <translation>no queda espacio en el disco (el disco está lleno)</translation>
    </message>
</context>
<context>
    <name>frmSplash</name>
    <message>
        <source>Version %1.%2.%3</source>
        <translation>Versión %1.%2.%3</translation>
    </message>
</context>
<context>
    <name>gamerecall</name>
    <message>
        <source>%1 - game recall</source>
        <translation>%1 - historial de tiradas</translation>
    </message>
    <message>
        <source>game recall</source>
        <translation>historial de tiradas</translation>
    </message>
    <message>
        <source>lines played</source>
        <translation>líneas jugadas</translation>
    </message>
    <message>
        <source>credits per line</source>
        <translation>créditos por línea</translation>
    </message>
    <message>
        <source>total bet</source>
        <translation>apuesta total</translation>
    </message>
    <message>
        <source>credits paid</source>
        <translation>créditos pagados</translation>
    </message>
    <message>
        <source>balance after the spin</source>
        <translation>saldo tras la tirada</translation>
    </message>
    <message>
        <source>date and time</source>
        <translation>fecha y hora</translation>
    </message>
    <message>
        <source>previous</source>
        <translation>anterior</translation>
    </message>
    <message>
        <source>next</source>
        <translation>siguiente</translation>
    </message>
    <message>
        <source>no spins recalled</source>
        <translation>no hay tiradas guardadas</translation>
    </message>
    <message>
        <source>spin %1 of %2</source>
        <translation>tirada %1 de %2</translation>
    </message>
    <message>
        <source>both directions</source>
        <translation>en ambos sentidos</translation>
    </message>
    <message>
        <source>one direction</source>
        <translation>en un solo sentido</translation>
    </message>
    <message>
        <source> (refilled)</source>
        <translation> (recargado)</translation>
    </message>
    <message>
        <source>spin %1 of %2: %3 lines %4, %5 credits per line, bet %6, paid %7, balance %8, %9</source>
        <translation>tirada %1 de %2: %3 líneas %4, %5 créditos por línea, apuesta %6, pagado %7, saldo %8, %9</translation>
    </message>
    <message>
        <source>lines won</source>
        <translation>líneas ganadoras</translation>
    </message>
</context>
<context>
    <name>payout</name>
    <message>
        <source>PAY OUT TABLES AND RULES</source>
        <translation>TABLAS DE PREMIOS Y REGLAS</translation>
    </message>
    <message>
        <source>PAGE 2</source>
        <translation>PÁGINA 2</translation>
    </message>
    <message>
        <source> overflow </source>
        <translation> desbordamiento </translation>
    </message>
    <message>
        <source>%1 any color combination</source>
        <translation>%1 del mismo color</translation>
    </message>
    <message>
        <source>Paid for three (3) or more of the same color in a row!</source>
        <translation>¡Se paga por tres (3) o más del mismo color seguidos!</translation>
    </message>
    <message>
        <source>Too many combinations to show them all, it depends on</source>
        <translation>Hay demasiadas combinaciones para mostrarlas todas; depende</translation>
    </message>
    <message>
        <source>combination of geometric figures, combo&apos;s of figures</source>
        <translation>de la combinación de figuras geométricas: las del final</translation>
    </message>
    <message>
        <source>near the bottom of above list pays the most!!!!</source>
        <translation>de la lista de arriba ¡son las que más pagan!!!!</translation>
    </message>
    <message>
        <source>overflow</source>
        <translation>desbordamiento</translation>
    </message>
    <message>
        <source>%1: 2 pay %2, 3 pay %3, 4 pay %4, 5 pay %5</source>
        <translation>%1: 2 pagan %2, 3 pagan %3, 4 pagan %4, 5 pagan %5</translation>
    </message>
    <message>
        <source>%1, any figures: 3 in a row pay %2, 4 pay %3, 5 pay %4</source>
        <translation>%1, cualquier figura: 3 seguidos pagan %2, 4 pagan %3, 5 pagan %4</translation>
    </message>
</context>
<context>
    <name>picture</name>
    <message>
        <source>there is not enough memory to load the picture</source>
        <translation>no hay memoria suficiente para cargar la imagen</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>el archivo está vacío</translation>
    </message>
    <message>
        <source>the JPEG picture is truncated</source>
        <translation>la imagen JPEG está truncada</translation>
    </message>
    <message>
        <source>the JPEG picture holds corrupt data</source>
        <translation>la imagen JPEG contiene datos dañados</translation>
    </message>
    <message>
        <source>the picture is larger than %1 × %1 pixels</source>
        <translation>la imagen mide más de %1 × %1 píxeles</translation>
    </message>
    <message>
        <source>the JPEG picture cannot be read</source>
        <translation>no se puede leer la imagen JPEG</translation>
    </message>
    <message>
        <source>the picture cannot be read: %1</source>
        <translation>no se puede leer la imagen: %1</translation>
    </message>
    <message>
        <source>the EMF picture cannot be converted</source>
        <translation>no se puede convertir la imagen EMF</translation>
    </message>
    <message>
        <source>the EMF picture cannot be drawn</source>
        <translation>no se puede dibujar la imagen EMF</translation>
    </message>
    <message>
        <source>the picture is larger than %1 × %1 pixels on this screen</source>
        <translation>en esta pantalla la imagen mide más de %1 × %1 píxeles</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>el archivo no existe</translation>
    </message>
    <message>
        <source>the file is too large</source>
        <translation>el archivo es demasiado grande</translation>
    </message>
    <message>
        <source>the end-of-file record is malformed</source>
        <translation>el registro de fin de archivo está mal formado</translation>
    </message>
    <message>
        <source>the JPEG picture repeats its scans more often than any encoder writes them</source>
        <translation>la imagen JPEG repite sus pasadas más veces de las que escribe cualquier codificador</translation>
    </message>
    <message>
        <source>this picture and the symbol pictures before it are together too much work to draw</source>
        <translation>esta imagen y las imágenes de símbolos anteriores son juntas demasiado trabajo para dibujar</translation>
    </message>
    <message>
        <source>the PNG picture has no PNG signature</source>
        <translation>la imagen PNG no tiene firma PNG</translation>
    </message>
    <message>
        <source>the PNG picture is truncated</source>
        <translation>la imagen PNG está truncada</translation>
    </message>
    <message>
        <source>the PNG picture holds corrupt data</source>
        <translation>la imagen PNG contiene datos dañados</translation>
    </message>
    <message>
        <source>the PNG picture does not start with its header</source>
        <translation>la imagen PNG no empieza por su cabecera</translation>
    </message>
    <message>
        <source>the PNG picture has a malformed header</source>
        <translation>la imagen PNG tiene una cabecera mal formada</translation>
    </message>
    <message>
        <source>the PNG picture carries more compressed text than it may, or damaged text</source>
        <translation>la imagen PNG lleva más texto comprimido del permitido, o texto dañado</translation>
    </message>
    <message>
        <source>the file is too short for an EMF header</source>
        <translation>el archivo es demasiado corto para una cabecera EMF</translation>
    </message>
    <message>
        <source>the file is not an EMF picture</source>
        <translation>el archivo no es una imagen EMF</translation>
    </message>
    <message>
        <source>the EMF header has a bad size</source>
        <translation>la cabecera EMF tiene un tamaño incorrecto</translation>
    </message>
    <message>
        <source>the EMF header has unusable bounds</source>
        <translation>la cabecera EMF tiene unos límites inservibles</translation>
    </message>
    <message>
        <source>the EMF header has an unusable frame</source>
        <translation>la cabecera EMF tiene un marco inservible</translation>
    </message>
    <message>
        <source>the EMF header&apos;s description lies outside it</source>
        <translation>la descripción de la cabecera EMF queda fuera de ella</translation>
    </message>
    <message>
        <source>the picture is too much work to draw: %1 records, %2 points, %3 characters, %4 bitmap pixels and %5 path segments copied from state to state</source>
        <translation>la imagen cuesta demasiado de dibujar: %1 registros, %2 puntos, %3 caracteres, %4 píxeles de mapa de bits y %5 segmentos de trazado copiados de un estado a otro</translation>
    </message>
    <message>
        <source>the file ends before its end-of-file record</source>
        <translation>el archivo termina antes de su registro de fin de archivo</translation>
    </message>
    <message>
        <source>the file has a second header</source>
        <translation>el archivo tiene una segunda cabecera</translation>
    </message>
    <message>
        <source>its name does not end in .emf, .jpg or .png</source>
        <translation>su nombre no termina en .emf, .jpg o .png</translation>
    </message>
    <message>
        <source>the file is not a %1 picture</source>
        <translation>el archivo no es una imagen %1</translation>
    </message>
    <message>
        <source>it is not a plain file</source>
        <translation>no es un archivo normal</translation>
    </message>
</context>
<context>
    <name>reelora</name>
    <message>
        <source>credits paid</source>
        <translation>créditos pagados</translation>
    </message>
    <message>
        <source>total credits</source>
        <translation>créditos totales</translation>
    </message>
    <message>
        <source>TOTAL BET</source>
        <translation>APUESTA TOTAL</translation>
    </message>
    <message>
        <source>NET GAIN</source>
        <translation>GANANCIA NETA</translation>
    </message>
    <message>
        <source>reel %1, row %2</source>
        <translation>rodillo %1, fila %2</translation>
    </message>
    <message>
        <source>wins left to right</source>
        <translation>premios de izquierda a derecha</translation>
    </message>
    <message>
        <source>wins right to left</source>
        <translation>premios de derecha a izquierda</translation>
    </message>
    <message>
        <source>SPIN</source>
        <translation>GIRAR</translation>
    </message>
    <message>
        <source>win both directions &lt;----------&gt;</source>
        <translation>premio en ambos sentidos &lt;----------&gt;</translation>
    </message>
    <message>
        <source>BET MAX</source>
        <translation>APUESTA MÁX.</translation>
    </message>
    <message>
        <source>1 credit per line</source>
        <translation>1 crédito por línea</translation>
    </message>
    <message>
        <source>&amp;file</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>credits times 10</source>
        <translation>créditos por 10</translation>
    </message>
    <message>
        <source>credits divided by 10</source>
        <translation>créditos entre 10</translation>
    </message>
    <message>
        <source>start table of winners over</source>
        <translation>empezar de nuevo la tabla de ganadores</translation>
    </message>
    <message>
        <source>NEW GAME</source>
        <translation>NUEVA PARTIDA</translation>
    </message>
    <message>
        <source>EXIT</source>
        <translation>SALIR</translation>
    </message>
    <message>
        <source>DISPLAY PAY TABLE</source>
        <translation>VER TABLA DE PREMIOS</translation>
    </message>
    <message>
        <source>&amp;options</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>sound</source>
        <translation>sonido</translation>
    </message>
    <message>
        <source>fast flashing</source>
        <translation>parpadeo rápido</translation>
    </message>
    <message numerus="yes">
        <source>%n credits per line</source>
        <translation>
            <numerusform>%n crédito por línea</numerusform>
            <numerusform>%n créditos por línea</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; cannot be loaded from the folder &quot;%3&quot;, so the game cannot start</source>
        <translation>no se puede cargar %1 &quot;%2&quot; desde la carpeta &quot;%3&quot;, así que el juego no puede empezar</translation>
    </message>
    <message>
        <source>the picture of the lines button</source>
        <translation>la imagen del botón de líneas</translation>
    </message>
    <message numerus="yes">
        <source>%n lines</source>
        <translation>
            <numerusform>%n línea</numerusform>
            <numerusform>%n líneas</numerusform>
        </translation>
    </message>
    <message>
        <source>the first symbol picture</source>
        <translation>la primera imagen de símbolo</translation>
    </message>
    <message>
        <source>win one direction -------&gt;</source>
        <translation>premio en un solo sentido -------&gt;</translation>
    </message>
    <message>
        <source>paylines</source>
        <translation>líneas de pago</translation>
    </message>
    <message>
        <source>paylines shown: %1</source>
        <translation>líneas de pago mostradas: %1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguna</translation>
    </message>
    <message>
        <source>&amp;view</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>game recall</source>
        <translation>historial de tiradas</translation>
    </message>
    <message>
        <source>session statistics</source>
        <translation>estadísticas de la sesión</translation>
    </message>
    <message>
        <source>NET LOSS</source>
        <translation>PÉRDIDA NETA</translation>
    </message>
    <message>
        <source>new game, balance %1</source>
        <translation>nueva partida, saldo %1</translation>
    </message>
    <message>
        <source>wins both directions</source>
        <translation>gana en ambos sentidos</translation>
    </message>
    <message>
        <source>wins left to right only</source>
        <translation>gana solo de izquierda a derecha</translation>
    </message>
    <message>
        <source>%1, total bet %2</source>
        <translation>%1, apuesta total %2</translation>
    </message>
    <message>
        <source>%1 credits per line</source>
        <translation>%1 créditos por línea</translation>
    </message>
    <message>
        <source>no win, balance %1</source>
        <translation>sin premio, saldo %1</translation>
    </message>
    <message>
        <source>paid %1, balance %2, won on line %3</source>
        <translation>pagado %1, saldo %2, premio en la línea %3</translation>
    </message>
    <message>
        <source>paid %1, balance %2, won on lines %3 and %4</source>
        <translation>pagado %1, saldo %2, premio en las líneas %3 y %4</translation>
    </message>
    <message>
        <source>big win! %1</source>
        <translation>¡Gran premio! %1</translation>
    </message>
    <message>
        <source>%1; the balance was refilled</source>
        <translation>%1; el saldo se ha recargado</translation>
    </message>
    <message>
        <source>reels turning</source>
        <translation>los rodillos giran</translation>
    </message>
</context>
<context>
    <name>sessionstatistics</name>
    <message>
        <source>%1 lines %2, %3 credits per line, %4 symbols</source>
        <translation>%1 líneas %2, %3 créditos por línea, %4 símbolos</translation>
    </message>
    <message>
        <source>both directions</source>
        <translation>en ambos sentidos</translation>
    </message>
    <message>
        <source>one direction</source>
        <translation>en un solo sentido</translation>
    </message>
    <message>
        <source>%1 - session statistics</source>
        <translation>%1 - estadísticas de la sesión</translation>
    </message>
    <message>
        <source>session statistics</source>
        <translation>estadísticas de la sesión</translation>
    </message>
    <message>
        <source>spins this session</source>
        <translation>tiradas en esta sesión</translation>
    </message>
    <message>
        <source>total staked</source>
        <translation>total apostado</translation>
    </message>
    <message>
        <source>total paid</source>
        <translation>total pagado</translation>
    </message>
    <message>
        <source>measured return</source>
        <translation>retorno medido</translation>
    </message>
    <message>
        <source>stake now set</source>
        <translation>apuesta actual</translation>
    </message>
    <message>
        <source>exact return of that stake</source>
        <translation>retorno exacto de esa apuesta</translation>
    </message>
    <message>
        <source>measured return at that stake</source>
        <translation>retorno medido con esa apuesta</translation>
    </message>
    <message>
        <source>95 % band of that return</source>
        <translation>intervalo del 95 % de ese retorno</translation>
    </message>
    <message>
        <source>hit frequency at that stake</source>
        <translation>frecuencia de premio con esa apuesta</translation>
    </message>
    <message>
        <source>spins that paid less than staked</source>
        <translation>tiradas que pagaron menos de lo apostado</translation>
    </message>
    <message>
        <source>biggest win</source>
        <translation>mayor premio</translation>
    </message>
    <message>
        <source>no spins yet</source>
        <translation>todavía no hay tiradas</translation>
    </message>
    <message>
        <source>working it out</source>
        <translation>calculando</translation>
    </message>
    <message>
        <source>not known for this stake</source>
        <translation>desconocido para esta apuesta</translation>
    </message>
    <message>
        <source>%1 over %2 spins</source>
        <translation>%1 en %2 tiradas</translation>
    </message>
    <message>
        <source>no spins at this stake yet</source>
        <translation>todavía no hay tiradas con esa apuesta</translation>
    </message>
    <message>
        <source>%1 to %2 for %3 spins</source>
        <translation>de %1 a %2 para %3 tiradas</translation>
    </message>
    <message>
        <source>none yet</source>
        <translation>todavía ninguno</translation>
    </message>
    <message>
        <source>measured %1 over %2 spins</source>
        <translation>medida: %1 en %2 tiradas</translation>
    </message>
    <message>
        <source>; PAR sheet %1</source>
        <translation>; hoja PAR: %1</translation>
    </message>
    <message>
        <source>%1 (%2 of them paid something)</source>
        <translation>%1 (%2 de ellas con premio)</translation>
    </message>
</context>
<context>
    <name>symbol</name>
    <message>
        <source>grey</source>
        <translation>gris</translation>
    </message>
    <message>
        <source>brown</source>
        <translation>marrón</translation>
    </message>
    <message>
        <source>green</source>
        <translation>verde</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>azul</translation>
    </message>
    <message>
        <source>teal</source>
        <translation>verde azulado</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>morado</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rojo</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>naranja</translation>
    </message>
    <message>
        <source>magenta</source>
        <translation>magenta</translation>
    </message>
    <message>
        <source>gold</source>
        <translation>dorado</translation>
    </message>
    <message>
        <source>circle</source>
        <translation>círculo</translation>
    </message>
    <message>
        <source>square</source>
        <translation>cuadrado</translation>
    </message>
    <message>
        <source>triangle</source>
        <translation>triángulo</translation>
    </message>
    <message>
        <source>diamond</source>
        <translation>rombo</translation>
    </message>
    <message>
        <source>star</source>
        <translation>estrella</translation>
    </message>
    <message>
        <source>symbol %1</source>
        <translation>símbolo %1</translation>
    </message>
    <message>
        <source>symbol %1, colour %2, figure %3, %4 %5</source>
        <translation>símbolo %1, color %2, figura %3, %5, %4</translation>
    </message>
</context>
<context>
    <name>winners</name>
    <message>
        <source>The table of winners was not saved.
%1</source>
        <translation>No se ha guardado la tabla de ganadores.
%1</translation>
    </message>
    <message>
        <source>This will permenately delete table of winners and start a new table of winners</source>
        <translation>Esto borrará para siempre la tabla de ganadores y empezará una nueva</translation>
    </message>
    <message>
        <source>The table of winners was not deleted.
%1</source>
        <translation>No se ha borrado la tabla de ganadores.
%1</translation>
    </message>
</context>
</TS>
