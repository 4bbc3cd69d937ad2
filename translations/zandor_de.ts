<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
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
        <translation>Mehr Slots unter :-</translation>
    </message>
    <message>
        <source>About %1</source>
        <extracomment>The about window&apos;s title; %1 is the game&apos;s name.</extracomment>
        <translation>Über %1</translation>
    </message>
    <message>
        <source>Version 1.0</source>
        <extracomment>The about window&apos;s line under the game&apos;s name.</extracomment>
        <translation>Version 1.0</translation>
    </message>
    <message>
        <source>Zandor Slots Help</source>
        <extracomment>The about window&apos;s link to the game&apos;s help page.</extracomment>
        <translation>Hilfe zu Zandor Slots</translation>
    </message>
    <message>
        <source>error Opening Link to </source>
        <extracomment>A message when the browser cannot be started; the address and an error number follow.</extracomment>
        <translation>Fehler beim Öffnen des Links zu </translation>
    </message>
</context>
<context>
    <name>Announcements</name>
    <message>
        <source>Win %1.</source>
        <extracomment>A spin or a free spin won this many coins.</extracomment>
        <translation>Gewinn %1.</translation>
    </message>
    <message>
        <source>Free spins: %1.</source>
        <extracomment>The free-spin feature starts with this many free spins.</extracomment>
        <translation>Freispiele: %1.</translation>
    </message>
    <message>
        <source>Free spins over, feature win %1.</source>
        <extracomment>The free spins are over; %1 is what the feature won in total, waiting for TAKE WIN.</extracomment>
        <translation>Freispiele vorbei, Bonusgewinn %1.</translation>
    </message>
    <message>
        <source>Mystery jackpot.</source>
        <extracomment>The mystery jackpot&apos;s ball starts to run.</extracomment>
        <translation>Mystery-Jackpot.</translation>
    </message>
    <message>
        <source>Not enough credit for this bet.</source>
        <extracomment>A bet was refused: the credit is less than the total bet (the window shows a longer message).</extracomment>
        <translation>Nicht genug Guthaben für diesen Einsatz.</translation>
    </message>
    <message>
        <source>No win.</source>
        <extracomment>A paid spin won nothing.</extracomment>
        <translation>Kein Gewinn.</translation>
    </message>
    <message>
        <source>Credit %1.</source>
        <extracomment>The credit in coins, told after it changed (coins in, a spin, the gamble).</extracomment>
        <translation>Guthaben %1.</translation>
    </message>
    <message>
        <source>%1 more free spins.</source>
        <extracomment>Scatters during the free spins added this many free spins.</extracomment>
        <translation>%1 weitere Freispiele.</translation>
    </message>
    <message>
        <source>Minor jackpot won: %1.</source>
        <extracomment>The minor jackpot was won; %1 is its amount in coins.</extracomment>
        <translation>Minor-Jackpot gewonnen: %1.</translation>
    </message>
    <message>
        <source>Major jackpot won: %1.</source>
        <extracomment>The major jackpot was won; %1 is its amount in coins.</extracomment>
        <translation>Major-Jackpot gewonnen: %1.</translation>
    </message>
    <message>
        <source>Grand jackpot won: %1.</source>
        <extracomment>The grand jackpot was won; %1 is its amount in coins.</extracomment>
        <translation>Grand-Jackpot gewonnen: %1.</translation>
    </message>
    <message>
        <source>Gamble. Stake %1.</source>
        <extracomment>The gamble screen opened; %1 is the stake at risk in coins.</extracomment>
        <translation>Risikospiel. Einsatz %1.</translation>
    </message>
    <message>
        <source>Hearts.</source>
        <extracomment>The card the gamble drew (a suit).</extracomment>
        <translation>Herz.</translation>
    </message>
    <message>
        <source>Clubs.</source>
        <extracomment>The card the gamble drew (a suit).</extracomment>
        <translation>Kreuz.</translation>
    </message>
    <message>
        <source>Diamonds.</source>
        <extracomment>The card the gamble drew (a suit).</extracomment>
        <translation>Karo.</translation>
    </message>
    <message>
        <source>Spades.</source>
        <extracomment>The card the gamble drew (a suit).</extracomment>
        <translation>Pik.</translation>
    </message>
    <message>
        <source>Won. Stake %1.</source>
        <extracomment>The guess won; %1 is the new stake at risk in coins.</extracomment>
        <translation>Gewonnen. Einsatz %1.</translation>
    </message>
    <message>
        <source>Lost.</source>
        <extracomment>The guess lost: the stake is gone and the gamble closes.</extracomment>
        <translation>Verloren.</translation>
    </message>
    <message>
        <source>Collected %1.</source>
        <extracomment>The stake was taken from the gamble into the credit; %1 is the amount.</extracomment>
        <translation>%1 eingestrichen.</translation>
    </message>
    <message>
        <source>Menu open.</source>
        <extracomment>The game&apos;s menu slid open (the focus or the pointer reached MENU); its buttons come next.</extracomment>
        <translation>Menü offen.</translation>
    </message>
</context>
<context>
    <name>ButtonWords</name>
    <message>
        <source>BET 1</source>
        <translation>EINSATZ 1</translation>
    </message>
    <message>
        <source>BET 2</source>
        <translation>EINSATZ 2</translation>
    </message>
    <message>
        <source>BET 3</source>
        <translation>EINSATZ 3</translation>
    </message>
    <message>
        <source>BET 5</source>
        <translation>EINSATZ 5</translation>
    </message>
    <message>
        <source>BET 10</source>
        <translation>EINSATZ 10</translation>
    </message>
    <message>
        <source>BET 20</source>
        <translation>EINSATZ 20</translation>
    </message>
    <message>
        <source>1 LINE</source>
        <translation>1 LINIE</translation>
    </message>
    <message>
        <source>5 LINES</source>
        <translation>5 LINIEN</translation>
    </message>
    <message>
        <source>10 LINES</source>
        <translation>10 LINIEN</translation>
    </message>
    <message>
        <source>15 LINES</source>
        <translation>15 LINIEN</translation>
    </message>
    <message>
        <source>25 LINES</source>
        <translation>25 LINIEN</translation>
    </message>
    <message>
        <source>AUTO ON</source>
        <translation>AUTO AN</translation>
    </message>
    <message>
        <source>AUTO OFF</source>
        <translation>AUTO AUS</translation>
    </message>
    <message>
        <source>GAMBLE</source>
        <translation>RISIKO</translation>
    </message>
    <message>
        <source>OPTIONS</source>
        <translation>OPTIONEN</translation>
    </message>
    <message>
        <source>COINS</source>
        <translation>MÜNZEN</translation>
    </message>
    <message>
        <source>NOTES</source>
        <translation>SCHEINE</translation>
    </message>
    <message>
        <source>EXIT</source>
        <translation>BEENDEN</translation>
    </message>
    <message>
        <source>MENU</source>
        <translation>MENÜ</translation>
    </message>
    <message>
        <source>TAKE WIN</source>
        <translation>GEWINN NEHMEN</translation>
    </message>
    <message>
        <source>click here to return to the game</source>
        <translation>hier klicken, um zum Spiel zurückzukehren</translation>
    </message>
    <message>
        <source>ABOUT</source>
        <translation>ÜBER</translation>
    </message>
    <message>
        <source>PAYTABLE</source>
        <translation>GEWINNTABELLE</translation>
    </message>
    <message>
        <source>VIEW PAYLINES</source>
        <translation>GEWINNLINIEN ZEIGEN</translation>
    </message>
    <message>
        <source>HEARTS</source>
        <translation>HERZ</translation>
    </message>
    <message>
        <source>CLUBS</source>
        <translation>KREUZ</translation>
    </message>
    <message>
        <source>DIAMONDS</source>
        <translation>KARO</translation>
    </message>
    <message>
        <source>SPADES</source>
        <translation>PIK</translation>
    </message>
    <message>
        <source>RED</source>
        <translation>ROT</translation>
    </message>
    <message>
        <source>BLACK</source>
        <translation>SCHWARZ</translation>
    </message>
    <message>
        <source>LINE %1</source>
        <extracomment>A payline marker beside the reels, as the screen reader names it; %1 is the line&apos;s number.</extracomment>
        <translation>LINIE %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <extracomment>A command-line error; %1 is the option as typed.</extracomment>
        <translation>Option &apos;%1&apos; braucht einen Wert</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <extracomment>A command-line error; %1 is the option as typed.</extracomment>
        <translation>unbekannte Option &apos;%1&apos;</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>unerwartetes Argument &apos;%1&apos;</translation>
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
        <translation>Aufruf: %1 [OPTION]
Zandor Slots: ein Video-Spielautomat mit fünf Walzen und 25 Linien.

  -h, --help       diese Hilfe zeigen und beenden
  -v, --version    die Version zeigen und beenden

Gespielt wird mit der Maus und der Leertaste; unter Optionen finden
sich die Spielerplätze, die Auszahlung und der Ton, im Menü die
Gewinntabelle und die Hilfe. Die Spielstände liegen in
$XDG_CONFIG_HOME/zandorslot (sonst in ~/.config/zandorslot).
</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <extracomment>After a command-line error; %1 is the program&apos;s name.</extracomment>
        <translation>Mehr Informationen mit &apos;%1 --help&apos;.</translation>
    </message>
    <message>
        <source>there is no window system &apos;%1&apos; (given with -platform); the window systems here are: %2</source>
        <extracomment>On a terminal; %1 is the window system asked for, %2 the list of those there are.</extracomment>
        <translation>es gibt kein Fenstersystem &apos;%1&apos; (angegeben mit -platform); vorhanden sind: %2</translation>
    </message>
    <message>
        <source>the display &apos;%1&apos; (given with -display) cannot be reached</source>
        <translation>die Anzeige &apos;%1&apos; (angegeben mit -display) ist nicht erreichbar</translation>
    </message>
    <message>
        <source>the window system &apos;%1&apos; (given with -platform) cannot be started</source>
        <translation>das Fenstersystem &apos;%1&apos; (angegeben mit -platform) lässt sich nicht starten</translation>
    </message>
    <message>
        <source>no window system could be started (is a display there? see -platform and -display)</source>
        <translation>kein Fenstersystem ließ sich starten (gibt es eine Anzeige? siehe -platform und -display)</translation>
    </message>
    <message>
        <source>%1: cannot open the game window: %2</source>
        <extracomment>On a terminal; %1 is the program&apos;s name, %2 what went wrong.</extracomment>
        <translation>%1: das Spielfenster lässt sich nicht öffnen: %2</translation>
    </message>
</context>
<context>
    <name>Gamble</name>
    <message>
        <source>At Risk  %1</source>
        <extracomment>The gamble&apos;s stake; %1 is a number of coins.</extracomment>
        <translation>Im Risiko  %1</translation>
    </message>
    <message>
        <source>Black/Red Win = %1</source>
        <extracomment>What a right guess of the colour pays; %1 is a number of coins.</extracomment>
        <translation>Rot/Schwarz zahlt %1</translation>
    </message>
    <message>
        <source>Suit Win = %1</source>
        <extracomment>What a right guess of the suit pays; %1 is a number of coins.</extracomment>
        <translation>Farbe zahlt %1</translation>
    </message>
    <message>
        <source>Bet on Hearts</source>
        <extracomment>The gamble&apos;s suit buttons: the next card&apos;s suit pays four times the stake.</extracomment>
        <translation>Auf Herz setzen</translation>
    </message>
    <message>
        <source>Bet on Clubs</source>
        <translation>Auf Kreuz setzen</translation>
    </message>
    <message>
        <source>Bet on Diamonds</source>
        <translation>Auf Karo setzen</translation>
    </message>
    <message>
        <source>Bet on Spades</source>
        <translation>Auf Pik setzen</translation>
    </message>
    <message>
        <source>Bet on Red</source>
        <translation>Auf Rot setzen</translation>
    </message>
    <message>
        <source>Chicken out and take win</source>
        <extracomment>The gamble&apos;s button that stops gambling and keeps the stake.</extracomment>
        <translation>Aussteigen und Gewinn nehmen</translation>
    </message>
    <message>
        <source>Bet on Black</source>
        <translation>Auf Schwarz setzen</translation>
    </message>
    <message>
        <source>past history</source>
        <extracomment>The caption under the gamble&apos;s last five cards.</extracomment>
        <translation>letzte Karten</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>Credit after each game</source>
        <translation>Guthaben nach jedem Spiel</translation>
    </message>
    <message>
        <source>Coins inserted (running total, right)</source>
        <translation>Eingeworfene Münzen (Summe, rechts)</translation>
    </message>
    <message>
        <source>Game shown</source>
        <translation>Gezeigtes Spiel</translation>
    </message>
    <message>
        <source>Games (the last %1 of this slot)</source>
        <translation>Spiele (die letzten %1 dieses Platzes)</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Spiele</translation>
    </message>
    <message>
        <source>Credit</source>
        <translation>Guthaben</translation>
    </message>
    <message>
        <source>Inserted</source>
        <translation>Eingeworfen</translation>
    </message>
    <message>
        <source>&lt;b&gt;Game %1&lt;/b&gt; &amp;middot; %2&lt;br&gt;</source>
        <translation>&lt;b&gt;Spiel %1&lt;/b&gt; &amp;middot; %2&lt;br&gt;</translation>
    </message>
    <message>
        <source>Bet %1, won %2&lt;br&gt;</source>
        <translation>Einsatz %1, gewonnen %2&lt;br&gt;</translation>
    </message>
    <message>
        <source>%1 jackpot %2&lt;br&gt;</source>
        <extracomment>%1 is the jackpot&apos;s tier (GRAND, MAJOR, MINOR), %2 what it paid in coins.</extracomment>
        <translation>%1-Jackpot %2&lt;br&gt;</translation>
    </message>
    <message>
        <source>Free spins: %1 played&lt;br&gt;</source>
        <translation>Freispiele: %1 gespielt&lt;br&gt;</translation>
    </message>
    <message>
        <source>Coins inserted before it: %1&lt;br&gt;</source>
        <translation>Vorher eingeworfen: %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>Credit %1 → %2</source>
        <translation>Guthaben %1 → %2</translation>
    </message>
    <message>
        <source>No game has been played in this slot yet.</source>
        <translation>Auf diesem Platz wurde noch nicht gespielt.</translation>
    </message>
    <message>
        <source>%1 coins (%2) put in</source>
        <translation>%1 Münzen (%2) eingeworfen</translation>
    </message>
    <message>
        <source>Game %1</source>
        <translation>Spiel %1</translation>
    </message>
    <message>
        <source>Bet %1   (%2 %3 × %4 %5)</source>
        <translation>Einsatz %1   (%2 %3 × %4 %5)</translation>
    </message>
    <message>
        <source>line</source>
        <translation>Linie</translation>
    </message>
    <message>
        <source>lines</source>
        <translation>Linien</translation>
    </message>
    <message>
        <source>coin</source>
        <translation>Münze</translation>
    </message>
    <message>
        <source>coins</source>
        <translation>Münzen</translation>
    </message>
    <message>
        <source>Inserted %1   </source>
        <translation>Eingeworfen %1   </translation>
    </message>
    <message>
        <source>Win %1</source>
        <translation>Gewinn %1</translation>
    </message>
    <message>
        <source>No win</source>
        <translation>Kein Gewinn</translation>
    </message>
    <message>
        <source>Line %1</source>
        <translation>Linie %1</translation>
    </message>
    <message>
        <source>%1 scatters   pay %2</source>
        <translation>%1 Scatter   zahlen %2</translation>
    </message>
    <message>
        <source>Free spins: %1 won</source>
        <translation>Freispiele: %1 gewonnen</translation>
    </message>
    <message>
        <source>won %1</source>
        <translation>gewonnen %1</translation>
    </message>
    <message>
        <source>no win</source>
        <translation>kein Gewinn</translation>
    </message>
    <message>
        <source>  +%1 spins</source>
        <translation>  +%1 Spiele</translation>
    </message>
    <message>
        <source>Feature total %1</source>
        <translation>Bonus gesamt %1</translation>
    </message>
    <message>
        <source>, collected with TAKE WIN: %1</source>
        <translation>, mit GEWINN NEHMEN eingestrichen: %1</translation>
    </message>
    <message>
        <source>Jackpot</source>
        <translation>Jackpot</translation>
    </message>
    <message>
        <source>Gamble: %1 staked</source>
        <translation>Risiko: %1 gesetzt</translation>
    </message>
    <message>
        <source>lost</source>
        <translation>verloren</translation>
    </message>
    <message>
        <source>Still on the gamble screen</source>
        <translation>Noch beim Risikospiel</translation>
    </message>
    <message>
        <source>The game ended on the gamble screen</source>
        <translation>Das Spiel endete beim Risikospiel</translation>
    </message>
    <message>
        <source>The stake was lost</source>
        <translation>Der Einsatz ging verloren</translation>
    </message>
    <message>
        <source>Collected %1 when the game was closed</source>
        <translation>%1 beim Schließen des Spiels eingestrichen</translation>
    </message>
    <message>
        <source>Collected %1</source>
        <translation>%1 eingestrichen</translation>
    </message>
    <message>
        <source>No feature followed this spin.</source>
        <translation>Auf diesen Dreh folgte kein Bonus.</translation>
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
        <translation>Herz</translation>
    </message>
    <message>
        <source>Clubs</source>
        <translation>Kreuz</translation>
    </message>
    <message>
        <source>Diamonds</source>
        <translation>Karo</translation>
    </message>
    <message>
        <source>Spades</source>
        <translation>Pik</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>bet %1, won %2</source>
        <translation>Einsatz %1, gewonnen %2</translation>
    </message>
    <message>
        <source>, free spins</source>
        <translation>, Freispiele</translation>
    </message>
    <message>
        <source>%1 jackpot</source>
        <translation>%1-Jackpot</translation>
    </message>
    <message>
        <source>, gambled</source>
        <translation>, riskiert</translation>
    </message>
    <message>
        <source>Game history</source>
        <translation>Spielverlauf</translation>
    </message>
    <message>
        <source>Game history — %1</source>
        <translation>Spielverlauf — %1</translation>
    </message>
    <message>
        <source>%1   Inserted %2
Credit %3 → %4</source>
        <translation>%1   Eingeworfen %2
Guthaben %3 → %4</translation>
    </message>
    <message>
        <source>%1   Game %2
%3</source>
        <translation>%1   Spiel %2
%3</translation>
    </message>
    <message>
        <source>The last %1 entries, newest first</source>
        <translation>Die letzten %1 Einträge, neueste zuerst</translation>
    </message>
    <message>
        <source>No games yet</source>
        <translation>Noch keine Spiele</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>No Win</source>
        <extracomment>Shown in place of the win after a spin that won nothing.
----------
The gamble&apos;s stake after a wrong guess: nothing is left.</extracomment>
        <translation>Kein Gewinn</translation>
    </message>
    <message>
        <source>Good Luck</source>
        <extracomment>Shown in place of the win while the reels spin.</extracomment>
        <translation>Viel Glück</translation>
    </message>
    <message>
        <source>For ease  use SPACE BAR to spin reels</source>
        <extracomment>The tooltip of the panel of buttons below the reels.</extracomment>
        <translation>Am einfachsten drehen die Walzen mit der LEERTASTE</translation>
    </message>
    <message>
        <source>Play 1 line</source>
        <extracomment>The tooltips of the five line buttons.</extracomment>
        <translation>1 Linie spielen</translation>
    </message>
    <message>
        <source>play 5 lines</source>
        <translation>5 Linien spielen</translation>
    </message>
    <message>
        <source>play 10 lines</source>
        <translation>10 Linien spielen</translation>
    </message>
    <message>
        <source>play 15 lines</source>
        <translation>15 Linien spielen</translation>
    </message>
    <message>
        <source>play ALL lines</source>
        <extracomment>The tooltip of the button that plays all 25 lines.</extracomment>
        <translation>ALLE Linien spielen</translation>
    </message>
    <message>
        <source>Bet 1 coin per line</source>
        <extracomment>The tooltips of the six bet buttons, each of which also spins.</extracomment>
        <translation>1 Münze pro Linie setzen</translation>
    </message>
    <message>
        <source>Bet 2 coins per line</source>
        <translation>2 Münzen pro Linie setzen</translation>
    </message>
    <message>
        <source>Bet 3 coins per line</source>
        <translation>3 Münzen pro Linie setzen</translation>
    </message>
    <message>
        <source>Bet 5 coins per line</source>
        <translation>5 Münzen pro Linie setzen</translation>
    </message>
    <message>
        <source>Bet 20 coins per line</source>
        <translation>20 Münzen pro Linie setzen</translation>
    </message>
    <message>
        <source>Bet 10 coins per line</source>
        <extracomment>The name the screen reader gives the bet button of 10 coins (it has no tooltip).</extracomment>
        <translation>10 Münzen pro Linie setzen</translation>
    </message>
    <message>
        <source>EXIT GAME</source>
        <translation>SPIEL BEENDEN</translation>
    </message>
    <message>
        <source>Turn autoplay ON</source>
        <translation>Automatik EINschalten</translation>
    </message>
    <message>
        <source>Turn autoplay OFF</source>
        <translation>Automatik AUSschalten</translation>
    </message>
    <message>
        <source>Insert COINS</source>
        <extracomment>The button that adds coins to the credit.</extracomment>
        <translation>MÜNZEN einwerfen</translation>
    </message>
    <message>
        <source>Insert NOTES</source>
        <extracomment>The button that adds bank notes to the credit.</extracomment>
        <translation>SCHEINE einzahlen</translation>
    </message>
    <message>
        <source>Gamble your win</source>
        <extracomment>The button that opens the gamble on the last win.</extracomment>
        <translation>Gewinn riskieren</translation>
    </message>
    <message>
        <source>Not enough credit for this bet !, reduce your bet or click the &quot;Coins  or Notes Button &quot; for more credit.</source>
        <extracomment>The message over the reels when the credit is below the bet.</extracomment>
        <translation>Nicht genug Guthaben für diesen Einsatz! Setzen Sie weniger oder klicken Sie auf „Münzen“ oder „Scheine“, um Guthaben nachzulegen.</translation>
    </message>
    <message>
        <source>Current Player</source>
        <extracomment>The main window&apos;s title before the current player&apos;s name.</extracomment>
        <translation>Aktueller Spieler</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>Game history…</source>
        <extracomment>The right-click menu of the main window; an ellipsis ends an entry that opens a window.</extracomment>
        <translation>Spielverlauf…</translation>
    </message>
    <message>
        <source>Pay table</source>
        <translation>Gewinntabelle</translation>
    </message>
    <message>
        <source>Options…</source>
        <translation>Optionen…</translation>
    </message>
    <message>
        <source>Full window</source>
        <extracomment>The game&apos;s window over the whole screen (a check mark shows it is on).</extracomment>
        <translation>Vollbild</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>The game history cannot be shown: a part of the game is missing.</source>
        <translation>Der Spielverlauf kann nicht gezeigt werden: Ein Teil des Spiels fehlt.</translation>
    </message>
    <message>
        <source>Zandor Slots is already running.
Only one game can be played at a time.</source>
        <extracomment>A message at start when another game is open.</extracomment>
        <translation>Zandor Slots läuft bereits.
Es kann nur ein Spiel zugleich gespielt werden.</translation>
    </message>
    <message>
        <source>The game history %1 was damaged and could not be read.
It has been kept as %2, and a new history begins.</source>
        <extracomment>%1 is the damaged file, %2 the name it was kept under.</extracomment>
        <translation>Der Spielverlauf %1 war beschädigt und ließ sich nicht lesen.
Er wurde als %2 aufbewahrt; ein neuer Verlauf beginnt.</translation>
    </message>
    <message>
        <source> ..............PLEASE READ.................<byte value="xd"/> When you use this function all other Functions are<byte value="xd"/>   unavailable to you until you turn the Autoplay OFF <byte value="xd"/> To turn Autoplay OFF Click on the Autoplayoff button.<byte value="xd"/>  <byte value="xd"/>  This message will not appear again</source>
        <extracomment>The notice shown the first time autoplay is switched on; keep its six lines (each but the last ends in a carriage return).</extracomment>
        <translation> ..............BITTE LESEN.................<byte value="xd"/> Solange diese Funktion läuft, sind alle anderen Funktionen<byte value="xd"/>   gesperrt, bis Sie die Automatik AUSschalten.<byte value="xd"/> Zum Ausschalten klicken Sie auf den Knopf AUTO AUS.<byte value="xd"/>  <byte value="xd"/>  Diese Meldung erscheint nicht wieder.</translation>
    </message>
    <message>
        <source>This spin could win more than the credit can hold. Choose a smaller bet or fewer lines.</source>
        <translation>Dieser Dreh könnte mehr gewinnen, als das Guthaben fassen kann. Wählen Sie einen kleineren Einsatz oder weniger Linien.</translation>
    </message>
    <message>
        <source>The credit cannot hold any more. Nothing was added.</source>
        <translation>Das Guthaben kann nicht mehr aufnehmen. Es wurde nichts hinzugefügt.</translation>
    </message>
    <message>
        <source>Your game history cannot be saved in %1.
The folder cannot be written to, so the games you play now will not be kept in the game history.</source>
        <extracomment>%1 is the folder of the game history.</extracomment>
        <translation>Ihr Spielverlauf kann nicht in %1 gespeichert werden.
Der Ordner ist nicht beschreibbar; die Spiele, die Sie jetzt spielen, kommen nicht in den Spielverlauf.</translation>
    </message>
    <message>
        <source>Your game cannot be saved in %1.
The folder cannot be written to, or another program is holding its files, so the credit and statistics of this game will not be kept.</source>
        <extracomment>%1 is the folder of the game&apos;s records.</extracomment>
        <translation>Ihr Spiel kann nicht in %1 gespeichert werden.
Der Ordner ist nicht beschreibbar, oder ein anderes Programm hält seine Dateien; Guthaben und Statistik dieses Spiels bleiben nicht erhalten.</translation>
    </message>
    <message>
        <source>The settings file %1 was damaged and could not be read.
It has been kept as %2, and the game goes on without it.</source>
        <extracomment>%1 is the damaged file, %2 the name it was kept under.</extracomment>
        <translation>Die Einstellungsdatei %1 war beschädigt und ließ sich nicht lesen.
Sie wurde als %2 aufbewahrt; das Spiel geht ohne sie weiter.</translation>
    </message>
    <message>
        <source>Your game history cannot be saved in %1.
The disk is full, so the games you play now will not be kept in the game history while it stays full.</source>
        <extracomment>%1 is the folder of the game history.</extracomment>
        <translation>Ihr Spielverlauf kann nicht in %1 gespeichert werden.
Der Datenträger ist voll, daher werden die Spiele, die Sie jetzt spielen, nicht im Spielverlauf festgehalten, solange er voll bleibt.</translation>
    </message>
    <message>
        <source>The game history %1 cannot be read: its owner or its permissions do not allow this user to read it.
It has been left as it is and will not be saved over, so the games you play now will not be kept in the game history.</source>
        <extracomment>%1 is the game history&apos;s file.</extracomment>
        <translation>Der Spielverlauf %1 kann nicht gelesen werden: Sein Besitzer oder seine Zugriffsrechte erlauben diesem Benutzer das Lesen nicht.
Er bleibt unverändert und wird nicht überschrieben, daher werden die Spiele, die Sie jetzt spielen, nicht im Spielverlauf festgehalten.</translation>
    </message>
    <message>
        <source>Your game cannot be saved in %1.
The disk is full, so the credit and statistics of this game will not be kept while it stays full.</source>
        <extracomment>%1 is the folder of the game&apos;s records.</extracomment>
        <translation>Ihr Spiel kann nicht in %1 gespeichert werden.
Der Datenträger ist voll, daher werden Guthaben und Statistik dieses Spiels nicht festgehalten, solange er voll bleibt.</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be read: its owner or its permissions do not allow this user to read it.
It has been left as it is and will not be saved over, so the credit and statistics of this game will not be kept.</source>
        <extracomment>%1 is the settings file.</extracomment>
        <translation>Die Einstellungsdatei %1 kann nicht gelesen werden: Ihr Besitzer oder ihre Zugriffsrechte erlauben diesem Benutzer das Lesen nicht.
Sie bleibt unverändert und wird nicht überschrieben, daher werden Guthaben und Statistik dieses Spiels nicht festgehalten.</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>Already 800 X 600 resolution !!<byte value="xd"/></source>
        <extracomment>The screen is already 800 by 600 pixels.</extracomment>
        <translation>Die Auflösung ist schon 800 x 600!<byte value="xd"/></translation>
    </message>
    <message>
        <source>Zandor Options</source>
        <translation>Zandor-Optionen</translation>
    </message>
    <message>
        <source>Input Players Name</source>
        <extracomment>Left of the box where the player types a name (short: the box covers what is longer)...</extracomment>
        <translation>Name eingeben</translation>
    </message>
    <message>
        <source>Then Enter</source>
        <extracomment>...and right of it: press Enter to take the name.</extracomment>
        <translation>dann Enter</translation>
    </message>
    <message>
        <source>Total won does not include any funds from jackpots.</source>
        <translation>„Gesamt gewonnen“ enthält keine Jackpot-Gewinne.</translation>
    </message>
    <message>
        <source>Win Counter</source>
        <extracomment>The frame of the choice whether a win is counted up into the credit.</extracomment>
        <translation>Gewinnzähler</translation>
    </message>
    <message>
        <source>toggle sound</source>
        <translation>Ton</translation>
    </message>
    <message>
        <source>ON</source>
        <extracomment>The win counter on.
----------
Sound on or off.</extracomment>
        <translation>AN</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>AUS</translation>
    </message>
    <message>
        <source>Reel Speed</source>
        <translation>Walzentempo</translation>
    </message>
    <message>
        <source>Faster</source>
        <extracomment>Under the reel speeds 1 to 5: 1 is the fastest.</extracomment>
        <translation>Schnell</translation>
    </message>
    <message>
        <source>Slower</source>
        <translation>Langsam</translation>
    </message>
    <message>
        <source>Payout %</source>
        <extracomment>The frame of the three payout settings; keep the %.</extracomment>
        <translation>Auszahlung %</translation>
    </message>
    <message>
        <source>Realistic</source>
        <extracomment>The three payout settings, from the tightest to the most generous.</extracomment>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Loose</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Dream Machine !!</source>
        <translation>Traummaschine!</translation>
    </message>
    <message>
        <source>O.K. Close and save changes</source>
        <translation>OK – Schließen und Änderungen speichern</translation>
    </message>
    <message>
        <source>Delete Current Player</source>
        <translation>Aktuellen Spieler löschen</translation>
    </message>
    <message>
        <source>Screen Size</source>
        <translation>Bildschirmgröße</translation>
    </message>
    <message>
        <source>Origonal Screen Size</source>
        <extracomment>The button that gives the screen back its own size (the misspelling is the game&apos;s own).</extracomment>
        <translation>Ursprüngliche Größe</translation>
    </message>
    <message>
        <source>Large Size 800X600</source>
        <extracomment>The button that switches the screen to 800 by 600 pixels.</extracomment>
        <translation>Groß 800 x 600</translation>
    </message>
    <message>
        <source>Note :- Some machines 
may not support this 
option.</source>
        <extracomment>A small note of three short lines under the screen-size buttons.</extracomment>
        <translation>Hinweis: Nicht
jeder Rechner
kann das.</translation>
    </message>
    <message>
        <source>Are you sure you want to Delete Current Player&apos;s Details ?</source>
        <extracomment>Asked before the current player&apos;s slot is emptied (answered Yes or No).</extracomment>
        <translation>Wollen Sie die Daten des aktuellen Spielers wirklich löschen?</translation>
    </message>
    <message>
        <source>Games Played</source>
        <translation>Spiele</translation>
    </message>
    <message>
        <source>Total Wagered</source>
        <translation>Gesamteinsatz</translation>
    </message>
    <message>
        <source>Total Won</source>
        <translation>Gesamt gewonnen</translation>
    </message>
    <message>
        <source>Winning/Losing</source>
        <extracomment>The credit less what the player put in.</extracomment>
        <translation>Plus/Minus</translation>
    </message>
    <message>
        <source>Returned To Player</source>
        <extracomment>The share of the wagers won back; a percent follows.</extracomment>
        <translation>Ausgezahlt</translation>
    </message>
    <message>
        <source>Total Invested</source>
        <extracomment>What the player has put into the game in coins and notes.</extracomment>
        <translation>Eingezahlt</translation>
    </message>
    <message>
        <source>Freespins Won</source>
        <extracomment>How many free spins the player has won in all.</extracomment>
        <translation>Freispiele</translation>
    </message>
    <message>
        <source>Grand Jackpots Won</source>
        <translation>Grand-Jackpots</translation>
    </message>
    <message>
        <source>Major jackpots Won</source>
        <translation>Major-Jackpots</translation>
    </message>
    <message>
        <source>Minor Jackpots Won</source>
        <translation>Minor-Jackpots</translation>
    </message>
    <message>
        <source>Current Player</source>
        <extracomment>Before the current player&apos;s name in the options window.</extracomment>
        <translation>Aktueller Spieler</translation>
    </message>
    <message>
        <source>Current Speed =</source>
        <extracomment>The reel speed chosen, 1 (fastest) to 5.</extracomment>
        <translation>Aktuelles Tempo =</translation>
    </message>
    <message>
        <source>Vacant</source>
        <extracomment>A player slot without a player.</extracomment>
        <translation>Frei</translation>
    </message>
    <message>
        <source>Nothing Entered</source>
        <extracomment>A message when Enter is pressed on an empty name.</extracomment>
        <translation>Nichts eingegeben</translation>
    </message>
    <message>
        <source>Name Too Long</source>
        <translation>Name zu lang</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Sprache:</translation>
    </message>
    <message>
        <source>Desktop&apos;s language</source>
        <extracomment>The first entry of the language list: the game speaks the desktop&apos;s language.</extracomment>
        <translation>Sprache des Desktops</translation>
    </message>
    <message>
        <source>(from the next start)</source>
        <extracomment>Beside the language list: a language chosen there is used from the game&apos;s next start.</extracomment>
        <translation>(ab dem nächsten Start)</translation>
    </message>
</context>
<context>
    <name>PayTable</name>
    <message>
        <source>%1 SCATTERS - %2 GAMES</source>
        <extracomment>A line of the pay table: %1 scatter symbols award %2 free games.</extracomment>
        <translation>%1 SCATTER - %2 SPIELE</translation>
    </message>
    <message>
        <source>SYMBOL PAYS FOR 1X CREDIT BET ON THE LINE</source>
        <extracomment>Above the pay table&apos;s figures: what each symbol pays for one coin bet on a line.</extracomment>
        <translation>GEWINNE FÜR 1 MÜNZE EINSATZ AUF DER LINIE</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <extracomment>The button that closes the pay table.</extracomment>
        <translation>ZURÜCK</translation>
    </message>
    <message>
        <source>ZANDOR PAYTABLE</source>
        <translation>ZANDOR GEWINNTABELLE</translation>
    </message>
</context>
<context>
    <name>ReadOuts</name>
    <message>
        <source>Hearts</source>
        <translation>Herz</translation>
    </message>
    <message>
        <source>Clubs</source>
        <translation>Kreuz</translation>
    </message>
    <message>
        <source>Diamonds</source>
        <translation>Karo</translation>
    </message>
    <message>
        <source>Spades</source>
        <translation>Pik</translation>
    </message>
    <message>
        <source>Credit</source>
        <translation>Guthaben</translation>
    </message>
    <message>
        <source>Win</source>
        <translation>Gewinn</translation>
    </message>
    <message>
        <source>Last bet</source>
        <translation>Letzter Einsatz</translation>
    </message>
    <message>
        <source>This win</source>
        <translation>Dieser Gewinn</translation>
    </message>
    <message>
        <source>Grand jackpot</source>
        <translation>Grand-Jackpot</translation>
    </message>
    <message>
        <source>Major jackpot</source>
        <translation>Major-Jackpot</translation>
    </message>
    <message>
        <source>Minor jackpot</source>
        <translation>Minor-Jackpot</translation>
    </message>
    <message>
        <source>Free spins left</source>
        <translation>Verbleibende Freispiele</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Meldung</translation>
    </message>
    <message>
        <source>Gamble stake</source>
        <translation>Risikoeinsatz</translation>
    </message>
    <message>
        <source>Black or red pays</source>
        <translation>Schwarz oder Rot zahlt</translation>
    </message>
    <message>
        <source>Suit pays</source>
        <translation>Farbe zahlt</translation>
    </message>
    <message>
        <source>Card history</source>
        <translation>Letzte Karten</translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>The gamble&apos;s card history when no card has been drawn yet.</extracomment>
        <translation>keine</translation>
    </message>
</context>
</TS>
