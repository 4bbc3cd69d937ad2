<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>About</name>
    <message>
        <source>OK</source>
        <extracomment>The button that closes the about window.</extracomment>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>See More Slots At :-</source>
        <extracomment>Before the link to the help page.</extracomment>
        <translation>Más tragaperras en :-</translation>
    </message>
    <message>
        <source>About %1</source>
        <extracomment>The about window&apos;s title; %1 is the game&apos;s name.</extracomment>
        <translation>Acerca de %1</translation>
    </message>
    <message>
        <source>Version 1.0</source>
        <extracomment>The about window&apos;s line under the game&apos;s name.</extracomment>
        <translation>Versión 1.0</translation>
    </message>
    <message>
        <source>Zandor Slots Help</source>
        <extracomment>The about window&apos;s link to the game&apos;s help page.</extracomment>
        <translation>Ayuda de Zandor Slots</translation>
    </message>
    <message>
        <source>error Opening Link to </source>
        <extracomment>A message when the browser cannot be started; the address and an error number follow.</extracomment>
        <translation>Error al abrir el enlace a </translation>
    </message>
</context>
<context>
    <name>Announcements</name>
    <message>
        <source>Win %1.</source>
        <extracomment>A spin or a free spin won this many coins.</extracomment>
        <translation>Premio %1.</translation>
    </message>
    <message>
        <source>Free spins: %1.</source>
        <extracomment>The free-spin feature starts with this many free spins.</extracomment>
        <translation>Tiradas gratis: %1.</translation>
    </message>
    <message>
        <source>Free spins over, feature win %1.</source>
        <extracomment>The free spins are over; %1 is what the feature won in total, waiting for TAKE WIN.</extracomment>
        <translation>Tiradas gratis terminadas, premio del bono %1.</translation>
    </message>
    <message>
        <source>Mystery jackpot.</source>
        <extracomment>The mystery jackpot&apos;s ball starts to run.</extracomment>
        <translation>Jackpot misterioso.</translation>
    </message>
    <message>
        <source>Not enough credit for this bet.</source>
        <extracomment>A bet was refused: the credit is less than the total bet (the window shows a longer message).</extracomment>
        <translation>Crédito insuficiente para esta apuesta.</translation>
    </message>
    <message>
        <source>No win.</source>
        <extracomment>A paid spin won nothing.</extracomment>
        <translation>Sin premio.</translation>
    </message>
    <message>
        <source>Credit %1.</source>
        <extracomment>The credit in coins, told after it changed (coins in, a spin, the gamble).</extracomment>
        <translation>Crédito %1.</translation>
    </message>
    <message>
        <source>%1 more free spins.</source>
        <extracomment>Scatters during the free spins added this many free spins.</extracomment>
        <translation>%1 tiradas gratis más.</translation>
    </message>
    <message>
        <source>Minor jackpot won: %1.</source>
        <extracomment>The minor jackpot was won; %1 is its amount in coins.</extracomment>
        <translation>Jackpot menor ganado: %1.</translation>
    </message>
    <message>
        <source>Major jackpot won: %1.</source>
        <extracomment>The major jackpot was won; %1 is its amount in coins.</extracomment>
        <translation>Jackpot mayor ganado: %1.</translation>
    </message>
    <message>
        <source>Grand jackpot won: %1.</source>
        <extracomment>The grand jackpot was won; %1 is its amount in coins.</extracomment>
        <translation>Gran jackpot ganado: %1.</translation>
    </message>
    <message>
        <source>Gamble. Stake %1.</source>
        <extracomment>The gamble screen opened; %1 is the stake at risk in coins.</extracomment>
        <translation>Doble o nada. Apuesta %1.</translation>
    </message>
    <message>
        <source>Hearts.</source>
        <extracomment>The card the gamble drew (a suit).</extracomment>
        <translation>Corazones.</translation>
    </message>
    <message>
        <source>Clubs.</source>
        <extracomment>The card the gamble drew (a suit).</extracomment>
        <translation>Tréboles.</translation>
    </message>
    <message>
        <source>Diamonds.</source>
        <extracomment>The card the gamble drew (a suit).</extracomment>
        <translation>Diamantes.</translation>
    </message>
    <message>
        <source>Spades.</source>
        <extracomment>The card the gamble drew (a suit).</extracomment>
        <translation>Picas.</translation>
    </message>
    <message>
        <source>Won. Stake %1.</source>
        <extracomment>The guess won; %1 is the new stake at risk in coins.</extracomment>
        <translation>Ganado. Apuesta %1.</translation>
    </message>
    <message>
        <source>Lost.</source>
        <extracomment>The guess lost: the stake is gone and the gamble closes.</extracomment>
        <translation>Perdido.</translation>
    </message>
    <message>
        <source>Collected %1.</source>
        <extracomment>The stake was taken from the gamble into the credit; %1 is the amount.</extracomment>
        <translation>%1 cobrado.</translation>
    </message>
    <message>
        <source>Menu open.</source>
        <extracomment>The game&apos;s menu slid open (the focus or the pointer reached MENU); its buttons come next.</extracomment>
        <translation>Menú abierto.</translation>
    </message>
</context>
<context>
    <name>ButtonWords</name>
    <message>
        <source>BET 1</source>
        <translation>APUESTA 1</translation>
    </message>
    <message>
        <source>BET 2</source>
        <translation>APUESTA 2</translation>
    </message>
    <message>
        <source>BET 3</source>
        <translation>APUESTA 3</translation>
    </message>
    <message>
        <source>BET 5</source>
        <translation>APUESTA 5</translation>
    </message>
    <message>
        <source>BET 10</source>
        <translation>APUESTA 10</translation>
    </message>
    <message>
        <source>BET 20</source>
        <translation>APUESTA 20</translation>
    </message>
    <message>
        <source>1 LINE</source>
        <translation>1 LÍNEA</translation>
    </message>
    <message>
        <source>5 LINES</source>
        <translation>5 LÍNEAS</translation>
    </message>
    <message>
        <source>10 LINES</source>
        <translation>10 LÍNEAS</translation>
    </message>
    <message>
        <source>15 LINES</source>
        <translation>15 LÍNEAS</translation>
    </message>
    <message>
        <source>25 LINES</source>
        <translation>25 LÍNEAS</translation>
    </message>
    <message>
        <source>AUTO ON</source>
        <translation>AUTO SÍ</translation>
    </message>
    <message>
        <source>AUTO OFF</source>
        <translation>AUTO NO</translation>
    </message>
    <message>
        <source>GAMBLE</source>
        <translation>DOBLE O NADA</translation>
    </message>
    <message>
        <source>OPTIONS</source>
        <translation>OPCIONES</translation>
    </message>
    <message>
        <source>COINS</source>
        <translation>MONEDAS</translation>
    </message>
    <message>
        <source>NOTES</source>
        <translation>BILLETES</translation>
    </message>
    <message>
        <source>EXIT</source>
        <translation>SALIR</translation>
    </message>
    <message>
        <source>MENU</source>
        <translation>MENÚ</translation>
    </message>
    <message>
        <source>TAKE WIN</source>
        <translation>COBRAR PREMIO</translation>
    </message>
    <message>
        <source>click here to return to the game</source>
        <translation>haga clic aquí para volver al juego</translation>
    </message>
    <message>
        <source>ABOUT</source>
        <translation>ACERCA DE</translation>
    </message>
    <message>
        <source>PAYTABLE</source>
        <translation>TABLA DE PAGOS</translation>
    </message>
    <message>
        <source>VIEW PAYLINES</source>
        <translation>VER LÍNEAS</translation>
    </message>
    <message>
        <source>HEARTS</source>
        <translation>CORAZONES</translation>
    </message>
    <message>
        <source>CLUBS</source>
        <translation>TRÉBOLES</translation>
    </message>
    <message>
        <source>DIAMONDS</source>
        <translation>DIAMANTES</translation>
    </message>
    <message>
        <source>SPADES</source>
        <translation>PICAS</translation>
    </message>
    <message>
        <source>RED</source>
        <translation>ROJO</translation>
    </message>
    <message>
        <source>BLACK</source>
        <translation>NEGRO</translation>
    </message>
    <message>
        <source>LINE %1</source>
        <extracomment>A payline marker beside the reels, as the screen reader names it; %1 is the line&apos;s number.</extracomment>
        <translation>LÍNEA %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <extracomment>A command-line error; %1 is the option as typed.</extracomment>
        <translation>la opción &apos;%1&apos; necesita un valor</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <extracomment>A command-line error; %1 is the option as typed.</extracomment>
        <translation>opción desconocida &apos;%1&apos;</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argumento inesperado &apos;%1&apos;</translation>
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
        <translation>Uso: %1 [OPCIÓN]
Zandor Slots: una tragaperras de vídeo de cinco rodillos y 25 líneas.

  -h, --help       muestra esta ayuda y sale
  -v, --version    muestra la versión y sale

Se juega con el ratón y la barra espaciadora; el botón de opciones
guarda los puestos de jugador, el pago y el sonido, y el menú la tabla
de pagos y la ayuda. Las partidas se guardan en
$XDG_CONFIG_HOME/zandorslot (por defecto ~/.config/zandorslot).
</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <extracomment>After a command-line error; %1 is the program&apos;s name.</extracomment>
        <translation>Pruebe &apos;%1 --help&apos; para más información.</translation>
    </message>
    <message>
        <source>there is no window system &apos;%1&apos; (given with -platform); the window systems here are: %2</source>
        <extracomment>On a terminal; %1 is the window system asked for, %2 the list of those there are.</extracomment>
        <translation>no existe el sistema de ventanas &apos;%1&apos; (indicado con -platform); los disponibles son: %2</translation>
    </message>
    <message>
        <source>the display &apos;%1&apos; (given with -display) cannot be reached</source>
        <translation>no se puede acceder a la pantalla &apos;%1&apos; (indicada con -display)</translation>
    </message>
    <message>
        <source>the window system &apos;%1&apos; (given with -platform) cannot be started</source>
        <translation>no se puede iniciar el sistema de ventanas &apos;%1&apos; (indicado con -platform)</translation>
    </message>
    <message>
        <source>no window system could be started (is a display there? see -platform and -display)</source>
        <translation>no se pudo iniciar ningún sistema de ventanas (¿hay una pantalla? vea -platform y -display)</translation>
    </message>
    <message>
        <source>%1: cannot open the game window: %2</source>
        <extracomment>On a terminal; %1 is the program&apos;s name, %2 what went wrong.</extracomment>
        <translation>%1: no se puede abrir la ventana del juego: %2</translation>
    </message>
</context>
<context>
    <name>Gamble</name>
    <message>
        <source>At Risk  %1</source>
        <extracomment>The gamble&apos;s stake; %1 is a number of coins.</extracomment>
        <translation>En juego  %1</translation>
    </message>
    <message>
        <source>Black/Red Win = %1</source>
        <extracomment>What a right guess of the colour pays; %1 is a number of coins.</extracomment>
        <translation>Rojo/Negro paga %1</translation>
    </message>
    <message>
        <source>Suit Win = %1</source>
        <extracomment>What a right guess of the suit pays; %1 is a number of coins.</extracomment>
        <translation>Palo paga %1</translation>
    </message>
    <message>
        <source>Bet on Hearts</source>
        <extracomment>The gamble&apos;s suit buttons: the next card&apos;s suit pays four times the stake.</extracomment>
        <translation>Apostar a Corazones</translation>
    </message>
    <message>
        <source>Bet on Clubs</source>
        <translation>Apostar a Tréboles</translation>
    </message>
    <message>
        <source>Bet on Diamonds</source>
        <translation>Apostar a Diamantes</translation>
    </message>
    <message>
        <source>Bet on Spades</source>
        <translation>Apostar a Picas</translation>
    </message>
    <message>
        <source>Bet on Red</source>
        <translation>Apostar a Rojo</translation>
    </message>
    <message>
        <source>Chicken out and take win</source>
        <extracomment>The gamble&apos;s button that stops gambling and keeps the stake.</extracomment>
        <translation>Plantarse y cobrar el premio</translation>
    </message>
    <message>
        <source>Bet on Black</source>
        <translation>Apostar a Negro</translation>
    </message>
    <message>
        <source>past history</source>
        <extracomment>The caption under the gamble&apos;s last five cards.</extracomment>
        <translation>cartas anteriores</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>Credit after each game</source>
        <translation>Crédito tras cada partida</translation>
    </message>
    <message>
        <source>Coins inserted (running total, right)</source>
        <translation>Monedas introducidas (acumulado, derecha)</translation>
    </message>
    <message>
        <source>Game shown</source>
        <translation>Partida mostrada</translation>
    </message>
    <message>
        <source>Games (the last %1 of this slot)</source>
        <translation>Partidas (las últimas %1 de este puesto)</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Partidas</translation>
    </message>
    <message>
        <source>Credit</source>
        <translation>Crédito</translation>
    </message>
    <message>
        <source>Inserted</source>
        <translation>Introducido</translation>
    </message>
    <message>
        <source>&lt;b&gt;Game %1&lt;/b&gt; &amp;middot; %2&lt;br&gt;</source>
        <translation>&lt;b&gt;Partida %1&lt;/b&gt; &amp;middot; %2&lt;br&gt;</translation>
    </message>
    <message>
        <source>Bet %1, won %2&lt;br&gt;</source>
        <translation>Apuesta %1, ganado %2&lt;br&gt;</translation>
    </message>
    <message>
        <source>%1 jackpot %2&lt;br&gt;</source>
        <extracomment>%1 is the jackpot&apos;s tier (GRAND, MAJOR, MINOR), %2 what it paid in coins.</extracomment>
        <translation>Jackpot %1 %2&lt;br&gt;</translation>
    </message>
    <message>
        <source>Free spins: %1 played&lt;br&gt;</source>
        <translation>Tiradas gratis: %1 jugadas&lt;br&gt;</translation>
    </message>
    <message>
        <source>Coins inserted before it: %1&lt;br&gt;</source>
        <translation>Monedas introducidas antes: %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>Credit %1 → %2</source>
        <translation>Crédito %1 → %2</translation>
    </message>
    <message>
        <source>No game has been played in this slot yet.</source>
        <translation>Aún no se ha jugado ninguna partida en este puesto.</translation>
    </message>
    <message>
        <source>%1 coins (%2) put in</source>
        <translation>%1 monedas (%2) introducidas</translation>
    </message>
    <message>
        <source>Game %1</source>
        <translation>Partida %1</translation>
    </message>
    <message>
        <source>Bet %1   (%2 %3 × %4 %5)</source>
        <translation>Apuesta %1   (%2 %3 × %4 %5)</translation>
    </message>
    <message>
        <source>line</source>
        <translation>línea</translation>
    </message>
    <message>
        <source>lines</source>
        <translation>líneas</translation>
    </message>
    <message>
        <source>coin</source>
        <translation>moneda</translation>
    </message>
    <message>
        <source>coins</source>
        <translation>monedas</translation>
    </message>
    <message>
        <source>Inserted %1   </source>
        <translation>Introducido %1   </translation>
    </message>
    <message>
        <source>Win %1</source>
        <translation>Premio %1</translation>
    </message>
    <message>
        <source>No win</source>
        <translation>Sin premio</translation>
    </message>
    <message>
        <source>Line %1</source>
        <translation>Línea %1</translation>
    </message>
    <message>
        <source>%1 scatters   pay %2</source>
        <translation>%1 scatters   pagan %2</translation>
    </message>
    <message>
        <source>Free spins: %1 won</source>
        <translation>Tiradas gratis: %1 ganadas</translation>
    </message>
    <message>
        <source>won %1</source>
        <translation>ganado %1</translation>
    </message>
    <message>
        <source>no win</source>
        <translation>sin premio</translation>
    </message>
    <message>
        <source>  +%1 spins</source>
        <translation>  +%1 tiradas</translation>
    </message>
    <message>
        <source>Feature total %1</source>
        <translation>Total del bono %1</translation>
    </message>
    <message>
        <source>, collected with TAKE WIN: %1</source>
        <translation>, cobrado con COBRAR PREMIO: %1</translation>
    </message>
    <message>
        <source>Jackpot</source>
        <translation>Jackpot</translation>
    </message>
    <message>
        <source>Gamble: %1 staked</source>
        <translation>Doble o nada: %1 apostados</translation>
    </message>
    <message>
        <source>lost</source>
        <translation>perdido</translation>
    </message>
    <message>
        <source>Still on the gamble screen</source>
        <translation>Aún en la pantalla de doble o nada</translation>
    </message>
    <message>
        <source>The game ended on the gamble screen</source>
        <translation>La partida terminó en la pantalla de doble o nada</translation>
    </message>
    <message>
        <source>The stake was lost</source>
        <translation>Se perdió la apuesta</translation>
    </message>
    <message>
        <source>Collected %1 when the game was closed</source>
        <translation>%1 cobrados al cerrar el juego</translation>
    </message>
    <message>
        <source>Collected %1</source>
        <translation>%1 cobrados</translation>
    </message>
    <message>
        <source>No feature followed this spin.</source>
        <translation>A esta tirada no siguió ningún bono.</translation>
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
        <translation>Corazones</translation>
    </message>
    <message>
        <source>Clubs</source>
        <translation>Tréboles</translation>
    </message>
    <message>
        <source>Diamonds</source>
        <translation>Diamantes</translation>
    </message>
    <message>
        <source>Spades</source>
        <translation>Picas</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Negro</translation>
    </message>
    <message>
        <source>bet %1, won %2</source>
        <translation>apuesta %1, ganado %2</translation>
    </message>
    <message>
        <source>, free spins</source>
        <translation>, tiradas gratis</translation>
    </message>
    <message>
        <source>%1 jackpot</source>
        <translation>jackpot %1</translation>
    </message>
    <message>
        <source>, gambled</source>
        <translation>, doble o nada</translation>
    </message>
    <message>
        <source>Game history</source>
        <translation>Historial de partidas</translation>
    </message>
    <message>
        <source>Game history — %1</source>
        <translation>Historial de partidas — %1</translation>
    </message>
    <message>
        <source>%1   Inserted %2
Credit %3 → %4</source>
        <translation>%1   Introducido %2
Crédito %3 → %4</translation>
    </message>
    <message>
        <source>%1   Game %2
%3</source>
        <translation>%1   Partida %2
%3</translation>
    </message>
    <message>
        <source>The last %1 entries, newest first</source>
        <translation>Las últimas %1 entradas, la más reciente primero</translation>
    </message>
    <message>
        <source>No games yet</source>
        <translation>Todavía no hay partidas</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>No Win</source>
        <extracomment>Shown in place of the win after a spin that won nothing.
----------
The gamble&apos;s stake after a wrong guess: nothing is left.</extracomment>
        <translation>Sin premio</translation>
    </message>
    <message>
        <source>Good Luck</source>
        <extracomment>Shown in place of the win while the reels spin.</extracomment>
        <translation>Buena suerte</translation>
    </message>
    <message>
        <source>For ease  use SPACE BAR to spin reels</source>
        <extracomment>The tooltip of the panel of buttons below the reels.</extracomment>
        <translation>Más fácil: gire los rodillos con la BARRA ESPACIADORA</translation>
    </message>
    <message>
        <source>Play 1 line</source>
        <extracomment>The tooltips of the five line buttons.</extracomment>
        <translation>Jugar 1 línea</translation>
    </message>
    <message>
        <source>play 5 lines</source>
        <translation>jugar 5 líneas</translation>
    </message>
    <message>
        <source>play 10 lines</source>
        <translation>jugar 10 líneas</translation>
    </message>
    <message>
        <source>play 15 lines</source>
        <translation>jugar 15 líneas</translation>
    </message>
    <message>
        <source>play ALL lines</source>
        <extracomment>The tooltip of the button that plays all 25 lines.</extracomment>
        <translation>jugar TODAS las líneas</translation>
    </message>
    <message>
        <source>Bet 1 coin per line</source>
        <extracomment>The tooltips of the six bet buttons, each of which also spins.</extracomment>
        <translation>Apostar 1 moneda por línea</translation>
    </message>
    <message>
        <source>Bet 2 coins per line</source>
        <translation>Apostar 2 monedas por línea</translation>
    </message>
    <message>
        <source>Bet 3 coins per line</source>
        <translation>Apostar 3 monedas por línea</translation>
    </message>
    <message>
        <source>Bet 5 coins per line</source>
        <translation>Apostar 5 monedas por línea</translation>
    </message>
    <message>
        <source>Bet 20 coins per line</source>
        <translation>Apostar 20 monedas por línea</translation>
    </message>
    <message>
        <source>Bet 10 coins per line</source>
        <extracomment>The name the screen reader gives the bet button of 10 coins (it has no tooltip).</extracomment>
        <translation>Apostar 10 monedas por línea</translation>
    </message>
    <message>
        <source>EXIT GAME</source>
        <translation>SALIR DEL JUEGO</translation>
    </message>
    <message>
        <source>Turn autoplay ON</source>
        <translation>ACTIVAR el juego automático</translation>
    </message>
    <message>
        <source>Turn autoplay OFF</source>
        <translation>DESACTIVAR el juego automático</translation>
    </message>
    <message>
        <source>Insert COINS</source>
        <extracomment>The button that adds coins to the credit.</extracomment>
        <translation>Introducir MONEDAS</translation>
    </message>
    <message>
        <source>Insert NOTES</source>
        <extracomment>The button that adds bank notes to the credit.</extracomment>
        <translation>Introducir BILLETES</translation>
    </message>
    <message>
        <source>Gamble your win</source>
        <extracomment>The button that opens the gamble on the last win.</extracomment>
        <translation>Jugarse el premio a doble o nada</translation>
    </message>
    <message>
        <source>Not enough credit for this bet !, reduce your bet or click the &quot;Coins  or Notes Button &quot; for more credit.</source>
        <extracomment>The message over the reels when the credit is below the bet.</extracomment>
        <translation>¡Crédito insuficiente para esta apuesta! Apueste menos o pulse «Monedas» o «Billetes» para añadir crédito.</translation>
    </message>
    <message>
        <source>Current Player</source>
        <extracomment>The main window&apos;s title before the current player&apos;s name.</extracomment>
        <translation>Jugador actual</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>Game history…</source>
        <extracomment>The right-click menu of the main window; an ellipsis ends an entry that opens a window.</extracomment>
        <translation>Historial de partidas…</translation>
    </message>
    <message>
        <source>Pay table</source>
        <translation>Tabla de pagos</translation>
    </message>
    <message>
        <source>Options…</source>
        <translation>Opciones…</translation>
    </message>
    <message>
        <source>Full window</source>
        <extracomment>The game&apos;s window over the whole screen (a check mark shows it is on).</extracomment>
        <translation>Pantalla completa</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>The game history cannot be shown: a part of the game is missing.</source>
        <translation>No se puede mostrar el historial de partidas: falta una parte del juego.</translation>
    </message>
    <message>
        <source>Zandor Slots is already running.
Only one game can be played at a time.</source>
        <extracomment>A message at start when another game is open.</extracomment>
        <translation>Zandor Slots ya está en marcha.
Solo se puede jugar una partida a la vez.</translation>
    </message>
    <message>
        <source>The game history %1 was damaged and could not be read.
It has been kept as %2, and a new history begins.</source>
        <extracomment>%1 is the damaged file, %2 the name it was kept under.</extracomment>
        <translation>El historial %1 estaba dañado y no se pudo leer.
Se ha guardado como %2 y empieza un historial nuevo.</translation>
    </message>
    <message>
        <source> ..............PLEASE READ.................<byte value="xd"/> When you use this function all other Functions are<byte value="xd"/>   unavailable to you until you turn the Autoplay OFF <byte value="xd"/> To turn Autoplay OFF Click on the Autoplayoff button.<byte value="xd"/>  <byte value="xd"/>  This message will not appear again</source>
        <extracomment>The notice shown the first time autoplay is switched on; keep its six lines (each but the last ends in a carriage return).</extracomment>
        <translation> ..............LEA ESTO.................<byte value="xd"/> Mientras use esta función, las demás funciones<byte value="xd"/>   no estarán disponibles hasta que desactive el juego automático.<byte value="xd"/> Para desactivarlo, pulse el botón AUTO NO.<byte value="xd"/>  <byte value="xd"/>  Este mensaje no volverá a aparecer.</translation>
    </message>
    <message>
        <source>This spin could win more than the credit can hold. Choose a smaller bet or fewer lines.</source>
        <translation>Esta tirada podría ganar más de lo que cabe en el crédito. Elija una apuesta menor o menos líneas.</translation>
    </message>
    <message>
        <source>The credit cannot hold any more. Nothing was added.</source>
        <translation>El crédito no admite más. No se ha añadido nada.</translation>
    </message>
    <message>
        <source>Your game history cannot be saved in %1.
The folder cannot be written to, so the games you play now will not be kept in the game history.</source>
        <extracomment>%1 is the folder of the game history.</extracomment>
        <translation>Su historial de partidas no se puede guardar en %1.
No se puede escribir en la carpeta, así que las partidas que juegue ahora no quedarán en el historial.</translation>
    </message>
    <message>
        <source>Your game cannot be saved in %1.
The folder cannot be written to, or another program is holding its files, so the credit and statistics of this game will not be kept.</source>
        <extracomment>%1 is the folder of the game&apos;s records.</extracomment>
        <translation>Su partida no se puede guardar en %1.
No se puede escribir en la carpeta, u otro programa tiene sus archivos, así que el crédito y las estadísticas de esta partida no se conservarán.</translation>
    </message>
    <message>
        <source>The settings file %1 was damaged and could not be read.
It has been kept as %2, and the game goes on without it.</source>
        <extracomment>%1 is the damaged file, %2 the name it was kept under.</extracomment>
        <translation>El archivo de ajustes %1 estaba dañado y no se pudo leer.
Se ha guardado como %2 y el juego sigue sin él.</translation>
    </message>
    <message>
        <source>Your game history cannot be saved in %1.
The disk is full, so the games you play now will not be kept in the game history while it stays full.</source>
        <extracomment>%1 is the folder of the game history.</extracomment>
        <translation>Su historial de juego no se puede guardar en %1.
El disco está lleno, así que las partidas que juegue ahora no quedarán en el historial mientras siga lleno.</translation>
    </message>
    <message>
        <source>The game history %1 cannot be read: its owner or its permissions do not allow this user to read it.
It has been left as it is and will not be saved over, so the games you play now will not be kept in the game history.</source>
        <extracomment>%1 is the game history&apos;s file.</extracomment>
        <translation>El historial de juego %1 no se puede leer: su propietario o sus permisos no permiten leerlo a este usuario.
Se ha dejado tal como está y no se sobrescribirá, así que las partidas que juegue ahora no quedarán en el historial.</translation>
    </message>
    <message>
        <source>Your game cannot be saved in %1.
The disk is full, so the credit and statistics of this game will not be kept while it stays full.</source>
        <extracomment>%1 is the folder of the game&apos;s records.</extracomment>
        <translation>Su partida no se puede guardar en %1.
El disco está lleno, así que el crédito y las estadísticas de esta partida no se guardarán mientras siga lleno.</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be read: its owner or its permissions do not allow this user to read it.
It has been left as it is and will not be saved over, so the credit and statistics of this game will not be kept.</source>
        <extracomment>%1 is the settings file.</extracomment>
        <translation>El archivo de ajustes %1 no se puede leer: su propietario o sus permisos no permiten leerlo a este usuario.
Se ha dejado tal como está y no se sobrescribirá, así que el crédito y las estadísticas de esta partida no se guardarán.</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>Already 800 X 600 resolution !!<byte value="xd"/></source>
        <extracomment>The screen is already 800 by 600 pixels.</extracomment>
        <translation>¡Ya está en resolución 800 x 600!<byte value="xd"/></translation>
    </message>
    <message>
        <source>Zandor Options</source>
        <translation>Opciones de Zandor</translation>
    </message>
    <message>
        <source>Input Players Name</source>
        <extracomment>Left of the box where the player types a name (short: the box covers what is longer)...</extracomment>
        <translation>Su nombre</translation>
    </message>
    <message>
        <source>Then Enter</source>
        <extracomment>...and right of it: press Enter to take the name.</extracomment>
        <translation>y pulse Intro</translation>
    </message>
    <message>
        <source>Total won does not include any funds from jackpots.</source>
        <translation>El total ganado no incluye los jackpots.</translation>
    </message>
    <message>
        <source>Win Counter</source>
        <extracomment>The frame of the choice whether a win is counted up into the credit.</extracomment>
        <translation>Contador de premios</translation>
    </message>
    <message>
        <source>toggle sound</source>
        <translation>sonido</translation>
    </message>
    <message>
        <source>ON</source>
        <extracomment>The win counter on.
----------
Sound on or off.</extracomment>
        <translation>SÍ</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>NO</translation>
    </message>
    <message>
        <source>Reel Speed</source>
        <translation>Velocidad de rodillos</translation>
    </message>
    <message>
        <source>Faster</source>
        <extracomment>Under the reel speeds 1 to 5: 1 is the fastest.</extracomment>
        <translation>Rápido</translation>
    </message>
    <message>
        <source>Slower</source>
        <translation>Lento</translation>
    </message>
    <message>
        <source>Payout %</source>
        <extracomment>The frame of the three payout settings; keep the %.</extracomment>
        <translation>Pago %</translation>
    </message>
    <message>
        <source>Realistic</source>
        <extracomment>The three payout settings, from the tightest to the most generous.</extracomment>
        <translation>Realista</translation>
    </message>
    <message>
        <source>Loose</source>
        <translation>Alta</translation>
    </message>
    <message>
        <source>Dream Machine !!</source>
        <translation>¡De ensueño!</translation>
    </message>
    <message>
        <source>O.K. Close and save changes</source>
        <translation>Aceptar: cerrar y guardar los cambios</translation>
    </message>
    <message>
        <source>Delete Current Player</source>
        <translation>Borrar el jugador actual</translation>
    </message>
    <message>
        <source>Screen Size</source>
        <translation>Tamaño de pantalla</translation>
    </message>
    <message>
        <source>Origonal Screen Size</source>
        <extracomment>The button that gives the screen back its own size (the misspelling is the game&apos;s own).</extracomment>
        <translation>Tamaño original</translation>
    </message>
    <message>
        <source>Large Size 800X600</source>
        <extracomment>The button that switches the screen to 800 by 600 pixels.</extracomment>
        <translation>Grande 800 x 600</translation>
    </message>
    <message>
        <source>Note :- Some machines 
may not support this 
option.</source>
        <extracomment>A small note of three short lines under the screen-size buttons.</extracomment>
        <translation>Nota: algunos
equipos no admiten
esta opción.</translation>
    </message>
    <message>
        <source>Are you sure you want to Delete Current Player&apos;s Details ?</source>
        <extracomment>Asked before the current player&apos;s slot is emptied (answered Yes or No).</extracomment>
        <translation>¿Seguro que quiere borrar los datos del jugador actual?</translation>
    </message>
    <message>
        <source>Games Played</source>
        <translation>Partidas jugadas</translation>
    </message>
    <message>
        <source>Total Wagered</source>
        <translation>Total apostado</translation>
    </message>
    <message>
        <source>Total Won</source>
        <translation>Total ganado</translation>
    </message>
    <message>
        <source>Winning/Losing</source>
        <extracomment>The credit less what the player put in.</extracomment>
        <translation>Ganancia/Pérdida</translation>
    </message>
    <message>
        <source>Returned To Player</source>
        <extracomment>The share of the wagers won back; a percent follows.</extracomment>
        <translation>Devuelto al jugador</translation>
    </message>
    <message>
        <source>Total Invested</source>
        <extracomment>What the player has put into the game in coins and notes.</extracomment>
        <translation>Total invertido</translation>
    </message>
    <message>
        <source>Freespins Won</source>
        <extracomment>How many free spins the player has won in all.</extracomment>
        <translation>Tiradas gratis</translation>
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
        <translation>Jugador actual</translation>
    </message>
    <message>
        <source>Current Speed =</source>
        <extracomment>The reel speed chosen, 1 (fastest) to 5.</extracomment>
        <translation>Velocidad actual =</translation>
    </message>
    <message>
        <source>Vacant</source>
        <extracomment>A player slot without a player.</extracomment>
        <translation>Libre</translation>
    </message>
    <message>
        <source>Nothing Entered</source>
        <extracomment>A message when Enter is pressed on an empty name.</extracomment>
        <translation>No ha escrito nada</translation>
    </message>
    <message>
        <source>Name Too Long</source>
        <translation>Nombre demasiado largo</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Idioma:</translation>
    </message>
    <message>
        <source>Desktop&apos;s language</source>
        <extracomment>The first entry of the language list: the game speaks the desktop&apos;s language.</extracomment>
        <translation>Idioma del escritorio</translation>
    </message>
    <message>
        <source>(from the next start)</source>
        <extracomment>Beside the language list: a language chosen there is used from the game&apos;s next start.</extracomment>
        <translation>(desde el próximo inicio)</translation>
    </message>
</context>
<context>
    <name>PayTable</name>
    <message>
        <source>%1 SCATTERS - %2 GAMES</source>
        <extracomment>A line of the pay table: %1 scatter symbols award %2 free games.</extracomment>
        <translation>%1 SCATTERS - %2 PARTIDAS</translation>
    </message>
    <message>
        <source>SYMBOL PAYS FOR 1X CREDIT BET ON THE LINE</source>
        <extracomment>Above the pay table&apos;s figures: what each symbol pays for one coin bet on a line.</extracomment>
        <translation>PREMIOS POR 1 MONEDA APOSTADA EN LA LÍNEA</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <extracomment>The button that closes the pay table.</extracomment>
        <translation>CERRAR</translation>
    </message>
    <message>
        <source>ZANDOR PAYTABLE</source>
        <translation>TABLA DE PAGOS ZANDOR</translation>
    </message>
</context>
<context>
    <name>ReadOuts</name>
    <message>
        <source>Hearts</source>
        <translation>Corazones</translation>
    </message>
    <message>
        <source>Clubs</source>
        <translation>Tréboles</translation>
    </message>
    <message>
        <source>Diamonds</source>
        <translation>Diamantes</translation>
    </message>
    <message>
        <source>Spades</source>
        <translation>Picas</translation>
    </message>
    <message>
        <source>Credit</source>
        <translation>Crédito</translation>
    </message>
    <message>
        <source>Win</source>
        <translation>Premio</translation>
    </message>
    <message>
        <source>Last bet</source>
        <translation>Última apuesta</translation>
    </message>
    <message>
        <source>This win</source>
        <translation>Este premio</translation>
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
        <translation>Tiradas gratis restantes</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <source>Gamble stake</source>
        <translation>Apuesta en juego</translation>
    </message>
    <message>
        <source>Black or red pays</source>
        <translation>Negro o rojo paga</translation>
    </message>
    <message>
        <source>Suit pays</source>
        <translation>Palo paga</translation>
    </message>
    <message>
        <source>Card history</source>
        <translation>Cartas anteriores</translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>The gamble&apos;s card history when no card has been drawn yet.</extracomment>
        <translation>ninguna</translation>
    </message>
</context>
</TS>
