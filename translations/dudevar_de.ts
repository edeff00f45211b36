<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>ClassTableModel</name>
    <message>
        <source>Suspect, not counted: %1.</source>
        <translation>Verdächtig, nicht gezählt: %1.</translation>
    </message>
    <message>
        <source>Child</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>Übungen</translation>
    </message>
    <message>
        <source>Last seen</source>
        <translation>Zuletzt gesehen</translation>
    </message>
</context>
<context>
    <name>ClassWindow</name>
    <message>
        <source>dudevar progress: class %1</source>
        <translation>dudevar Fortschritt: Klasse %1</translation>
    </message>
    <message>
        <source>Children</source>
        <translation>Kinder</translation>
    </message>
    <message>
        <source>C&amp;hildren, each character coloured by its last %1 sessions; Enter or a double click opens a child&apos;s own view:</source>
        <translation>&amp;Kinder, jedes Zeichen gefärbt nach seinen letzten %1 Übungen; Eingabe oder ein Doppelklick öffnet die Ansicht eines Kindes:</translation>
    </message>
    <message>
        <source>&amp;Open child</source>
        <translation>Kind ö&amp;ffnen</translation>
    </message>
    <message>
        <source>&amp;Practise these for the class...</source>
        <translation>Diese für die Klasse &amp;üben...</translation>
    </message>
    <message>
        <source>Stored for the class&apos;s next drills: %1.</source>
        <translation>Für die nächsten Übungen der Klasse gespeichert: %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n children, %1 sessions, from %2.</source>
        <translation>
            <numerusform>%n Kind, %1 Übungen, aus %2.</numerusform>
            <numerusform>%n Kinder, %1 Übungen, aus %2.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Column</name>
    <message>
        <source>Character</source>
        <translation>Zeichen</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>Übungen</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Richtig</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Falsch</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Prozent</translation>
    </message>
    <message>
        <source>Last asked</source>
        <translation>Zuletzt geübt</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Änderung</translation>
    </message>
</context>
<context>
    <name>DialogState</name>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
</context>
<context>
    <name>IDD_ABOUTBOX</name>
    <message>
        <source>About dudevar</source>
        <extracomment>IDD_ABOUTBOX: the window&apos;s title</extracomment>
        <translation>Über dudevar</translation>
    </message>
    <message>
        <source>dudevar Version 1.0</source>
        <extracomment>IDC_STATIC: ltext, 178 pixels wide</extracomment>
        <translation>dudevar Version 1.0</translation>
    </message>
    <message>
        <source>Copyright (C) 2026 dudevar team</source>
        <extracomment>IDC_STATIC: ltext, 178 pixels wide</extracomment>
        <translation>Copyright (C) 2026 dudevar-Team</translation>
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
        <translation>Optionen</translation>
    </message>
</context>
<context>
    <name>IDD_MYABOUT</name>
    <message>
        <source>About DudEvar</source>
        <extracomment>IDD_MYABOUT: the window&apos;s title</extracomment>
        <translation>Über DudEvar</translation>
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
        <translation>Bericht</translation>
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
        <translation>Optionen</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>IDOK: defpushbutton, 75 pixels wide</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>IDCANCEL: pushbutton, 75 pixels wide</extracomment>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Select All</source>
        <extracomment>IDC_SELECT_ALL: pushbutton, 75 pixels wide</extracomment>
        <translation>Alle wählen</translation>
    </message>
    <message>
        <source>Clear All</source>
        <extracomment>IDC_CLEAR_ALL: pushbutton, 75 pixels wide</extracomment>
        <translation>Keine wählen</translation>
    </message>
    <message>
        <source>Picture</source>
        <extracomment>IDC_PICTURE_BOX: autocheckbox, 57 pixels wide</extracomment>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Sound</source>
        <extracomment>IDC_SOUND_BOX: autocheckbox, 54 pixels wide</extracomment>
        <translation>Ton</translation>
    </message>
    <message>
        <source>Use Timer</source>
        <extracomment>IDC_USE_TIMER: autocheckbox, 70 pixels wide</extracomment>
        <translation>Zeitlimit</translation>
    </message>
    <message>
        <source>Max Time:</source>
        <extracomment>IDC_STATIC: ltext, 51 pixels wide</extracomment>
        <translation>Dauer:</translation>
    </message>
</context>
<context>
    <name>PractiseDialog</name>
    <message>
        <source>Practise these</source>
        <translation>Diese üben</translation>
    </message>
    <message>
        <source>Right &amp;below:</source>
        <translation>Richtig &amp;unter:</translation>
    </message>
    <message>
        <source>Over each character&apos;s last &amp;sessions:</source>
        <translation>In den letzten Ü&amp;bungen jedes Zeichens:</translation>
    </message>
    <message>
        <source>S&amp;tore for the next drill</source>
        <translation>Für die nächste Übung &amp;speichern</translation>
    </message>
    <message numerus="yes">
        <source>No character asked is below %1 % over its last %n sessions, so there is nothing to store.</source>
        <translation>
            <numerusform>Kein abgefragtes Zeichen liegt in seiner letzten Übung unter %1 %, also gibt es nichts zu speichern.</numerusform>
            <numerusform>Kein abgefragtes Zeichen liegt in seinen letzten %n Übungen unter %1 %, also gibt es nichts zu speichern.</numerusform>
        </translation>
    </message>
    <message>
        <source>The next drill will ask only %1.</source>
        <translation>Die nächste Übung fragt nur %1 ab.</translation>
    </message>
    <message numerus="yes">
        <source>The next drill will ask only these %n characters: %1.</source>
        <translation>
            <numerusform>Die nächste Übung fragt nur dieses %n Zeichen ab: %1.</numerusform>
            <numerusform>Die nächste Übung fragt nur diese %n Zeichen ab: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>For at least this s&amp;hare of the children asked it:</source>
        <translation>Für mindestens diesen &amp;Anteil der danach gefragten Kinder:</translation>
    </message>
    <message>
        <source>S&amp;tore for the class</source>
        <translation>Für die Klasse &amp;speichern</translation>
    </message>
    <message numerus="yes">
        <source>No character asked is below %1 % over its last %n sessions for at least %2 % of the children who were asked it, so there is nothing to store.</source>
        <translation>
            <numerusform>Kein abgefragtes Zeichen liegt in seiner letzten Übung bei mindestens %2 % der danach gefragten Kinder unter %1 %, also gibt es nichts zu speichern.</numerusform>
            <numerusform>Kein abgefragtes Zeichen liegt in seinen letzten %n Übungen bei mindestens %2 % der danach gefragten Kinder unter %1 %, also gibt es nichts zu speichern.</numerusform>
        </translation>
    </message>
    <message>
        <source>The class&apos;s next drills will ask only %1.</source>
        <translation>Die nächsten Übungen der Klasse fragen nur %1 ab.</translation>
    </message>
    <message numerus="yes">
        <source>The class&apos;s next drills will ask only these %n characters: %1.</source>
        <translation>
            <numerusform>Die nächsten Übungen der Klasse fragen nur %n Zeichen ab: %1.</numerusform>
            <numerusform>Die nächsten Übungen der Klasse fragen nur diese %n Zeichen ab: %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProgressChart</name>
    <message>
        <source>All characters, per day</source>
        <translation>Alle Zeichen, pro Tag</translation>
    </message>
    <message>
        <source>All characters, per session</source>
        <translation>Alle Zeichen, pro Übung</translation>
    </message>
    <message>
        <source>%1 alone</source>
        <translation>%1 allein</translation>
    </message>
</context>
<context>
    <name>ProgressWindow</name>
    <message numerus="yes">
        <source>%n report blocks could not be read and were left out</source>
        <translation>
            <numerusform>%n Berichtsblock konnte nicht gelesen werden und wurde ausgelassen</numerusform>
            <numerusform>%n Berichtsblöcke konnten nicht gelesen werden und wurden ausgelassen</numerusform>
        </translation>
    </message>
    <message>
        <source>The report could not be read: %1.</source>
        <translation>Der Bericht konnte nicht gelesen werden: %1.</translation>
    </message>
    <message>
        <source>There is no report yet: the drill adds one to %1 each time its clock runs out.</source>
        <translation>Es gibt noch keinen Bericht: Die Übung schreibt jedes Mal einen nach %1, wenn ihre Uhr abgelaufen ist.</translation>
    </message>
    <message>
        <source> and </source>
        <translation> und </translation>
    </message>
    <message>
        <source>dudevar progress</source>
        <translation>dudevar Fortschritt</translation>
    </message>
    <message>
        <source>Characters asked</source>
        <translation>Abgefragte Zeichen</translation>
    </message>
    <message>
        <source>S&amp;ort by:</source>
        <translation>S&amp;ortieren nach:</translation>
    </message>
    <message>
        <source>&amp;Practise these...</source>
        <translation>Diese &amp;üben...</translation>
    </message>
    <message>
        <source>&amp;Export CSV...</source>
        <translation>CSV &amp;exportieren...</translation>
    </message>
    <message>
        <source>&amp;Characters asked:</source>
        <translation>&amp;Abgefragte Zeichen:</translation>
    </message>
    <message>
        <source>C&amp;haracters, coloured by their last %1 sessions:</source>
        <translation>&amp;Zeichen, gefärbt nach ihren letzten %1 Übungen:</translation>
    </message>
    <message numerus="yes">
        <source>%n sessions from %1.</source>
        <translation>
            <numerusform>%n Übung aus %1.</numerusform>
            <numerusform>%n Übungen aus %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Stored for the next drill: %1.</source>
        <translation>Für die nächste Übung gespeichert: %1.</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>CSV exportieren</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>%1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Exported to %1.</source>
        <translation>Exportiert nach %1.</translation>
    </message>
    <message>
        <source>dudevar progress: %1</source>
        <translation>dudevar Fortschritt: %1</translation>
    </message>
    <message>
        <source>Open c&amp;lass...</source>
        <translation>K&amp;lasse öffnen...</translation>
    </message>
    <message>
        <source>Open class</source>
        <translation>Klasse öffnen</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 existiert bereits.
Soll die Datei ersetzt werden?</translation>
    </message>
</context>
<context>
    <name>TileGrid</name>
    <message>
        <source>Characters</source>
        <translation>Zeichen</translation>
    </message>
    <message>
        <source>%1: never asked</source>
        <translation>%1: nie abgefragt</translation>
    </message>
    <message>
        <source>%1: last %2 sessions %3 right, %4 wrong (%5 %); all %6 sessions %7 right, %8 wrong (%9 %)</source>
        <translation>%1: letzte %2 Übungen %3 richtig, %4 falsch (%5 %); alle %6 Übungen %7 richtig, %8 falsch (%9 %)</translation>
    </message>
</context>
<context>
    <name>dudevar-progress.desktop</name>
    <message>
        <source>dudevar progress</source>
        <extracomment>the menu entry&apos;s Name</extracomment>
        <translation>dudevar Fortschritt</translation>
    </message>
    <message>
        <source>Key Character Drill Progress</source>
        <extracomment>the menu entry&apos;s GenericName</extracomment>
        <translation>Fortschritt beim Üben der Tastaturzeichen</translation>
    </message>
    <message>
        <source>For grown-ups: see which characters the drill&apos;s reports show as learnt, and choose the next drill&apos;s characters</source>
        <extracomment>the menu entry&apos;s Comment</extracomment>
        <translation>Für Erwachsene: sehen, welche Zeichen laut den Berichten der Übung gelernt sind, und die Zeichen der nächsten Übung wählen</translation>
    </message>
    <message>
        <source>progress;report;letters;typing;parents;</source>
        <extracomment>the menu entry&apos;s Keywords: words to search by, each ended by a semicolon</extracomment>
        <translation>Fortschritt;Bericht;Buchstaben;Tippen;Eltern;</translation>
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
        <translation>Tastaturzeichen üben</translation>
    </message>
    <message>
        <source>Learn the characters on the keys: see, hear and type them</source>
        <extracomment>the menu entry&apos;s Comment</extracomment>
        <translation>Die Zeichen auf den Tasten lernen: sehen, hören und tippen</translation>
    </message>
    <message>
        <source>letters;digits;alphabet;keys;typing;children;</source>
        <extracomment>the menu entry&apos;s Keywords: words to search by, each ended by a semicolon</extracomment>
        <translation>Buchstaben;Ziffern;Alphabet;Tasten;Tippen;Kinder;</translation>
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
        <translation>Die Zeichen auf den Tasten lernen: sehen, hören und tippen</translation>
    </message>
    <message>
        <source>A drill for young children who are learning the characters on the keys. The window shows a big picture of one character, a capital letter, a digit or a small letter, and says its name; the child types it. A right answer plays a chime and moves on to a new character, a wrong one is counted and the character stays.</source>
        <extracomment>software centre: p</extracomment>
        <translation>Eine Übung für kleine Kinder, die die Zeichen auf den Tasten lernen. Das Fenster zeigt ein großes Bild eines Zeichens – eines Großbuchstabens, einer Ziffer oder eines Kleinbuchstabens – und sagt seinen Namen; das Kind tippt es. Eine richtige Antwort spielt einen Glockenton und geht zu einem neuen Zeichen weiter, eine falsche wird gezählt und das Zeichen bleibt.</translation>
    </message>
    <message>
        <source>What a parent gets:</source>
        <extracomment>software centre: p</extracomment>
        <translation>Was Eltern bekommen:</translation>
    </message>
    <message>
        <source>the choice of the characters to practise, and of pictures, sound and a countdown clock and its length, in the Setup window;</source>
        <extracomment>software centre: li</extracomment>
        <translation>die Wahl der zu übenden Zeichen und von Bildern, Ton und einer ablaufenden Uhr samt ihrer Dauer, im Fenster „Optionen“;</translation>
    </message>
    <message>
        <source>when the clock runs out, a report of the right and wrong answers for each character, on screen and kept in a report file;</source>
        <extracomment>software centre: li</extracomment>
        <translation>wenn die Uhr abgelaufen ist, einen Bericht der richtigen und falschen Antworten für jedes Zeichen, auf dem Bildschirm und in einer Berichtsdatei;</translation>
    </message>
    <message>
        <source>the progress view, for grown-ups, which reads every report back, shows which characters are learnt and which need practice, and makes those the next drill&apos;s characters;</source>
        <extracomment>software centre: li</extracomment>
        <translation>die Fortschrittsansicht für Erwachsene, die jeden Bericht wieder einliest, zeigt, welche Zeichen gelernt sind und welche noch Übung brauchen, und diese zu den Zeichen der nächsten Übung macht;</translation>
    </message>
    <message>
        <source>no account, no network and no advertising: each account on the computer keeps its own settings and reports.</source>
        <extracomment>software centre: li</extracomment>
        <translation>kein Konto, kein Netzwerk und keine Werbung: Jedes Benutzerkonto auf dem Computer behält seine eigenen Einstellungen und Berichte.</translation>
    </message>
    <message>
        <source>letters</source>
        <extracomment>software centre: keyword</extracomment>
        <translation>Buchstaben</translation>
    </message>
    <message>
        <source>digits</source>
        <extracomment>software centre: keyword</extracomment>
        <translation>Ziffern</translation>
    </message>
    <message>
        <source>alphabet</source>
        <extracomment>software centre: keyword</extracomment>
        <translation>Alphabet</translation>
    </message>
    <message>
        <source>keyboard</source>
        <extracomment>software centre: keyword</extracomment>
        <translation>Tastatur</translation>
    </message>
    <message>
        <source>typing</source>
        <extracomment>software centre: keyword</extracomment>
        <translation>Tippen</translation>
    </message>
    <message>
        <source>children</source>
        <extracomment>software centre: keyword</extracomment>
        <translation>Kinder</translation>
    </message>
</context>
<context>
    <name>org.example.dudevar.progress.metainfo.xml</name>
    <message>
        <source>dudevar progress</source>
        <extracomment>software centre: name</extracomment>
        <translation>dudevar Fortschritt</translation>
    </message>
    <message>
        <source>For grown-ups: see which characters a child has learnt in the drill</source>
        <extracomment>software centre: summary</extracomment>
        <translation>Für Erwachsene: sehen, welche Zeichen ein Kind in der Übung gelernt hat</translation>
    </message>
    <message>
        <source>The grown-up&apos;s view of the reports that the dudevar drill writes at the end of each timed drill. It reads every report of the computer&apos;s drill and of the account, and shows:</source>
        <extracomment>software centre: p</extracomment>
        <translation>Die Ansicht für Erwachsene auf die Berichte, die die dudevar-Übung am Ende jeder Übung mit Uhr schreibt. Sie liest jeden Bericht der Übung des Computers und des Benutzerkontos und zeigt:</translation>
    </message>
    <message>
        <source>One button makes the characters that are not learnt yet the next drill&apos;s whole set. The same figures are available from a terminal.</source>
        <extracomment>software centre: p</extracomment>
        <translation>Ein Knopf macht die noch nicht gelernten Zeichen zu den Zeichen der nächsten Übung. Dieselben Zahlen gibt es auch im Terminal.</translation>
    </message>
    <message>
        <source>the 62 characters as tiles, coloured by the share of right answers over each character&apos;s last sessions;</source>
        <extracomment>software centre: li</extracomment>
        <translation>die 62 Zeichen als Kacheln, gefärbt nach dem Anteil richtiger Antworten in den letzten Übungen jedes Zeichens;</translation>
    </message>
    <message>
        <source>a chart of the share of right answers per session over time, for all characters and for the one picked;</source>
        <extracomment>software centre: li</extracomment>
        <translation>ein Diagramm des Anteils richtiger Antworten pro Übung im Lauf der Zeit, für alle Zeichen und für das gewählte;</translation>
    </message>
    <message>
        <source>a table of each character asked: sessions, right and wrong answers, percent, when it was last asked and how it changed, which can be copied or saved as CSV.</source>
        <extracomment>software centre: li</extracomment>
        <translation>eine Tabelle jedes abgefragten Zeichens: Übungen, richtige und falsche Antworten, Prozent, wann es zuletzt geübt wurde und wie es sich verändert hat; sie lässt sich kopieren oder als CSV speichern.</translation>
    </message>
    <message>
        <source>progress</source>
        <extracomment>software centre: keyword</extracomment>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>report</source>
        <extracomment>software centre: keyword</extracomment>
        <translation>Bericht</translation>
    </message>
    <message>
        <source>letters</source>
        <extracomment>software centre: keyword</extracomment>
        <translation>Buchstaben</translation>
    </message>
    <message>
        <source>typing</source>
        <extracomment>software centre: keyword</extracomment>
        <translation>Tippen</translation>
    </message>
    <message>
        <source>parents</source>
        <extracomment>software centre: keyword</extracomment>
        <translation>Eltern</translation>
    </message>
</context>
<context>
    <name>resources</name>
    <message>
        <source>&amp;About dudevar...</source>
        <extracomment>IDS_ABOUTBOX</extracomment>
        <translation>Ü&amp;ber dudevar...</translation>
    </message>
    <message>
        <source>Max Time</source>
        <extracomment>IDS_MAX_TIME</extracomment>
        <translation>Dauer</translation>
    </message>
    <message>
        <source>Max Time must be at least %1.</source>
        <extracomment>IDS_MAX_TIME_TOO_SHORT</extracomment>
        <translation>Die Dauer muss mindestens %1 betragen.</translation>
    </message>
    <message>
        <source>Letter		Correct		Wrong		Percent Correct</source>
        <extracomment>IDS_REPORT_HEADING</extracomment>
        <translation>Zeichen		Richtig		Falsch		Prozent richtig</translation>
    </message>
    <message>
        <source>Copyright (C) 2026 dudevar team</source>
        <extracomment>IDS_COPYRIGHT</extracomment>
        <translation>Copyright (C) 2026 dudevar-Team</translation>
    </message>
    <message>
        <source>All rights reserved.</source>
        <extracomment>IDS_RIGHTS_RESERVED</extracomment>
        <translation>Alle Rechte vorbehalten.</translation>
    </message>
    <message>
        <source>Help</source>
        <extracomment>IDR_MAINMENU: a menu of the menu bar</extracomment>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>IDR_MAINMENU: ID_HELP_ABOUT</extracomment>
        <translation>Info</translation>
    </message>
    <message>
        <source>Your class sets the greyed-out choices.</source>
        <extracomment>IDS_CLASS_NOTE</extracomment>
        <translation>Deine Klasse legt die ausgegrauten Einstellungen fest.</translation>
    </message>
</context>
</TS>
