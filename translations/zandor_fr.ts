<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>About</name>
    <message>
        <source>OK</source>
        <extracomment>The button that closes the about window.</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>See More Slots At :-</source>
        <extracomment>Before the link to the help page.</extracomment>
        <translation>Plus de machines sur :-</translation>
    </message>
    <message>
        <source>About %1</source>
        <extracomment>The about window&apos;s title; %1 is the game&apos;s name.</extracomment>
        <translation>À propos de %1</translation>
    </message>
    <message>
        <source>Version 1.0</source>
        <extracomment>The about window&apos;s line under the game&apos;s name.</extracomment>
        <translation>Version 1.0</translation>
    </message>
    <message>
        <source>Zandor Slots Help</source>
        <extracomment>The about window&apos;s link to the game&apos;s help page.</extracomment>
        <translation>Aide de Zandor Slots</translation>
    </message>
    <message>
        <source>error Opening Link to </source>
        <extracomment>A message when the browser cannot be started; the address and an error number follow.</extracomment>
        <translation>Erreur à l’ouverture du lien vers </translation>
    </message>
</context>
<context>
    <name>Announcements</name>
    <message>
        <source>Win %1.</source>
        <extracomment>A spin or a free spin won this many coins.</extracomment>
        <translation>Gain %1.</translation>
    </message>
    <message>
        <source>Free spins: %1.</source>
        <extracomment>The free-spin feature starts with this many free spins.</extracomment>
        <translation>Tours gratuits : %1.</translation>
    </message>
    <message>
        <source>Free spins over, feature win %1.</source>
        <extracomment>The free spins are over; %1 is what the feature won in total, waiting for TAKE WIN.</extracomment>
        <translation>Tours gratuits terminés, gain du bonus %1.</translation>
    </message>
    <message>
        <source>Mystery jackpot.</source>
        <extracomment>The mystery jackpot&apos;s ball starts to run.</extracomment>
        <translation>Jackpot mystère.</translation>
    </message>
    <message>
        <source>Not enough credit for this bet.</source>
        <extracomment>A bet was refused: the credit is less than the total bet (the window shows a longer message).</extracomment>
        <translation>Crédit insuffisant pour cette mise.</translation>
    </message>
    <message>
        <source>No win.</source>
        <extracomment>A paid spin won nothing.</extracomment>
        <translation>Pas de gain.</translation>
    </message>
    <message>
        <source>Credit %1.</source>
        <extracomment>The credit in coins, told after it changed (coins in, a spin, the gamble).</extracomment>
        <translation>Crédit %1.</translation>
    </message>
    <message>
        <source>%1 more free spins.</source>
        <extracomment>Scatters during the free spins added this many free spins.</extracomment>
        <translation>%1 tours gratuits de plus.</translation>
    </message>
    <message>
        <source>Minor jackpot won: %1.</source>
        <extracomment>The minor jackpot was won; %1 is its amount in coins.</extracomment>
        <translation>Jackpot mineur gagné : %1.</translation>
    </message>
    <message>
        <source>Major jackpot won: %1.</source>
        <extracomment>The major jackpot was won; %1 is its amount in coins.</extracomment>
        <translation>Jackpot majeur gagné : %1.</translation>
    </message>
    <message>
        <source>Grand jackpot won: %1.</source>
        <extracomment>The grand jackpot was won; %1 is its amount in coins.</extracomment>
        <translation>Grand jackpot gagné : %1.</translation>
    </message>
    <message>
        <source>Gamble. Stake %1.</source>
        <extracomment>The gamble screen opened; %1 is the stake at risk in coins.</extracomment>
        <translation>Quitte ou double. Mise %1.</translation>
    </message>
    <message>
        <source>Hearts.</source>
        <extracomment>The card the gamble drew (a suit).</extracomment>
        <translation>Cœur.</translation>
    </message>
    <message>
        <source>Clubs.</source>
        <extracomment>The card the gamble drew (a suit).</extracomment>
        <translation>Trèfle.</translation>
    </message>
    <message>
        <source>Diamonds.</source>
        <extracomment>The card the gamble drew (a suit).</extracomment>
        <translation>Carreau.</translation>
    </message>
    <message>
        <source>Spades.</source>
        <extracomment>The card the gamble drew (a suit).</extracomment>
        <translation>Pique.</translation>
    </message>
    <message>
        <source>Won. Stake %1.</source>
        <extracomment>The guess won; %1 is the new stake at risk in coins.</extracomment>
        <translation>Gagné. Mise %1.</translation>
    </message>
    <message>
        <source>Lost.</source>
        <extracomment>The guess lost: the stake is gone and the gamble closes.</extracomment>
        <translation>Perdu.</translation>
    </message>
    <message>
        <source>Collected %1.</source>
        <extracomment>The stake was taken from the gamble into the credit; %1 is the amount.</extracomment>
        <translation>%1 encaissé.</translation>
    </message>
    <message>
        <source>Menu open.</source>
        <extracomment>The game&apos;s menu slid open (the focus or the pointer reached MENU); its buttons come next.</extracomment>
        <translation>Menu ouvert.</translation>
    </message>
</context>
<context>
    <name>ButtonWords</name>
    <message>
        <source>BET 1</source>
        <translation>MISE 1</translation>
    </message>
    <message>
        <source>BET 2</source>
        <translation>MISE 2</translation>
    </message>
    <message>
        <source>BET 3</source>
        <translation>MISE 3</translation>
    </message>
    <message>
        <source>BET 5</source>
        <translation>MISE 5</translation>
    </message>
    <message>
        <source>BET 10</source>
        <translation>MISE 10</translation>
    </message>
    <message>
        <source>BET 20</source>
        <translation>MISE 20</translation>
    </message>
    <message>
        <source>1 LINE</source>
        <translation>1 LIGNE</translation>
    </message>
    <message>
        <source>5 LINES</source>
        <translation>5 LIGNES</translation>
    </message>
    <message>
        <source>10 LINES</source>
        <translation>10 LIGNES</translation>
    </message>
    <message>
        <source>15 LINES</source>
        <translation>15 LIGNES</translation>
    </message>
    <message>
        <source>25 LINES</source>
        <translation>25 LIGNES</translation>
    </message>
    <message>
        <source>AUTO ON</source>
        <translation>AUTO MARCHE</translation>
    </message>
    <message>
        <source>AUTO OFF</source>
        <translation>AUTO ARRÊT</translation>
    </message>
    <message>
        <source>GAMBLE</source>
        <translation>QUITTE OU DOUBLE</translation>
    </message>
    <message>
        <source>OPTIONS</source>
        <translation>OPTIONS</translation>
    </message>
    <message>
        <source>COINS</source>
        <translation>PIÈCES</translation>
    </message>
    <message>
        <source>NOTES</source>
        <translation>BILLETS</translation>
    </message>
    <message>
        <source>EXIT</source>
        <translation>QUITTER</translation>
    </message>
    <message>
        <source>MENU</source>
        <translation>MENU</translation>
    </message>
    <message>
        <source>TAKE WIN</source>
        <translation>PRENDRE LE GAIN</translation>
    </message>
    <message>
        <source>click here to return to the game</source>
        <translation>cliquez ici pour revenir au jeu</translation>
    </message>
    <message>
        <source>ABOUT</source>
        <translation>À PROPOS</translation>
    </message>
    <message>
        <source>PAYTABLE</source>
        <translation>TABLE DES GAINS</translation>
    </message>
    <message>
        <source>VIEW PAYLINES</source>
        <translation>VOIR LES LIGNES</translation>
    </message>
    <message>
        <source>HEARTS</source>
        <translation>CŒUR</translation>
    </message>
    <message>
        <source>CLUBS</source>
        <translation>TRÈFLE</translation>
    </message>
    <message>
        <source>DIAMONDS</source>
        <translation>CARREAU</translation>
    </message>
    <message>
        <source>SPADES</source>
        <translation>PIQUE</translation>
    </message>
    <message>
        <source>RED</source>
        <translation>ROUGE</translation>
    </message>
    <message>
        <source>BLACK</source>
        <translation>NOIR</translation>
    </message>
    <message>
        <source>LINE %1</source>
        <extracomment>A payline marker beside the reels, as the screen reader names it; %1 is the line&apos;s number.</extracomment>
        <translation>LIGNE %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <extracomment>A command-line error; %1 is the option as typed.</extracomment>
        <translation>l’option &apos;%1&apos; attend une valeur</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <extracomment>A command-line error; %1 is the option as typed.</extracomment>
        <translation>option inconnue &apos;%1&apos;</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argument inattendu &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Usage: %1 [OPTION]
Zandor Slots: a five-reel, 25-line video slot machine.

  -h, --help       show this help and exit
  -v, --version    show the version and exit

Play with the mouse and the space bar; the options button holds the
player slots, the payout and the sound, and the menu the pay table and
the help. Records are kept in $XDG_CONFIG_HOME/zandorslot (by default
~/.config/zandorslot).
</source>
        <extracomment>The game&apos;s --help on a terminal. %1 is the program&apos;s name; keep the options and $XDG_CONFIG_HOME/zandorslot as they are, and the lines within 72 characters.</extracomment>
        <translation>Usage : %1 [OPTION]
Zandor Slots : une machine à sous vidéo à cinq rouleaux et 25 lignes.

  -h, --help       afficher cette aide et quitter
  -v, --version    afficher la version et quitter

On joue à la souris et à la barre d’espace ; le bouton des options
donne les places des joueurs, le taux de redistribution et le son, le
menu la table des gains et l’aide. Les parties sont enregistrées dans
$XDG_CONFIG_HOME/zandorslot (par défaut ~/.config/zandorslot).
</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <extracomment>After a command-line error; %1 is the program&apos;s name.</extracomment>
        <translation>Essayez &apos;%1 --help&apos; pour plus d’informations.</translation>
    </message>
    <message>
        <source>there is no window system &apos;%1&apos; (given with -platform); the window systems here are: %2</source>
        <extracomment>On a terminal; %1 is the window system asked for, %2 the list of those there are.</extracomment>
        <translation>il n’y a pas de système de fenêtres &apos;%1&apos; (donné par -platform) ; ceux qui existent ici : %2</translation>
    </message>
    <message>
        <source>the display &apos;%1&apos; (given with -display) cannot be reached</source>
        <translation>l’affichage &apos;%1&apos; (donné par -display) est injoignable</translation>
    </message>
    <message>
        <source>the window system &apos;%1&apos; (given with -platform) cannot be started</source>
        <translation>le système de fenêtres &apos;%1&apos; (donné par -platform) ne démarre pas</translation>
    </message>
    <message>
        <source>no window system could be started (is a display there? see -platform and -display)</source>
        <translation>aucun système de fenêtres n’a pu démarrer (y a-t-il un affichage ? voir -platform et -display)</translation>
    </message>
    <message>
        <source>%1: cannot open the game window: %2</source>
        <extracomment>On a terminal; %1 is the program&apos;s name, %2 what went wrong.</extracomment>
        <translation>%1 : impossible d’ouvrir la fenêtre du jeu : %2</translation>
    </message>
</context>
<context>
    <name>Gamble</name>
    <message>
        <source>At Risk  %1</source>
        <extracomment>The gamble&apos;s stake; %1 is a number of coins.</extracomment>
        <translation>En jeu  %1</translation>
    </message>
    <message>
        <source>Black/Red Win = %1</source>
        <extracomment>What a right guess of the colour pays; %1 is a number of coins.</extracomment>
        <translation>Rouge/Noir paie %1</translation>
    </message>
    <message>
        <source>Suit Win = %1</source>
        <extracomment>What a right guess of the suit pays; %1 is a number of coins.</extracomment>
        <translation>Enseigne paie %1</translation>
    </message>
    <message>
        <source>Bet on Hearts</source>
        <extracomment>The gamble&apos;s suit buttons: the next card&apos;s suit pays four times the stake.</extracomment>
        <translation>Miser sur Cœur</translation>
    </message>
    <message>
        <source>Bet on Clubs</source>
        <translation>Miser sur Trèfle</translation>
    </message>
    <message>
        <source>Bet on Diamonds</source>
        <translation>Miser sur Carreau</translation>
    </message>
    <message>
        <source>Bet on Spades</source>
        <translation>Miser sur Pique</translation>
    </message>
    <message>
        <source>Bet on Red</source>
        <translation>Miser sur Rouge</translation>
    </message>
    <message>
        <source>Chicken out and take win</source>
        <extracomment>The gamble&apos;s button that stops gambling and keeps the stake.</extracomment>
        <translation>Se retirer et prendre le gain</translation>
    </message>
    <message>
        <source>Bet on Black</source>
        <translation>Miser sur Noir</translation>
    </message>
    <message>
        <source>past history</source>
        <extracomment>The caption under the gamble&apos;s last five cards.</extracomment>
        <translation>cartes passées</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>Credit after each game</source>
        <translation>Crédit après chaque partie</translation>
    </message>
    <message>
        <source>Coins inserted (running total, right)</source>
        <translation>Pièces insérées (cumul, à droite)</translation>
    </message>
    <message>
        <source>Game shown</source>
        <translation>Partie affichée</translation>
    </message>
    <message>
        <source>Games (the last %1 of this slot)</source>
        <translation>Parties (les %1 dernières de cette place)</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Parties</translation>
    </message>
    <message>
        <source>Credit</source>
        <translation>Crédit</translation>
    </message>
    <message>
        <source>Inserted</source>
        <translation>Inséré</translation>
    </message>
    <message>
        <source>&lt;b&gt;Game %1&lt;/b&gt; &amp;middot; %2&lt;br&gt;</source>
        <translation>&lt;b&gt;Partie %1&lt;/b&gt; &amp;middot; %2&lt;br&gt;</translation>
    </message>
    <message>
        <source>Bet %1, won %2&lt;br&gt;</source>
        <translation>Mise %1, gain %2&lt;br&gt;</translation>
    </message>
    <message>
        <source>%1 jackpot %2&lt;br&gt;</source>
        <extracomment>%1 is the jackpot&apos;s tier (GRAND, MAJOR, MINOR), %2 what it paid in coins.</extracomment>
        <translation>Jackpot %1 %2&lt;br&gt;</translation>
    </message>
    <message>
        <source>Free spins: %1 played&lt;br&gt;</source>
        <translation>Tours gratuits : %1 joués&lt;br&gt;</translation>
    </message>
    <message>
        <source>Coins inserted before it: %1&lt;br&gt;</source>
        <translation>Pièces insérées avant : %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>Credit %1 → %2</source>
        <translation>Crédit %1 → %2</translation>
    </message>
    <message>
        <source>No game has been played in this slot yet.</source>
        <translation>Aucune partie n’a encore été jouée à cette place.</translation>
    </message>
    <message>
        <source>%1 coins (%2) put in</source>
        <translation>%1 pièces (%2) insérées</translation>
    </message>
    <message>
        <source>Game %1</source>
        <translation>Partie %1</translation>
    </message>
    <message>
        <source>Bet %1   (%2 %3 × %4 %5)</source>
        <translation>Mise %1   (%2 %3 × %4 %5)</translation>
    </message>
    <message>
        <source>line</source>
        <translation>ligne</translation>
    </message>
    <message>
        <source>lines</source>
        <translation>lignes</translation>
    </message>
    <message>
        <source>coin</source>
        <translation>pièce</translation>
    </message>
    <message>
        <source>coins</source>
        <translation>pièces</translation>
    </message>
    <message>
        <source>Inserted %1   </source>
        <translation>Inséré %1   </translation>
    </message>
    <message>
        <source>Win %1</source>
        <translation>Gain %1</translation>
    </message>
    <message>
        <source>No win</source>
        <translation>Pas de gain</translation>
    </message>
    <message>
        <source>Line %1</source>
        <translation>Ligne %1</translation>
    </message>
    <message>
        <source>%1 scatters   pay %2</source>
        <translation>%1 scatters   paient %2</translation>
    </message>
    <message>
        <source>Free spins: %1 won</source>
        <translation>Tours gratuits : %1 gagnés</translation>
    </message>
    <message>
        <source>won %1</source>
        <translation>gagné %1</translation>
    </message>
    <message>
        <source>no win</source>
        <translation>pas de gain</translation>
    </message>
    <message>
        <source>  +%1 spins</source>
        <translation>  +%1 tours</translation>
    </message>
    <message>
        <source>Feature total %1</source>
        <translation>Total du bonus %1</translation>
    </message>
    <message>
        <source>, collected with TAKE WIN: %1</source>
        <translation>, encaissé avec PRENDRE LE GAIN : %1</translation>
    </message>
    <message>
        <source>Jackpot</source>
        <translation>Jackpot</translation>
    </message>
    <message>
        <source>Gamble: %1 staked</source>
        <translation>Quitte ou double : %1 misés</translation>
    </message>
    <message>
        <source>lost</source>
        <translation>perdu</translation>
    </message>
    <message>
        <source>Still on the gamble screen</source>
        <translation>Encore sur l’écran quitte ou double</translation>
    </message>
    <message>
        <source>The game ended on the gamble screen</source>
        <translation>La partie s’est terminée sur l’écran quitte ou double</translation>
    </message>
    <message>
        <source>The stake was lost</source>
        <translation>La mise a été perdue</translation>
    </message>
    <message>
        <source>Collected %1 when the game was closed</source>
        <translation>%1 encaissés à la fermeture du jeu</translation>
    </message>
    <message>
        <source>Collected %1</source>
        <translation>%1 encaissés</translation>
    </message>
    <message>
        <source>No feature followed this spin.</source>
        <translation>Aucun bonus n’a suivi ce tour.</translation>
    </message>
    <message>
        <source>MINOR</source>
        <translation>MINOR</translation>
    </message>
    <message>
        <source>MAJOR</source>
        <translation>MAJOR</translation>
    </message>
    <message>
        <source>GRAND</source>
        <translation>GRAND</translation>
    </message>
    <message>
        <source>Hearts</source>
        <translation>Cœur</translation>
    </message>
    <message>
        <source>Clubs</source>
        <translation>Trèfle</translation>
    </message>
    <message>
        <source>Diamonds</source>
        <translation>Carreau</translation>
    </message>
    <message>
        <source>Spades</source>
        <translation>Pique</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Noir</translation>
    </message>
    <message>
        <source>bet %1, won %2</source>
        <translation>mise %1, gain %2</translation>
    </message>
    <message>
        <source>, free spins</source>
        <translation>, tours gratuits</translation>
    </message>
    <message>
        <source>%1 jackpot</source>
        <translation>jackpot %1</translation>
    </message>
    <message>
        <source>, gambled</source>
        <translation>, quitte ou double</translation>
    </message>
    <message>
        <source>Game history</source>
        <translation>Historique des parties</translation>
    </message>
    <message>
        <source>Game history — %1</source>
        <translation>Historique des parties — %1</translation>
    </message>
    <message>
        <source>%1   Inserted %2
Credit %3 → %4</source>
        <translation>%1   Inséré %2
Crédit %3 → %4</translation>
    </message>
    <message>
        <source>%1   Game %2
%3</source>
        <translation>%1   Partie %2
%3</translation>
    </message>
    <message>
        <source>The last %1 entries, newest first</source>
        <translation>Les %1 dernières entrées, la plus récente en premier</translation>
    </message>
    <message>
        <source>No games yet</source>
        <translation>Aucune partie pour l’instant</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>No Win</source>
        <extracomment>Shown in place of the win after a spin that won nothing.
----------
The gamble&apos;s stake after a wrong guess: nothing is left.</extracomment>
        <translation>Pas de gain</translation>
    </message>
    <message>
        <source>Good Luck</source>
        <extracomment>Shown in place of the win while the reels spin.</extracomment>
        <translation>Bonne chance</translation>
    </message>
    <message>
        <source>For ease  use SPACE BAR to spin reels</source>
        <extracomment>The tooltip of the panel of buttons below the reels.</extracomment>
        <translation>Plus simple : la BARRE D’ESPACE lance les rouleaux</translation>
    </message>
    <message>
        <source>Play 1 line</source>
        <extracomment>The tooltips of the five line buttons.</extracomment>
        <translation>Jouer 1 ligne</translation>
    </message>
    <message>
        <source>play 5 lines</source>
        <translation>jouer 5 lignes</translation>
    </message>
    <message>
        <source>play 10 lines</source>
        <translation>jouer 10 lignes</translation>
    </message>
    <message>
        <source>play 15 lines</source>
        <translation>jouer 15 lignes</translation>
    </message>
    <message>
        <source>play ALL lines</source>
        <extracomment>The tooltip of the button that plays all 25 lines.</extracomment>
        <translation>jouer TOUTES les lignes</translation>
    </message>
    <message>
        <source>Bet 1 coin per line</source>
        <extracomment>The tooltips of the six bet buttons, each of which also spins.</extracomment>
        <translation>Miser 1 pièce par ligne</translation>
    </message>
    <message>
        <source>Bet 2 coins per line</source>
        <translation>Miser 2 pièces par ligne</translation>
    </message>
    <message>
        <source>Bet 3 coins per line</source>
        <translation>Miser 3 pièces par ligne</translation>
    </message>
    <message>
        <source>Bet 5 coins per line</source>
        <translation>Miser 5 pièces par ligne</translation>
    </message>
    <message>
        <source>Bet 20 coins per line</source>
        <translation>Miser 20 pièces par ligne</translation>
    </message>
    <message>
        <source>Bet 10 coins per line</source>
        <extracomment>The name the screen reader gives the bet button of 10 coins (it has no tooltip).</extracomment>
        <translation>Miser 10 pièces par ligne</translation>
    </message>
    <message>
        <source>EXIT GAME</source>
        <translation>QUITTER LE JEU</translation>
    </message>
    <message>
        <source>Turn autoplay ON</source>
        <translation>Activer le jeu AUTOMATIQUE</translation>
    </message>
    <message>
        <source>Turn autoplay OFF</source>
        <translation>Arrêter le jeu AUTOMATIQUE</translation>
    </message>
    <message>
        <source>Insert COINS</source>
        <extracomment>The button that adds coins to the credit.</extracomment>
        <translation>Insérer des PIÈCES</translation>
    </message>
    <message>
        <source>Insert NOTES</source>
        <extracomment>The button that adds bank notes to the credit.</extracomment>
        <translation>Insérer des BILLETS</translation>
    </message>
    <message>
        <source>Gamble your win</source>
        <extracomment>The button that opens the gamble on the last win.</extracomment>
        <translation>Jouer votre gain à quitte ou double</translation>
    </message>
    <message>
        <source>Not enough credit for this bet !, reduce your bet or click the &quot;Coins  or Notes Button &quot; for more credit.</source>
        <extracomment>The message over the reels when the credit is below the bet.</extracomment>
        <translation>Crédit insuffisant pour cette mise ! Misez moins ou cliquez sur « Pièces » ou « Billets » pour ajouter du crédit.</translation>
    </message>
    <message>
        <source>Current Player</source>
        <extracomment>The main window&apos;s title before the current player&apos;s name.</extracomment>
        <translation>Joueur actuel</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>Game history…</source>
        <extracomment>The right-click menu of the main window; an ellipsis ends an entry that opens a window.</extracomment>
        <translation>Historique des parties…</translation>
    </message>
    <message>
        <source>Pay table</source>
        <translation>Table des gains</translation>
    </message>
    <message>
        <source>Options…</source>
        <translation>Options…</translation>
    </message>
    <message>
        <source>Full window</source>
        <extracomment>The game&apos;s window over the whole screen (a check mark shows it is on).</extracomment>
        <translation>Plein écran</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>The game history cannot be shown: a part of the game is missing.</source>
        <translation>L’historique des parties ne peut pas s’afficher : une partie du jeu manque.</translation>
    </message>
    <message>
        <source>Zandor Slots is already running.
Only one game can be played at a time.</source>
        <extracomment>A message at start when another game is open.</extracomment>
        <translation>Zandor Slots est déjà lancé.
Une seule partie peut être jouée à la fois.</translation>
    </message>
    <message>
        <source>The game history %1 was damaged and could not be read.
It has been kept as %2, and a new history begins.</source>
        <extracomment>%1 is the damaged file, %2 the name it was kept under.</extracomment>
        <translation>L’historique %1 était endommagé et n’a pas pu être lu.
Il a été conservé sous %2, et un nouvel historique commence.</translation>
    </message>
    <message>
        <source> ..............PLEASE READ.................<byte value="xd"/> When you use this function all other Functions are<byte value="xd"/>   unavailable to you until you turn the Autoplay OFF <byte value="xd"/> To turn Autoplay OFF Click on the Autoplayoff button.<byte value="xd"/>  <byte value="xd"/>  This message will not appear again</source>
        <extracomment>The notice shown the first time autoplay is switched on; keep its six lines (each but the last ends in a carriage return).</extracomment>
        <translation> ..............À LIRE.................<byte value="xd"/> Pendant ce mode, toutes les autres fonctions<byte value="xd"/>   restent indisponibles jusqu’à l’arrêt du jeu automatique.<byte value="xd"/> Pour l’arrêter, cliquez sur le bouton AUTO ARRÊT.<byte value="xd"/>  <byte value="xd"/>  Ce message ne s’affichera plus.</translation>
    </message>
    <message>
        <source>This spin could win more than the credit can hold. Choose a smaller bet or fewer lines.</source>
        <translation>Ce tour pourrait gagner plus que le crédit ne peut contenir. Choisissez une mise plus petite ou moins de lignes.</translation>
    </message>
    <message>
        <source>The credit cannot hold any more. Nothing was added.</source>
        <translation>Le crédit ne peut pas contenir davantage. Rien n’a été ajouté.</translation>
    </message>
    <message>
        <source>Your game history cannot be saved in %1.
The folder cannot be written to, so the games you play now will not be kept in the game history.</source>
        <extracomment>%1 is the folder of the game history.</extracomment>
        <translation>Votre historique des parties ne peut pas être enregistré dans %1.
Le dossier n’est pas accessible en écriture : les parties jouées maintenant ne seront pas gardées dans l’historique.</translation>
    </message>
    <message>
        <source>Your game cannot be saved in %1.
The folder cannot be written to, or another program is holding its files, so the credit and statistics of this game will not be kept.</source>
        <extracomment>%1 is the folder of the game&apos;s records.</extracomment>
        <translation>Votre partie ne peut pas être enregistrée dans %1.
Le dossier n’est pas accessible en écriture, ou un autre programme tient ses fichiers : le crédit et les statistiques de cette partie ne seront pas gardés.</translation>
    </message>
    <message>
        <source>The settings file %1 was damaged and could not be read.
It has been kept as %2, and the game goes on without it.</source>
        <extracomment>%1 is the damaged file, %2 the name it was kept under.</extracomment>
        <translation>Le fichier de réglages %1 était endommagé et n’a pas pu être lu.
Il a été conservé sous %2, et le jeu continue sans lui.</translation>
    </message>
    <message>
        <source>Your game history cannot be saved in %1.
The disk is full, so the games you play now will not be kept in the game history while it stays full.</source>
        <extracomment>%1 is the folder of the game history.</extracomment>
        <translation>Votre historique de jeu ne peut pas être enregistré dans %1.
Le disque est plein : les parties que vous jouez maintenant ne seront pas gardées dans l'historique tant qu'il restera plein.</translation>
    </message>
    <message>
        <source>The game history %1 cannot be read: its owner or its permissions do not allow this user to read it.
It has been left as it is and will not be saved over, so the games you play now will not be kept in the game history.</source>
        <extracomment>%1 is the game history&apos;s file.</extracomment>
        <translation>L'historique de jeu %1 ne peut pas être lu : son propriétaire ou ses droits ne permettent pas à cet utilisateur de le lire.
Il est laissé tel quel et ne sera pas écrasé : les parties que vous jouez maintenant ne seront pas gardées dans l'historique.</translation>
    </message>
    <message>
        <source>Your game cannot be saved in %1.
The disk is full, so the credit and statistics of this game will not be kept while it stays full.</source>
        <extracomment>%1 is the folder of the game&apos;s records.</extracomment>
        <translation>Votre partie ne peut pas être enregistrée dans %1.
Le disque est plein : le crédit et les statistiques de cette partie ne seront pas gardés tant qu'il restera plein.</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be read: its owner or its permissions do not allow this user to read it.
It has been left as it is and will not be saved over, so the credit and statistics of this game will not be kept.</source>
        <extracomment>%1 is the settings file.</extracomment>
        <translation>Le fichier de réglages %1 ne peut pas être lu : son propriétaire ou ses droits ne permettent pas à cet utilisateur de le lire.
Il est laissé tel quel et ne sera pas écrasé : le crédit et les statistiques de cette partie ne seront pas gardés.</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>Already 800 X 600 resolution !!<byte value="xd"/></source>
        <extracomment>The screen is already 800 by 600 pixels.</extracomment>
        <translation>Déjà en résolution 800 x 600 !<byte value="xd"/></translation>
    </message>
    <message>
        <source>Zandor Options</source>
        <translation>Options de Zandor</translation>
    </message>
    <message>
        <source>Input Players Name</source>
        <extracomment>Left of the box where the player types a name (short: the box covers what is longer)...</extracomment>
        <translation>Nom du joueur</translation>
    </message>
    <message>
        <source>Then Enter</source>
        <extracomment>...and right of it: press Enter to take the name.</extracomment>
        <translation>puis Entrée</translation>
    </message>
    <message>
        <source>Total won does not include any funds from jackpots.</source>
        <translation>Le total gagné ne compte pas les jackpots.</translation>
    </message>
    <message>
        <source>Win Counter</source>
        <extracomment>The frame of the choice whether a win is counted up into the credit.</extracomment>
        <translation>Compteur de gains</translation>
    </message>
    <message>
        <source>toggle sound</source>
        <translation>son</translation>
    </message>
    <message>
        <source>ON</source>
        <extracomment>The win counter on.
----------
Sound on or off.</extracomment>
        <translation>OUI</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>NON</translation>
    </message>
    <message>
        <source>Reel Speed</source>
        <translation>Vitesse des rouleaux</translation>
    </message>
    <message>
        <source>Faster</source>
        <extracomment>Under the reel speeds 1 to 5: 1 is the fastest.</extracomment>
        <translation>Vite</translation>
    </message>
    <message>
        <source>Slower</source>
        <translation>Lent</translation>
    </message>
    <message>
        <source>Payout %</source>
        <extracomment>The frame of the three payout settings; keep the %.</extracomment>
        <translation>Redistribution %</translation>
    </message>
    <message>
        <source>Realistic</source>
        <extracomment>The three payout settings, from the tightest to the most generous.</extracomment>
        <translation>Réaliste</translation>
    </message>
    <message>
        <source>Loose</source>
        <translation>Haute</translation>
    </message>
    <message>
        <source>Dream Machine !!</source>
        <translation>Machine rêvée !</translation>
    </message>
    <message>
        <source>O.K. Close and save changes</source>
        <translation>OK – Fermer et enregistrer</translation>
    </message>
    <message>
        <source>Delete Current Player</source>
        <translation>Supprimer le joueur actuel</translation>
    </message>
    <message>
        <source>Screen Size</source>
        <translation>Taille de l’écran</translation>
    </message>
    <message>
        <source>Origonal Screen Size</source>
        <extracomment>The button that gives the screen back its own size (the misspelling is the game&apos;s own).</extracomment>
        <translation>Taille d’origine</translation>
    </message>
    <message>
        <source>Large Size 800X600</source>
        <extracomment>The button that switches the screen to 800 by 600 pixels.</extracomment>
        <translation>Grand 800 x 600</translation>
    </message>
    <message>
        <source>Note :- Some machines 
may not support this 
option.</source>
        <extracomment>A small note of three short lines under the screen-size buttons.</extracomment>
        <translation>Note : certaines
machines ne gèrent
pas cette option.</translation>
    </message>
    <message>
        <source>Are you sure you want to Delete Current Player&apos;s Details ?</source>
        <extracomment>Asked before the current player&apos;s slot is emptied (answered Yes or No).</extracomment>
        <translation>Voulez-vous vraiment supprimer les données du joueur actuel ?</translation>
    </message>
    <message>
        <source>Games Played</source>
        <translation>Parties jouées</translation>
    </message>
    <message>
        <source>Total Wagered</source>
        <translation>Total misé</translation>
    </message>
    <message>
        <source>Total Won</source>
        <translation>Total gagné</translation>
    </message>
    <message>
        <source>Winning/Losing</source>
        <extracomment>The credit less what the player put in.</extracomment>
        <translation>Gain/Perte</translation>
    </message>
    <message>
        <source>Returned To Player</source>
        <extracomment>The share of the wagers won back; a percent follows.</extracomment>
        <translation>Redistribué</translation>
    </message>
    <message>
        <source>Total Invested</source>
        <extracomment>What the player has put into the game in coins and notes.</extracomment>
        <translation>Total investi</translation>
    </message>
    <message>
        <source>Freespins Won</source>
        <extracomment>How many free spins the player has won in all.</extracomment>
        <translation>Tours gratuits</translation>
    </message>
    <message>
        <source>Grand Jackpots Won</source>
        <translation>Jackpots Grand</translation>
    </message>
    <message>
        <source>Major jackpots Won</source>
        <translation>Jackpots Major</translation>
    </message>
    <message>
        <source>Minor Jackpots Won</source>
        <translation>Jackpots Minor</translation>
    </message>
    <message>
        <source>Current Player</source>
        <extracomment>Before the current player&apos;s name in the options window.</extracomment>
        <translation>Joueur actuel</translation>
    </message>
    <message>
        <source>Current Speed =</source>
        <extracomment>The reel speed chosen, 1 (fastest) to 5.</extracomment>
        <translation>Vitesse actuelle =</translation>
    </message>
    <message>
        <source>Vacant</source>
        <extracomment>A player slot without a player.</extracomment>
        <translation>Libre</translation>
    </message>
    <message>
        <source>Nothing Entered</source>
        <extracomment>A message when Enter is pressed on an empty name.</extracomment>
        <translation>Rien n’a été saisi</translation>
    </message>
    <message>
        <source>Name Too Long</source>
        <translation>Nom trop long</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Langue :</translation>
    </message>
    <message>
        <source>Desktop&apos;s language</source>
        <extracomment>The first entry of the language list: the game speaks the desktop&apos;s language.</extracomment>
        <translation>Langue du bureau</translation>
    </message>
    <message>
        <source>(from the next start)</source>
        <extracomment>Beside the language list: a language chosen there is used from the game&apos;s next start.</extracomment>
        <translation>(au prochain démarrage)</translation>
    </message>
</context>
<context>
    <name>PayTable</name>
    <message>
        <source>%1 SCATTERS - %2 GAMES</source>
        <extracomment>A line of the pay table: %1 scatter symbols award %2 free games.</extracomment>
        <translation>%1 SCATTERS - %2 PARTIES</translation>
    </message>
    <message>
        <source>SYMBOL PAYS FOR 1X CREDIT BET ON THE LINE</source>
        <extracomment>Above the pay table&apos;s figures: what each symbol pays for one coin bet on a line.</extracomment>
        <translation>GAINS POUR 1 PIÈCE MISÉE SUR LA LIGNE</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <extracomment>The button that closes the pay table.</extracomment>
        <translation>FERMER</translation>
    </message>
    <message>
        <source>ZANDOR PAYTABLE</source>
        <translation>TABLE DES GAINS ZANDOR</translation>
    </message>
</context>
<context>
    <name>ReadOuts</name>
    <message>
        <source>Hearts</source>
        <translation>Cœur</translation>
    </message>
    <message>
        <source>Clubs</source>
        <translation>Trèfle</translation>
    </message>
    <message>
        <source>Diamonds</source>
        <translation>Carreau</translation>
    </message>
    <message>
        <source>Spades</source>
        <translation>Pique</translation>
    </message>
    <message>
        <source>Credit</source>
        <translation>Crédit</translation>
    </message>
    <message>
        <source>Win</source>
        <translation>Gain</translation>
    </message>
    <message>
        <source>Last bet</source>
        <translation>Dernière mise</translation>
    </message>
    <message>
        <source>This win</source>
        <translation>Ce gain</translation>
    </message>
    <message>
        <source>Grand jackpot</source>
        <translation>Jackpot Grand</translation>
    </message>
    <message>
        <source>Major jackpot</source>
        <translation>Jackpot Major</translation>
    </message>
    <message>
        <source>Minor jackpot</source>
        <translation>Jackpot Minor</translation>
    </message>
    <message>
        <source>Free spins left</source>
        <translation>Tours gratuits restants</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Gamble stake</source>
        <translation>Mise en jeu</translation>
    </message>
    <message>
        <source>Black or red pays</source>
        <translation>Noir ou rouge paie</translation>
    </message>
    <message>
        <source>Suit pays</source>
        <translation>Enseigne paie</translation>
    </message>
    <message>
        <source>Card history</source>
        <translation>Cartes passées</translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>The gamble&apos;s card history when no card has been drawn yet.</extracomment>
        <translation>aucune</translation>
    </message>
</context>
</TS>
