#!/usr/bin/env python3
# The programs' texts and their translations in translations/dudevar_<language>.ts: keeping the
# files up to date with the texts, checking them, and the translated menu entries and metainfo.
# SPDX-FileCopyrightText: 2026 dudevar team
# SPDX-License-Identifier: GPL-3.0-or-later
"""Usage: python3 tools/translations.py COMMAND ...

  update [LANGUAGE...]  Brings every translations/dudevar_<language>.ts up to date with the
                        texts: a new text comes in unfinished, a text gone from the sources goes.
                        A LANGUAGE ("sv", "pt_BR") without a file gets one, every text unfinished.
  check                 Fails, naming each, when a language's file lacks a text, leaves one
                        unfinished, keeps one the sources no longer have, or has a translation
                        whose TABs, line breaks, %1/%n markers, & shortcut or closing ';' differ
                        from its text's.
  desktop TEMPLATE OUT TS...   Writes the menu entry's template with Name[<language>],
                        GenericName, Comment and Keywords lines from the translations.
  metainfo SOURCE OUT TS...    Writes the metainfo with the translated name, summary,
                        description paragraphs and items, and keywords (xml:lang).

The texts are those lupdate finds in the C++ sources of ui/, platform/ and progress/ (tr(),
QCoreApplication::translate()) together with those of the dialog templates and the resource
table in ui/res (context: the template's name, or "resources" for the table's strings and
menus), of the menu entries (context: the entry's file name) and of the metainfo (context: its
file name). lupdate is the one of the Qt found by qtpaths6, or $LUPDATE. --translations DIR works
on the .ts files of another folder (the tests' copies).
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
from pathlib import Path

SOURCE = Path(__file__).resolve().parents[1]
RESOURCES = SOURCE / "ui" / "res"
DESKTOP_ENTRIES = [SOURCE / "ui" / "res" / "dudevar.desktop.in",
                   SOURCE / "progress" / "res" / "dudevar-progress.desktop.in"]
METAINFO = sorted((SOURCE / "packaging").glob("*.metainfo.xml"))
CODE_FOLDERS = [SOURCE / "ui", SOURCE / "platform", SOURCE / "progress"]
RESOURCE_TABLE_CONTEXT = "resources"
DESKTOP_KEYS = ("Name", "GenericName", "Comment", "Keywords")
XML_LANG = "{http://www.w3.org/XML/1998/namespace}lang"


# ---- The texts outside the C++ sources: (context, text, note for the translator).


def script_tokens(line):
    """The words and quoted texts of a resource-script line, as the framework's parser reads
    them: in a text a backslash takes the next character as it is, but \\t stands for a TAB.
    Each token is (text, quoted)."""
    tokens = []
    i = 0
    while i < len(line):
        if line[i] in " \t\r":
            i += 1
        elif line[i] == '"':
            text = ""
            i += 1
            while i < len(line) and line[i] != '"':
                character = line[i]
                if character == "\\" and i + 1 < len(line):
                    i += 1
                    character = "\t" if line[i] == "t" else line[i]
                text += character
                i += 1
            tokens.append((text, True))
            i += 1
        else:
            end = i
            while end < len(line) and line[end] not in " \t\r":
                end += 1
            tokens.append((line[i:end], False))
            i = end
    return tokens


def script_lines(path):
    for line in path.read_text().splitlines():
        tokens = script_tokens(line)
        if tokens and not tokens[0][0].startswith("#"):
            yield [text for text, _ in tokens]


def template_texts(path):
    """A dialog template's caption and the texts its controls show. Left out: the characters
    themselves (one-character texts), a picture button's text, which is never shown, and the
    text of a static control with an id of its own, which the program replaces."""
    texts = []
    name = None
    for words in script_lines(path):
        if words[0] == "dialog":
            name = words[1]
        elif words[0] == "caption":
            texts.append((name, words[1], f"{name}: the window's title"))
        elif words[0] == "control" and words[2] not in ("icon", "picture"):
            control, kind, text, width = words[1], words[2], words[3], int(words[6])
            never_shown = "bitmap" in words[8:] or (kind == "ltext" and control != "IDC_STATIC")
            if len(text) > 1 and not never_shown:
                texts.append((name, text, f"{control}: {kind}, {width * 3 // 2} pixels wide"))
    return texts


def resource_table_texts(path):
    texts = []
    menu = None
    for words in script_lines(path):
        if words[0] == "string":
            texts.append((RESOURCE_TABLE_CONTEXT, words[2], words[1]))
        elif words[0] == "menu":
            menu = words[1]
        elif words[0] == "popup":
            texts.append((RESOURCE_TABLE_CONTEXT, words[1], f"{menu}: a menu of the menu bar"))
        elif words[0] == "item":
            texts.append((RESOURCE_TABLE_CONTEXT, words[1], f"{menu}: {words[2]}"))
    return texts


def desktop_context(path):
    return path.name.removesuffix(".in")


def desktop_texts(path):
    texts = []
    for line in path.read_text().splitlines():
        key, equals, value = line.partition("=")
        if equals and key in DESKTOP_KEYS:
            note = f"the menu entry's {key}"
            if key == "Keywords":
                note += ": words to search by, each ended by a semicolon"
            texts.append((desktop_context(path), value, note))
    return texts


def collapsed(text):
    return " ".join((text or "").split())


def metainfo_elements(root):
    """The metainfo's translatable elements: the name, the summary, the description's
    paragraphs and items, and the keywords (release notes are left in English)."""
    elements = [(root, child) for child in root if child.tag in ("name", "summary")]
    for description in root.findall("description"):
        elements += [(parent, child) for parent in description.iter() for child in parent
                     if child.tag in ("p", "li")]
    for keywords in root.findall("keywords"):
        elements += [(keywords, child) for child in keywords if child.tag == "keyword"]
    return [(parent, child) for parent, child in elements if XML_LANG not in child.attrib]


def metainfo_texts(path):
    root = ET.parse(path).getroot()
    return [(path.name, collapsed(child.text), f"software centre: {child.tag}")
            for _, child in metainfo_elements(root)]


def outside_texts():
    texts = []
    for path in sorted(RESOURCES.glob("*.dlg")):
        texts += template_texts(path)
    texts += resource_table_texts(RESOURCES / "resources.txt")
    for path in DESKTOP_ENTRIES:
        texts += desktop_texts(path)
    for path in METAINFO:
        texts += metainfo_texts(path)
    return texts


def cpp_literal(text):
    escaped = text.replace("\\", "\\\\").replace('"', '\\"').replace("\t", "\\t")
    return '"' + escaped.replace("\n", "\\n") + '"'


def stub_source(texts):
    """C++ that lupdate reads the texts from, each with its note."""
    return "".join(f"//: {note}\nQT_TRANSLATE_NOOP({cpp_literal(context)}, {cpp_literal(text)});\n"
                   for context, text, note in texts)


# ---- The .ts files.


def lupdate_program():
    if os.environ.get("LUPDATE"):
        return os.environ["LUPDATE"]
    bins = subprocess.run(["qtpaths6", "--query", "QT_HOST_BINS"], check=True,
                          capture_output=True, text=True).stdout.strip()
    return str(Path(bins) / "lupdate")


def run_lupdate(ts_files, keep_gone=False, language=None):
    """Brings ts_files up to date with the texts; keep_gone marks a gone text instead of
    dropping it."""
    with tempfile.TemporaryDirectory() as folder:
        stub = Path(folder) / "texts.cpp"
        stub.write_text(stub_source(outside_texts()), encoding="utf-8")
        command = [lupdate_program(), "-silent", "-locations", "none", "-source-language", "en"]
        command += [] if keep_gone else ["-no-obsolete"]
        command += ["-target-language", language] if language else []
        command += [str(path) for path in CODE_FOLDERS] + [str(stub), "-ts"]
        subprocess.run(command + [str(path) for path in ts_files], check=True,
                       capture_output=True)


def language_of(path):
    return Path(path).name.removeprefix("dudevar_").removesuffix(".ts")


def element_text(element):
    """An element's text, with the characters lupdate writes as <byte value="x.."/>."""
    text = element.text or ""
    for child in element:
        if child.tag == "byte":
            text += chr(int(child.get("value").lstrip("x"), 16))
        text += child.tail or ""
    return text


def messages(ts_file):
    """(context, source, translation element) of each message of a .ts file."""
    root = ET.parse(ts_file).getroot()
    for context in root.iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            yield name, element_text(message.find("source")), message.find("translation")


def translated_forms(translation):
    forms = translation.findall("numerusform")
    return [element_text(form) for form in forms] if forms else [element_text(translation)]


def finished(ts_files, context):
    """{language: {text: translation}}: the finished translations of context's texts."""
    table = {}
    for path in ts_files:
        found = table.setdefault(language_of(path), {})
        for name, source, translation in messages(path):
            if name == context and translation.get("type") is None:
                found[source] = translated_forms(translation)[0]
    return table


# ---- The check.

MARKERS = re.compile(r"%[1-9]")
SHORTCUT = re.compile(r"&[^&\s]")


def differences(source, translation, numerus):
    """What a translation does not keep of its text's form. A form of a count's translation
    (numerus) may leave the count (%n) out, as a singular often does."""
    found = []
    for name, character in (("TABs", "\t"), ("line breaks", "\n")):
        if source.count(character) != translation.count(character):
            found.append(name)
    if sorted(MARKERS.findall(source)) != sorted(MARKERS.findall(translation)):
        found.append("%1 markers")
    if "%n" in source and "%n" not in translation and not numerus:
        found.append("%n marker")
    if bool(SHORTCUT.search(source)) != (len(SHORTCUT.findall(translation)) == 1):
        found.append("& shortcut")
    if source.endswith(";") != translation.endswith(";"):
        found.append("closing ';'")
    if source[:1].isspace() != translation[:1].isspace() or (
            source[-1:].isspace() != translation[-1:].isspace()):
        found.append("leading or closing space")
    return found


def check(folder):
    originals = sorted(folder.glob("dudevar_*.ts"))
    if not originals:
        return [f"no translations in {folder}"]
    problems = []
    with tempfile.TemporaryDirectory() as work:
        copies = []
        for path in originals:
            copies.append(Path(work) / path.name)
            shutil.copyfile(path, copies[-1])
        run_lupdate(copies, keep_gone=True)
        for original, copy in zip(originals, copies):
            known = {(context, source) for context, source, _ in messages(original)}
            for context, source, translation in messages(copy):
                where = f"{original.name}: {context}: {source!r}"
                kind = translation.get("type")
                if (context, source) not in known:
                    problems.append(f"{where} is missing")
                elif kind == "unfinished":
                    problems.append(f"{where} is unfinished")
                elif kind in ("vanished", "obsolete"):
                    problems.append(f"{where} is no longer in the sources")
                else:
                    numerus = translation.find("numerusform") is not None
                    for form in translated_forms(translation):
                        if not form:
                            problems.append(f"{where} has an empty translation")
                        for difference in differences(source, form, numerus):
                            problems.append(f"{where}: its translation {form!r} does not keep "
                                            f"the text's {difference}")
    return problems


# ---- The translated menu entries and metainfo.


def translated_desktop_entry(template, ts_files):
    table = finished(ts_files, desktop_context(template))
    lines = []
    for line in template.read_text().splitlines():
        lines.append(line)
        key, equals, value = line.partition("=")
        if equals and key in DESKTOP_KEYS:
            for language in sorted(table):
                translation = table[language].get(value)
                if translation and translation != value:
                    lines.append(f"{key}[{language}]={translation}")
    return "\n".join(lines) + "\n"


def translated_metainfo(source, ts_files):
    table = finished(ts_files, source.name)
    parser = ET.XMLParser(target=ET.TreeBuilder(insert_comments=True))
    tree = ET.parse(source, parser)
    for parent, child in metainfo_elements(tree.getroot()):
        text = collapsed(child.text)
        place = list(parent).index(child)
        for language in sorted(table):
            translation = table[language].get(text)
            if translation and translation != text:
                place += 1
                element = ET.Element(child.tag, {XML_LANG: language})
                element.text = translation
                element.tail = child.tail
                parent.insert(place, element)
    return ET.tostring(tree.getroot(), encoding="unicode", xml_declaration=True) + "\n"


def main(arguments):
    folder = SOURCE / "translations"
    if arguments[:1] == ["--translations"]:
        folder = Path(arguments[1])
        arguments = arguments[2:]
    command, rest = (arguments[0], arguments[1:]) if arguments else ("", [])
    if command == "update":
        run_lupdate(sorted(folder.glob("dudevar_*.ts")))
        for language in rest:
            path = folder / f"dudevar_{language}.ts"
            if not path.exists():
                run_lupdate([path], language=language)
        return 0
    if command == "check":
        problems = check(folder)
        for problem in problems:
            print(problem)
        return 1 if problems else 0
    if command in ("desktop", "metainfo") and len(rest) >= 2:
        source, output = Path(rest[0]), Path(rest[1])
        ts_files = [Path(path) for path in rest[2:]]
        make = translated_desktop_entry if command == "desktop" else translated_metainfo
        output.write_text(make(source, ts_files), encoding="utf-8")
        return 0
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
