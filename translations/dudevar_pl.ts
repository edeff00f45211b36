<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name>ClassTableModel</name>
    <message>
        <source>Suspect, not counted: %1.</source>
        <translation>Podejrzany, nie liczony: %1.</translation>
    </message>
    <message>
        <source>Child</source>
        <translation>Dziecko</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>Sesje</translation>
    </message>
    <message>
        <source>Last seen</source>
        <translation>Ostatnio</translation>
    </message>
</context>
<context>
    <name>ClassWindow</name>
    <message>
        <source>dudevar progress: class %1</source>
        <translation>Postępy dudevar: klasa %1</translation>
    </message>
    <message>
        <source>Children</source>
        <translation>Dzieci</translation>
    </message>
    <message>
        <source>C&amp;hildren, each character coloured by its last %1 sessions; Enter or a double click opens a child&apos;s own view:</source>
        <translation>&amp;Dzieci, każdy znak kolorowany według jego ostatnich %1 sesji; Enter lub podwójne kliknięcie otwiera widok dziecka:</translation>
    </message>
    <message>
        <source>&amp;Open child</source>
        <translation>Otwórz &amp;widok dziecka</translation>
    </message>
    <message>
        <source>&amp;Practise these for the class...</source>
        <translation>Ć&amp;wicz te znaki z klasą...</translation>
    </message>
    <message>
        <source>Stored for the class&apos;s next drills: %1.</source>
        <translation>Zapisano na następne ćwiczenia klasy: %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n children, %1 sessions, from %2.</source>
        <translation>
            <numerusform>%n dziecko, sesje: %1, z %2.</numerusform>
            <numerusform>%n dzieci, sesje: %1, z %2.</numerusform>
            <numerusform>%n dzieci, sesje: %1, z %2.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Column</name>
    <message>
        <source>Character</source>
        <translation>Znak</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>Sesje</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Dobrze</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Źle</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Procent</translation>
    </message>
    <message>
        <source>Last asked</source>
        <translation>Ostatnio</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Zmiana</translation>
    </message>
</context>
<context>
    <name>DialogState</name>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Zamknij</translation>
    </message>
</context>
<context>
    <name>IDD_ABOUTBOX</name>
    <message>
        <source>About dudevar</source>
        <extracomment>IDD_ABOUTBOX: the window&apos;s title</extracomment>
        <translation>O programie dudevar</translation>
    </message>
    <message>
        <source>dudevar Version 1.0</source>
        <extracomment>IDC_STATIC: ltext, 178 pixels wide</extracomment>
        <translation>dudevar wersja 1.0</translation>
    </message>
    <message>
        <source>Copyright (C) 2026 dudevar team</source>
        <extracomment>IDC_STATIC: ltext, 178 pixels wide</extracomment>
        <translation>Copyright (C) 2026 zespół dudevar</translation>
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
        <translation>Ustawienia</translation>
    </message>
</context>
<context>
    <name>IDD_MYABOUT</name>
    <message>
        <source>About DudEvar</source>
        <extracomment>IDD_MYABOUT: the window&apos;s title</extracomment>
        <translation>O programie DudEvar</translation>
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
        <translation>Raport</translation>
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
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>IDOK: defpushbutton, 75 pixels wide</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>IDCANCEL: pushbutton, 75 pixels wide</extracomment>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Select All</source>
        <extracomment>IDC_SELECT_ALL: pushbutton, 75 pixels wide</extracomment>
        <translation>Wszystkie</translation>
    </message>
    <message>
        <source>Clear All</source>
        <extracomment>IDC_CLEAR_ALL: pushbutton, 75 pixels wide</extracomment>
        <translation>Żadne</translation>
    </message>
    <message>
        <source>Picture</source>
        <extracomment>IDC_PICTURE_BOX: autocheckbox, 57 pixels wide</extracomment>
        <translation>Obraz</translation>
    </message>
    <message>
        <source>Sound</source>
        <extracomment>IDC_SOUND_BOX: autocheckbox, 54 pixels wide</extracomment>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Use Timer</source>
        <extracomment>IDC_USE_TIMER: autocheckbox, 70 pixels wide</extracomment>
        <translation>Minutnik</translation>
    </message>
    <message>
        <source>Max Time:</source>
        <extracomment>IDC_STATIC: ltext, 51 pixels wide</extracomment>
        <translation>Czas:</translation>
    </message>
</context>
<context>
    <name>PractiseDialog</name>
    <message>
        <source>Practise these</source>
        <translation>Ćwicz te znaki</translation>
    </message>
    <message>
        <source>Right &amp;below:</source>
        <translation>Dobrze &amp;poniżej:</translation>
    </message>
    <message>
        <source>Over each character&apos;s last &amp;sessions:</source>
        <translation>W ostatnich &amp;sesjach każdego znaku:</translation>
    </message>
    <message>
        <source>S&amp;tore for the next drill</source>
        <translation>&amp;Zapisz na następne ćwiczenie</translation>
    </message>
    <message numerus="yes">
        <source>No character asked is below %1 % over its last %n sessions, so there is nothing to store.</source>
        <translation>
            <numerusform>Żaden pytany znak nie jest poniżej %1 % w swojej ostatniej sesji, więc nie ma czego zapisać.</numerusform>
            <numerusform>Żaden pytany znak nie jest poniżej %1 % w swoich ostatnich %n sesjach, więc nie ma czego zapisać.</numerusform>
            <numerusform>Żaden pytany znak nie jest poniżej %1 % w swoich ostatnich %n sesjach, więc nie ma czego zapisać.</numerusform>
        </translation>
    </message>
    <message>
        <source>The next drill will ask only %1.</source>
        <translation>Następne ćwiczenie zapyta tylko o %1.</translation>
    </message>
    <message numerus="yes">
        <source>The next drill will ask only these %n characters: %1.</source>
        <translation>
            <numerusform>Następne ćwiczenie zapyta tylko o ten %n znak: %1.</numerusform>
            <numerusform>Następne ćwiczenie zapyta tylko o te %n znaki: %1.</numerusform>
            <numerusform>Następne ćwiczenie zapyta tylko o te %n znaków: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>For at least this s&amp;hare of the children asked it:</source>
        <translation>Dla co najmniej tej &amp;części pytanych o niego dzieci:</translation>
    </message>
    <message>
        <source>S&amp;tore for the class</source>
        <translation>&amp;Zapisz dla klasy</translation>
    </message>
    <message numerus="yes">
        <source>No character asked is below %1 % over its last %n sessions for at least %2 % of the children who were asked it, so there is nothing to store.</source>
        <translation>
            <numerusform>Żaden pytany znak nie jest poniżej %1 % w swojej ostatniej sesji u co najmniej %2 % pytanych o niego dzieci, więc nie ma czego zapisać.</numerusform>
            <numerusform>Żaden pytany znak nie jest poniżej %1 % w swoich ostatnich %n sesjach u co najmniej %2 % pytanych o niego dzieci, więc nie ma czego zapisać.</numerusform>
            <numerusform>Żaden pytany znak nie jest poniżej %1 % w swoich ostatnich %n sesjach u co najmniej %2 % pytanych o niego dzieci, więc nie ma czego zapisać.</numerusform>
        </translation>
    </message>
    <message>
        <source>The class&apos;s next drills will ask only %1.</source>
        <translation>Następne ćwiczenia klasy zapytają tylko o %1.</translation>
    </message>
    <message numerus="yes">
        <source>The class&apos;s next drills will ask only these %n characters: %1.</source>
        <translation>
            <numerusform>Następne ćwiczenia klasy zapytają tylko o %n znak: %1.</numerusform>
            <numerusform>Następne ćwiczenia klasy zapytają tylko o znaki (%n): %1.</numerusform>
            <numerusform>Następne ćwiczenia klasy zapytają tylko o znaki (%n): %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProgressChart</name>
    <message>
        <source>All characters, per day</source>
        <translation>Wszystkie znaki, na dzień</translation>
    </message>
    <message>
        <source>All characters, per session</source>
        <translation>Wszystkie znaki, na sesję</translation>
    </message>
    <message>
        <source>%1 alone</source>
        <translation>Tylko %1</translation>
    </message>
</context>
<context>
    <name>ProgressWindow</name>
    <message numerus="yes">
        <source>%n report blocks could not be read and were left out</source>
        <translation>
            <numerusform>%n blok raportu nie dał się odczytać i został pominięty</numerusform>
            <numerusform>%n bloki raportu nie dały się odczytać i zostały pominięte</numerusform>
            <numerusform>%n bloków raportu nie dało się odczytać i zostały pominięte</numerusform>
        </translation>
    </message>
    <message>
        <source>The report could not be read: %1.</source>
        <translation>Nie udało się odczytać raportu: %1.</translation>
    </message>
    <message>
        <source>There is no report yet: the drill adds one to %1 each time its clock runs out.</source>
        <translation>Nie ma jeszcze raportu: ćwiczenie dopisuje go do %1 za każdym razem, gdy skończy się czas na zegarze.</translation>
    </message>
    <message>
        <source> and </source>
        <translation> i </translation>
    </message>
    <message>
        <source>dudevar progress</source>
        <translation>Postępy dudevar</translation>
    </message>
    <message>
        <source>Characters asked</source>
        <translation>Pytane znaki</translation>
    </message>
    <message>
        <source>S&amp;ort by:</source>
        <translation>&amp;Sortuj według:</translation>
    </message>
    <message>
        <source>&amp;Practise these...</source>
        <translation>Ć&amp;wicz te znaki...</translation>
    </message>
    <message>
        <source>&amp;Export CSV...</source>
        <translation>&amp;Eksportuj CSV...</translation>
    </message>
    <message>
        <source>&amp;Characters asked:</source>
        <translation>&amp;Pytane znaki:</translation>
    </message>
    <message>
        <source>C&amp;haracters, coloured by their last %1 sessions:</source>
        <translation>Z&amp;naki, kolorowane według ostatnich %1 sesji:</translation>
    </message>
    <message numerus="yes">
        <source>%n sessions from %1.</source>
        <translation>
            <numerusform>%n sesja z %1.</numerusform>
            <numerusform>%n sesje z %1.</numerusform>
            <numerusform>%n sesji z %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Stored for the next drill: %1.</source>
        <translation>Zapisano na następne ćwiczenie: %1.</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Eksportuj CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Pliki CSV (*.csv)</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>Nie udało się zapisać %1: %2</translation>
    </message>
    <message>
        <source>Exported to %1.</source>
        <translation>Wyeksportowano do %1.</translation>
    </message>
    <message>
        <source>dudevar progress: %1</source>
        <translation>Postępy dudevar: %1</translation>
    </message>
    <message>
        <source>Open c&amp;lass...</source>
        <translation>Otwórz k&amp;lasę...</translation>
    </message>
    <message>
        <source>Open class</source>
        <translation>Otwórz klasę</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 już istnieje.
Czy chcesz go zastąpić?</translation>
    </message>
</context>
<context>
    <name>TileGrid</name>
    <message>
        <source>Characters</source>
        <translation>Znaki</translation>
    </message>
    <message>
        <source>%1: never asked</source>
        <translation>%1: nigdy nie pytany</translation>
    </message>
    <message>
        <source>%1: last %2 sessions %3 right, %4 wrong (%5 %); all %6 sessions %7 right, %8 wrong (%9 %)</source>
        <translation>%1: ostatnie sesje (%2): dobrze %3, źle %4 (%5 %); wszystkie sesje (%6): dobrze %7, źle %8 (%9 %)</translation>
    </message>
</context>
<context>
    <name>dudevar-progress.desktop</name>
    <message>
        <source>dudevar progress</source>
        <extracomment>the menu entry&apos;s Name</extracomment>
        <translation>Postępy dudevar</translation>
    </message>
    <message>
        <source>Key Character Drill Progress</source>
        <extracomment>the menu entry&apos;s GenericName</extracomment>
        <translation>Postępy ćwiczenia znaków z klawiatury</translation>
    </message>
    <message>
        <source>For grown-ups: see which characters the drill&apos;s reports show as learnt, and choose the next drill&apos;s characters</source>
        <extracomment>the menu entry&apos;s Comment</extracomment>
        <translation>Dla dorosłych: zobacz, które znaki według raportów ćwiczenia są już opanowane, i wybierz znaki na następne ćwiczenie</translation>
    </message>
    <message>
        <source>progress;report;letters;typing;parents;</source>
        <extracomment>the menu entry&apos;s Keywords: words to search by, each ended by a semicolon</extracomment>
        <translation>postępy;raport;litery;pisanie;rodzice;</translation>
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
        <translation>Ćwiczenie znaków z klawiatury</translation>
    </message>
    <message>
        <source>Learn the characters on the keys: see, hear and type them</source>
        <extracomment>the menu entry&apos;s Comment</extracomment>
        <translation>Poznaj znaki na klawiszach: zobacz je, usłysz i napisz</translation>
    </message>
    <message>
        <source>letters;digits;alphabet;keys;typing;children;</source>
        <extracomment>the menu entry&apos;s Keywords: words to search by, each ended by a semicolon</extracomment>
        <translation>litery;cyfry;alfabet;klawisze;pisanie;dzieci;</translation>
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
        <translation>Poznaj znaki na klawiszach: zobacz je, usłysz i napisz</translation>
    </message>
    <message>
        <source>A drill for young children who are learning the characters on the keys. The window shows a big picture of one character, a capital letter, a digit or a small letter, and says its name; the child types it. A right answer plays a chime and moves on to a new character, a wrong one is counted and the character stays.</source>
        <extracomment>software centre: p</extracomment>
        <translation>Ćwiczenie dla małych dzieci, które uczą się znaków na klawiszach. Okno pokazuje duży obrazek jednego znaku – wielkiej litery, cyfry albo małej litery – i mówi jego nazwę; dziecko go wpisuje. Dobra odpowiedź odtwarza dzwoneczek i przechodzi do nowego znaku, zła jest liczona, a znak zostaje.</translation>
    </message>
    <message>
        <source>What a parent gets:</source>
        <extracomment>software centre: p</extracomment>
        <translation>Co dostaje rodzic:</translation>
    </message>
    <message>
        <source>the choice of the characters to practise, and of pictures, sound and a countdown clock and its length, in the Setup window;</source>
        <extracomment>software centre: li</extracomment>
        <translation>wybór znaków do ćwiczenia oraz obrazków, dźwięku i odliczającego zegara z jego czasem, w oknie Ustawienia;</translation>
    </message>
    <message>
        <source>when the clock runs out, a report of the right and wrong answers for each character, on screen and kept in a report file;</source>
        <extracomment>software centre: li</extracomment>
        <translation>gdy skończy się czas, raport dobrych i złych odpowiedzi dla każdego znaku, na ekranie i zapisany w pliku raportu;</translation>
    </message>
    <message>
        <source>the progress view, for grown-ups, which reads every report back, shows which characters are learnt and which need practice, and makes those the next drill&apos;s characters;</source>
        <extracomment>software centre: li</extracomment>
        <translation>widok postępów dla dorosłych, który odczytuje każdy raport, pokazuje, które znaki są opanowane, a które wymagają ćwiczenia, i robi z nich znaki następnego ćwiczenia;</translation>
    </message>
    <message>
        <source>no account, no network and no advertising: each account on the computer keeps its own settings and reports.</source>
        <extracomment>software centre: li</extracomment>
        <translation>bez konta, bez sieci i bez reklam: każde konto na komputerze ma własne ustawienia i raporty.</translation>
    </message>
    <message>
        <source>letters</source>
        <extracomment>software centre: keyword</extracomment>
        <translation>litery</translation>
    </message>
    <message>
        <source>digits</source>
        <extracomment>software centre: keyword</extracomment>
        <translation>cyfry</translation>
    </message>
    <message>
        <source>alphabet</source>
        <extracomment>software centre: keyword</extracomment>
        <translation>alfabet</translation>
    </message>
    <message>
        <source>keyboard</source>
        <extracomment>software centre: keyword</extracomment>
        <translation>klawiatura</translation>
    </message>
    <message>
        <source>typing</source>
        <extracomment>software centre: keyword</extracomment>
        <translation>pisanie</translation>
    </message>
    <message>
        <source>children</source>
        <extracomment>software centre: keyword</extracomment>
        <translation>dzieci</translation>
    </message>
</context>
<context>
    <name>org.example.dudevar.progress.metainfo.xml</name>
    <message>
        <source>dudevar progress</source>
        <extracomment>software centre: name</extracomment>
        <translation>Postępy dudevar</translation>
    </message>
    <message>
        <source>For grown-ups: see which characters a child has learnt in the drill</source>
        <extracomment>software centre: summary</extracomment>
        <translation>Dla dorosłych: zobacz, które znaki dziecko opanowało w ćwiczeniu</translation>
    </message>
    <message>
        <source>The grown-up&apos;s view of the reports that the dudevar drill writes at the end of each timed drill. It reads every report of the computer&apos;s drill and of the account, and shows:</source>
        <extracomment>software centre: p</extracomment>
        <translation>Widok dla dorosłych na raporty, które ćwiczenie dudevar zapisuje na końcu każdego ćwiczenia z zegarem. Odczytuje każdy raport ćwiczenia z komputera i z konta oraz pokazuje:</translation>
    </message>
    <message>
        <source>One button makes the characters that are not learnt yet the next drill&apos;s whole set. The same figures are available from a terminal.</source>
        <extracomment>software centre: p</extracomment>
        <translation>Jeden przycisk robi ze znaków jeszcze nieopanowanych cały zestaw następnego ćwiczenia. Te same liczby są dostępne z terminala.</translation>
    </message>
    <message>
        <source>the 62 characters as tiles, coloured by the share of right answers over each character&apos;s last sessions;</source>
        <extracomment>software centre: li</extracomment>
        <translation>62 znaki jako kafelki, kolorowane według udziału dobrych odpowiedzi w ostatnich sesjach każdego znaku;</translation>
    </message>
    <message>
        <source>a chart of the share of right answers per session over time, for all characters and for the one picked;</source>
        <extracomment>software centre: li</extracomment>
        <translation>wykres udziału dobrych odpowiedzi na sesję w czasie, dla wszystkich znaków i dla wybranego;</translation>
    </message>
    <message>
        <source>a table of each character asked: sessions, right and wrong answers, percent, when it was last asked and how it changed, which can be copied or saved as CSV.</source>
        <extracomment>software centre: li</extracomment>
        <translation>tabelę każdego pytanego znaku: sesje, dobre i złe odpowiedzi, procent, kiedy był ostatnio pytany i jak się zmienił, którą można skopiować albo zapisać jako CSV.</translation>
    </message>
    <message>
        <source>progress</source>
        <extracomment>software centre: keyword</extracomment>
        <translation>postępy</translation>
    </message>
    <message>
        <source>report</source>
        <extracomment>software centre: keyword</extracomment>
        <translation>raport</translation>
    </message>
    <message>
        <source>letters</source>
        <extracomment>software centre: keyword</extracomment>
        <translation>litery</translation>
    </message>
    <message>
        <source>typing</source>
        <extracomment>software centre: keyword</extracomment>
        <translation>pisanie</translation>
    </message>
    <message>
        <source>parents</source>
        <extracomment>software centre: keyword</extracomment>
        <translation>rodzice</translation>
    </message>
</context>
<context>
    <name>resources</name>
    <message>
        <source>&amp;About dudevar...</source>
        <extracomment>IDS_ABOUTBOX</extracomment>
        <translation>&amp;O programie dudevar...</translation>
    </message>
    <message>
        <source>Max Time</source>
        <extracomment>IDS_MAX_TIME</extracomment>
        <translation>Czas</translation>
    </message>
    <message>
        <source>Max Time must be at least %1.</source>
        <extracomment>IDS_MAX_TIME_TOO_SHORT</extracomment>
        <translation>Czas musi wynosić co najmniej %1.</translation>
    </message>
    <message>
        <source>Letter		Correct		Wrong		Percent Correct</source>
        <extracomment>IDS_REPORT_HEADING</extracomment>
        <translation>Znak		Dobrze		Źle		Procent dobrych</translation>
    </message>
    <message>
        <source>Copyright (C) 2026 dudevar team</source>
        <extracomment>IDS_COPYRIGHT</extracomment>
        <translation>Copyright (C) 2026 zespół dudevar</translation>
    </message>
    <message>
        <source>All rights reserved.</source>
        <extracomment>IDS_RIGHTS_RESERVED</extracomment>
        <translation>Wszelkie prawa zastrzeżone.</translation>
    </message>
    <message>
        <source>Help</source>
        <extracomment>IDR_MAINMENU: a menu of the menu bar</extracomment>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>IDR_MAINMENU: ID_HELP_ABOUT</extracomment>
        <translation>O programie</translation>
    </message>
    <message>
        <source>Your class sets the greyed-out choices.</source>
        <extracomment>IDS_CLASS_NOTE</extracomment>
        <translation>Wyszarzone ustawienia wybiera twoja klasa.</translation>
    </message>
</context>
</TS>
