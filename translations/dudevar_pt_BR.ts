<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>ClassTableModel</name>
    <message>
        <source>Suspect, not counted: %1.</source>
        <translation>Suspeito, não contado: %1.</translation>
    </message>
    <message>
        <source>Child</source>
        <translation>Criança</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>Sessões</translation>
    </message>
    <message>
        <source>Last seen</source>
        <translation>Última vez</translation>
    </message>
</context>
<context>
    <name>ClassWindow</name>
    <message>
        <source>dudevar progress: class %1</source>
        <translation>Progresso do dudevar: turma %1</translation>
    </message>
    <message>
        <source>Children</source>
        <translation>Crianças</translation>
    </message>
    <message>
        <source>C&amp;hildren, each character coloured by its last %1 sessions; Enter or a double click opens a child&apos;s own view:</source>
        <translation>&amp;Crianças, cada caractere colorido pelas suas últimas %1 sessões; Enter ou um clique duplo abre a visão de uma criança:</translation>
    </message>
    <message>
        <source>&amp;Open child</source>
        <translation>Abrir &amp;visão da criança</translation>
    </message>
    <message>
        <source>&amp;Practise these for the class...</source>
        <translation>&amp;Praticar estes com a turma...</translation>
    </message>
    <message>
        <source>Stored for the class&apos;s next drills: %1.</source>
        <translation>Salvo para os próximos exercícios da turma: %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n children, %1 sessions, from %2.</source>
        <translation>
            <numerusform>%n criança, %1 sessões, de %2.</numerusform>
            <numerusform>%n crianças, %1 sessões, de %2.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Column</name>
    <message>
        <source>Character</source>
        <translation>Caractere</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>Sessões</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Acertos</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Erros</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Porcentagem</translation>
    </message>
    <message>
        <source>Last asked</source>
        <translation>Última vez</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Variação</translation>
    </message>
</context>
<context>
    <name>DialogState</name>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fechar</translation>
    </message>
</context>
<context>
    <name>IDD_ABOUTBOX</name>
    <message>
        <source>About dudevar</source>
        <extracomment>IDD_ABOUTBOX: the window&apos;s title</extracomment>
        <translation>Sobre o dudevar</translation>
    </message>
    <message>
        <source>dudevar Version 1.0</source>
        <extracomment>IDC_STATIC: ltext, 178 pixels wide</extracomment>
        <translation>dudevar versão 1.0</translation>
    </message>
    <message>
        <source>Copyright (C) 2026 dudevar team</source>
        <extracomment>IDC_STATIC: ltext, 178 pixels wide</extracomment>
        <translation>Copyright (C) 2026 equipe dudevar</translation>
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
        <translation>Ajustes</translation>
    </message>
</context>
<context>
    <name>IDD_MYABOUT</name>
    <message>
        <source>About DudEvar</source>
        <extracomment>IDD_MYABOUT: the window&apos;s title</extracomment>
        <translation>Sobre o DudEvar</translation>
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
        <translation>Relatório</translation>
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
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>IDOK: defpushbutton, 75 pixels wide</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>IDCANCEL: pushbutton, 75 pixels wide</extracomment>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Select All</source>
        <extracomment>IDC_SELECT_ALL: pushbutton, 75 pixels wide</extracomment>
        <translation>Marcar todos</translation>
    </message>
    <message>
        <source>Clear All</source>
        <extracomment>IDC_CLEAR_ALL: pushbutton, 75 pixels wide</extracomment>
        <translation>Limpar todos</translation>
    </message>
    <message>
        <source>Picture</source>
        <extracomment>IDC_PICTURE_BOX: autocheckbox, 57 pixels wide</extracomment>
        <translation>Figura</translation>
    </message>
    <message>
        <source>Sound</source>
        <extracomment>IDC_SOUND_BOX: autocheckbox, 54 pixels wide</extracomment>
        <translation>Som</translation>
    </message>
    <message>
        <source>Use Timer</source>
        <extracomment>IDC_USE_TIMER: autocheckbox, 70 pixels wide</extracomment>
        <translation>Relógio</translation>
    </message>
    <message>
        <source>Max Time:</source>
        <extracomment>IDC_STATIC: ltext, 51 pixels wide</extracomment>
        <translation>Duração:</translation>
    </message>
</context>
<context>
    <name>PractiseDialog</name>
    <message>
        <source>Practise these</source>
        <translation>Praticar estes</translation>
    </message>
    <message>
        <source>Right &amp;below:</source>
        <translation>Acertos &amp;abaixo de:</translation>
    </message>
    <message>
        <source>Over each character&apos;s last &amp;sessions:</source>
        <translation>Nas últimas &amp;sessões de cada caractere:</translation>
    </message>
    <message>
        <source>S&amp;tore for the next drill</source>
        <translation>&amp;Salvar para o próximo exercício</translation>
    </message>
    <message numerus="yes">
        <source>No character asked is below %1 % over its last %n sessions, so there is nothing to store.</source>
        <translation>
            <numerusform>Nenhum caractere perguntado está abaixo de %1 % na sua última sessão, então não há nada para salvar.</numerusform>
            <numerusform>Nenhum caractere perguntado está abaixo de %1 % nas suas últimas %n sessões, então não há nada para salvar.</numerusform>
        </translation>
    </message>
    <message>
        <source>The next drill will ask only %1.</source>
        <translation>O próximo exercício vai perguntar só %1.</translation>
    </message>
    <message numerus="yes">
        <source>The next drill will ask only these %n characters: %1.</source>
        <translation>
            <numerusform>O próximo exercício vai perguntar só este %n caractere: %1.</numerusform>
            <numerusform>O próximo exercício vai perguntar só estes %n caracteres: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>For at least this s&amp;hare of the children asked it:</source>
        <translation>Para pelo menos esta &amp;parcela das crianças que foram perguntadas:</translation>
    </message>
    <message>
        <source>S&amp;tore for the class</source>
        <translation>&amp;Salvar para a turma</translation>
    </message>
    <message numerus="yes">
        <source>No character asked is below %1 % over its last %n sessions for at least %2 % of the children who were asked it, so there is nothing to store.</source>
        <translation>
            <numerusform>Nenhum caractere perguntado está abaixo de %1 % na sua última sessão para pelo menos %2 % das crianças que foram perguntadas, então não há nada para salvar.</numerusform>
            <numerusform>Nenhum caractere perguntado está abaixo de %1 % nas suas últimas %n sessões para pelo menos %2 % das crianças que foram perguntadas, então não há nada para salvar.</numerusform>
        </translation>
    </message>
    <message>
        <source>The class&apos;s next drills will ask only %1.</source>
        <translation>Os próximos exercícios da turma vão perguntar só %1.</translation>
    </message>
    <message numerus="yes">
        <source>The class&apos;s next drills will ask only these %n characters: %1.</source>
        <translation>
            <numerusform>Os próximos exercícios da turma vão perguntar só %n caractere: %1.</numerusform>
            <numerusform>Os próximos exercícios da turma vão perguntar só estes %n caracteres: %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProgressChart</name>
    <message>
        <source>All characters, per day</source>
        <translation>Todos os caracteres, por dia</translation>
    </message>
    <message>
        <source>All characters, per session</source>
        <translation>Todos os caracteres, por sessão</translation>
    </message>
    <message>
        <source>%1 alone</source>
        <translation>Só %1</translation>
    </message>
</context>
<context>
    <name>ProgressWindow</name>
    <message numerus="yes">
        <source>%n report blocks could not be read and were left out</source>
        <translation>
            <numerusform>%n bloco do relatório não pôde ser lido e foi deixado de fora</numerusform>
            <numerusform>%n blocos do relatório não puderam ser lidos e foram deixados de fora</numerusform>
        </translation>
    </message>
    <message>
        <source>The report could not be read: %1.</source>
        <translation>Não foi possível ler o relatório: %1.</translation>
    </message>
    <message>
        <source>There is no report yet: the drill adds one to %1 each time its clock runs out.</source>
        <translation>Ainda não há relatório: o exercício acrescenta um a %1 cada vez que o relógio chega a zero.</translation>
    </message>
    <message>
        <source> and </source>
        <translation> e </translation>
    </message>
    <message>
        <source>dudevar progress</source>
        <translation>Progresso do dudevar</translation>
    </message>
    <message>
        <source>Characters asked</source>
        <translation>Caracteres perguntados</translation>
    </message>
    <message>
        <source>S&amp;ort by:</source>
        <translation>&amp;Ordenar por:</translation>
    </message>
    <message>
        <source>&amp;Practise these...</source>
        <translation>&amp;Praticar estes...</translation>
    </message>
    <message>
        <source>&amp;Export CSV...</source>
        <translation>&amp;Exportar CSV...</translation>
    </message>
    <message>
        <source>&amp;Characters asked:</source>
        <translation>&amp;Caracteres perguntados:</translation>
    </message>
    <message>
        <source>C&amp;haracters, coloured by their last %1 sessions:</source>
        <translation>Ca&amp;racteres, coloridos pelas suas últimas %1 sessões:</translation>
    </message>
    <message numerus="yes">
        <source>%n sessions from %1.</source>
        <translation>
            <numerusform>%n sessão de %1.</numerusform>
            <numerusform>%n sessões de %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Stored for the next drill: %1.</source>
        <translation>Salvo para o próximo exercício: %1.</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Exportar CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Arquivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>Não foi possível gravar %1: %2</translation>
    </message>
    <message>
        <source>Exported to %1.</source>
        <translation>Exportado para %1.</translation>
    </message>
    <message>
        <source>dudevar progress: %1</source>
        <translation>Progresso do dudevar: %1</translation>
    </message>
    <message>
        <source>Open c&amp;lass...</source>
        <translation>Abrir t&amp;urma...</translation>
    </message>
    <message>
        <source>Open class</source>
        <translation>Abrir turma</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 já existe.
Deseja substituí-lo?</translation>
    </message>
</context>
<context>
    <name>TileGrid</name>
    <message>
        <source>Characters</source>
        <translation>Caracteres</translation>
    </message>
    <message>
        <source>%1: never asked</source>
        <translation>%1: nunca perguntado</translation>
    </message>
    <message>
        <source>%1: last %2 sessions %3 right, %4 wrong (%5 %); all %6 sessions %7 right, %8 wrong (%9 %)</source>
        <translation>%1: últimas %2 sessões %3 acertos, %4 erros (%5 %); todas as %6 sessões %7 acertos, %8 erros (%9 %)</translation>
    </message>
</context>
<context>
    <name>dudevar-progress.desktop</name>
    <message>
        <source>dudevar progress</source>
        <extracomment>the menu entry&apos;s Name</extracomment>
        <translation>Progresso do dudevar</translation>
    </message>
    <message>
        <source>Key Character Drill Progress</source>
        <extracomment>the menu entry&apos;s GenericName</extracomment>
        <translation>Progresso do exercício de caracteres do teclado</translation>
    </message>
    <message>
        <source>For grown-ups: see which characters the drill&apos;s reports show as learnt, and choose the next drill&apos;s characters</source>
        <extracomment>the menu entry&apos;s Comment</extracomment>
        <translation>Para adultos: veja quais caracteres os relatórios do exercício mostram como aprendidos e escolha os caracteres do próximo exercício</translation>
    </message>
    <message>
        <source>progress;report;letters;typing;parents;</source>
        <extracomment>the menu entry&apos;s Keywords: words to search by, each ended by a semicolon</extracomment>
        <translation>progresso;relatório;letras;digitação;pais;</translation>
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
        <translation>Exercício de caracteres do teclado</translation>
    </message>
    <message>
        <source>Learn the characters on the keys: see, hear and type them</source>
        <extracomment>the menu entry&apos;s Comment</extracomment>
        <translation>Aprenda os caracteres do teclado: veja, ouça e digite</translation>
    </message>
    <message>
        <source>letters;digits;alphabet;keys;typing;children;</source>
        <extracomment>the menu entry&apos;s Keywords: words to search by, each ended by a semicolon</extracomment>
        <translation>letras;números;alfabeto;teclas;digitação;crianças;</translation>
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
        <translation>Aprenda os caracteres do teclado: veja, ouça e digite</translation>
    </message>
    <message>
        <source>A drill for young children who are learning the characters on the keys. The window shows a big picture of one character, a capital letter, a digit or a small letter, and says its name; the child types it. A right answer plays a chime and moves on to a new character, a wrong one is counted and the character stays.</source>
        <extracomment>software centre: p</extracomment>
        <translation>Um exercício para crianças pequenas que estão aprendendo os caracteres do teclado. A janela mostra uma figura grande de um caractere, uma letra maiúscula, um número ou uma letra minúscula, e diz o seu nome; a criança o digita. Uma resposta certa toca um sininho e passa para um novo caractere; uma errada é contada e o caractere fica.</translation>
    </message>
    <message>
        <source>What a parent gets:</source>
        <extracomment>software centre: p</extracomment>
        <translation>O que os pais ganham:</translation>
    </message>
    <message>
        <source>the choice of the characters to practise, and of pictures, sound and a countdown clock and its length, in the Setup window;</source>
        <extracomment>software centre: li</extracomment>
        <translation>a escolha dos caracteres para praticar, e de figuras, som e um relógio de contagem regressiva com sua duração, na janela Ajustes;</translation>
    </message>
    <message>
        <source>when the clock runs out, a report of the right and wrong answers for each character, on screen and kept in a report file;</source>
        <extracomment>software centre: li</extracomment>
        <translation>quando o relógio chega a zero, um relatório das respostas certas e erradas de cada caractere, na tela e guardado em um arquivo de relatório;</translation>
    </message>
    <message>
        <source>the progress view, for grown-ups, which reads every report back, shows which characters are learnt and which need practice, and makes those the next drill&apos;s characters;</source>
        <extracomment>software centre: li</extracomment>
        <translation>a visão de progresso, para adultos, que relê cada relatório, mostra quais caracteres estão aprendidos e quais precisam de prática, e faz deles os caracteres do próximo exercício;</translation>
    </message>
    <message>
        <source>no account, no network and no advertising: each account on the computer keeps its own settings and reports.</source>
        <extracomment>software centre: li</extracomment>
        <translation>sem conta, sem rede e sem propaganda: cada conta do computador guarda seus próprios ajustes e relatórios.</translation>
    </message>
    <message>
        <source>letters</source>
        <extracomment>software centre: keyword</extracomment>
        <translation>letras</translation>
    </message>
    <message>
        <source>digits</source>
        <extracomment>software centre: keyword</extracomment>
        <translation>números</translation>
    </message>
    <message>
        <source>alphabet</source>
        <extracomment>software centre: keyword</extracomment>
        <translation>alfabeto</translation>
    </message>
    <message>
        <source>keyboard</source>
        <extracomment>software centre: keyword</extracomment>
        <translation>teclado</translation>
    </message>
    <message>
        <source>typing</source>
        <extracomment>software centre: keyword</extracomment>
        <translation>digitação</translation>
    </message>
    <message>
        <source>children</source>
        <extracomment>software centre: keyword</extracomment>
        <translation>crianças</translation>
    </message>
</context>
<context>
    <name>org.example.dudevar.progress.metainfo.xml</name>
    <message>
        <source>dudevar progress</source>
        <extracomment>software centre: name</extracomment>
        <translation>Progresso do dudevar</translation>
    </message>
    <message>
        <source>For grown-ups: see which characters a child has learnt in the drill</source>
        <extracomment>software centre: summary</extracomment>
        <translation>Para adultos: veja quais caracteres uma criança aprendeu no exercício</translation>
    </message>
    <message>
        <source>The grown-up&apos;s view of the reports that the dudevar drill writes at the end of each timed drill. It reads every report of the computer&apos;s drill and of the account, and shows:</source>
        <extracomment>software centre: p</extracomment>
        <translation>A visão para adultos dos relatórios que o exercício dudevar grava no fim de cada exercício com relógio. Ela lê cada relatório do exercício do computador e da conta, e mostra:</translation>
    </message>
    <message>
        <source>One button makes the characters that are not learnt yet the next drill&apos;s whole set. The same figures are available from a terminal.</source>
        <extracomment>software centre: p</extracomment>
        <translation>Um botão faz dos caracteres ainda não aprendidos o conjunto inteiro do próximo exercício. Os mesmos números estão disponíveis em um terminal.</translation>
    </message>
    <message>
        <source>the 62 characters as tiles, coloured by the share of right answers over each character&apos;s last sessions;</source>
        <extracomment>software centre: li</extracomment>
        <translation>os 62 caracteres como quadradinhos, coloridos pela proporção de respostas certas nas últimas sessões de cada caractere;</translation>
    </message>
    <message>
        <source>a chart of the share of right answers per session over time, for all characters and for the one picked;</source>
        <extracomment>software centre: li</extracomment>
        <translation>um gráfico da proporção de respostas certas por sessão ao longo do tempo, para todos os caracteres e para o escolhido;</translation>
    </message>
    <message>
        <source>a table of each character asked: sessions, right and wrong answers, percent, when it was last asked and how it changed, which can be copied or saved as CSV.</source>
        <extracomment>software centre: li</extracomment>
        <translation>uma tabela de cada caractere perguntado: sessões, respostas certas e erradas, porcentagem, quando foi perguntado pela última vez e como mudou, que pode ser copiada ou salva como CSV.</translation>
    </message>
    <message>
        <source>progress</source>
        <extracomment>software centre: keyword</extracomment>
        <translation>progresso</translation>
    </message>
    <message>
        <source>report</source>
        <extracomment>software centre: keyword</extracomment>
        <translation>relatório</translation>
    </message>
    <message>
        <source>letters</source>
        <extracomment>software centre: keyword</extracomment>
        <translation>letras</translation>
    </message>
    <message>
        <source>typing</source>
        <extracomment>software centre: keyword</extracomment>
        <translation>digitação</translation>
    </message>
    <message>
        <source>parents</source>
        <extracomment>software centre: keyword</extracomment>
        <translation>pais</translation>
    </message>
</context>
<context>
    <name>resources</name>
    <message>
        <source>&amp;About dudevar...</source>
        <extracomment>IDS_ABOUTBOX</extracomment>
        <translation>&amp;Sobre o dudevar...</translation>
    </message>
    <message>
        <source>Max Time</source>
        <extracomment>IDS_MAX_TIME</extracomment>
        <translation>Duração</translation>
    </message>
    <message>
        <source>Max Time must be at least %1.</source>
        <extracomment>IDS_MAX_TIME_TOO_SHORT</extracomment>
        <translation>A duração deve ser de pelo menos %1.</translation>
    </message>
    <message>
        <source>Letter		Correct		Wrong		Percent Correct</source>
        <extracomment>IDS_REPORT_HEADING</extracomment>
        <translation>Caractere		Acertos		Erros		Porcentagem de acertos</translation>
    </message>
    <message>
        <source>Copyright (C) 2026 dudevar team</source>
        <extracomment>IDS_COPYRIGHT</extracomment>
        <translation>Copyright (C) 2026 equipe dudevar</translation>
    </message>
    <message>
        <source>All rights reserved.</source>
        <extracomment>IDS_RIGHTS_RESERVED</extracomment>
        <translation>Todos os direitos reservados.</translation>
    </message>
    <message>
        <source>Help</source>
        <extracomment>IDR_MAINMENU: a menu of the menu bar</extracomment>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>IDR_MAINMENU: ID_HELP_ABOUT</extracomment>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Your class sets the greyed-out choices.</source>
        <extracomment>IDS_CLASS_NOTE</extracomment>
        <translation>Sua turma define as opções em cinza.</translation>
    </message>
</context>
</TS>
