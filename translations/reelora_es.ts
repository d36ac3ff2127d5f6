<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>BalanceChart</name>
    <message>
        <source>balance over the session</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no spins yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 spins, balance from %2 to %3, lowest %4, highest %5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, no refills</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, refilled to 2500 after spin %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>spins</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>usage: reelora [-h | --help | --version]
</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>reelora: unknown option %1
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecalledReels</name>
    <message>
        <source>paylines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>paylines shown: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>recalled reels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>reel %1, row %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>creditsdeck</name>
    <message>
        <source> - table of winners</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>type your name, then Enter</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmSplash</name>
    <message>
        <source>Version %1.%2.%3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>gamerecall</name>
    <message>
        <source>%1 - game recall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>game recall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lines played</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>credits per line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>total bet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>credits paid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>balance after the spin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>date and time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>previous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no spins recalled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>spin %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>both directions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>one direction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (refilled)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>payout</name>
    <message>
        <source>PAY OUT TABLES AND RULES</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PAGE 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> overflow </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 any color combination</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paid for three (3) or more of the same color in a row!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Too many combinations to show them all, it depends on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>combination of geometric figures, combo&apos;s of figures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>near the bottom of above list pays the most!!!!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>picture</name>
    <message>
        <source>there is not enough memory to load the picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the JPEG picture is truncated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the JPEG picture holds corrupt data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the picture is larger than %1 × %1 pixels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the JPEG picture cannot be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the picture cannot be read: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the EMF picture cannot be converted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the EMF picture cannot be drawn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the picture is larger than %1 × %1 pixels on this screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file cannot be read: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file is too large</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it lacks %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not there</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, nor in the folders %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, nor in the folder %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the picture module &quot;%1&quot; cannot be loaded from the folder &quot;%2&quot;: %3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>reelora</name>
    <message>
        <source>credits paid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>total credits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TOTAL BET</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NET GAIN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>reel %1, row %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wins left to right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wins right to left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SPIN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>win both directions &lt;----------&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BET MAX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 credit per line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>credits times 10</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>credits divided by 10</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>start table of winners over</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NEW GAME</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EXIT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DISPLAY PAY TABLE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fast flashing</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n credits per line</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; cannot be loaded from the folder &quot;%3&quot;, so the game cannot start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the picture module</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the picture of the lines button</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n lines</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>the first symbol picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>win one direction -------&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>paylines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>paylines shown: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>game recall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>session statistics</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>sessionstatistics</name>
    <message>
        <source>%1 lines %2, %3 credits per line, %4 symbols</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>both directions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>one direction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 - session statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>session statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>spins this session</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>total staked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>total paid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>measured return</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stake now set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>exact return of that stake</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>measured return at that stake</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>95 % band of that return</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hit frequency at that stake</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>spins that paid less than staked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>biggest win</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no spins yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>working it out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not known for this stake</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 over %2 spins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no spins at this stake yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 to %2 for %3 spins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>measured %1 over %2 spins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; PAR sheet %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2 of them paid something)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>winners</name>
    <message>
        <source>The table of winners was not saved.
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This will permenately delete table of winners and start a new table of winners</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The table of winners was not deleted.
%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
