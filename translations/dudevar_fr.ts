<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>ClassTableModel</name>
    <message>
        <source>Suspect, not counted: %1.</source>
        <translation>Suspect, non compté&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Child</source>
        <translation>Enfant</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>Séances</translation>
    </message>
    <message>
        <source>Last seen</source>
        <translation>Dernière séance</translation>
    </message>
</context>
<context>
    <name>ClassWindow</name>
    <message>
        <source>dudevar progress: class %1</source>
        <translation>Progrès dudevar&#xa0;: classe %1</translation>
    </message>
    <message>
        <source>Children</source>
        <translation>Enfants</translation>
    </message>
    <message>
        <source>C&amp;hildren, each character coloured by its last %1 sessions; Enter or a double click opens a child&apos;s own view:</source>
        <translation>En&amp;fants, chaque caractère coloré selon ses %1 dernières séances&#xa0;; Entrée ou un double clic ouvre la vue d’un enfant&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Open child</source>
        <translation>V&amp;ue de l’enfant</translation>
    </message>
    <message>
        <source>&amp;Practise these for the class...</source>
        <translation>Caractères à &amp;réviser pour la classe...</translation>
    </message>
    <message>
        <source>Stored for the class&apos;s next drills: %1.</source>
        <translation>Enregistré pour les prochains exercices de la classe&#xa0;: %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n children, %1 sessions, from %2.</source>
        <translation>
            <numerusform>%n enfant, %1 séances, provenant de %2.</numerusform>
            <numerusform>%n enfants, %1 séances, provenant de %2.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Column</name>
    <message>
        <source>Character</source>
        <translation>Caractère</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>Séances</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Justes</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Fausses</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Pourcentage</translation>
    </message>
    <message>
        <source>Last asked</source>
        <translation>Dernière fois</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Évolution</translation>
    </message>
</context>
<context>
    <name>DialogState</name>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
</context>
<context>
    <name>IDD_ABOUTBOX</name>
    <message>
        <source>About dudevar</source>
        <extracomment>IDD_ABOUTBOX: the window&apos;s title</extracomment>
        <translation>À propos de dudevar</translation>
    </message>
    <message>
        <source>dudevar Version 1.0</source>
        <extracomment>IDC_STATIC: ltext, 178 pixels wide</extracomment>
        <translation>dudevar version 1.0</translation>
    </message>
    <message>
        <source>Copyright (C) 2026 dudevar team</source>
        <extracomment>IDC_STATIC: ltext, 178 pixels wide</extracomment>
        <translation>Copyright (C) 2026 l’équipe dudevar</translation>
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
        <translation>Réglages</translation>
    </message>
</context>
<context>
    <name>IDD_MYABOUT</name>
    <message>
        <source>About DudEvar</source>
        <extracomment>IDD_MYABOUT: the window&apos;s title</extracomment>
        <translation>À propos de DudEvar</translation>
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
        <translation>Rapport</translation>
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
        <translation>Réglages</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>IDOK: defpushbutton, 75 pixels wide</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>IDCANCEL: pushbutton, 75 pixels wide</extracomment>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Select All</source>
        <extracomment>IDC_SELECT_ALL: pushbutton, 75 pixels wide</extracomment>
        <translation>Tout cocher</translation>
    </message>
    <message>
        <source>Clear All</source>
        <extracomment>IDC_CLEAR_ALL: pushbutton, 75 pixels wide</extracomment>
        <translation>Tout décocher</translation>
    </message>
    <message>
        <source>Picture</source>
        <extracomment>IDC_PICTURE_BOX: autocheckbox, 57 pixels wide</extracomment>
        <translation>Image</translation>
    </message>
    <message>
        <source>Sound</source>
        <extracomment>IDC_SOUND_BOX: autocheckbox, 54 pixels wide</extracomment>
        <translation>Son</translation>
    </message>
    <message>
        <source>Use Timer</source>
        <extracomment>IDC_USE_TIMER: autocheckbox, 70 pixels wide</extracomment>
        <translation>Minuteur</translation>
    </message>
    <message>
        <source>Max Time:</source>
        <extracomment>IDC_STATIC: ltext, 51 pixels wide</extracomment>
        <translation>Durée&#xa0;:</translation>
    </message>
</context>
<context>
    <name>PractiseDialog</name>
    <message>
        <source>Practise these</source>
        <translation>Caractères à réviser</translation>
    </message>
    <message>
        <source>Right &amp;below:</source>
        <translation>Réussite &amp;inférieure à&#xa0;:</translation>
    </message>
    <message>
        <source>Over each character&apos;s last &amp;sessions:</source>
        <translation>Sur les dernières &amp;séances de chaque caractère&#xa0;:</translation>
    </message>
    <message>
        <source>S&amp;tore for the next drill</source>
        <translation>&amp;Enregistrer pour le prochain exercice</translation>
    </message>
    <message numerus="yes">
        <source>No character asked is below %1 % over its last %n sessions, so there is nothing to store.</source>
        <translation>
            <numerusform>Aucun caractère demandé n’est sous %1&#xa0;% sur sa dernière séance&#xa0;: il n’y a donc rien à enregistrer.</numerusform>
            <numerusform>Aucun caractère demandé n’est sous %1&#xa0;% sur ses %n dernières séances&#xa0;: il n’y a donc rien à enregistrer.</numerusform>
        </translation>
    </message>
    <message>
        <source>The next drill will ask only %1.</source>
        <translation>Le prochain exercice ne demandera que %1.</translation>
    </message>
    <message numerus="yes">
        <source>The next drill will ask only these %n characters: %1.</source>
        <translation>
            <numerusform>Le prochain exercice ne demandera que ce %n caractère&#xa0;: %1.</numerusform>
            <numerusform>Le prochain exercice ne demandera que ces %n caractères&#xa0;: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>For at least this s&amp;hare of the children asked it:</source>
        <translation>Pour au moins cette &amp;part des enfants interrogés sur ce caractère&#xa0;:</translation>
    </message>
    <message>
        <source>S&amp;tore for the class</source>
        <translation>&amp;Enregistrer pour la classe</translation>
    </message>
    <message numerus="yes">
        <source>No character asked is below %1 % over its last %n sessions for at least %2 % of the children who were asked it, so there is nothing to store.</source>
        <translation>
            <numerusform>Aucun caractère demandé n’est sous %1&#xa0;% sur sa dernière séance pour au moins %2&#xa0;% des enfants interrogés sur ce caractère&#xa0;: il n’y a donc rien à enregistrer.</numerusform>
            <numerusform>Aucun caractère demandé n’est sous %1&#xa0;% sur ses %n dernières séances pour au moins %2&#xa0;% des enfants interrogés sur ce caractère&#xa0;: il n’y a donc rien à enregistrer.</numerusform>
        </translation>
    </message>
    <message>
        <source>The class&apos;s next drills will ask only %1.</source>
        <translation>Les prochains exercices de la classe ne demanderont que %1.</translation>
    </message>
    <message numerus="yes">
        <source>The class&apos;s next drills will ask only these %n characters: %1.</source>
        <translation>
            <numerusform>Les prochains exercices de la classe ne demanderont que %n caractère&#xa0;: %1.</numerusform>
            <numerusform>Les prochains exercices de la classe ne demanderont que ces %n caractères&#xa0;: %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProgressChart</name>
    <message>
        <source>All characters, per day</source>
        <translation>Tous les caractères, par jour</translation>
    </message>
    <message>
        <source>All characters, per session</source>
        <translation>Tous les caractères, par séance</translation>
    </message>
    <message>
        <source>%1 alone</source>
        <translation>%1 seul</translation>
    </message>
</context>
<context>
    <name>ProgressWindow</name>
    <message numerus="yes">
        <source>%n report blocks could not be read and were left out</source>
        <translation>
            <numerusform>%n bloc du rapport n’a pas pu être lu et a été laissé de côté</numerusform>
            <numerusform>%n blocs du rapport n’ont pas pu être lus et ont été laissés de côté</numerusform>
        </translation>
    </message>
    <message>
        <source>The report could not be read: %1.</source>
        <translation>Le rapport n’a pas pu être lu&#xa0;: %1.</translation>
    </message>
    <message>
        <source>There is no report yet: the drill adds one to %1 each time its clock runs out.</source>
        <translation>Il n’y a pas encore de rapport&#xa0;: l’exercice en ajoute un à %1 chaque fois que son minuteur arrive à zéro.</translation>
    </message>
    <message>
        <source> and </source>
        <translation> et </translation>
    </message>
    <message>
        <source>dudevar progress</source>
        <translation>Progrès dudevar</translation>
    </message>
    <message>
        <source>Characters asked</source>
        <translation>Caractères demandés</translation>
    </message>
    <message>
        <source>S&amp;ort by:</source>
        <translation>&amp;Trier par&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Practise these...</source>
        <translation>Caractères à &amp;réviser...</translation>
    </message>
    <message>
        <source>&amp;Export CSV...</source>
        <translation>&amp;Exporter en CSV...</translation>
    </message>
    <message>
        <source>&amp;Characters asked:</source>
        <translation>&amp;Caractères demandés&#xa0;:</translation>
    </message>
    <message>
        <source>C&amp;haracters, coloured by their last %1 sessions:</source>
        <translation>C&amp;aractères, colorés selon leurs %1 dernières séances&#xa0;:</translation>
    </message>
    <message numerus="yes">
        <source>%n sessions from %1.</source>
        <translation>
            <numerusform>%n séance provenant de %1.</numerusform>
            <numerusform>%n séances provenant de %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Stored for the next drill: %1.</source>
        <translation>Enregistré pour le prochain exercice&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Exporter en CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>%1 n’a pas pu être écrit&#xa0;: %2</translation>
    </message>
    <message>
        <source>Exported to %1.</source>
        <translation>Exporté vers %1.</translation>
    </message>
    <message>
        <source>dudevar progress: %1</source>
        <translation>Progrès dudevar&#xa0;: %1</translation>
    </message>
    <message>
        <source>Open c&amp;lass...</source>
        <translation>Ouvrir une c&amp;lasse...</translation>
    </message>
    <message>
        <source>Open class</source>
        <translation>Ouvrir une classe</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 existe déjà.
Voulez-vous le remplacer ?</translation>
    </message>
</context>
<context>
    <name>TileGrid</name>
    <message>
        <source>Characters</source>
        <translation>Caractères</translation>
    </message>
    <message>
        <source>%1: never asked</source>
        <translation>%1&#xa0;: jamais demandé</translation>
    </message>
    <message>
        <source>%1: last %2 sessions %3 right, %4 wrong (%5 %); all %6 sessions %7 right, %8 wrong (%9 %)</source>
        <translation>%1&#xa0;: %2 dernières séances %3 justes, %4 fausses (%5&#xa0;%)&#xa0;; toutes les %6 séances %7 justes, %8 fausses (%9&#xa0;%)</translation>
    </message>
</context>
<context>
    <name>dudevar-progress.desktop</name>
    <message>
        <source>dudevar progress</source>
        <extracomment>the menu entry&apos;s Name</extracomment>
        <translation>Progrès dudevar</translation>
    </message>
    <message>
        <source>Key Character Drill Progress</source>
        <extracomment>the menu entry&apos;s GenericName</extracomment>
        <translation>Progrès de l’exercice des caractères du clavier</translation>
    </message>
    <message>
        <source>For grown-ups: see which characters the drill&apos;s reports show as learnt, and choose the next drill&apos;s characters</source>
        <extracomment>the menu entry&apos;s Comment</extracomment>
        <translation>Pour les adultes&#xa0;: voir quels caractères les rapports de l’exercice montrent comme acquis, et choisir ceux du prochain exercice</translation>
    </message>
    <message>
        <source>progress;report;letters;typing;parents;</source>
        <extracomment>the menu entry&apos;s Keywords: words to search by, each ended by a semicolon</extracomment>
        <translation>progrès;rapport;lettres;frappe;parents;</translation>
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
        <translation>Exercice des caractères du clavier</translation>
    </message>
    <message>
        <source>Learn the characters on the keys: see, hear and type them</source>
        <extracomment>the menu entry&apos;s Comment</extracomment>
        <translation>Apprendre les caractères du clavier&#xa0;: les voir, les entendre et les taper</translation>
    </message>
    <message>
        <source>letters;digits;alphabet;keys;typing;children;</source>
        <extracomment>the menu entry&apos;s Keywords: words to search by, each ended by a semicolon</extracomment>
        <translation>lettres;chiffres;alphabet;touches;frappe;enfants;</translation>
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
        <translation>Apprendre les caractères du clavier&#xa0;: les voir, les entendre et les taper</translation>
    </message>
    <message>
        <source>A drill for young children who are learning the characters on the keys. The window shows a big picture of one character, a capital letter, a digit or a small letter, and says its name; the child types it. A right answer plays a chime and moves on to a new character, a wrong one is counted and the character stays.</source>
        <extracomment>software centre: p</extracomment>
        <translation>Un exercice pour les jeunes enfants qui apprennent les caractères du clavier. La fenêtre montre une grande image d’un caractère, une lettre majuscule, un chiffre ou une lettre minuscule, et dit son nom&#xa0;; l’enfant le tape. Une bonne réponse fait sonner un carillon et passe à un nouveau caractère, une mauvaise est comptée et le caractère reste.</translation>
    </message>
    <message>
        <source>What a parent gets:</source>
        <extracomment>software centre: p</extracomment>
        <translation>Ce que les parents y trouvent&#xa0;:</translation>
    </message>
    <message>
        <source>the choice of the characters to practise, and of pictures, sound and a countdown clock and its length, in the Setup window;</source>
        <extracomment>software centre: li</extracomment>
        <translation>le choix des caractères à réviser, et des images, du son et d’un minuteur avec sa durée, dans la fenêtre Réglages&#xa0;;</translation>
    </message>
    <message>
        <source>when the clock runs out, a report of the right and wrong answers for each character, on screen and kept in a report file;</source>
        <extracomment>software centre: li</extracomment>
        <translation>quand le minuteur arrive à zéro, un rapport des bonnes et mauvaises réponses pour chaque caractère, à l’écran et conservé dans un fichier de rapport&#xa0;;</translation>
    </message>
    <message>
        <source>the progress view, for grown-ups, which reads every report back, shows which characters are learnt and which need practice, and makes those the next drill&apos;s characters;</source>
        <extracomment>software centre: li</extracomment>
        <translation>la vue des progrès, pour les adultes, qui relit chaque rapport, montre quels caractères sont acquis et lesquels demandent encore de l’entraînement, et en fait les caractères du prochain exercice&#xa0;;</translation>
    </message>
    <message>
        <source>no account, no network and no advertising: each account on the computer keeps its own settings and reports.</source>
        <extracomment>software centre: li</extracomment>
        <translation>pas de compte, pas de réseau et pas de publicité&#xa0;: chaque compte de l’ordinateur garde ses propres réglages et rapports.</translation>
    </message>
    <message>
        <source>letters</source>
        <extracomment>software centre: keyword</extracomment>
        <translation>lettres</translation>
    </message>
    <message>
        <source>digits</source>
        <extracomment>software centre: keyword</extracomment>
        <translation>chiffres</translation>
    </message>
    <message>
        <source>alphabet</source>
        <extracomment>software centre: keyword</extracomment>
        <translation>alphabet</translation>
    </message>
    <message>
        <source>keyboard</source>
        <extracomment>software centre: keyword</extracomment>
        <translation>clavier</translation>
    </message>
    <message>
        <source>typing</source>
        <extracomment>software centre: keyword</extracomment>
        <translation>frappe</translation>
    </message>
    <message>
        <source>children</source>
        <extracomment>software centre: keyword</extracomment>
        <translation>enfants</translation>
    </message>
</context>
<context>
    <name>org.example.dudevar.progress.metainfo.xml</name>
    <message>
        <source>dudevar progress</source>
        <extracomment>software centre: name</extracomment>
        <translation>Progrès dudevar</translation>
    </message>
    <message>
        <source>For grown-ups: see which characters a child has learnt in the drill</source>
        <extracomment>software centre: summary</extracomment>
        <translation>Pour les adultes&#xa0;: voir quels caractères un enfant a appris dans l’exercice</translation>
    </message>
    <message>
        <source>The grown-up&apos;s view of the reports that the dudevar drill writes at the end of each timed drill. It reads every report of the computer&apos;s drill and of the account, and shows:</source>
        <extracomment>software centre: p</extracomment>
        <translation>La vue pour les adultes des rapports que l’exercice dudevar écrit à la fin de chaque exercice minuté. Elle lit chaque rapport de l’exercice de l’ordinateur et du compte, et montre&#xa0;:</translation>
    </message>
    <message>
        <source>One button makes the characters that are not learnt yet the next drill&apos;s whole set. The same figures are available from a terminal.</source>
        <extracomment>software centre: p</extracomment>
        <translation>Un bouton fait des caractères pas encore acquis l’ensemble du prochain exercice. Les mêmes chiffres sont disponibles depuis un terminal.</translation>
    </message>
    <message>
        <source>the 62 characters as tiles, coloured by the share of right answers over each character&apos;s last sessions;</source>
        <extracomment>software centre: li</extracomment>
        <translation>les 62 caractères en tuiles, colorées selon la part de bonnes réponses sur les dernières séances de chaque caractère&#xa0;;</translation>
    </message>
    <message>
        <source>a chart of the share of right answers per session over time, for all characters and for the one picked;</source>
        <extracomment>software centre: li</extracomment>
        <translation>un graphique de la part de bonnes réponses par séance au fil du temps, pour tous les caractères et pour celui choisi&#xa0;;</translation>
    </message>
    <message>
        <source>a table of each character asked: sessions, right and wrong answers, percent, when it was last asked and how it changed, which can be copied or saved as CSV.</source>
        <extracomment>software centre: li</extracomment>
        <translation>un tableau de chaque caractère demandé&#xa0;: séances, bonnes et mauvaises réponses, pourcentage, dernière fois demandé et évolution, qui peut être copié ou enregistré en CSV.</translation>
    </message>
    <message>
        <source>progress</source>
        <extracomment>software centre: keyword</extracomment>
        <translation>progrès</translation>
    </message>
    <message>
        <source>report</source>
        <extracomment>software centre: keyword</extracomment>
        <translation>rapport</translation>
    </message>
    <message>
        <source>letters</source>
        <extracomment>software centre: keyword</extracomment>
        <translation>lettres</translation>
    </message>
    <message>
        <source>typing</source>
        <extracomment>software centre: keyword</extracomment>
        <translation>frappe</translation>
    </message>
    <message>
        <source>parents</source>
        <extracomment>software centre: keyword</extracomment>
        <translation>parents</translation>
    </message>
</context>
<context>
    <name>resources</name>
    <message>
        <source>&amp;About dudevar...</source>
        <extracomment>IDS_ABOUTBOX</extracomment>
        <translation>À &amp;propos de dudevar...</translation>
    </message>
    <message>
        <source>Max Time</source>
        <extracomment>IDS_MAX_TIME</extracomment>
        <translation>Durée</translation>
    </message>
    <message>
        <source>Max Time must be at least %1.</source>
        <extracomment>IDS_MAX_TIME_TOO_SHORT</extracomment>
        <translation>La durée doit être d’au moins %1.</translation>
    </message>
    <message>
        <source>Letter		Correct		Wrong		Percent Correct</source>
        <extracomment>IDS_REPORT_HEADING</extracomment>
        <translation>Caractère		Justes		Fausses		Pourcentage juste</translation>
    </message>
    <message>
        <source>Copyright (C) 2026 dudevar team</source>
        <extracomment>IDS_COPYRIGHT</extracomment>
        <translation>Copyright (C) 2026 l’équipe dudevar</translation>
    </message>
    <message>
        <source>All rights reserved.</source>
        <extracomment>IDS_RIGHTS_RESERVED</extracomment>
        <translation>Tous droits réservés.</translation>
    </message>
    <message>
        <source>Help</source>
        <extracomment>IDR_MAINMENU: a menu of the menu bar</extracomment>
        <translation>Aide</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>IDR_MAINMENU: ID_HELP_ABOUT</extracomment>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Your class sets the greyed-out choices.</source>
        <extracomment>IDS_CLASS_NOTE</extracomment>
        <translation>Ta classe fixe les choix grisés.</translation>
    </message>
</context>
</TS>
