<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs" sourcelanguage="en">
<context>
    <name>ClassTableModel</name>
    <message>
        <source>Suspect, not counted: %1.</source>
        <translation>Podezřelý, nezapočítán: %1.</translation>
    </message>
    <message>
        <source>Child</source>
        <translation>Dítě</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>Cvičení</translation>
    </message>
    <message>
        <source>Last seen</source>
        <translation>Naposledy</translation>
    </message>
</context>
<context>
    <name>ClassWindow</name>
    <message>
        <source>dudevar progress: class %1</source>
        <translation>Pokroky dudevar: třída %1</translation>
    </message>
    <message>
        <source>Children</source>
        <translation>Děti</translation>
    </message>
    <message>
        <source>C&amp;hildren, each character coloured by its last %1 sessions; Enter or a double click opens a child&apos;s own view:</source>
        <translation>&amp;Děti, každý znak obarvený podle svých posledních %1 cvičení; Enter nebo dvojklik otevře pohled dítěte:</translation>
    </message>
    <message>
        <source>&amp;Open child</source>
        <translation>Otevřít po&amp;hled dítěte</translation>
    </message>
    <message>
        <source>&amp;Practise these for the class...</source>
        <translation>Pro&amp;cvičit tyto se třídou...</translation>
    </message>
    <message>
        <source>Stored for the class&apos;s next drills: %1.</source>
        <translation>Uloženo pro příští cvičení třídy: %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n children, %1 sessions, from %2.</source>
        <translation>
            <numerusform>%n dítě, cvičení: %1, z %2.</numerusform>
            <numerusform>%n děti, cvičení: %1, z %2.</numerusform>
            <numerusform>%n dětí, cvičení: %1, z %2.</numerusform>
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
        <translation>Cvičení</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Správně</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Špatně</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Procento</translation>
    </message>
    <message>
        <source>Last asked</source>
        <translation>Naposledy</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Změna</translation>
    </message>
</context>
<context>
    <name>DialogState</name>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Zavřít</translation>
    </message>
</context>
<context>
    <name>IDD_ABOUTBOX</name>
    <message>
        <source>About dudevar</source>
        <extracomment>IDD_ABOUTBOX: the window&apos;s title</extracomment>
        <translation>O programu dudevar</translation>
    </message>
    <message>
        <source>dudevar Version 1.0</source>
        <extracomment>IDC_STATIC: ltext, 178 pixels wide</extracomment>
        <translation>dudevar verze 1.0</translation>
    </message>
    <message>
        <source>Copyright (C) 2026 dudevar team</source>
        <extracomment>IDC_STATIC: ltext, 178 pixels wide</extracomment>
        <translation>Copyright (C) 2026 tým dudevar</translation>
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
        <translation>Nastavení</translation>
    </message>
</context>
<context>
    <name>IDD_MYABOUT</name>
    <message>
        <source>About DudEvar</source>
        <extracomment>IDD_MYABOUT: the window&apos;s title</extracomment>
        <translation>O programu DudEvar</translation>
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
        <translation>Zpráva</translation>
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
        <translation>Nastavení</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>IDOK: defpushbutton, 75 pixels wide</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>IDCANCEL: pushbutton, 75 pixels wide</extracomment>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Select All</source>
        <extracomment>IDC_SELECT_ALL: pushbutton, 75 pixels wide</extracomment>
        <translation>Vybrat vše</translation>
    </message>
    <message>
        <source>Clear All</source>
        <extracomment>IDC_CLEAR_ALL: pushbutton, 75 pixels wide</extracomment>
        <translation>Zrušit výběr</translation>
    </message>
    <message>
        <source>Picture</source>
        <extracomment>IDC_PICTURE_BOX: autocheckbox, 57 pixels wide</extracomment>
        <translation>Obraz</translation>
    </message>
    <message>
        <source>Sound</source>
        <extracomment>IDC_SOUND_BOX: autocheckbox, 54 pixels wide</extracomment>
        <translation>Zvuk</translation>
    </message>
    <message>
        <source>Use Timer</source>
        <extracomment>IDC_USE_TIMER: autocheckbox, 70 pixels wide</extracomment>
        <translation>Časovač</translation>
    </message>
    <message>
        <source>Max Time:</source>
        <extracomment>IDC_STATIC: ltext, 51 pixels wide</extracomment>
        <translation>Max. čas:</translation>
    </message>
</context>
<context>
    <name>PractiseDialog</name>
    <message>
        <source>Practise these</source>
        <translation>Procvičit tyto</translation>
    </message>
    <message>
        <source>Right &amp;below:</source>
        <translation>Správně &amp;pod:</translation>
    </message>
    <message>
        <source>Over each character&apos;s last &amp;sessions:</source>
        <translation>Za poslední &amp;cvičení každého znaku:</translation>
    </message>
    <message>
        <source>S&amp;tore for the next drill</source>
        <translation>&amp;Uložit pro příští cvičení</translation>
    </message>
    <message numerus="yes">
        <source>No character asked is below %1 % over its last %n sessions, so there is nothing to store.</source>
        <translation>
            <numerusform>Žádný zkoušený znak není ve svém posledním cvičení pod %1 %, takže není co uložit.</numerusform>
            <numerusform>Žádný zkoušený znak není ve svých posledních %n cvičeních pod %1 %, takže není co uložit.</numerusform>
            <numerusform>Žádný zkoušený znak není ve svých posledních %n cvičeních pod %1 %, takže není co uložit.</numerusform>
        </translation>
    </message>
    <message>
        <source>The next drill will ask only %1.</source>
        <translation>Příští cvičení se bude ptát jen na %1.</translation>
    </message>
    <message numerus="yes">
        <source>The next drill will ask only these %n characters: %1.</source>
        <translation>
            <numerusform>Příští cvičení se bude ptát jen na tento %n znak: %1.</numerusform>
            <numerusform>Příští cvičení se bude ptát jen na tyto %n znaky: %1.</numerusform>
            <numerusform>Příští cvičení se bude ptát jen na těchto %n znaků: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>For at least this s&amp;hare of the children asked it:</source>
        <translation>Alespoň pro tento &amp;podíl dětí, které ho zkoušely:</translation>
    </message>
    <message>
        <source>S&amp;tore for the class</source>
        <translation>&amp;Uložit pro třídu</translation>
    </message>
    <message numerus="yes">
        <source>No character asked is below %1 % over its last %n sessions for at least %2 % of the children who were asked it, so there is nothing to store.</source>
        <translation>
            <numerusform>Žádný zkoušený znak není ve svém posledním cvičení pod %1 % alespoň u %2 % dětí, které ho zkoušely, takže není co uložit.</numerusform>
            <numerusform>Žádný zkoušený znak není ve svých posledních %n cvičeních pod %1 % alespoň u %2 % dětí, které ho zkoušely, takže není co uložit.</numerusform>
            <numerusform>Žádný zkoušený znak není ve svých posledních %n cvičeních pod %1 % alespoň u %2 % dětí, které ho zkoušely, takže není co uložit.</numerusform>
        </translation>
    </message>
    <message>
        <source>The class&apos;s next drills will ask only %1.</source>
        <translation>Příští cvičení třídy se budou ptát jen na %1.</translation>
    </message>
    <message numerus="yes">
        <source>The class&apos;s next drills will ask only these %n characters: %1.</source>
        <translation>
            <numerusform>Příští cvičení třídy se budou ptát jen na %n znak: %1.</numerusform>
            <numerusform>Příští cvičení třídy se budou ptát jen na tyto %n znaky: %1.</numerusform>
            <numerusform>Příští cvičení třídy se budou ptát jen na těchto %n znaků: %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProgressChart</name>
    <message>
        <source>All characters, per day</source>
        <translation>Všechny znaky, po dnech</translation>
    </message>
    <message>
        <source>All characters, per session</source>
        <translation>Všechny znaky, po cvičeních</translation>
    </message>
    <message>
        <source>%1 alone</source>
        <translation>Jen %1</translation>
    </message>
</context>
<context>
    <name>ProgressWindow</name>
    <message numerus="yes">
        <source>%n report blocks could not be read and were left out</source>
        <translation>
            <numerusform>%n blok zprávy nešel přečíst a byl vynechán</numerusform>
            <numerusform>%n bloky zprávy nešly přečíst a byly vynechány</numerusform>
            <numerusform>%n bloků zprávy nešlo přečíst a byly vynechány</numerusform>
        </translation>
    </message>
    <message>
        <source>The report could not be read: %1.</source>
        <translation>Zprávu nešlo přečíst: %1.</translation>
    </message>
    <message>
        <source>There is no report yet: the drill adds one to %1 each time its clock runs out.</source>
        <translation>Zatím tu není žádná zpráva: cvičení ji připíše do %1 pokaždé, když mu doběhne časovač.</translation>
    </message>
    <message>
        <source> and </source>
        <translation> a </translation>
    </message>
    <message>
        <source>dudevar progress</source>
        <translation>Pokroky dudevar</translation>
    </message>
    <message>
        <source>Characters asked</source>
        <translation>Zkoušené znaky</translation>
    </message>
    <message>
        <source>S&amp;ort by:</source>
        <translation>Řadit &amp;podle:</translation>
    </message>
    <message>
        <source>&amp;Practise these...</source>
        <translation>Pro&amp;cvičit tyto...</translation>
    </message>
    <message>
        <source>&amp;Export CSV...</source>
        <translation>&amp;Exportovat CSV...</translation>
    </message>
    <message>
        <source>&amp;Characters asked:</source>
        <translation>Zkoušené zna&amp;ky:</translation>
    </message>
    <message>
        <source>C&amp;haracters, coloured by their last %1 sessions:</source>
        <translation>&amp;Znaky, obarvené podle posledních %1 cvičení:</translation>
    </message>
    <message numerus="yes">
        <source>%n sessions from %1.</source>
        <translation>
            <numerusform>%n cvičení z %1.</numerusform>
            <numerusform>%n cvičení z %1.</numerusform>
            <numerusform>%n cvičení z %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Stored for the next drill: %1.</source>
        <translation>Uloženo pro příští cvičení: %1.</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Exportovat CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Soubory CSV (*.csv)</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>%1 nešlo zapsat: %2</translation>
    </message>
    <message>
        <source>Exported to %1.</source>
        <translation>Exportováno do %1.</translation>
    </message>
    <message>
        <source>dudevar progress: %1</source>
        <translation>Pokroky dudevar: %1</translation>
    </message>
    <message>
        <source>Open c&amp;lass...</source>
        <translation>Otevřít t&amp;řídu...</translation>
    </message>
    <message>
        <source>Open class</source>
        <translation>Otevřít třídu</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 již existuje.
Chcete jej nahradit?</translation>
    </message>
</context>
<context>
    <name>TileGrid</name>
    <message>
        <source>Characters</source>
        <translation>Znaky</translation>
    </message>
    <message>
        <source>%1: never asked</source>
        <translation>%1: nikdy nezkoušeno</translation>
    </message>
    <message>
        <source>%1: last %2 sessions %3 right, %4 wrong (%5 %); all %6 sessions %7 right, %8 wrong (%9 %)</source>
        <translation>%1: posledních %2 cvičení %3 správně, %4 špatně (%5 %); všech %6 cvičení %7 správně, %8 špatně (%9 %)</translation>
    </message>
</context>
<context>
    <name>dudevar-progress.desktop</name>
    <message>
        <source>dudevar progress</source>
        <extracomment>the menu entry&apos;s Name</extracomment>
        <translation>Pokroky dudevar</translation>
    </message>
    <message>
        <source>Key Character Drill Progress</source>
        <extracomment>the menu entry&apos;s GenericName</extracomment>
        <translation>Pokroky v cvičení znaků na klávesnici</translation>
    </message>
    <message>
        <source>For grown-ups: see which characters the drill&apos;s reports show as learnt, and choose the next drill&apos;s characters</source>
        <extracomment>the menu entry&apos;s Comment</extracomment>
        <translation>Pro dospělé: podívejte se, které znaky jsou podle zpráv cvičení naučené, a vyberte znaky pro příští cvičení</translation>
    </message>
    <message>
        <source>progress;report;letters;typing;parents;</source>
        <extracomment>the menu entry&apos;s Keywords: words to search by, each ended by a semicolon</extracomment>
        <translation>pokroky;zpráva;písmena;psaní;rodiče;</translation>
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
        <translation>Cvičení znaků na klávesnici</translation>
    </message>
    <message>
        <source>Learn the characters on the keys: see, hear and type them</source>
        <extracomment>the menu entry&apos;s Comment</extracomment>
        <translation>Naučte se znaky na klávesách: vidět, slyšet a napsat</translation>
    </message>
    <message>
        <source>letters;digits;alphabet;keys;typing;children;</source>
        <extracomment>the menu entry&apos;s Keywords: words to search by, each ended by a semicolon</extracomment>
        <translation>písmena;číslice;abeceda;klávesy;psaní;děti;</translation>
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
        <translation>Naučte se znaky na klávesách: vidět, slyšet a napsat</translation>
    </message>
    <message>
        <source>A drill for young children who are learning the characters on the keys. The window shows a big picture of one character, a capital letter, a digit or a small letter, and says its name; the child types it. A right answer plays a chime and moves on to a new character, a wrong one is counted and the character stays.</source>
        <extracomment>software centre: p</extracomment>
        <translation>Cvičení pro malé děti, které se učí znaky na klávesách. Okno ukazuje velký obrázek jednoho znaku – velkého písmena, číslice nebo malého písmena – a řekne jeho jméno; dítě ho napíše. Správná odpověď zahraje zvonek a přejde na nový znak, špatná se započítá a znak zůstane.</translation>
    </message>
    <message>
        <source>What a parent gets:</source>
        <extracomment>software centre: p</extracomment>
        <translation>Co rodič dostane:</translation>
    </message>
    <message>
        <source>the choice of the characters to practise, and of pictures, sound and a countdown clock and its length, in the Setup window;</source>
        <extracomment>software centre: li</extracomment>
        <translation>volbu znaků k procvičování a obrázků, zvuku a odpočítávacích hodin i jejich délky v okně Nastavení;</translation>
    </message>
    <message>
        <source>when the clock runs out, a report of the right and wrong answers for each character, on screen and kept in a report file;</source>
        <extracomment>software centre: li</extracomment>
        <translation>když časovač doběhne, zprávu o správných a špatných odpovědích u každého znaku, na obrazovce i uloženou v souboru zpráv;</translation>
    </message>
    <message>
        <source>the progress view, for grown-ups, which reads every report back, shows which characters are learnt and which need practice, and makes those the next drill&apos;s characters;</source>
        <extracomment>software centre: li</extracomment>
        <translation>přehled pokroků pro dospělé, který znovu načte každou zprávu, ukáže, které znaky jsou naučené a které ještě potřebují procvičit, a udělá z nich znaky příštího cvičení;</translation>
    </message>
    <message>
        <source>no account, no network and no advertising: each account on the computer keeps its own settings and reports.</source>
        <extracomment>software centre: li</extracomment>
        <translation>žádný účet, žádná síť a žádné reklamy: každý účet na počítači má svá vlastní nastavení a zprávy.</translation>
    </message>
    <message>
        <source>letters</source>
        <extracomment>software centre: keyword</extracomment>
        <translation>písmena</translation>
    </message>
    <message>
        <source>digits</source>
        <extracomment>software centre: keyword</extracomment>
        <translation>číslice</translation>
    </message>
    <message>
        <source>alphabet</source>
        <extracomment>software centre: keyword</extracomment>
        <translation>abeceda</translation>
    </message>
    <message>
        <source>keyboard</source>
        <extracomment>software centre: keyword</extracomment>
        <translation>klávesnice</translation>
    </message>
    <message>
        <source>typing</source>
        <extracomment>software centre: keyword</extracomment>
        <translation>psaní</translation>
    </message>
    <message>
        <source>children</source>
        <extracomment>software centre: keyword</extracomment>
        <translation>děti</translation>
    </message>
</context>
<context>
    <name>org.example.dudevar.progress.metainfo.xml</name>
    <message>
        <source>dudevar progress</source>
        <extracomment>software centre: name</extracomment>
        <translation>Pokroky dudevar</translation>
    </message>
    <message>
        <source>For grown-ups: see which characters a child has learnt in the drill</source>
        <extracomment>software centre: summary</extracomment>
        <translation>Pro dospělé: podívejte se, které znaky se dítě ve cvičení naučilo</translation>
    </message>
    <message>
        <source>The grown-up&apos;s view of the reports that the dudevar drill writes at the end of each timed drill. It reads every report of the computer&apos;s drill and of the account, and shows:</source>
        <extracomment>software centre: p</extracomment>
        <translation>Přehled pro dospělé ze zpráv, které cvičení dudevar zapisuje na konci každého cvičení s časovačem. Načte každou zprávu cvičení počítače i účtu a ukáže:</translation>
    </message>
    <message>
        <source>One button makes the characters that are not learnt yet the next drill&apos;s whole set. The same figures are available from a terminal.</source>
        <extracomment>software centre: p</extracomment>
        <translation>Jedno tlačítko udělá ze znaků, které ještě nejsou naučené, celou sadu příštího cvičení. Stejné údaje jsou k dispozici i z terminálu.</translation>
    </message>
    <message>
        <source>the 62 characters as tiles, coloured by the share of right answers over each character&apos;s last sessions;</source>
        <extracomment>software centre: li</extracomment>
        <translation>62 znaků jako dlaždice, obarvené podle podílu správných odpovědí v posledních cvičeních každého znaku;</translation>
    </message>
    <message>
        <source>a chart of the share of right answers per session over time, for all characters and for the one picked;</source>
        <extracomment>software centre: li</extracomment>
        <translation>graf podílu správných odpovědí na cvičení v čase, pro všechny znaky i pro vybraný;</translation>
    </message>
    <message>
        <source>a table of each character asked: sessions, right and wrong answers, percent, when it was last asked and how it changed, which can be copied or saved as CSV.</source>
        <extracomment>software centre: li</extracomment>
        <translation>tabulku každého zkoušeného znaku: cvičení, správné a špatné odpovědi, procento, kdy byl naposledy zkoušen a jak se změnil, kterou lze zkopírovat nebo uložit jako CSV.</translation>
    </message>
    <message>
        <source>progress</source>
        <extracomment>software centre: keyword</extracomment>
        <translation>pokroky</translation>
    </message>
    <message>
        <source>report</source>
        <extracomment>software centre: keyword</extracomment>
        <translation>zpráva</translation>
    </message>
    <message>
        <source>letters</source>
        <extracomment>software centre: keyword</extracomment>
        <translation>písmena</translation>
    </message>
    <message>
        <source>typing</source>
        <extracomment>software centre: keyword</extracomment>
        <translation>psaní</translation>
    </message>
    <message>
        <source>parents</source>
        <extracomment>software centre: keyword</extracomment>
        <translation>rodiče</translation>
    </message>
</context>
<context>
    <name>resources</name>
    <message>
        <source>&amp;About dudevar...</source>
        <extracomment>IDS_ABOUTBOX</extracomment>
        <translation>&amp;O programu dudevar...</translation>
    </message>
    <message>
        <source>Max Time</source>
        <extracomment>IDS_MAX_TIME</extracomment>
        <translation>Max. čas</translation>
    </message>
    <message>
        <source>Max Time must be at least %1.</source>
        <extracomment>IDS_MAX_TIME_TOO_SHORT</extracomment>
        <translation>Max. čas musí být alespoň %1.</translation>
    </message>
    <message>
        <source>Letter		Correct		Wrong		Percent Correct</source>
        <extracomment>IDS_REPORT_HEADING</extracomment>
        <translation>Znak		Správně		Špatně		Procento správných</translation>
    </message>
    <message>
        <source>Copyright (C) 2026 dudevar team</source>
        <extracomment>IDS_COPYRIGHT</extracomment>
        <translation>Copyright (C) 2026 tým dudevar</translation>
    </message>
    <message>
        <source>All rights reserved.</source>
        <extracomment>IDS_RIGHTS_RESERVED</extracomment>
        <translation>Všechna práva vyhrazena.</translation>
    </message>
    <message>
        <source>Help</source>
        <extracomment>IDR_MAINMENU: a menu of the menu bar</extracomment>
        <translation>Nápověda</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>IDR_MAINMENU: ID_HELP_ABOUT</extracomment>
        <translation>O programu</translation>
    </message>
    <message>
        <source>Your class sets the greyed-out choices.</source>
        <extracomment>IDS_CLASS_NOTE</extracomment>
        <translation>Zašedlé volby určuje tvoje třída.</translation>
    </message>
</context>
</TS>
