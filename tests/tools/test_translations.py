# tools/translations.py: its check on copies of the shipped translations, each spoiled in one way,
# and the menu entry and metainfo it makes from a small translation of its own.
# SPDX-FileCopyrightText: 2026 dudevar team
# SPDX-License-Identifier: GPL-3.0-or-later
import re
import shutil
import subprocess
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ET
from pathlib import Path

SOURCE = Path(__file__).resolve().parents[2]
TOOL = SOURCE / "tools" / "translations.py"
XML_LANG = "{http://www.w3.org/XML/1998/namespace}lang"

ENTRY = SOURCE / "ui" / "res" / "dudevar.desktop.in"
METAINFO = SOURCE / "packaging" / "org.example.dudevar.metainfo.xml"
SUMMARY = "Learn the characters on the keys: see, hear and type them"
# A German translation of a few texts: finished, unfinished, and one kept as it is.
FIXTURE = f"""<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>dudevar.desktop</name>
    <message>
        <source>dudevar</source>
        <translation>dudevar</translation>
    </message>
    <message>
        <source>{SUMMARY}</source>
        <translation>Zeichen lernen</translation>
    </message>
    <message>
        <source>Key Character Drill</source>
        <translation type="unfinished">Halb fertig</translation>
    </message>
</context>
<context>
    <name>org.example.dudevar.metainfo.xml</name>
    <message>
        <source>{SUMMARY}</source>
        <translation>Zeichen lernen</translation>
    </message>
    <message>
        <source>What a parent gets:</source>
        <translation>Was Eltern bekommen:</translation>
    </message>
    <message>
        <source>letters</source>
        <translation>Buchstaben</translation>
    </message>
    <message>
        <source>digits</source>
        <translation type="unfinished">Ziffern</translation>
    </message>
</context>
</TS>
"""


class TranslationsToolTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(tempfile.mkdtemp(prefix="dudevar-translations-"))
        self.addCleanup(shutil.rmtree, self.folder)

    def run_tool(self, *arguments):
        return subprocess.run([sys.executable, "-B", str(TOOL), *arguments],
                              capture_output=True, text=True)

    def edit(self, file_name, old, new):
        path = self.folder / file_name
        text = path.read_text(encoding="utf-8")
        if old not in text:
            self.fail(f"{old!r} is not in {file_name}")
        path.write_text(text.replace(old, new, 1), encoding="utf-8")

    def test_check_names_each_text_a_language_has_out_of_place(self):
        for path in (SOURCE / "translations").glob("dudevar_*.ts"):
            shutil.copy(path, self.folder)
        passed = self.run_tool("--translations", str(self.folder), "check")
        self.assertEqual((passed.returncode, passed.stdout), (0, ""), passed.stderr)

        self.edit("dudevar_de.ts", "<source>Sessions</source>\n        <translation>Übungen"
                  "</translation>", "<source>Gone text</source>\n        <translation>Weg"
                  "</translation>")
        self.edit("dudevar_de.ts", "<translation>Abbrechen</translation>",
                  '<translation type="unfinished">Abbrechen</translation>')
        self.edit("dudevar_de.ts", "Zeichen\t\tRichtig", "Zeichen\tRichtig")
        self.edit("dudevar_de.ts", "<translation>Diese &amp;üben...", "<translation>Diese üben...")
        self.edit("dudevar_fr.ts", "Le rapport n’a pas pu être lu&#xa0;: %1.",
                  "Le rapport n’a pas pu être lu.")
        self.edit("dudevar_fr.ts", "<translation>Réglages</translation>", "<translation>"
                  "</translation>")
        failed = self.run_tool("--translations", str(self.folder), "check")
        self.assertEqual(failed.returncode, 1, failed.stderr)
        self.assertEqual(sorted(failed.stdout.splitlines()), sorted([
            "dudevar_de.ts: Column: 'Sessions' is missing",
            "dudevar_de.ts: Column: 'Gone text' is no longer in the sources",
            "dudevar_de.ts: IDD_SETUP: 'Cancel' is unfinished",
            "dudevar_de.ts: ProgressWindow: '&Practise these...': its translation "
            "'Diese üben...' does not keep the text's & shortcut",
            "dudevar_de.ts: resources: 'Letter\\t\\tCorrect\\t\\tWrong\\t\\tPercent Correct': "
            "its translation 'Zeichen\\tRichtig\\t\\tFalsch\\t\\tProzent richtig' does not keep "
            "the text's TABs",
            "dudevar_fr.ts: ProgressWindow: 'The report could not be read: %1.': its translation "
            "'Le rapport n’a pas pu être lu.' does not keep the text's %1 markers",
            "dudevar_fr.ts: IDD_MAIN: 'Setup' has an empty translation",
        ]))

    def test_menu_entry_gets_the_finished_translations_that_differ(self):
        (self.folder / "dudevar_de.ts").write_text(FIXTURE, encoding="utf-8")
        made = self.folder / "dudevar.desktop.in"
        self.run_tool("desktop", str(ENTRY), str(made), str(self.folder / "dudevar_de.ts"))
        lines = made.read_text(encoding="utf-8").splitlines()
        translated = [line for line in lines if re.match(r"\w+\[", line)]
        self.assertEqual(translated, ["Comment[de]=Zeichen lernen"])
        self.assertEqual(lines[lines.index(f"Comment={SUMMARY}") + 1], "Comment[de]=Zeichen lernen")
        self.assertEqual([line for line in lines if line not in translated],
                         ENTRY.read_text().splitlines())

    def test_metainfo_gets_each_finished_translation_after_its_text(self):
        (self.folder / "dudevar_de.ts").write_text(FIXTURE, encoding="utf-8")
        made = self.folder / "metainfo.xml"
        self.run_tool("metainfo", str(METAINFO), str(made), str(self.folder / "dudevar_de.ts"))
        root = ET.parse(made).getroot()
        german = [(element.tag, element.text) for element in root.iter()
                  if element.get(XML_LANG) == "de"]
        self.assertEqual(german, [("summary", "Zeichen lernen"), ("p", "Was Eltern bekommen:"),
                                  ("keyword", "Buchstaben")])
        children = list(root)
        summary = [child.tag for child in children].index("summary")
        self.assertEqual(children[summary + 1].get(XML_LANG), "de")
        english = ET.parse(METAINFO).getroot()
        self.assertEqual([(e.tag, e.text) for e in root.iter() if e.get(XML_LANG) is None],
                         [(e.tag, e.text) for e in english.iter()])


if __name__ == "__main__":
    unittest.main(verbosity=2)
