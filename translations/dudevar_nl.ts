<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name>ClassTableModel</name>
    <message>
        <source>Suspect, not counted: %1.</source>
        <translation>Verdacht, niet meegeteld: %1.</translation>
    </message>
    <message>
        <source>Child</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>Sessies</translation>
    </message>
    <message>
        <source>Last seen</source>
        <translation>Laatst gezien</translation>
    </message>
</context>
<context>
    <name>ClassWindow</name>
    <message>
        <source>dudevar progress: class %1</source>
        <translation>dudevar-voortgang: klas %1</translation>
    </message>
    <message>
        <source>Children</source>
        <translation>Kinderen</translation>
    </message>
    <message>
        <source>C&amp;hildren, each character coloured by its last %1 sessions; Enter or a double click opens a child&apos;s own view:</source>
        <translation>&amp;Kinderen, elk teken gekleurd naar zijn laatste %1 sessies; Enter of dubbelklikken opent de weergave van een kind:</translation>
    </message>
    <message>
        <source>&amp;Open child</source>
        <translation>Kind &amp;tonen</translation>
    </message>
    <message>
        <source>&amp;Practise these for the class...</source>
        <translation>Deze &amp;oefenen met de klas...</translation>
    </message>
    <message>
        <source>Stored for the class&apos;s next drills: %1.</source>
        <translation>Bewaard voor de volgende oefeningen van de klas: %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n children, %1 sessions, from %2.</source>
        <translation>
            <numerusform>%n kind, %1 sessies, uit %2.</numerusform>
            <numerusform>%n kinderen, %1 sessies, uit %2.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Column</name>
    <message>
        <source>Character</source>
        <translation>Teken</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>Sessies</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Goed</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Percentage</translation>
    </message>
    <message>
        <source>Last asked</source>
        <translation>Laatst gevraagd</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Verandering</translation>
    </message>
</context>
<context>
    <name>DialogState</name>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Sluiten</translation>
    </message>
</context>
<context>
    <name>IDD_ABOUTBOX</name>
    <message>
        <source>About dudevar</source>
        <extracomment>IDD_ABOUTBOX: the window&apos;s title</extracomment>
        <translation>Over dudevar</translation>
    </message>
    <message>
        <source>dudevar Version 1.0</source>
        <extracomment>IDC_STATIC: ltext, 178 pixels wide</extracomment>
        <translation>dudevar versie 1.0</translation>
    </message>
    <message>
        <source>Copyright (C) 2026 dudevar team</source>
        <extracomment>IDC_STATIC: ltext, 178 pixels wide</extracomment>
        <translation>Copyright (C) 2026 dudevar-team</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>IDOK: defpushbutton, 75 pixels wide</extracomment>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>IDD_MAIN</name>
    <message>
        <source>dudevar</source>
        <extracomment>IDD_MAIN: the window&apos;s title</extracomment>
        <translation>dudevar</translation>
    </message>
    <message>
        <source>Setup</source>
        <extracomment>IDC_SETUP: pushbutton, 75 pixels wide</extracomment>
        <translation>Instellingen</translation>
    </message>
</context>
<context>
    <name>IDD_MYABOUT</name>
    <message>
        <source>About DudEvar</source>
        <extracomment>IDD_MYABOUT: the window&apos;s title</extracomment>
        <translation>Over DudEvar</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>IDOK: defpushbutton, 75 pixels wide</extracomment>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>IDD_REPORT</name>
    <message>
        <source>Report</source>
        <extracomment>IDD_REPORT: the window&apos;s title</extracomment>
        <translation>Verslag</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>IDOK: defpushbutton, 75 pixels wide</extracomment>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>IDD_SETUP</name>
    <message>
        <source>Setup</source>
        <extracomment>IDD_SETUP: the window&apos;s title</extracomment>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>IDOK: defpushbutton, 75 pixels wide</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>IDCANCEL: pushbutton, 75 pixels wide</extracomment>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Select All</source>
        <extracomment>IDC_SELECT_ALL: pushbutton, 75 pixels wide</extracomment>
        <translation>Alles aan</translation>
    </message>
    <message>
        <source>Clear All</source>
        <extracomment>IDC_CLEAR_ALL: pushbutton, 75 pixels wide</extracomment>
        <translation>Alles uit</translation>
    </message>
    <message>
        <source>Picture</source>
        <extracomment>IDC_PICTURE_BOX: autocheckbox, 57 pixels wide</extracomment>
        <translation>Plaatje</translation>
    </message>
    <message>
        <source>Sound</source>
        <extracomment>IDC_SOUND_BOX: autocheckbox, 54 pixels wide</extracomment>
        <translation>Geluid</translation>
    </message>
    <message>
        <source>Use Timer</source>
        <extracomment>IDC_USE_TIMER: autocheckbox, 70 pixels wide</extracomment>
        <translation>Klok aan</translation>
    </message>
    <message>
        <source>Max Time:</source>
        <extracomment>IDC_STATIC: ltext, 51 pixels wide</extracomment>
        <translation>Duur:</translation>
    </message>
</context>
<context>
    <name>PractiseDialog</name>
    <message>
        <source>Practise these</source>
        <translation>Deze oefenen</translation>
    </message>
    <message>
        <source>Right &amp;below:</source>
        <translation>Goed &amp;onder:</translation>
    </message>
    <message>
        <source>Over each character&apos;s last &amp;sessions:</source>
        <translation>Over de laatste s&amp;essies van elk teken:</translation>
    </message>
    <message>
        <source>S&amp;tore for the next drill</source>
        <translation>&amp;Bewaren voor de volgende oefening</translation>
    </message>
    <message numerus="yes">
        <source>No character asked is below %1 % over its last %n sessions, so there is nothing to store.</source>
        <translation>
            <numerusform>Geen gevraagd teken zit onder %1 % in zijn laatste sessie, dus er is niets te bewaren.</numerusform>
            <numerusform>Geen gevraagd teken zit onder %1 % in zijn laatste %n sessies, dus er is niets te bewaren.</numerusform>
        </translation>
    </message>
    <message>
        <source>The next drill will ask only %1.</source>
        <translation>De volgende oefening vraagt alleen %1.</translation>
    </message>
    <message numerus="yes">
        <source>The next drill will ask only these %n characters: %1.</source>
        <translation>
            <numerusform>De volgende oefening vraagt alleen dit %n teken: %1.</numerusform>
            <numerusform>De volgende oefening vraagt alleen deze %n tekens: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>For at least this s&amp;hare of the children asked it:</source>
        <translation>Voor minstens dit &amp;deel van de kinderen aan wie het gevraagd is:</translation>
    </message>
    <message>
        <source>S&amp;tore for the class</source>
        <translation>&amp;Bewaren voor de klas</translation>
    </message>
    <message numerus="yes">
        <source>No character asked is below %1 % over its last %n sessions for at least %2 % of the children who were asked it, so there is nothing to store.</source>
        <translation>
            <numerusform>Geen gevraagd teken zit onder %1 % in zijn laatste sessie bij minstens %2 % van de kinderen aan wie het gevraagd is, dus er is niets te bewaren.</numerusform>
            <numerusform>Geen gevraagd teken zit onder %1 % in zijn laatste %n sessies bij minstens %2 % van de kinderen aan wie het gevraagd is, dus er is niets te bewaren.</numerusform>
        </translation>
    </message>
    <message>
        <source>The class&apos;s next drills will ask only %1.</source>
        <translation>De volgende oefeningen van de klas vragen alleen %1.</translation>
    </message>
    <message numerus="yes">
        <source>The class&apos;s next drills will ask only these %n characters: %1.</source>
        <translation>
            <numerusform>De volgende oefeningen van de klas vragen alleen %n teken: %1.</numerusform>
            <numerusform>De volgende oefeningen van de klas vragen alleen deze %n tekens: %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProgressChart</name>
    <message>
        <source>All characters, per day</source>
        <translation>Alle tekens, per dag</translation>
    </message>
    <message>
        <source>All characters, per session</source>
        <translation>Alle tekens, per sessie</translation>
    </message>
    <message>
        <source>%1 alone</source>
        <translation>Alleen %1</translation>
    </message>
</context>
<context>
    <name>ProgressWindow</name>
    <message numerus="yes">
        <source>%n report blocks could not be read and were left out</source>
        <translation>
            <numerusform>%n blok van het verslag kon niet worden gelezen en is weggelaten</numerusform>
            <numerusform>%n blokken van het verslag konden niet worden gelezen en zijn weggelaten</numerusform>
        </translation>
    </message>
    <message>
        <source>The report could not be read: %1.</source>
        <translation>Het verslag kon niet worden gelezen: %1.</translation>
    </message>
    <message>
        <source>There is no report yet: the drill adds one to %1 each time its clock runs out.</source>
        <translation>Er is nog geen verslag: de oefening voegt er elke keer dat de klok afloopt een toe aan %1.</translation>
    </message>
    <message>
        <source> and </source>
        <translation> en </translation>
    </message>
    <message>
        <source>dudevar progress</source>
        <translation>dudevar-voortgang</translation>
    </message>
    <message>
        <source>Characters asked</source>
        <translation>Gevraagde tekens</translation>
    </message>
    <message>
        <source>S&amp;ort by:</source>
        <translation>&amp;Sorteren op:</translation>
    </message>
    <message>
        <source>&amp;Practise these...</source>
        <translation>Deze &amp;oefenen...</translation>
    </message>
    <message>
        <source>&amp;Export CSV...</source>
        <translation>&amp;Exporteren als CSV...</translation>
    </message>
    <message>
        <source>&amp;Characters asked:</source>
        <translation>&amp;Gevraagde tekens:</translation>
    </message>
    <message>
        <source>C&amp;haracters, coloured by their last %1 sessions:</source>
        <translation>&amp;Tekens, gekleurd naar hun laatste %1 sessies:</translation>
    </message>
    <message numerus="yes">
        <source>%n sessions from %1.</source>
        <translation>
            <numerusform>%n sessie uit %1.</numerusform>
            <numerusform>%n sessies uit %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Stored for the next drill: %1.</source>
        <translation>Bewaard voor de volgende oefening: %1.</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Exporteren als CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-bestanden (*.csv)</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>%1 kon niet worden geschreven: %2</translation>
    </message>
    <message>
        <source>Exported to %1.</source>
        <translation>Geëxporteerd naar %1.</translation>
    </message>
    <message>
        <source>dudevar progress: %1</source>
        <translation>dudevar-voortgang: %1</translation>
    </message>
    <message>
        <source>Open c&amp;lass...</source>
        <translation>K&amp;las openen...</translation>
    </message>
    <message>
        <source>Open class</source>
        <translation>Klas openen</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 bestaat al.
Wilt u het vervangen?</translation>
    </message>
</context>
<context>
    <name>TileGrid</name>
    <message>
        <source>Characters</source>
        <translation>Tekens</translation>
    </message>
    <message>
        <source>%1: never asked</source>
        <translation>%1: nooit gevraagd</translation>
    </message>
    <message>
        <source>%1: last %2 sessions %3 right, %4 wrong (%5 %); all %6 sessions %7 right, %8 wrong (%9 %)</source>
        <translation>%1: laatste %2 sessies %3 goed, %4 fout (%5 %); alle %6 sessies %7 goed, %8 fout (%9 %)</translation>
    </message>
</context>
<context>
    <name>dudevar-progress.desktop</name>
    <message>
        <source>dudevar progress</source>
        <extracomment>the menu entry&apos;s Name</extracomment>
        <translation>dudevar-voortgang</translation>
    </message>
    <message>
        <source>Key Character Drill Progress</source>
        <extracomment>the menu entry&apos;s GenericName</extracomment>
        <translation>Voortgang van de oefening met de tekens op de toetsen</translation>
    </message>
    <message>
        <source>For grown-ups: see which characters the drill&apos;s reports show as learnt, and choose the next drill&apos;s characters</source>
        <extracomment>the menu entry&apos;s Comment</extracomment>
        <translation>Voor volwassenen: zien welke tekens volgens de verslagen van de oefening geleerd zijn, en de tekens van de volgende oefening kiezen</translation>
    </message>
    <message>
        <source>progress;report;letters;typing;parents;</source>
        <extracomment>the menu entry&apos;s Keywords: words to search by, each ended by a semicolon</extracomment>
        <translation>voortgang;verslag;letters;typen;ouders;</translation>
    </message>
</context>
<context>
    <name>dudevar.desktop</name>
    <message>
        <source>dudevar</source>
        <extracomment>the menu entry&apos;s Name</extracomment>
        <translation>dudevar</translation>
    </message>
    <message>
        <source>Key Character Drill</source>
        <extracomment>the menu entry&apos;s GenericName</extracomment>
        <translation>Oefening met de tekens op de toetsen</translation>
    </message>
    <message>
        <source>Learn the characters on the keys: see, hear and type them</source>
        <extracomment>the menu entry&apos;s Comment</extracomment>
        <translation>Leer de tekens op de toetsen: zie, hoor en typ ze</translation>
    </message>
    <message>
        <source>letters;digits;alphabet;keys;typing;children;</source>
        <extracomment>the menu entry&apos;s Keywords: words to search by, each ended by a semicolon</extracomment>
        <translation>letters;cijfers;alfabet;toetsen;typen;kinderen;</translation>
    </message>
</context>
<context>
    <name>org.example.dudevar.metainfo.xml</name>
    <message>
        <source>dudevar</source>
        <extracomment>software centre: name</extracomment>
        <translation>dudevar</translation>
    </message>
    <message>
        <source>Learn the characters on the keys: see, hear and type them</source>
        <extracomment>software centre: summary</extracomment>
        <translation>Leer de tekens op de toetsen: zie, hoor en typ ze</translation>
    </message>
    <message>
        <source>A drill for young children who are learning the characters on the keys. The window shows a big picture of one character, a capital letter, a digit or a small letter, and says its name; the child types it. A right answer plays a chime and moves on to a new character, a wrong one is counted and the character stays.</source>
        <extracomment>software centre: p</extracomment>
        <translation>Een oefening voor jonge kinderen die de tekens op de toetsen leren. Het venster toont een groot plaatje van één teken, een hoofdletter, een cijfer of een kleine letter, en zegt de naam ervan; het kind typt het. Een goed antwoord laat een belletje horen en gaat door naar een nieuw teken, een fout antwoord wordt geteld en het teken blijft staan.</translation>
    </message>
    <message>
        <source>What a parent gets:</source>
        <extracomment>software centre: p</extracomment>
        <translation>Wat een ouder krijgt:</translation>
    </message>
    <message>
        <source>the choice of the characters to practise, and of pictures, sound and a countdown clock and its length, in the Setup window;</source>
        <extracomment>software centre: li</extracomment>
        <translation>de keuze van de tekens om te oefenen, en van plaatjes, geluid en een aflopende klok met zijn duur, in het venster Instellingen;</translation>
    </message>
    <message>
        <source>when the clock runs out, a report of the right and wrong answers for each character, on screen and kept in a report file;</source>
        <extracomment>software centre: li</extracomment>
        <translation>als de klok afloopt, een verslag van de goede en foute antwoorden per teken, op het scherm en bewaard in een verslagbestand;</translation>
    </message>
    <message>
        <source>the progress view, for grown-ups, which reads every report back, shows which characters are learnt and which need practice, and makes those the next drill&apos;s characters;</source>
        <extracomment>software centre: li</extracomment>
        <translation>de voortgangsweergave voor volwassenen, die elk verslag terugleest, laat zien welke tekens geleerd zijn en welke nog oefening nodig hebben, en die de tekens van de volgende oefening maakt;</translation>
    </message>
    <message>
        <source>no account, no network and no advertising: each account on the computer keeps its own settings and reports.</source>
        <extracomment>software centre: li</extracomment>
        <translation>geen account, geen netwerk en geen reclame: elk account op de computer houdt zijn eigen instellingen en verslagen.</translation>
    </message>
    <message>
        <source>letters</source>
        <extracomment>software centre: keyword</extracomment>
        <translation>letters</translation>
    </message>
    <message>
        <source>digits</source>
        <extracomment>software centre: keyword</extracomment>
        <translation>cijfers</translation>
    </message>
    <message>
        <source>alphabet</source>
        <extracomment>software centre: keyword</extracomment>
        <translation>alfabet</translation>
    </message>
    <message>
        <source>keyboard</source>
        <extracomment>software centre: keyword</extracomment>
        <translation>toetsenbord</translation>
    </message>
    <message>
        <source>typing</source>
        <extracomment>software centre: keyword</extracomment>
        <translation>typen</translation>
    </message>
    <message>
        <source>children</source>
        <extracomment>software centre: keyword</extracomment>
        <translation>kinderen</translation>
    </message>
</context>
<context>
    <name>org.example.dudevar.progress.metainfo.xml</name>
    <message>
        <source>dudevar progress</source>
        <extracomment>software centre: name</extracomment>
        <translation>dudevar-voortgang</translation>
    </message>
    <message>
        <source>For grown-ups: see which characters a child has learnt in the drill</source>
        <extracomment>software centre: summary</extracomment>
        <translation>Voor volwassenen: zien welke tekens een kind in de oefening heeft geleerd</translation>
    </message>
    <message>
        <source>The grown-up&apos;s view of the reports that the dudevar drill writes at the end of each timed drill. It reads every report of the computer&apos;s drill and of the account, and shows:</source>
        <extracomment>software centre: p</extracomment>
        <translation>De weergave voor volwassenen van de verslagen die de dudevar-oefening aan het eind van elke oefening met klok schrijft. Ze leest elk verslag van de oefening van de computer en van het account, en toont:</translation>
    </message>
    <message>
        <source>One button makes the characters that are not learnt yet the next drill&apos;s whole set. The same figures are available from a terminal.</source>
        <extracomment>software centre: p</extracomment>
        <translation>Eén knop maakt van de tekens die nog niet geleerd zijn de hele set van de volgende oefening. Dezelfde cijfers zijn ook vanuit een terminal te krijgen.</translation>
    </message>
    <message>
        <source>the 62 characters as tiles, coloured by the share of right answers over each character&apos;s last sessions;</source>
        <extracomment>software centre: li</extracomment>
        <translation>de 62 tekens als tegels, gekleurd naar het aandeel goede antwoorden in de laatste sessies van elk teken;</translation>
    </message>
    <message>
        <source>a chart of the share of right answers per session over time, for all characters and for the one picked;</source>
        <extracomment>software centre: li</extracomment>
        <translation>een grafiek van het aandeel goede antwoorden per sessie in de tijd, voor alle tekens en voor het gekozen teken;</translation>
    </message>
    <message>
        <source>a table of each character asked: sessions, right and wrong answers, percent, when it was last asked and how it changed, which can be copied or saved as CSV.</source>
        <extracomment>software centre: li</extracomment>
        <translation>een tabel van elk gevraagd teken: sessies, goede en foute antwoorden, percentage, wanneer het voor het laatst is gevraagd en hoe het veranderd is, die kan worden gekopieerd of als CSV bewaard.</translation>
    </message>
    <message>
        <source>progress</source>
        <extracomment>software centre: keyword</extracomment>
        <translation>voortgang</translation>
    </message>
    <message>
        <source>report</source>
        <extracomment>software centre: keyword</extracomment>
        <translation>verslag</translation>
    </message>
    <message>
        <source>letters</source>
        <extracomment>software centre: keyword</extracomment>
        <translation>letters</translation>
    </message>
    <message>
        <source>typing</source>
        <extracomment>software centre: keyword</extracomment>
        <translation>typen</translation>
    </message>
    <message>
        <source>parents</source>
        <extracomment>software centre: keyword</extracomment>
        <translation>ouders</translation>
    </message>
</context>
<context>
    <name>resources</name>
    <message>
        <source>&amp;About dudevar...</source>
        <extracomment>IDS_ABOUTBOX</extracomment>
        <translation>&amp;Over dudevar...</translation>
    </message>
    <message>
        <source>Max Time</source>
        <extracomment>IDS_MAX_TIME</extracomment>
        <translation>Duur</translation>
    </message>
    <message>
        <source>Max Time must be at least %1.</source>
        <extracomment>IDS_MAX_TIME_TOO_SHORT</extracomment>
        <translation>De duur moet minstens %1 zijn.</translation>
    </message>
    <message>
        <source>Letter		Correct		Wrong		Percent Correct</source>
        <extracomment>IDS_REPORT_HEADING</extracomment>
        <translation>Teken		Goed		Fout		Percentage goed</translation>
    </message>
    <message>
        <source>Copyright (C) 2026 dudevar team</source>
        <extracomment>IDS_COPYRIGHT</extracomment>
        <translation>Copyright (C) 2026 dudevar-team</translation>
    </message>
    <message>
        <source>All rights reserved.</source>
        <extracomment>IDS_RIGHTS_RESERVED</extracomment>
        <translation>Alle rechten voorbehouden.</translation>
    </message>
    <message>
        <source>Help</source>
        <extracomment>IDR_MAINMENU: a menu of the menu bar</extracomment>
        <translation>Help</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>IDR_MAINMENU: ID_HELP_ABOUT</extracomment>
        <translation>Over</translation>
    </message>
    <message>
        <source>Your class sets the greyed-out choices.</source>
        <extracomment>IDS_CLASS_NOTE</extracomment>
        <translation>Je klas bepaalt de grijze keuzes.</translation>
    </message>
</context>
</TS>
