<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>BalanceChart</name>
    <message>
        <source>balance over the session</source>
        <translation>solde au fil de la session</translation>
    </message>
    <message>
        <source>no spins yet</source>
        <translation>aucun tour pour l&apos;instant</translation>
    </message>
    <message>
        <source>%1 spins, balance from %2 to %3, lowest %4, highest %5</source>
        <translation>%1 tours, solde de %2 à %3, minimum %4, maximum %5</translation>
    </message>
    <message>
        <source>, no refills</source>
        <translation>, jamais recrédité</translation>
    </message>
    <message>
        <source>, refilled to 2500 after spin %1</source>
        <translation>, recrédité à 2500 après le tour %1</translation>
    </message>
    <message>
        <source>spins</source>
        <translation>tours</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>usage: reelora [-h | --help | --version]
</source>
        <translation>usage&#xa0;: reelora [-h | --help | --version]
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
        <translation>%1 est un jeu de rouleaux, un jeu de hasard joué avec de l&apos;argent fictif.

Options&#xa0;:
  -h, --help   affiche ce texte et quitte
  --version    affiche le titre et la version et quitte

Le jeu se lance dans le premier de ces dossiers qui contient 0.emf&#xa0;:
  1. le répertoire courant (pour jouer avec vos propres images)&#xa0;;
  2. le dossier de l&apos;exécutable (une compilation ou un dossier portable)&#xa0;;
  3. le dossier de données installé, %2 depuis le dossier
     de l&apos;exécutable (ici %3).
Il lit dans ce dossier les images des symboles 0.emf à 49.emf, les images des
boutons de lignes 1.jpg, 3.jpg, 5.jpg, 7.jpg et 9.jpg et les sons clink.wav,
chimes.wav, clunk.wav et jackpot.wav.

Il lit et écrit le tableau des gagnants, name.dat, dans le dossier où se lance
le jeu, sauf si c&apos;est le dossier de données installé, qui n&apos;est jamais modifié&#xa0;:
name.dat se trouve alors dans le dossier de données du joueur,
$XDG_DATA_HOME/reelora (par défaut ~/.local/share/reelora), créé à la
première écriture du fichier. Ici, c&apos;est %4.
L&apos;historique des dix derniers tours, recall.dat, est toujours gardé dans le
dossier de données du joueur. Les choix du menu Options sont gardés dans
$XDG_CONFIG_HOME/reelora/reelora.conf (par défaut
~/.config/reelora/reelora.conf), écrit dès que l&apos;un d&apos;eux change.
</translation>
    </message>
    <message>
        <source>reelora: unknown option %1
</source>
        <translation>reelora: option inconnue %1
</translation>
    </message>
</context>
<context>
    <name>DesktopConnection</name>
    <message>
        <source>%1 is &quot;%2&quot;</source>
        <translation>%1 vaut &quot;%2&quot;</translation>
    </message>
    <message>
        <source>cannot reach the graphical desktop to show the game on</source>
        <translation>impossible de joindre le bureau graphique sur lequel afficher le jeu</translation>
    </message>
    <message>
        <source>cannot reach the graphical desktop to show the game on (%1)</source>
        <translation>impossible de joindre le bureau graphique sur lequel afficher le jeu (%1)</translation>
    </message>
    <message>
        <source>no graphical desktop to show the game on: neither DISPLAY nor WAYLAND_DISPLAY is set</source>
        <translation>aucun bureau graphique sur lequel afficher le jeu&#xa0;: ni DISPLAY ni WAYLAND_DISPLAY n’est défini</translation>
    </message>
</context>
<context>
    <name>RecallStore</name>
    <message>
        <source>Spins are not being kept in the game recall: its file %1 cannot be read (%2), and it cannot be moved aside: %3.</source>
        <translation>Les tours ne sont pas conservés dans l’historique des tours&#xa0;: son fichier %1 ne peut pas être lu (%2) ni être mis de côté&#xa0;: %3.</translation>
    </message>
    <message>
        <source>The game recall could not be saved, so spins are not being kept: %1. The game goes on.</source>
        <translation>L’historique des tours n’a pas pu être enregistré, les tours ne sont donc pas conservés&#xa0;: %1. La partie continue.</translation>
    </message>
</context>
<context>
    <name>RecalledReels</name>
    <message>
        <source>paylines</source>
        <translation>lignes de paiement</translation>
    </message>
    <message>
        <source>paylines shown: %1</source>
        <translation>lignes de paiement affichées&#xa0;: %1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucune</translation>
    </message>
    <message>
        <source>recalled reels</source>
        <translation>rouleaux du tour enregistré</translation>
    </message>
    <message>
        <source>reel %1, row %2</source>
        <translation>rouleau %1, rangée %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a cell, then its symbol</comment>
        <translation>%1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>creditsdeck</name>
    <message>
        <source> - table of winners</source>
        <translation> - tableau des gagnants</translation>
    </message>
    <message>
        <source>type your name, then Enter</source>
        <translation>tapez votre nom, puis Entrée</translation>
    </message>
    <message>
        <source>balance %1, rank %2 of %3</source>
        <translation>solde %1, rang %2 sur %3</translation>
    </message>
</context>
<context>
    <name>file</name>
    <message>
        <source>Cannot open</source>
        <translation>Impossible d&apos;ouvrir</translation>
    </message>
    <message>
        <source>Cannot read</source>
        <translation>Impossible de lire</translation>
    </message>
    <message>
        <source>Cannot write</source>
        <translation>Impossible d&apos;écrire</translation>
    </message>
    <message>
        <source>Cannot copy the old content of</source>
        <translation>Impossible de copier l&apos;ancien contenu de</translation>
    </message>
    <message>
        <source>Cannot set the permissions of</source>
        <translation>Impossible de régler les droits de</translation>
    </message>
    <message>
        <source>Cannot set the owner of</source>
        <translation>Impossible de régler le propriétaire de</translation>
    </message>
    <message>
        <source>Cannot replace</source>
        <translation>Impossible de remplacer</translation>
    </message>
    <message>
        <source>Cannot delete</source>
        <translation>Impossible de supprimer</translation>
    </message>
    <message>
        <source>permission denied (the file or its folder is read-only)</source>
        <translation>permission refusée (le fichier ou son dossier est en lecture seule)</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>c&apos;est un dossier, pas un fichier</translation>
    </message>
    <message>
        <source>the disk quota is used up</source>
        <translation>le quota de disque est épuisé</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;: %3</source>
        <translation>%1 &quot;%2&quot;&#xa0;: %3</translation>
    </message>
    <message>
        <source>Cannot create the folder</source>
        <translation>Impossible de créer le dossier</translation>
    </message>
    <message>
        <source>read-only file system (the disk is mounted read-only)</source>
        <translation>système de fichiers en lecture seule (le disque est monté en lecture seule)</translation>
    </message>
    <message>
        <source>no space left on the disk (the disk is full)</source>
        <translation>plus de place sur le disque (le disque est plein)</translation>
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
        <translation>%1 - historique des tours</translation>
    </message>
    <message>
        <source>game recall</source>
        <translation>historique des tours</translation>
    </message>
    <message>
        <source>lines played</source>
        <translation>lignes jouées</translation>
    </message>
    <message>
        <source>credits per line</source>
        <translation>crédits par ligne</translation>
    </message>
    <message>
        <source>total bet</source>
        <translation>mise totale</translation>
    </message>
    <message>
        <source>credits paid</source>
        <translation>crédits gagnés</translation>
    </message>
    <message>
        <source>balance after the spin</source>
        <translation>solde après le tour</translation>
    </message>
    <message>
        <source>date and time</source>
        <translation>date et heure</translation>
    </message>
    <message>
        <source>previous</source>
        <translation>précédent</translation>
    </message>
    <message>
        <source>next</source>
        <translation>suivant</translation>
    </message>
    <message>
        <source>no spins recalled</source>
        <translation>aucun tour enregistré</translation>
    </message>
    <message>
        <source>spin %1 of %2</source>
        <translation>tour %1 sur %2</translation>
    </message>
    <message>
        <source>both directions</source>
        <translation>dans les deux sens</translation>
    </message>
    <message>
        <source>one direction</source>
        <translation>dans un seul sens</translation>
    </message>
    <message>
        <source> (refilled)</source>
        <translation> (recrédité)</translation>
    </message>
    <message>
        <source>spin %1 of %2: %3 lines %4, %5 credits per line, bet %6, paid %7, balance %8, %9</source>
        <translation>tour %1 sur %2&#xa0;: %3 lignes %4, %5 crédits par ligne, mise %6, gain %7, solde %8, %9</translation>
    </message>
    <message>
        <source>lines won</source>
        <translation>lignes gagnantes</translation>
    </message>
</context>
<context>
    <name>payout</name>
    <message>
        <source>PAY OUT TABLES AND RULES</source>
        <translation>TABLES DES GAINS ET RÈGLES</translation>
    </message>
    <message>
        <source>PAGE 2</source>
        <translation>PAGE 2</translation>
    </message>
    <message>
        <source> overflow </source>
        <translation> dépassement </translation>
    </message>
    <message>
        <source>%1 any color combination</source>
        <translation>%1 de même couleur</translation>
    </message>
    <message>
        <source>Paid for three (3) or more of the same color in a row!</source>
        <translation>Payé pour trois (3) ou plus de la même couleur d&apos;affilée&#xa0;!</translation>
    </message>
    <message>
        <source>Too many combinations to show them all, it depends on</source>
        <translation>Trop de combinaisons pour toutes les montrer, cela dépend de</translation>
    </message>
    <message>
        <source>combination of geometric figures, combo&apos;s of figures</source>
        <translation>la combinaison des figures géométriques&#xa0;: les figures du bas</translation>
    </message>
    <message>
        <source>near the bottom of above list pays the most!!!!</source>
        <translation>de la liste ci-dessus paient le plus&#xa0;!!!!</translation>
    </message>
    <message>
        <source>overflow</source>
        <translation>dépassement</translation>
    </message>
    <message>
        <source>%1: 2 pay %2, 3 pay %3, 4 pay %4, 5 pay %5</source>
        <translation>%1&#xa0;: 2 rapportent %2, 3 rapportent %3, 4 rapportent %4, 5 rapportent %5</translation>
    </message>
    <message>
        <source>%1, any figures: 3 in a row pay %2, 4 pay %3, 5 pay %4</source>
        <translation>%1, toutes figures&#xa0;: 3 à la suite rapportent %2, 4 rapportent %3, 5 rapportent %4</translation>
    </message>
</context>
<context>
    <name>picture</name>
    <message>
        <source>there is not enough memory to load the picture</source>
        <translation>la mémoire manque pour charger l&apos;image</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>le fichier est vide</translation>
    </message>
    <message>
        <source>the JPEG picture is truncated</source>
        <translation>l&apos;image JPEG est tronquée</translation>
    </message>
    <message>
        <source>the JPEG picture holds corrupt data</source>
        <translation>l&apos;image JPEG contient des données corrompues</translation>
    </message>
    <message>
        <source>the picture is larger than %1 × %1 pixels</source>
        <translation>l&apos;image dépasse %1 × %1 pixels</translation>
    </message>
    <message>
        <source>the JPEG picture cannot be read</source>
        <translation>l&apos;image JPEG est illisible</translation>
    </message>
    <message>
        <source>the picture cannot be read: %1</source>
        <translation>l&apos;image est illisible&#xa0;: %1</translation>
    </message>
    <message>
        <source>the EMF picture cannot be converted</source>
        <translation>l&apos;image EMF ne peut pas être convertie</translation>
    </message>
    <message>
        <source>the EMF picture cannot be drawn</source>
        <translation>l&apos;image EMF ne peut pas être dessinée</translation>
    </message>
    <message>
        <source>the picture is larger than %1 × %1 pixels on this screen</source>
        <translation>l&apos;image dépasse %1 × %1 pixels sur cet écran</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>le fichier n&apos;existe pas</translation>
    </message>
    <message>
        <source>the file is too large</source>
        <translation>le fichier est trop volumineux</translation>
    </message>
    <message>
        <source>the end-of-file record is malformed</source>
        <translation>l&apos;enregistrement de fin de fichier est mal formé</translation>
    </message>
    <message>
        <source>the JPEG picture repeats its scans more often than any encoder writes them</source>
        <translation>l&apos;image JPEG répète ses passes plus souvent qu&apos;aucun encodeur ne les écrit</translation>
    </message>
    <message>
        <source>this picture and the symbol pictures before it are together too much work to draw</source>
        <translation>cette image et les images de symboles qui la précèdent demandent ensemble trop de travail à dessiner</translation>
    </message>
    <message>
        <source>the PNG picture has no PNG signature</source>
        <translation>l&apos;image PNG n&apos;a pas de signature PNG</translation>
    </message>
    <message>
        <source>the PNG picture is truncated</source>
        <translation>l&apos;image PNG est tronquée</translation>
    </message>
    <message>
        <source>the PNG picture holds corrupt data</source>
        <translation>l&apos;image PNG contient des données corrompues</translation>
    </message>
    <message>
        <source>the PNG picture does not start with its header</source>
        <translation>l&apos;image PNG ne commence pas par son en-tête</translation>
    </message>
    <message>
        <source>the PNG picture has a malformed header</source>
        <translation>l&apos;image PNG a un en-tête mal formé</translation>
    </message>
    <message>
        <source>the PNG picture carries more compressed text than it may, or damaged text</source>
        <translation>l&apos;image PNG porte plus de texte compressé qu&apos;elle ne le peut, ou du texte endommagé</translation>
    </message>
    <message>
        <source>the file is too short for an EMF header</source>
        <translation>le fichier est trop court pour un en-tête EMF</translation>
    </message>
    <message>
        <source>the file is not an EMF picture</source>
        <translation>le fichier n&apos;est pas une image EMF</translation>
    </message>
    <message>
        <source>the EMF header has a bad size</source>
        <translation>l&apos;en-tête EMF a une taille incorrecte</translation>
    </message>
    <message>
        <source>the EMF header has unusable bounds</source>
        <translation>l&apos;en-tête EMF a des limites inutilisables</translation>
    </message>
    <message>
        <source>the EMF header has an unusable frame</source>
        <translation>l&apos;en-tête EMF a un cadre inutilisable</translation>
    </message>
    <message>
        <source>the EMF header&apos;s description lies outside it</source>
        <translation>la description de l&apos;en-tête EMF se trouve en dehors de celui-ci</translation>
    </message>
    <message>
        <source>the picture is too much work to draw: %1 records, %2 points, %3 characters, %4 bitmap pixels and %5 path segments copied from state to state</source>
        <translation>l&apos;image demande trop de travail pour être dessinée&#xa0;: %1 enregistrements, %2 points, %3 caractères, %4 pixels bitmap et %5 segments de tracé copiés d&apos;un état à l&apos;autre</translation>
    </message>
    <message>
        <source>the file ends before its end-of-file record</source>
        <translation>le fichier se termine avant son enregistrement de fin de fichier</translation>
    </message>
    <message>
        <source>the file has a second header</source>
        <translation>le fichier a un second en-tête</translation>
    </message>
    <message>
        <source>its name does not end in .emf, .jpg or .png</source>
        <translation>son nom ne se termine pas par .emf, .jpg ou .png</translation>
    </message>
    <message>
        <source>the file is not a %1 picture</source>
        <translation>le fichier n&apos;est pas une image %1</translation>
    </message>
    <message>
        <source>it is not a plain file</source>
        <translation>ce n&apos;est pas un fichier ordinaire</translation>
    </message>
</context>
<context>
    <name>reelora</name>
    <message>
        <source>credits paid</source>
        <translation>crédits gagnés</translation>
    </message>
    <message>
        <source>total credits</source>
        <translation>total crédits</translation>
    </message>
    <message>
        <source>TOTAL BET</source>
        <translation>MISE TOTALE</translation>
    </message>
    <message>
        <source>NET GAIN</source>
        <translation>GAIN NET</translation>
    </message>
    <message>
        <source>reel %1, row %2</source>
        <translation>rouleau %1, rangée %2</translation>
    </message>
    <message>
        <source>wins left to right</source>
        <translation>gains de gauche à droite</translation>
    </message>
    <message>
        <source>wins right to left</source>
        <translation>gains de droite à gauche</translation>
    </message>
    <message>
        <source>SPIN</source>
        <translation>LANCER</translation>
    </message>
    <message>
        <source>win both directions &lt;----------&gt;</source>
        <translation>gains dans les deux sens &lt;----------&gt;</translation>
    </message>
    <message>
        <source>BET MAX</source>
        <translation>MISE MAX</translation>
    </message>
    <message>
        <source>1 credit per line</source>
        <translation>1 crédit par ligne</translation>
    </message>
    <message>
        <source>&amp;file</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>credits times 10</source>
        <translation>crédits fois 10</translation>
    </message>
    <message>
        <source>credits divided by 10</source>
        <translation>crédits divisés par 10</translation>
    </message>
    <message>
        <source>start table of winners over</source>
        <translation>recommencer le tableau des gagnants</translation>
    </message>
    <message>
        <source>NEW GAME</source>
        <translation>NOUVELLE PARTIE</translation>
    </message>
    <message>
        <source>EXIT</source>
        <translation>QUITTER</translation>
    </message>
    <message>
        <source>DISPLAY PAY TABLE</source>
        <translation>AFFICHER LA TABLE DES GAINS</translation>
    </message>
    <message>
        <source>&amp;options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>sound</source>
        <translation>son</translation>
    </message>
    <message>
        <source>fast flashing</source>
        <translation>clignotement rapide</translation>
    </message>
    <message numerus="yes">
        <source>%n credits per line</source>
        <translation>
            <numerusform>%n crédit par ligne</numerusform>
            <numerusform>%n crédits par ligne</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; cannot be loaded from the folder &quot;%3&quot;, so the game cannot start</source>
        <translation>impossible de charger %1 &quot;%2&quot; depuis le dossier &quot;%3&quot;&#xa0;: le jeu ne peut pas démarrer</translation>
    </message>
    <message>
        <source>the picture of the lines button</source>
        <translation>l&apos;image du bouton des lignes</translation>
    </message>
    <message numerus="yes">
        <source>%n lines</source>
        <translation>
            <numerusform>%n ligne</numerusform>
            <numerusform>%n lignes</numerusform>
        </translation>
    </message>
    <message>
        <source>the first symbol picture</source>
        <translation>la première image de symbole</translation>
    </message>
    <message>
        <source>win one direction -------&gt;</source>
        <translation>gains dans un seul sens -------&gt;</translation>
    </message>
    <message>
        <source>paylines</source>
        <translation>lignes de paiement</translation>
    </message>
    <message>
        <source>paylines shown: %1</source>
        <translation>lignes de paiement affichées&#xa0;: %1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucune</translation>
    </message>
    <message>
        <source>&amp;view</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>game recall</source>
        <translation>historique des tours</translation>
    </message>
    <message>
        <source>session statistics</source>
        <translation>statistiques de la session</translation>
    </message>
    <message>
        <source>NET LOSS</source>
        <translation>PERTE NETTE</translation>
    </message>
    <message>
        <source>new game, balance %1</source>
        <translation>nouvelle partie, solde %1</translation>
    </message>
    <message>
        <source>wins both directions</source>
        <translation>gagne dans les deux sens</translation>
    </message>
    <message>
        <source>wins left to right only</source>
        <translation>gagne seulement de gauche à droite</translation>
    </message>
    <message>
        <source>%1, total bet %2</source>
        <translation>%1, mise totale %2</translation>
    </message>
    <message>
        <source>%1 credits per line</source>
        <translation>%1 crédits par ligne</translation>
    </message>
    <message>
        <source>no win, balance %1</source>
        <translation>pas de gain, solde %1</translation>
    </message>
    <message>
        <source>paid %1, balance %2, won on line %3</source>
        <translation>gagné %1, solde %2, gain sur la ligne %3</translation>
    </message>
    <message>
        <source>paid %1, balance %2, won on lines %3 and %4</source>
        <translation>gagné %1, solde %2, gain sur les lignes %3 et %4</translation>
    </message>
    <message>
        <source>big win! %1</source>
        <translation>Gros gain ! %1</translation>
    </message>
    <message>
        <source>%1; the balance was refilled</source>
        <translation>%1 ; le solde a été recrédité</translation>
    </message>
    <message>
        <source>reels turning</source>
        <translation>les rouleaux tournent</translation>
    </message>
</context>
<context>
    <name>sessionstatistics</name>
    <message>
        <source>%1 lines %2, %3 credits per line, %4 symbols</source>
        <translation>%1 lignes %2, %3 crédits par ligne, %4 symboles</translation>
    </message>
    <message>
        <source>both directions</source>
        <translation>dans les deux sens</translation>
    </message>
    <message>
        <source>one direction</source>
        <translation>dans un seul sens</translation>
    </message>
    <message>
        <source>%1 - session statistics</source>
        <translation>%1 - statistiques de la session</translation>
    </message>
    <message>
        <source>session statistics</source>
        <translation>statistiques de la session</translation>
    </message>
    <message>
        <source>spins this session</source>
        <translation>tours de cette session</translation>
    </message>
    <message>
        <source>total staked</source>
        <translation>total misé</translation>
    </message>
    <message>
        <source>total paid</source>
        <translation>total gagné</translation>
    </message>
    <message>
        <source>measured return</source>
        <translation>taux de retour mesuré</translation>
    </message>
    <message>
        <source>stake now set</source>
        <translation>mise actuelle</translation>
    </message>
    <message>
        <source>exact return of that stake</source>
        <translation>taux de retour exact de cette mise</translation>
    </message>
    <message>
        <source>measured return at that stake</source>
        <translation>taux de retour mesuré à cette mise</translation>
    </message>
    <message>
        <source>95 % band of that return</source>
        <translation>intervalle à 95&#xa0;% de ce taux</translation>
    </message>
    <message>
        <source>hit frequency at that stake</source>
        <translation>fréquence des gains à cette mise</translation>
    </message>
    <message>
        <source>spins that paid less than staked</source>
        <translation>tours ayant rapporté moins que la mise</translation>
    </message>
    <message>
        <source>biggest win</source>
        <translation>plus gros gain</translation>
    </message>
    <message>
        <source>no spins yet</source>
        <translation>aucun tour pour l&apos;instant</translation>
    </message>
    <message>
        <source>working it out</source>
        <translation>calcul en cours</translation>
    </message>
    <message>
        <source>not known for this stake</source>
        <translation>inconnu pour cette mise</translation>
    </message>
    <message>
        <source>%1 over %2 spins</source>
        <translation>%1 sur %2 tours</translation>
    </message>
    <message>
        <source>no spins at this stake yet</source>
        <translation>aucun tour à cette mise pour l&apos;instant</translation>
    </message>
    <message>
        <source>%1 to %2 for %3 spins</source>
        <translation>de %1 à %2 pour %3 tours</translation>
    </message>
    <message>
        <source>none yet</source>
        <translation>aucun pour l&apos;instant</translation>
    </message>
    <message>
        <source>measured %1 over %2 spins</source>
        <translation>mesurée&#xa0;: %1 sur %2 tours</translation>
    </message>
    <message>
        <source>; PAR sheet %1</source>
        <translation>; fiche PAR&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 (%2 of them paid something)</source>
        <translation>%1 (dont %2 avec un gain)</translation>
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
        <translation>marron</translation>
    </message>
    <message>
        <source>green</source>
        <translation>vert</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>bleu</translation>
    </message>
    <message>
        <source>teal</source>
        <translation>bleu canard</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>violet</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rouge</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>orange</translation>
    </message>
    <message>
        <source>magenta</source>
        <translation>magenta</translation>
    </message>
    <message>
        <source>gold</source>
        <translation>or</translation>
    </message>
    <message>
        <source>circle</source>
        <translation>cercle</translation>
    </message>
    <message>
        <source>square</source>
        <translation>carré</translation>
    </message>
    <message>
        <source>triangle</source>
        <translation>triangle</translation>
    </message>
    <message>
        <source>diamond</source>
        <translation>losange</translation>
    </message>
    <message>
        <source>star</source>
        <translation>étoile</translation>
    </message>
    <message>
        <source>symbol %1</source>
        <translation>symbole %1</translation>
    </message>
    <message>
        <source>symbol %1, colour %2, figure %3, %4 %5</source>
        <translation>symbole %1, couleur %2, figure %3, %5, %4</translation>
    </message>
</context>
<context>
    <name>winners</name>
    <message>
        <source>The table of winners was not saved.
%1</source>
        <translation>Le tableau des gagnants n&apos;a pas été enregistré.
%1</translation>
    </message>
    <message>
        <source>This will permenately delete table of winners and start a new table of winners</source>
        <translation>Le tableau des gagnants sera définitivement effacé et un nouveau tableau commencera</translation>
    </message>
    <message>
        <source>The table of winners was not deleted.
%1</source>
        <translation>Le tableau des gagnants n&apos;a pas été effacé.
%1</translation>
    </message>
</context>
</TS>
