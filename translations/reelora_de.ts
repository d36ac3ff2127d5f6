<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>BalanceChart</name>
    <message>
        <source>balance over the session</source>
        <translation>Guthaben im Lauf der Sitzung</translation>
    </message>
    <message>
        <source>no spins yet</source>
        <translation>noch keine Runden</translation>
    </message>
    <message>
        <source>%1 spins, balance from %2 to %3, lowest %4, highest %5</source>
        <translation>%1 Runden, Guthaben von %2 bis %3, niedrigstes %4, höchstes %5</translation>
    </message>
    <message>
        <source>, no refills</source>
        <translation>, nie aufgefüllt</translation>
    </message>
    <message>
        <source>, refilled to 2500 after spin %1</source>
        <translation>, nach Runde %1 auf 2500 aufgefüllt</translation>
    </message>
    <message>
        <source>spins</source>
        <translation>Runden</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>usage: reelora [-h | --help | --version]
</source>
        <translation>Aufruf: reelora [-h | --help | --version]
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
        <translation>%1 ist ein Walzen-Glücksspiel, gespielt um Spielgeld.

Optionen:
  -h, --help   diesen Text ausgeben und beenden
  --version    Titel und Version ausgeben und beenden

Das Spiel läuft im ersten dieser Ordner, der 0.emf enthält:
  1. im aktuellen Verzeichnis (so können Sie mit eigenen Bildern spielen);
  2. im Ordner des Programms (ein Build oder ein portabler Ordner);
  3. im installierten Datenordner, %2 vom Ordner des Programms
     aus (hier %3).
Aus diesem Ordner liest es die Symbolbilder 0.emf bis 49.emf, die Bilder der
Linienknöpfe 1.jpg, 3.jpg, 5.jpg, 7.jpg und 9.jpg und die Klänge clink.wav,
chimes.wav, clunk.wav und jackpot.wav.

Die Bestenliste, name.dat, liest und schreibt es in dem Ordner, in dem das Spiel
läuft, außer wenn das der installierte Datenordner ist, der nie beschrieben
wird: dann liegt name.dat im Datenordner des Spielers,
$XDG_DATA_HOME/reelora (standardmäßig ~/.local/share/reelora), der beim
ersten Anlegen der Datei erstellt wird. Hier ist das %4.
Der Verlauf der letzten zehn Runden, recall.dat, liegt immer im Datenordner
des Spielers. Die Einstellungen des Optionen-Menüs liegen in
$XDG_CONFIG_HOME/reelora/reelora.conf (standardmäßig
~/.config/reelora/reelora.conf) und werden geschrieben, sobald sich eine ändert.
</translation>
    </message>
    <message>
        <source>reelora: unknown option %1
</source>
        <translation>reelora: unbekannte Option %1
</translation>
    </message>
</context>
<context>
    <name>DesktopConnection</name>
    <message>
        <source>%1 is &quot;%2&quot;</source>
        <translation>%1 ist &quot;%2&quot;</translation>
    </message>
    <message>
        <source>cannot reach the graphical desktop to show the game on</source>
        <translation>die grafische Oberfläche, auf der das Spiel erscheinen soll, ist nicht erreichbar</translation>
    </message>
    <message>
        <source>cannot reach the graphical desktop to show the game on (%1)</source>
        <translation>die grafische Oberfläche, auf der das Spiel erscheinen soll, ist nicht erreichbar (%1)</translation>
    </message>
    <message>
        <source>no graphical desktop to show the game on: neither DISPLAY nor WAYLAND_DISPLAY is set</source>
        <translation>keine grafische Oberfläche, auf der das Spiel erscheinen kann: weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt</translation>
    </message>
</context>
<context>
    <name>RecallStore</name>
    <message>
        <source>Spins are not being kept in the game recall: its file %1 cannot be read (%2), and it cannot be moved aside: %3.</source>
        <translation>Die Runden werden nicht im Spielverlauf festgehalten: Seine Datei %1 kann nicht gelesen werden (%2) und lässt sich nicht beiseitelegen: %3.</translation>
    </message>
    <message>
        <source>The game recall could not be saved, so spins are not being kept: %1. The game goes on.</source>
        <translation>Der Spielverlauf konnte nicht gespeichert werden, daher werden die Runden nicht festgehalten: %1. Das Spiel geht weiter.</translation>
    </message>
</context>
<context>
    <name>RecalledReels</name>
    <message>
        <source>paylines</source>
        <translation>Gewinnlinien</translation>
    </message>
    <message>
        <source>paylines shown: %1</source>
        <translation>angezeigte Gewinnlinien: %1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>recalled reels</source>
        <translation>Walzen der gespeicherten Runde</translation>
    </message>
    <message>
        <source>reel %1, row %2</source>
        <translation>Walze %1, Reihe %2</translation>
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
        <translation> - Bestenliste</translation>
    </message>
    <message>
        <source>type your name, then Enter</source>
        <translation>Namen eingeben, dann Enter</translation>
    </message>
    <message>
        <source>balance %1, rank %2 of %3</source>
        <translation>Guthaben %1, Platz %2 von %3</translation>
    </message>
</context>
<context>
    <name>file</name>
    <message>
        <source>Cannot open</source>
        <translation>Fehler beim Öffnen von</translation>
    </message>
    <message>
        <source>Cannot read</source>
        <translation>Fehler beim Lesen von</translation>
    </message>
    <message>
        <source>Cannot write</source>
        <translation>Fehler beim Schreiben von</translation>
    </message>
    <message>
        <source>Cannot copy the old content of</source>
        <translation>Fehler beim Kopieren des alten Inhalts von</translation>
    </message>
    <message>
        <source>Cannot set the permissions of</source>
        <translation>Fehler beim Setzen der Zugriffsrechte von</translation>
    </message>
    <message>
        <source>Cannot set the owner of</source>
        <translation>Fehler beim Setzen des Eigentümers von</translation>
    </message>
    <message>
        <source>Cannot replace</source>
        <translation>Fehler beim Ersetzen von</translation>
    </message>
    <message>
        <source>Cannot delete</source>
        <translation>Fehler beim Löschen von</translation>
    </message>
    <message>
        <source>permission denied (the file or its folder is read-only)</source>
        <translation>Zugriff verweigert (die Datei oder ihr Ordner ist schreibgeschützt)</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>das ist ein Ordner, keine Datei</translation>
    </message>
    <message>
        <source>the disk quota is used up</source>
        <translation>das Speicherkontingent ist aufgebraucht</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;: %3</source>
        <translation>%1 &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <source>Cannot create the folder</source>
        <translation>Fehler beim Anlegen des Ordners</translation>
    </message>
    <message>
        <source>read-only file system (the disk is mounted read-only)</source>
        <translation>schreibgeschütztes Dateisystem (der Datenträger ist nur lesbar eingehängt)</translation>
    </message>
    <message>
        <source>no space left on the disk (the disk is full)</source>
        <translation>kein Platz mehr auf dem Datenträger (der Datenträger ist voll)</translation>
    </message>
</context>
<context>
    <name>frmSplash</name>
    <message>
        <source>Version %1.%2.%3</source>
        <translation>Version %1.%2.%3</translation>
    </message>
</context>
<context>
    <name>gamerecall</name>
    <message>
        <source>%1 - game recall</source>
        <translation>%1 - Spielverlauf</translation>
    </message>
    <message>
        <source>game recall</source>
        <translation>Spielverlauf</translation>
    </message>
    <message>
        <source>lines played</source>
        <translation>gespielte Linien</translation>
    </message>
    <message>
        <source>credits per line</source>
        <translation>Credits pro Linie</translation>
    </message>
    <message>
        <source>total bet</source>
        <translation>Gesamteinsatz</translation>
    </message>
    <message>
        <source>credits paid</source>
        <translation>ausgezahlte Credits</translation>
    </message>
    <message>
        <source>balance after the spin</source>
        <translation>Guthaben nach der Runde</translation>
    </message>
    <message>
        <source>date and time</source>
        <translation>Datum und Uhrzeit</translation>
    </message>
    <message>
        <source>previous</source>
        <translation>zurück</translation>
    </message>
    <message>
        <source>next</source>
        <translation>weiter</translation>
    </message>
    <message>
        <source>no spins recalled</source>
        <translation>keine Runden gespeichert</translation>
    </message>
    <message>
        <source>spin %1 of %2</source>
        <translation>Runde %1 von %2</translation>
    </message>
    <message>
        <source>both directions</source>
        <translation>beide Richtungen</translation>
    </message>
    <message>
        <source>one direction</source>
        <translation>eine Richtung</translation>
    </message>
    <message>
        <source> (refilled)</source>
        <translation> (aufgefüllt)</translation>
    </message>
    <message>
        <source>spin %1 of %2: %3 lines %4, %5 credits per line, bet %6, paid %7, balance %8, %9</source>
        <translation>Runde %1 von %2: %3 Linien, %4, %5 Credits pro Linie, Einsatz %6, ausgezahlt %7, Guthaben %8, %9</translation>
    </message>
    <message>
        <source>lines won</source>
        <translation>Gewinnlinien</translation>
    </message>
</context>
<context>
    <name>payout</name>
    <message>
        <source>PAY OUT TABLES AND RULES</source>
        <translation>GEWINNTABELLEN UND REGELN</translation>
    </message>
    <message>
        <source>PAGE 2</source>
        <translation>SEITE 2</translation>
    </message>
    <message>
        <source> overflow </source>
        <translation> Überlauf </translation>
    </message>
    <message>
        <source>%1 any color combination</source>
        <translation>%1 in gleicher Farbe</translation>
    </message>
    <message>
        <source>Paid for three (3) or more of the same color in a row!</source>
        <translation>Gezahlt für drei (3) oder mehr gleicher Farbe in Folge!</translation>
    </message>
    <message>
        <source>Too many combinations to show them all, it depends on</source>
        <translation>Zu viele Kombinationen, um alle zu zeigen; es hängt von der</translation>
    </message>
    <message>
        <source>combination of geometric figures, combo&apos;s of figures</source>
        <translation>Kombination der geometrischen Figuren ab: Figuren weit unten</translation>
    </message>
    <message>
        <source>near the bottom of above list pays the most!!!!</source>
        <translation>in der Liste oben zahlen am meisten!!!!</translation>
    </message>
    <message>
        <source>overflow</source>
        <translation>Überlauf</translation>
    </message>
    <message>
        <source>%1: 2 pay %2, 3 pay %3, 4 pay %4, 5 pay %5</source>
        <translation>%1: 2 zahlen %2, 3 zahlen %3, 4 zahlen %4, 5 zahlen %5</translation>
    </message>
    <message>
        <source>%1, any figures: 3 in a row pay %2, 4 pay %3, 5 pay %4</source>
        <translation>%1, beliebige Figuren: 3 in einer Reihe zahlen %2, 4 zahlen %3, 5 zahlen %4</translation>
    </message>
</context>
<context>
    <name>picture</name>
    <message>
        <source>there is not enough memory to load the picture</source>
        <translation>es ist nicht genug Speicher frei, um das Bild zu laden</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>die Datei ist leer</translation>
    </message>
    <message>
        <source>the JPEG picture is truncated</source>
        <translation>das JPEG-Bild ist abgeschnitten</translation>
    </message>
    <message>
        <source>the JPEG picture holds corrupt data</source>
        <translation>das JPEG-Bild enthält beschädigte Daten</translation>
    </message>
    <message>
        <source>the picture is larger than %1 × %1 pixels</source>
        <translation>das Bild ist größer als %1 × %1 Pixel</translation>
    </message>
    <message>
        <source>the JPEG picture cannot be read</source>
        <translation>das JPEG-Bild kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>the picture cannot be read: %1</source>
        <translation>das Bild kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>the EMF picture cannot be converted</source>
        <translation>das EMF-Bild kann nicht umgewandelt werden</translation>
    </message>
    <message>
        <source>the EMF picture cannot be drawn</source>
        <translation>das EMF-Bild kann nicht gezeichnet werden</translation>
    </message>
    <message>
        <source>the picture is larger than %1 × %1 pixels on this screen</source>
        <translation>das Bild ist auf diesem Bildschirm größer als %1 × %1 Pixel</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>die Datei existiert nicht</translation>
    </message>
    <message>
        <source>the file is too large</source>
        <translation>die Datei ist zu groß</translation>
    </message>
    <message>
        <source>the end-of-file record is malformed</source>
        <translation>der Dateiende-Eintrag ist fehlerhaft</translation>
    </message>
    <message>
        <source>the JPEG picture repeats its scans more often than any encoder writes them</source>
        <translation>das JPEG-Bild wiederholt seine Scans öfter, als ein Encoder sie je schreibt</translation>
    </message>
    <message>
        <source>this picture and the symbol pictures before it are together too much work to draw</source>
        <translation>dieses Bild und die Symbolbilder davor sind zusammen zu viel Arbeit zum Zeichnen</translation>
    </message>
    <message>
        <source>the PNG picture has no PNG signature</source>
        <translation>das PNG-Bild hat keine PNG-Signatur</translation>
    </message>
    <message>
        <source>the PNG picture is truncated</source>
        <translation>das PNG-Bild ist abgeschnitten</translation>
    </message>
    <message>
        <source>the PNG picture holds corrupt data</source>
        <translation>das PNG-Bild enthält beschädigte Daten</translation>
    </message>
    <message>
        <source>the PNG picture does not start with its header</source>
        <translation>das PNG-Bild beginnt nicht mit seinem Kopf</translation>
    </message>
    <message>
        <source>the PNG picture has a malformed header</source>
        <translation>das PNG-Bild hat einen fehlerhaften Kopf</translation>
    </message>
    <message>
        <source>the PNG picture carries more compressed text than it may, or damaged text</source>
        <translation>das PNG-Bild trägt mehr komprimierten Text, als es darf, oder beschädigten Text</translation>
    </message>
    <message>
        <source>the file is too short for an EMF header</source>
        <translation>die Datei ist zu kurz für einen EMF-Kopf</translation>
    </message>
    <message>
        <source>the file is not an EMF picture</source>
        <translation>die Datei ist kein EMF-Bild</translation>
    </message>
    <message>
        <source>the EMF header has a bad size</source>
        <translation>der EMF-Kopf hat eine falsche Größe</translation>
    </message>
    <message>
        <source>the EMF header has unusable bounds</source>
        <translation>der EMF-Kopf hat unbrauchbare Grenzen</translation>
    </message>
    <message>
        <source>the EMF header has an unusable frame</source>
        <translation>der EMF-Kopf hat einen unbrauchbaren Rahmen</translation>
    </message>
    <message>
        <source>the EMF header&apos;s description lies outside it</source>
        <translation>die Beschreibung des EMF-Kopfs liegt außerhalb des Kopfs</translation>
    </message>
    <message>
        <source>the picture is too much work to draw: %1 records, %2 points, %3 characters, %4 bitmap pixels and %5 path segments copied from state to state</source>
        <translation>das Bild ist zu aufwendig zu zeichnen: %1 Einträge, %2 Punkte, %3 Zeichen, %4 Bitmap-Pixel und %5 Pfadsegmente, die von Zustand zu Zustand kopiert werden</translation>
    </message>
    <message>
        <source>the file ends before its end-of-file record</source>
        <translation>die Datei endet vor ihrem Dateiende-Eintrag</translation>
    </message>
    <message>
        <source>the file has a second header</source>
        <translation>die Datei hat einen zweiten Kopf</translation>
    </message>
    <message>
        <source>its name does not end in .emf, .jpg or .png</source>
        <translation>ihr Name endet nicht auf .emf, .jpg oder .png</translation>
    </message>
    <message>
        <source>the file is not a %1 picture</source>
        <translation>die Datei ist kein %1-Bild</translation>
    </message>
    <message>
        <source>it is not a plain file</source>
        <translation>das ist keine gewöhnliche Datei</translation>
    </message>
</context>
<context>
    <name>reelora</name>
    <message>
        <source>credits paid</source>
        <translation>ausgezahlt</translation>
    </message>
    <message>
        <source>total credits</source>
        <translation>Credits gesamt</translation>
    </message>
    <message>
        <source>TOTAL BET</source>
        <translation>EINSATZ</translation>
    </message>
    <message>
        <source>NET GAIN</source>
        <translation>REINGEWINN</translation>
    </message>
    <message>
        <source>reel %1, row %2</source>
        <translation>Walze %1, Reihe %2</translation>
    </message>
    <message>
        <source>wins left to right</source>
        <translation>Gewinne von links nach rechts</translation>
    </message>
    <message>
        <source>wins right to left</source>
        <translation>Gewinne von rechts nach links</translation>
    </message>
    <message>
        <source>SPIN</source>
        <translation>DREHEN</translation>
    </message>
    <message>
        <source>win both directions &lt;----------&gt;</source>
        <translation>Gewinn in beide Richtungen &lt;----------&gt;</translation>
    </message>
    <message>
        <source>BET MAX</source>
        <translation>MAX. EINSATZ</translation>
    </message>
    <message>
        <source>1 credit per line</source>
        <translation>1 Credit pro Linie</translation>
    </message>
    <message>
        <source>&amp;file</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>credits times 10</source>
        <translation>Credits mal 10</translation>
    </message>
    <message>
        <source>credits divided by 10</source>
        <translation>Credits durch 10</translation>
    </message>
    <message>
        <source>start table of winners over</source>
        <translation>Bestenliste neu beginnen</translation>
    </message>
    <message>
        <source>NEW GAME</source>
        <translation>NEUES SPIEL</translation>
    </message>
    <message>
        <source>EXIT</source>
        <translation>BEENDEN</translation>
    </message>
    <message>
        <source>DISPLAY PAY TABLE</source>
        <translation>GEWINNTABELLE ZEIGEN</translation>
    </message>
    <message>
        <source>&amp;options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>sound</source>
        <translation>Ton</translation>
    </message>
    <message>
        <source>fast flashing</source>
        <translation>schnelles Blinken</translation>
    </message>
    <message numerus="yes">
        <source>%n credits per line</source>
        <translation>
            <numerusform>%n Credit pro Linie</numerusform>
            <numerusform>%n Credits pro Linie</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; cannot be loaded from the folder &quot;%3&quot;, so the game cannot start</source>
        <translation>%1 &quot;%2&quot; kann nicht aus dem Ordner &quot;%3&quot; geladen werden, deshalb kann das Spiel nicht starten</translation>
    </message>
    <message>
        <source>the picture of the lines button</source>
        <translation>das Bild des Linienknopfs</translation>
    </message>
    <message numerus="yes">
        <source>%n lines</source>
        <translation>
            <numerusform>%n Linie</numerusform>
            <numerusform>%n Linien</numerusform>
        </translation>
    </message>
    <message>
        <source>the first symbol picture</source>
        <translation>das erste Symbolbild</translation>
    </message>
    <message>
        <source>win one direction -------&gt;</source>
        <translation>Gewinn in eine Richtung -------&gt;</translation>
    </message>
    <message>
        <source>paylines</source>
        <translation>Gewinnlinien</translation>
    </message>
    <message>
        <source>paylines shown: %1</source>
        <translation>angezeigte Gewinnlinien: %1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>&amp;view</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>game recall</source>
        <translation>Spielverlauf</translation>
    </message>
    <message>
        <source>session statistics</source>
        <translation>Sitzungsstatistik</translation>
    </message>
    <message>
        <source>NET LOSS</source>
        <translation>REINVERLUST</translation>
    </message>
    <message>
        <source>new game, balance %1</source>
        <translation>neues Spiel, Guthaben %1</translation>
    </message>
    <message>
        <source>wins both directions</source>
        <translation>gewinnt in beide Richtungen</translation>
    </message>
    <message>
        <source>wins left to right only</source>
        <translation>gewinnt nur von links nach rechts</translation>
    </message>
    <message>
        <source>%1, total bet %2</source>
        <translation>%1, Gesamteinsatz %2</translation>
    </message>
    <message>
        <source>%1 credits per line</source>
        <translation>%1 Credits pro Linie</translation>
    </message>
    <message>
        <source>no win, balance %1</source>
        <translation>kein Gewinn, Guthaben %1</translation>
    </message>
    <message>
        <source>paid %1, balance %2, won on line %3</source>
        <translation>ausgezahlt %1, Guthaben %2, Gewinn auf Linie %3</translation>
    </message>
    <message>
        <source>paid %1, balance %2, won on lines %3 and %4</source>
        <translation>ausgezahlt %1, Guthaben %2, Gewinn auf den Linien %3 und %4</translation>
    </message>
    <message>
        <source>big win! %1</source>
        <translation>Großer Gewinn! %1</translation>
    </message>
    <message>
        <source>%1; the balance was refilled</source>
        <translation>%1; das Guthaben wurde aufgefüllt</translation>
    </message>
    <message>
        <source>reels turning</source>
        <translation>die Walzen drehen sich</translation>
    </message>
</context>
<context>
    <name>sessionstatistics</name>
    <message>
        <source>%1 lines %2, %3 credits per line, %4 symbols</source>
        <translation>%1 Linien (%2), %3 Credits pro Linie, %4 Symbole</translation>
    </message>
    <message>
        <source>both directions</source>
        <translation>beide Richtungen</translation>
    </message>
    <message>
        <source>one direction</source>
        <translation>eine Richtung</translation>
    </message>
    <message>
        <source>%1 - session statistics</source>
        <translation>%1 - Sitzungsstatistik</translation>
    </message>
    <message>
        <source>session statistics</source>
        <translation>Sitzungsstatistik</translation>
    </message>
    <message>
        <source>spins this session</source>
        <translation>Runden in dieser Sitzung</translation>
    </message>
    <message>
        <source>total staked</source>
        <translation>Einsatz gesamt</translation>
    </message>
    <message>
        <source>total paid</source>
        <translation>ausgezahlt gesamt</translation>
    </message>
    <message>
        <source>measured return</source>
        <translation>gemessene Auszahlungsquote</translation>
    </message>
    <message>
        <source>stake now set</source>
        <translation>eingestellter Einsatz</translation>
    </message>
    <message>
        <source>exact return of that stake</source>
        <translation>exakte Auszahlungsquote dieses Einsatzes</translation>
    </message>
    <message>
        <source>measured return at that stake</source>
        <translation>gemessene Quote bei diesem Einsatz</translation>
    </message>
    <message>
        <source>95 % band of that return</source>
        <translation>95-%-Intervall dieser Quote</translation>
    </message>
    <message>
        <source>hit frequency at that stake</source>
        <translation>Trefferquote bei diesem Einsatz</translation>
    </message>
    <message>
        <source>spins that paid less than staked</source>
        <translation>Runden mit weniger Gewinn als Einsatz</translation>
    </message>
    <message>
        <source>biggest win</source>
        <translation>höchster Gewinn</translation>
    </message>
    <message>
        <source>no spins yet</source>
        <translation>noch keine Runden</translation>
    </message>
    <message>
        <source>working it out</source>
        <translation>wird berechnet</translation>
    </message>
    <message>
        <source>not known for this stake</source>
        <translation>für diesen Einsatz unbekannt</translation>
    </message>
    <message>
        <source>%1 over %2 spins</source>
        <translation>%1 über %2 Runden</translation>
    </message>
    <message>
        <source>no spins at this stake yet</source>
        <translation>noch keine Runden mit diesem Einsatz</translation>
    </message>
    <message>
        <source>%1 to %2 for %3 spins</source>
        <translation>%1 bis %2 für %3 Runden</translation>
    </message>
    <message>
        <source>none yet</source>
        <translation>noch keines</translation>
    </message>
    <message>
        <source>measured %1 over %2 spins</source>
        <translation>gemessen %1 über %2 Runden</translation>
    </message>
    <message>
        <source>; PAR sheet %1</source>
        <translation>; laut PAR-Blatt %1</translation>
    </message>
    <message>
        <source>%1 (%2 of them paid something)</source>
        <translation>%1 (davon %2 mit Gewinn)</translation>
    </message>
</context>
<context>
    <name>symbol</name>
    <message>
        <source>grey</source>
        <translation>Grau</translation>
    </message>
    <message>
        <source>brown</source>
        <translation>Braun</translation>
    </message>
    <message>
        <source>green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>teal</source>
        <translation>Petrol</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>Violett</translation>
    </message>
    <message>
        <source>red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>gold</source>
        <translation>Gold</translation>
    </message>
    <message>
        <source>circle</source>
        <translation>Kreis</translation>
    </message>
    <message>
        <source>square</source>
        <translation>Quadrat</translation>
    </message>
    <message>
        <source>triangle</source>
        <translation>Dreieck</translation>
    </message>
    <message>
        <source>diamond</source>
        <translation>Raute</translation>
    </message>
    <message>
        <source>star</source>
        <translation>Stern</translation>
    </message>
    <message>
        <source>symbol %1</source>
        <translation>Symbol %1</translation>
    </message>
    <message>
        <source>symbol %1, colour %2, figure %3, %4 %5</source>
        <translation>Symbol %1, Farbe %2, Figur %3, %5 in %4</translation>
    </message>
</context>
<context>
    <name>winners</name>
    <message>
        <source>The table of winners was not saved.
%1</source>
        <translation>Die Bestenliste wurde nicht gespeichert.
%1</translation>
    </message>
    <message>
        <source>This will permenately delete table of winners and start a new table of winners</source>
        <translation>Damit wird die Bestenliste endgültig gelöscht und eine neue begonnen</translation>
    </message>
    <message>
        <source>The table of winners was not deleted.
%1</source>
        <translation>Die Bestenliste wurde nicht gelöscht.
%1</translation>
    </message>
</context>
</TS>
