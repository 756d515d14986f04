<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>CommandLine</name>
    <message>
        <source>
The game plays the first of these word lists that it finds:
  1. the FILE named with --word-list;
  2. your own list, $XDG_DATA_HOME/hang-pindle/HangWordList.txt
     (~/.local/share/hang-pindle/HangWordList.txt when XDG_DATA_HOME is
     not set or empty), whenever it exists;
  3. HangWordList.txt in the folder that holds the program file.
A list has one word per line, or words separated by commas; only entries
of 1 to %1 letters a to z or A to Z are played.  With --word-list the game
plays that list whole, whatever level was chosen in the Words menu.

The game records every finished game in $XDG_DATA_HOME/hang-pindle/games.tsv
(~/.local/share/hang-pindle/games.tsv when XDG_DATA_HOME is not set or
empty), one line of seven tab-separated fields: ended, level, word,
outcome, wrong guesses, hints used and topic; the word of the day&apos;s line
adds the day it began on.  A record begun before topics keeps its lines of
six fields, read as of any topic.  --statistics tells what it holds; with a
topic other than any, of that topic&apos;s games alone, which it names.

Exit status:
  0  the game ended, --check-words found a list the game can play, or
     --statistics read the record;
  1  --check-words found no playable entry in the list, the game&apos;s word
     list held none (&quot;NO WORDS!&quot;), or no display could be opened;
  2  a usage error, or a word list or record of play that cannot be read.

The manual page hang-pindle(6) tells more.
</source>
        <translation>
Das Spiel spielt die erste dieser Wortlisten, die es findet:
  1. die mit --word-list genannte Datei FILE;
  2. deine eigene Liste, $XDG_DATA_HOME/hang-pindle/HangWordList.txt
     (~/.local/share/hang-pindle/HangWordList.txt, wenn XDG_DATA_HOME nicht
     gesetzt oder leer ist), sofern es sie gibt;
  3. HangWordList.txt in dem Ordner, in dem die Programmdatei liegt.
Eine Liste hat ein Wort pro Zeile oder durch Kommas getrennte Wörter; gespielt
werden nur Einträge aus 1 bis %1 Buchstaben a-z oder A-Z.  Mit --word-list wird
diese Liste ganz gespielt, egal welche Stufe im Menü Wörter gewählt ist.

Jedes beendete Spiel wird in $XDG_DATA_HOME/hang-pindle/games.tsv festgehalten
(~/.local/share/hang-pindle/games.tsv, wenn XDG_DATA_HOME nicht gesetzt oder
leer ist), als Zeile aus sieben durch Tabulatoren getrennten Feldern: Ende,
Stufe, Wort, Ausgang, Fehlversuche, genutzte Hinweise und Thema; beim Wort des
Tages kommt der Tag hinzu, an dem es begann.  Ältere Zeilen aus sechs Feldern
bleiben und gelten als Spiele des Themas any.  --statistics zeigt den Inhalt,
bei einem Thema außer any nur den seiner Spiele, und nennt dann das Thema.

Exit-Status:
  0  das Spiel endete, --check-words fand eine Liste, die das Spiel spielen
     kann, oder --statistics las die Aufzeichnung;
  1  --check-words fand nichts Spielbares in der Liste, die Wortliste des
     Spiels war leer („KEINE WÖRTER!“), oder keine Anzeige ließ sich öffnen;
  2  ein Aufruffehler oder eine nicht lesbare Wortliste oder Aufzeichnung.

Die Handbuchseite hang-pindle(6) erklärt mehr.
</translation>
    </message>
    <message>
        <source>Copyright (C) 2026 The %1 authors.
License MIT: the copyright file installed with the game holds its text.
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.
</source>
        <translation>Copyright (C) 2026 Die Autoren von %1.
Lizenz MIT: Die mit dem Spiel installierte Datei copyright enthält ihren Text.
Dies ist freie Software: Du darfst sie verändern und weitergeben.
Es gibt KEINE GARANTIE, soweit gesetzlich zulässig.
</translation>
    </message>
    <message>
        <source>Play with the words in FILE.</source>
        <translation>Mit den Wörtern aus FILE spielen.</translation>
    </message>
    <message>
        <source>Read FILE as the game reads a word list, report what it keeps and what it refuses and why, and exit. Needs no display.</source>
        <translation>FILE so lesen, wie das Spiel eine Wortliste liest, melden, was es übernimmt und was es ablehnt und warum, und beenden. Braucht keine Anzeige.</translation>
    </message>
    <message>
        <source>With --check-words, also print a table of the words kept, after a line naming its columns: each word with its level, its topics, its picture, what kind of thing it is and its meaning as the hints show it, one tab-separated line each.</source>
        <translation>Mit --check-words außerdem eine Tabelle der übernommenen Wörter ausgeben, nach einer Zeile mit den Namen ihrer Spalten: jedes Wort mit seiner Stufe, seinen Themen, seinem Bild, der Art von Ding, die es ist, und seiner Bedeutung, wie die Hinweise sie zeigen, je eine durch Tabulatoren getrennte Zeile.</translation>
    </message>
    <message>
        <source>Play easy, medium, hard or all words, or missed (the words you lost or gave up on and have not found since), for this run, without saving the choice; with --statistics, tell that level&apos;s figures.</source>
        <translation>Für diesen Aufruf Wörter der Stufe LEVEL spielen, ohne die Wahl zu speichern: easy, medium, hard oder all (leichte, mittelschwere, schwere oder alle Wörter) oder missed (die Wörter, bei denen du verloren oder aufgegeben und die du seitdem nicht gefunden hast); mit --statistics die Zahlen dieser Stufe nennen.</translation>
    </message>
    <message>
        <source>Play only words of TOPIC for this run, without saving the choice: animals, food, plants, body, people, places, things, actions, or any; with --statistics, count only its games.</source>
        <translation>Für diesen Aufruf nur Wörter des Themas TOPIC spielen, ohne die Wahl zu speichern: animals, food, plants, body, people, places, things, actions oder any; mit --statistics nur dessen Spiele zählen.</translation>
    </message>
    <message>
        <source>Play the word of the day first, once a day, then go on as the other options say.</source>
        <translation>Einmal am Tag zuerst das Wort des Tages spielen, dann so weitermachen, wie die anderen Optionen es sagen.</translation>
    </message>
    <message>
        <source>Show the statistics of the games recorded: played, won, streaks, how close each game was. Needs no display.</source>
        <translation>Die Statistik der aufgezeichneten Spiele zeigen: gespielt, gewonnen, Serien, wie knapp jedes Spiel war. Braucht keine Anzeige.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Diese Hilfe zeigen und beenden.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Die Version zeigen und beenden.</translation>
    </message>
    <message>
        <source>Guess the word one letter at a time before Pindle hangs.</source>
        <translation>Errate das Wort Buchstabe für Buchstabe, bevor Pindle hängt.</translation>
    </message>
    <message>
        <source>cannot read the record of play &quot;%1&quot;: %2</source>
        <translation>die Spielaufzeichnung „%1“ kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Record of play: %1</source>
        <translation>Spielaufzeichnung: %1</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>„%1 --help“ liefert weitere Informationen.</translation>
    </message>
    <message>
        <source>Did you mean &apos;%1&apos;?</source>
        <translation>Meintest du „%1“?</translation>
    </message>
    <message>
        <source>Usage: %1 [OPTION]...</source>
        <translation>Aufruf: %1 [OPTION]...</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>unerwartetes Argument „%1“</translation>
    </message>
    <message>
        <source>--hints needs --check-words</source>
        <translation>--hints braucht --check-words</translation>
    </message>
    <message>
        <source>--word-list and --check-words cannot be used together</source>
        <translation>--word-list und --check-words können nicht zusammen verwendet werden</translation>
    </message>
    <message>
        <source>--statistics cannot be used with --word-list or --check-words</source>
        <translation>--statistics kann nicht mit --word-list oder --check-words verwendet werden</translation>
    </message>
    <message>
        <source>--level cannot be used with --word-list or --check-words: a list named is played whole</source>
        <translation>--level kann nicht mit --word-list oder --check-words verwendet werden: eine angegebene Liste wird ganz gespielt</translation>
    </message>
    <message>
        <source>unknown level &apos;%1&apos;</source>
        <translation>unbekannte Stufe „%1“</translation>
    </message>
    <message>
        <source>Choose easy, medium, hard, all or missed.</source>
        <translation>Wähle easy, medium, hard, all oder missed.</translation>
    </message>
    <message>
        <source>--topic cannot be used with --check-words</source>
        <translation>--topic kann nicht mit --check-words verwendet werden</translation>
    </message>
    <message>
        <source>--daily cannot be used with --statistics or --check-words</source>
        <translation>--daily kann nicht mit --statistics oder --check-words verwendet werden</translation>
    </message>
    <message>
        <source>unknown topic &apos;%1&apos;</source>
        <translation>unbekanntes Thema „%1“</translation>
    </message>
    <message>
        <source>Choose animals, food, plants, body, people, places, things, actions or any.</source>
        <translation>Wähle animals, food, plants, body, people, places, things, actions oder any.</translation>
    </message>
</context>
<context>
    <name>FriendWordBox</name>
    <message>
        <source>Word for a Friend</source>
        <translation>Wort für einen Freund</translation>
    </message>
    <message>
        <source>Type a word for your friend to guess:</source>
        <translation>Gib ein Wort ein, das dein Freund raten soll:</translation>
    </message>
    <message>
        <source>Word for your friend, hidden</source>
        <translation>Wort für deinen Freund, verdeckt</translation>
    </message>
</context>
<context>
    <name>GallowsBoard</name>
    <message>
        <source>Pindle&apos;s head</source>
        <translation>Pindles Kopf</translation>
    </message>
    <message>
        <source>Pindle&apos;s body</source>
        <translation>Pindles Rumpf</translation>
    </message>
    <message>
        <source>Pindle&apos;s arm on the left</source>
        <translation>Pindles linker Arm</translation>
    </message>
    <message>
        <source>Pindle&apos;s arm on the right</source>
        <translation>Pindles rechter Arm</translation>
    </message>
    <message>
        <source>Pindle&apos;s leg on the left</source>
        <translation>Pindles linkes Bein</translation>
    </message>
    <message>
        <source>Pindle&apos;s leg on the right</source>
        <translation>Pindles rechtes Bein</translation>
    </message>
    <message>
        <source>not yet guessed</source>
        <translation>noch nicht geraten</translation>
    </message>
    <message>
        <source>Letter %1 of %2, %3</source>
        <translation>Buchstabe %1 von %2, %3</translation>
    </message>
    <message>
        <source>Guessed: %1</source>
        <translation>Geraten: %1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>%1 of %2 body parts shown</source>
        <translation>%1 von %2 Körperteilen zu sehen</translation>
    </message>
    <message>
        <source>A letter of the secret word</source>
        <translation>Ein Buchstabe des geheimen Worts</translation>
    </message>
    <message>
        <source>Flames</source>
        <translation>Flammen</translation>
    </message>
    <message>
        <source>The letters guessed in this game, in alphabetical order</source>
        <translation>Die in diesem Spiel geratenen Buchstaben, in alphabetischer Reihenfolge</translation>
    </message>
    <message>
        <source>Guesses:</source>
        <translation>Tipps:</translation>
    </message>
    <message>
        <source>You only get %1 wrong guesses...</source>
        <translation>Du hast nur %1 Fehlversuche...</translation>
    </message>
</context>
<context>
    <name>HangPersonWindow</name>
    <message>
        <source>Type your guess here:</source>
        <translation>Gib hier deinen Tipp ein:</translation>
    </message>
    <message>
        <source>Just push ENTER to Submit.</source>
        <translation>Drück ENTER zum Abgeben.</translation>
    </message>
    <message>
        <source>Your guess, one letter</source>
        <translation>Dein Tipp, ein Buchstabe</translation>
    </message>
    <message>
        <source>Type a letter from A to Z, then press Enter</source>
        <translation>Gib einen Buchstaben von A bis Z ein und drück dann Enter</translation>
    </message>
    <message>
        <source>Submit Guess</source>
        <translation>Tipp abgeben</translation>
    </message>
    <message>
        <source>Checks the letter in your guess against the word</source>
        <translation>Prüft, ob der Buchstabe deines Tipps im Wort vorkommt</translation>
    </message>
    <message>
        <source>Give Up</source>
        <translation>Aufgeben</translation>
    </message>
    <message>
        <source>Shows the word and ends this game</source>
        <translation>Zeigt das Wort und beendet dieses Spiel</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Submit Guess</source>
        <translation>&amp;Tipp abgeben</translation>
    </message>
    <message>
        <source>&amp;Give Up</source>
        <translation>&amp;Aufgeben</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Hinweis</translation>
    </message>
    <message>
        <source>&amp;Word for a Friend...</source>
        <translation>Wort für einen &amp;Freund...</translation>
    </message>
    <message>
        <source>Word of the &amp;Day</source>
        <translation>&amp;Wort des Tages</translation>
    </message>
    <message>
        <source>S&amp;tatistics...</source>
        <translation>&amp;Statistik...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Words</source>
        <translation>&amp;Wörter</translation>
    </message>
    <message>
        <source>&amp;Topic</source>
        <translation>&amp;Thema</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Rules of the Game</source>
        <translation>&amp;Spielregeln</translation>
    </message>
    <message>
        <source>&amp;About the Game</source>
        <translation>Ü&amp;ber das Spiel</translation>
    </message>
    <message>
        <source>You have found every word you lost or gave up on: none is left to play</source>
        <translation>Du hast jedes Wort gefunden, bei dem du verloren oder aufgegeben hattest: Es ist keins mehr übrig</translation>
    </message>
    <message>
        <source>Plays every word you missed, whatever the topic</source>
        <translation>Spielt jedes verpasste Wort, egal zu welchem Thema</translation>
    </message>
</context>
<context>
    <name>Hints</name>
    <message>
        <source>It is a word that describes something.</source>
        <translation>Es ist ein Wort, das etwas beschreibt.</translation>
    </message>
    <message>
        <source>It is a word that says what something has to do with.</source>
        <translation>Es ist ein Wort, das sagt, womit etwas zu tun hat.</translation>
    </message>
    <message>
        <source>It is a word that tells how, when or where.</source>
        <translation>Es ist ein Wort, das sagt, wie, wann oder wo.</translation>
    </message>
    <message>
        <source>It is a name for one of the broadest kinds of thing.</source>
        <translation>Es ist ein Name für eine der allgemeinsten Arten von Dingen.</translation>
    </message>
    <message>
        <source>It is an act or an action.</source>
        <translation>Es ist eine Tat oder eine Handlung.</translation>
    </message>
    <message>
        <source>It is an animal.</source>
        <translation>Es ist ein Tier.</translation>
    </message>
    <message>
        <source>It is something made by people.</source>
        <translation>Es ist etwas, das Menschen gemacht haben.</translation>
    </message>
    <message>
        <source>It is a quality of a person or a thing.</source>
        <translation>Es ist eine Eigenschaft eines Menschen oder einer Sache.</translation>
    </message>
    <message>
        <source>It is a part of the body.</source>
        <translation>Es ist ein Körperteil.</translation>
    </message>
    <message>
        <source>It is something of the mind: a thought, an idea or knowledge.</source>
        <translation>Es ist etwas Geistiges: ein Gedanke, eine Idee oder Wissen.</translation>
    </message>
    <message>
        <source>It is a way of telling: words, signs or messages.</source>
        <translation>Es ist eine Art, etwas mitzuteilen: Worte, Zeichen oder Nachrichten.</translation>
    </message>
    <message>
        <source>It is something that happens.</source>
        <translation>Es ist etwas, das geschieht.</translation>
    </message>
    <message>
        <source>It is a feeling.</source>
        <translation>Es ist ein Gefühl.</translation>
    </message>
    <message>
        <source>It is a food or a drink.</source>
        <translation>Es ist eine Speise oder ein Getränk.</translation>
    </message>
    <message>
        <source>It is a group of people or things.</source>
        <translation>Es ist eine Gruppe von Menschen oder Dingen.</translation>
    </message>
    <message>
        <source>It is a place.</source>
        <translation>Es ist ein Ort.</translation>
    </message>
    <message>
        <source>It is a reason or a goal for doing something.</source>
        <translation>Es ist ein Grund oder ein Ziel, etwas zu tun.</translation>
    </message>
    <message>
        <source>It is a natural thing, not made by people.</source>
        <translation>Es ist etwas Natürliches, nicht von Menschen gemacht.</translation>
    </message>
    <message>
        <source>It is a person.</source>
        <translation>Es ist eine Person.</translation>
    </message>
    <message>
        <source>It is a force or a happening of nature.</source>
        <translation>Es ist eine Kraft oder ein Ereignis der Natur.</translation>
    </message>
    <message>
        <source>It is a plant.</source>
        <translation>Es ist eine Pflanze.</translation>
    </message>
    <message>
        <source>It is something owned, or something given, bought or sold.</source>
        <translation>Es ist etwas, das man besitzt, verschenkt, kauft oder verkauft.</translation>
    </message>
    <message>
        <source>It is a process of nature or of the body.</source>
        <translation>Es ist ein Vorgang in der Natur oder im Körper.</translation>
    </message>
    <message>
        <source>It is an amount or a unit of measure.</source>
        <translation>Es ist eine Menge oder eine Maßeinheit.</translation>
    </message>
    <message>
        <source>It is a relation between people, things or ideas.</source>
        <translation>Es ist eine Beziehung zwischen Menschen, Dingen oder Ideen.</translation>
    </message>
    <message>
        <source>It is a shape.</source>
        <translation>Es ist eine Form.</translation>
    </message>
    <message>
        <source>It is a state or a condition.</source>
        <translation>Es ist ein Zustand oder eine Verfassung.</translation>
    </message>
    <message>
        <source>It is a substance or a material.</source>
        <translation>Es ist ein Stoff oder ein Material.</translation>
    </message>
    <message>
        <source>It is a time or a span of time.</source>
        <translation>Es ist ein Zeitpunkt oder eine Zeitspanne.</translation>
    </message>
    <message>
        <source>It is a word for caring for the body: washing, dressing and the like.</source>
        <translation>Es ist ein Wort für die Körperpflege: Waschen, Anziehen und Ähnliches.</translation>
    </message>
    <message>
        <source>It is a word for a change.</source>
        <translation>Es ist ein Wort für eine Veränderung.</translation>
    </message>
    <message>
        <source>It is a word for an act of thinking.</source>
        <translation>Es ist ein Wort für das Denken.</translation>
    </message>
    <message>
        <source>It is a word for an act of telling or asking.</source>
        <translation>Es ist ein Wort für das Mitteilen oder Fragen.</translation>
    </message>
    <message>
        <source>It is a word for fighting or playing a sport.</source>
        <translation>Es ist ein Wort für Kämpfen oder Sporttreiben.</translation>
    </message>
    <message>
        <source>It is a word for eating, drinking or using up.</source>
        <translation>Es ist ein Wort für Essen, Trinken oder Verbrauchen.</translation>
    </message>
    <message>
        <source>It is a word for an act of touching or hitting.</source>
        <translation>Es ist ein Wort für Berühren oder Schlagen.</translation>
    </message>
    <message>
        <source>It is a word for an act of making something.</source>
        <translation>Es ist ein Wort für das Herstellen von etwas.</translation>
    </message>
    <message>
        <source>It is a word for having a feeling.</source>
        <translation>Es ist ein Wort dafür, ein Gefühl zu haben.</translation>
    </message>
    <message>
        <source>It is a word for an act of moving.</source>
        <translation>Es ist ein Wort für eine Bewegung.</translation>
    </message>
    <message>
        <source>It is a word for seeing, hearing or sensing.</source>
        <translation>Es ist ein Wort für Sehen, Hören oder Wahrnehmen.</translation>
    </message>
    <message>
        <source>It is a word for having, giving or taking.</source>
        <translation>Es ist ein Wort für Haben, Geben oder Nehmen.</translation>
    </message>
    <message>
        <source>It is a word for something people do together.</source>
        <translation>Es ist ein Wort für etwas, das Menschen miteinander tun.</translation>
    </message>
    <message>
        <source>It is a word for being or having.</source>
        <translation>Es ist ein Wort für Sein oder Haben.</translation>
    </message>
    <message>
        <source>It is a word for the weather.</source>
        <translation>Es ist ein Wort für das Wetter.</translation>
    </message>
    <message>
        <source>It is a word that describes something by what was done to it.</source>
        <translation>Es ist ein Wort, das etwas danach beschreibt, was damit gemacht wurde.</translation>
    </message>
    <message>
        <source>It is a name for something.</source>
        <translation>Es ist ein Name für etwas.</translation>
    </message>
    <message>
        <source>A name for something.</source>
        <translation>Ein Name für etwas.</translation>
    </message>
    <message>
        <source>A noun.</source>
        <translation>Ein Nomen.</translation>
    </message>
    <message>
        <source>It is a word for an action.</source>
        <translation>Es ist ein Wort für eine Handlung.</translation>
    </message>
    <message>
        <source>A word for an action.</source>
        <translation>Ein Wort für eine Handlung.</translation>
    </message>
    <message>
        <source>A verb.</source>
        <translation>Ein Verb.</translation>
    </message>
    <message>
        <source>A word that describes something.</source>
        <translation>Ein Wort, das etwas beschreibt.</translation>
    </message>
    <message>
        <source>An adjective.</source>
        <translation>Ein Adjektiv.</translation>
    </message>
    <message>
        <source>It is a word that tells more about an action.</source>
        <translation>Es ist ein Wort, das mehr über eine Handlung sagt.</translation>
    </message>
    <message>
        <source>A word that tells more about an action.</source>
        <translation>Ein Wort, das mehr über eine Handlung sagt.</translation>
    </message>
    <message>
        <source>An adverb.</source>
        <translation>Ein Adverb.</translation>
    </message>
</context>
<context>
    <name>Levels</name>
    <message>
        <source>&amp;Easy Words</source>
        <translation>&amp;Leichte Wörter</translation>
    </message>
    <message>
        <source>Playing easy %1</source>
        <translation>Leichte %1 werden gespielt</translation>
    </message>
    <message>
        <source>Easy wins in a row</source>
        <translation>Siege in Folge (leicht)</translation>
    </message>
    <message>
        <source>&amp;Medium Words</source>
        <translation>&amp;Mittelschwere Wörter</translation>
    </message>
    <message>
        <source>Playing medium %1</source>
        <translation>Mittelschwere %1 werden gespielt</translation>
    </message>
    <message>
        <source>Medium wins in a row</source>
        <translation>Siege in Folge (mittelschwer)</translation>
    </message>
    <message>
        <source>&amp;Hard Words</source>
        <translation>&amp;Schwere Wörter</translation>
    </message>
    <message>
        <source>Playing hard %1</source>
        <translation>Schwere %1 werden gespielt</translation>
    </message>
    <message>
        <source>Hard wins in a row</source>
        <translation>Siege in Folge (schwer)</translation>
    </message>
    <message>
        <source>&amp;All Words</source>
        <translation>&amp;Alle Wörter</translation>
    </message>
    <message>
        <source>Playing all %1</source>
        <translation>Alle %1 werden gespielt</translation>
    </message>
    <message>
        <source>All Words wins in a row</source>
        <translation>Siege in Folge (alle Wörter)</translation>
    </message>
    <message>
        <source>&amp;Words You Missed</source>
        <translation>&amp;Verpasste Wörter</translation>
    </message>
    <message>
        <source>Playing words you missed</source>
        <translation>Verpasste Wörter werden gespielt</translation>
    </message>
    <message>
        <source>Missed words won in a row</source>
        <translation>Siege in Folge (verpasste Wörter)</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>Meaning of the word</source>
        <translation>Bedeutung des Worts</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Puts the result on the clipboard</source>
        <translation>Legt das Ergebnis in die Zwischenablage</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Sorry!  You ran out of guesses.</source>
        <translation>Schade!  Du hast keine Versuche mehr.</translation>
    </message>
    <message>
        <source>You are a LOSER</source>
        <translation>Du hast VERLOREN</translation>
    </message>
    <message>
        <source>THE WORD</source>
        <translation>DAS WORT</translation>
    </message>
    <message>
        <source>Congratulations!  You guessed the word.</source>
        <translation>Glückwunsch!  Du hast das Wort erraten.</translation>
    </message>
    <message>
        <source>You are a WINNER</source>
        <translation>Du hast GEWONNEN</translation>
    </message>
    <message>
        <source>Do you want to play again?</source>
        <translation>Willst du noch einmal spielen?</translation>
    </message>
    <message>
        <source>Play Again?</source>
        <translation>Noch einmal spielen?</translation>
    </message>
    <message>
        <source>Word list is empty or was not found.</source>
        <translation>Die Wortliste ist leer oder wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>NO WORDS!</source>
        <translation>KEINE WÖRTER!</translation>
    </message>
    <message>
        <source>The object of Hang Pindle is to guess a chosen word<byte value="xd"/>
by guessing individual letters in the word.  After six<byte value="xd"/>
wrong guesses, you (Pindle) will be hung and the<byte value="xd"/>
game will be over.<byte value="xd"/>
<byte value="xd"/>
The words, which range in length from 5 to 12<byte value="xd"/>
letters, are from a dictionary file, which means<byte value="xd"/>
that many of the selections will be words that you<byte value="xd"/>
have never heard of.  Rest assured, though, that<byte value="xd"/>
they are all real words in the English language.</source>
        <translation>Ziel von Hang Pindle ist es, ein gewähltes Wort zu<byte value="xd"/>
erraten, indem du einzelne Buchstaben rätst.  Nach<byte value="xd"/>
sechs Fehlversuchen wirst du (Pindle) gehängt, und<byte value="xd"/>
das Spiel ist vorbei.<byte value="xd"/>
<byte value="xd"/>
Die Wörter sind 5 bis 12 Buchstaben lang und<byte value="xd"/>
stammen aus einer Wörterbuchdatei.  Das heißt, dass<byte value="xd"/>
viele davon Wörter sein werden, die du noch nie<byte value="xd"/>
gehört hast.  Du kannst aber sicher sein, dass es<byte value="xd"/>
alles echte Wörter der englischen Sprache sind.</translation>
    </message>
    <message>
        <source>Rules of the Game</source>
        <translation>Spielregeln</translation>
    </message>
    <message>
        <source>%1 %2 was written by the %1 developers for anyone who likes words and a little gallows humour.</source>
        <translation>%1 %2 wurde von den Entwicklern von %1 für alle geschrieben, die Wörter und ein wenig Galgenhumor mögen.</translation>
    </message>
    <message>
        <source>About the Game</source>
        <translation>Über das Spiel</translation>
    </message>
    <message>
        <source>Your choice of words could not be saved: %1.  It holds until the game ends.</source>
        <translation>Deine Auswahl der Wörter konnte nicht gespeichert werden: %1.  Sie gilt, bis du Hang Pindle beendest.</translation>
    </message>
    <message>
        <source>Not Saved</source>
        <translation>Nicht gespeichert</translation>
    </message>
    <message>
        <source>Reset the statistics?  The record of your games is kept in a file of its own, and the statistics start again from nothing.</source>
        <translation>Statistik zurücksetzen?  Die Aufzeichnung deiner Spiele wird in einer eigenen Datei aufbewahrt, und die Statistik beginnt wieder bei null.</translation>
    </message>
    <message>
        <source>Reset Statistics</source>
        <translation>Statistik zurücksetzen</translation>
    </message>
    <message>
        <source>This game could not be added to your statistics: %1.  The game plays on; games already recorded are kept.</source>
        <translation>Dieses Spiel konnte nicht in deine Statistik aufgenommen werden: %1.  Das Spiel geht weiter; bereits aufgezeichnete Spiele bleiben erhalten.</translation>
    </message>
    <message>
        <source>Not Recorded</source>
        <translation>Nicht aufgezeichnet</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>It is what the picture shows.</source>
        <translation>Es ist das, was das Bild zeigt.</translation>
    </message>
    <message>
        <source>Hint: a Picture</source>
        <translation>Hinweis: ein Bild</translation>
    </message>
    <message>
        <source>It means: %1.</source>
        <translation>Es bedeutet: %1.</translation>
    </message>
    <message>
        <source>The word has the letter %1.</source>
        <translation>Das Wort enthält den Buchstaben %1.</translation>
    </message>
    <message>
        <source>One more hint would hang Pindle.  Guess a letter instead.</source>
        <translation>Noch ein Hinweis, und Pindle hängt.  Rate lieber einen Buchstaben.</translation>
    </message>
    <message>
        <source>Nothing has changed.</source>
        <translation>Es hat sich nichts geändert.</translation>
    </message>
    <message>
        <source>The game plays %1.</source>
        <translation>Gespielt wird jetzt: %1.</translation>
    </message>
    <message>
        <source>%1 and %2 hold %3 word together, too few to play: a game needs at least %4.  %5</source>
        <translation>„%1“ und „%2“ haben zusammen nur %3 Wort, zu wenig zum Spielen: Ein Spiel braucht mindestens %4.  %5</translation>
    </message>
    <message>
        <source>%1 and %2 hold %3 words together, too few to play: a game needs at least %4.  %5</source>
        <translation>„%1“ und „%2“ haben zusammen nur %3 Wörter, zu wenige zum Spielen: Ein Spiel braucht mindestens %4.  %5</translation>
    </message>
    <message>
        <source>Topic</source>
        <translation>Thema</translation>
    </message>
    <message>
        <source>There are no words you missed: you have found every word you lost or gave up on.</source>
        <translation>Es gibt keine verpassten Wörter: Du hast jedes Wort gefunden, bei dem du verloren oder aufgegeben hattest.</translation>
    </message>
    <message>
        <source>You have found every word you missed.  The next words come from %1.</source>
        <translation>Du hast jedes verpasste Wort gefunden.  Die nächsten Wörter kommen aus „%1“.</translation>
    </message>
    <message>
        <source>Your friend&apos;s word comes up as soon as this game ends.</source>
        <translation>Das Wort für deinen Freund kommt dran, sobald dieses Spiel endet.</translation>
    </message>
    <message>
        <source>Word for a Friend</source>
        <translation>Wort für einen Freund</translation>
    </message>
    <message>
        <source>Found</source>
        <translation>Gefunden</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Nicht gefunden</translation>
    </message>
    <message>
        <source>%1 wrong guess</source>
        <translation>%1 Fehlversuch</translation>
    </message>
    <message>
        <source>%1 wrong guesses</source>
        <translation>%1 Fehlversuche</translation>
    </message>
    <message>
        <source>%1 hint</source>
        <translation>%1 Hinweis</translation>
    </message>
    <message>
        <source>%1 hints</source>
        <translation>%1 Hinweise</translation>
    </message>
    <message>
        <source>Word of the Day</source>
        <translation>Wort des Tages</translation>
    </message>
    <message>
        <source>You have played today&apos;s word.  The next word comes tomorrow.</source>
        <translation>Du hast das heutige Wort schon gespielt.  Das nächste Wort kommt morgen.</translation>
    </message>
    <message>
        <source>The word of the day comes up as soon as this game ends.</source>
        <translation>Das Wort des Tages kommt dran, sobald dieses Spiel endet.</translation>
    </message>
    <message>
        <source>Your statistics cannot be read: %1.</source>
        <translation>Deine Statistik kann nicht gelesen werden: %1.</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Your statistics could not be reset: %1.  Nothing was changed.</source>
        <translation>Deine Statistik konnte nicht zurückgesetzt werden: %1.  Es wurde nichts geändert.</translation>
    </message>
</context>
<context>
    <name>RecordFile</name>
    <message>
        <source>No home folder to keep it in</source>
        <translation>Es gibt keinen Home-Ordner, um sie darin aufzubewahren</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>No record of play is kept</source>
        <translation>Es wird keine Spielaufzeichnung geführt</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>cannot make the folder %1</source>
        <translation>Der Ordner %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>cannot write %1</source>
        <translation>%1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>SplashWindow</name>
    <message>
        <source>Pindle, grinning</source>
        <translation>Pindle, grinsend</translation>
    </message>
    <message>
        <source>Noose</source>
        <translation>Schlinge</translation>
    </message>
    <message>
        <source>LOADING......</source>
        <translation>LADEN......</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Wird geladen</translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source>All levels together</source>
        <translation>Alle Stufen zusammen</translation>
    </message>
    <message>
        <source>Word of the Day</source>
        <translation>Wort des Tages</translation>
    </message>
    <message>
        <source>Wins in a row</source>
        <translation>Siege in Folge</translation>
    </message>
    <message>
        <source>Played</source>
        <translation>Gespielt</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>Gewonnen</translation>
    </message>
    <message>
        <source>Share won</source>
        <translation>Gewinnquote</translation>
    </message>
    <message>
        <source>Best streak</source>
        <translation>Beste Serie</translation>
    </message>
    <message>
        <source>Lost</source>
        <translation>Verloren</translation>
    </message>
    <message>
        <source>Gave up</source>
        <translation>Aufgegeben</translation>
    </message>
    <message>
        <source>Topic:</source>
        <translation>Thema:</translation>
    </message>
    <message>
        <source>%1 game</source>
        <translation>%1 Spiel</translation>
    </message>
    <message>
        <source>%1 games</source>
        <translation>%1 Spiele</translation>
    </message>
    <message>
        <source>Won with %1 wrong guess</source>
        <translation>Gewonnen mit %1 Fehlversuch</translation>
    </message>
    <message>
        <source>Won with %1 wrong guesses</source>
        <translation>Gewonnen mit %1 Fehlversuchen</translation>
    </message>
    <message>
        <source>%1 (%2 times)</source>
        <translation>%1 (%2-mal)</translation>
    </message>
    <message>
        <source>Days played</source>
        <translation>Gespielte Tage</translation>
    </message>
    <message>
        <source>Days found</source>
        <translation>Gefundene Tageswörter</translation>
    </message>
    <message>
        <source>Days found in a row</source>
        <translation>Tage in Folge gefunden</translation>
    </message>
    <message>
        <source>Best run of days</source>
        <translation>Beste Serie an Tagen</translation>
    </message>
    <message>
        <source>%1 line could not be read</source>
        <translation>%1 Zeile konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>%1 lines could not be read</source>
        <translation>%1 Zeilen konnten nicht gelesen werden</translation>
    </message>
    <message>
        <source>Last words not found:</source>
        <translation>Zuletzt nicht gefundene Wörter:</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
</context>
<context>
    <name>StatisticsBox</name>
    <message>
        <source>%1 wrong</source>
        <translation>%1 falsch</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>How your games of %1 ended:</source>
        <translation>So endeten deine Spiele mit „%1“:</translation>
    </message>
    <message>
        <source>&amp;Words you did not find:</source>
        <translation>&amp;Wörter, die du nicht gefunden hast:</translation>
    </message>
    <message>
        <source>Words you did not find</source>
        <translation>Wörter, die du nicht gefunden hast</translation>
    </message>
    <message>
        <source>Meaning of the word</source>
        <translation>Bedeutung des Worts</translation>
    </message>
    <message>
        <source>No word missed yet.</source>
        <translation>Noch kein Wort verpasst.</translation>
    </message>
    <message>
        <source>Choose a word to see its meaning.</source>
        <translation>Wähle ein Wort, um seine Bedeutung zu sehen.</translation>
    </message>
    <message>
        <source>&amp;Reset Statistics...</source>
        <translation>Statistik &amp;zurücksetzen...</translation>
    </message>
    <message>
        <source>The dictionary has no meaning for %1.</source>
        <translation>Das Wörterbuch kennt keine Bedeutung für %1.</translation>
    </message>
</context>
<context>
    <name>Topics</name>
    <message>
        <source>A&amp;ny Topic</source>
        <translation>&amp;Alle Themen</translation>
    </message>
    <message>
        <source>words</source>
        <translation>Wörter</translation>
    </message>
    <message>
        <source>&amp;Animals</source>
        <translation>&amp;Tiere</translation>
    </message>
    <message>
        <source>animals</source>
        <translation>Wörter zum Thema Tiere</translation>
    </message>
    <message>
        <source>&amp;Food and Drink</source>
        <translation>&amp;Essen und Trinken</translation>
    </message>
    <message>
        <source>food and drink</source>
        <translation>Wörter zum Thema Essen und Trinken</translation>
    </message>
    <message>
        <source>P&amp;lants</source>
        <translation>&amp;Pflanzen</translation>
    </message>
    <message>
        <source>plants</source>
        <translation>Wörter zum Thema Pflanzen</translation>
    </message>
    <message>
        <source>The &amp;Body</source>
        <translation>Der &amp;Körper</translation>
    </message>
    <message>
        <source>parts of the body</source>
        <translation>Wörter zum Thema Körperteile</translation>
    </message>
    <message>
        <source>&amp;People</source>
        <translation>&amp;Menschen</translation>
    </message>
    <message>
        <source>people</source>
        <translation>Wörter zum Thema Menschen</translation>
    </message>
    <message>
        <source>Pla&amp;ces</source>
        <translation>&amp;Orte</translation>
    </message>
    <message>
        <source>places</source>
        <translation>Wörter zum Thema Orte</translation>
    </message>
    <message>
        <source>&amp;Things People Make</source>
        <translation>&amp;Dinge von Menschenhand</translation>
    </message>
    <message>
        <source>things people make</source>
        <translation>Wörter zum Thema Dinge von Menschenhand</translation>
    </message>
    <message>
        <source>Act&amp;ions</source>
        <translation>Tät&amp;igkeiten</translation>
    </message>
    <message>
        <source>actions</source>
        <translation>Wörter zum Thema Tätigkeiten</translation>
    </message>
</context>
<context>
    <name>WordRules</name>
    <message>
        <source>1 to %1 letters, A to Z</source>
        <translation>1 bis %1 Buchstaben, A bis Z</translation>
    </message>
    <message>
        <source>Type a word first.</source>
        <translation>Gib zuerst ein Wort ein.</translation>
    </message>
    <message>
        <source>Only the letters A to Z: no spaces, digits, accents or other signs.</source>
        <translation>Nur die Buchstaben A bis Z: keine Leerzeichen, Ziffern, Umlaute, Akzente oder anderen Zeichen.</translation>
    </message>
    <message>
        <source>Too long: a word has at most %1 letters.</source>
        <translation>Zu lang: Ein Wort hat höchstens %1 Buchstaben.</translation>
    </message>
</context>
</TS>
