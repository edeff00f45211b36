// Tests of the windows in every language the program ships: each control's text fits the place
// its template gives it, the report's column titles keep to their columns, and the report window
// shows its heading in the user's language over the same table.
// SPDX-FileCopyrightText: 2026 dudevar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAbstractButton>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QPlainTextEdit>
#include <QStyleOptionButton>
#include <algorithm>
#include <memory>
#include <optional>
#include <string>

#include "application.h"
#include "dialog.h"
#include "locale_environment.h"
#include "report_format.h"
#include "report_window.h"
#include "res/resource.h"
#include "translations.h"
#include "window_test_support.h"

namespace {

// The languages of the catalogues the program embeds, e.g. "de" and "pt_BR".
QStringList ShippedLanguages() {
    QStringList languages;
    for (const QString& file : QDir(":/translations").entryList(QDir::Files)) {
        languages.append(file.sliced(0, file.size() - 3).remove("dudevar_"));
    }
    return languages;
}

// The program in the language of a desktop locale (LANG) while it lives, in English after.
class Translated {
  public:
    explicit Translated(const QString& language)
        : locale_((language + ".UTF-8").toStdString()),
          environment_(std::in_place,
                       std::vector<const char*>{nullptr, nullptr, nullptr, locale_.c_str()}) {
        InstallTranslations();
    }
    ~Translated() {
        environment_.reset();
        InstallTranslations();
    }

  private:
    std::string locale_;
    std::optional<LocaleEnvironment> environment_;
};

// A dialog of that template built for the test, with the top-level widget built for it.
struct BuiltDialog {
    std::unique_ptr<CDialog> dialog;
    QWidget* widget = nullptr;
};

BuiltDialog Build(UINT templateId, const char* templateName) {
    const QWidgetList before = DialogWidgets(templateName);
    BuiltDialog built{std::make_unique<CDialog>(templateId)};
    EXPECT_TRUE(built.dialog->Create(templateId)) << templateName;
    for (QWidget* widget : DialogWidgets(templateName)) {
        if (!before.contains(widget)) {
            built.widget = widget;
        }
    }
    if (built.widget != nullptr) {
        built.widget->ensurePolished();
    }
    return built;
}

// The width a button gives its text: beside the check box's mark, or inside the push button's
// frame.
int TextRoom(QAbstractButton* button) {
    QStyleOptionButton option;
    option.initFrom(button);
    option.rect = button->rect();
    const QStyle::SubElement contents = qobject_cast<QCheckBox*>(button)
                                            ? QStyle::SE_CheckBoxContents
                                            : QStyle::SE_PushButtonContents;
    return button->style()->subElementRect(contents, &option, button).width();
}

// A control's text: its name, the text, the width the text takes and the width the control
// gives it.
struct ControlText {
    std::string name;
    QString text;
    int width;
    int room;
};

// The texts of the dialog's buttons and labels, in the order the dialog made them.
std::vector<ControlText> ControlTexts(QWidget* dialog) {
    std::vector<ControlText> texts;
    const auto add = [&](QWidget* control, const QString& text, int room) {
        control->ensurePolished();
        const int width = control->fontMetrics().horizontalAdvance(QString(text).remove('&'));
        texts.push_back({control->objectName().toStdString(), text, width, room});
    };
    for (QAbstractButton* button : dialog->findChildren<QAbstractButton*>()) {
        add(button, button->text(), TextRoom(button));
    }
    for (QLabel* label : dialog->findChildren<QLabel*>()) {
        add(label, label->text(), label->contentsRect().width());
    }
    return texts;
}

// The English texts are the measure: a few of them fill their controls to the last pixel or one
// beyond, and a translation may do as much but no more.
TEST(TranslatedWindows, EveryTextFitsItsControlInEveryLanguage) {
    const struct {
        UINT id;
        const char* name;
    } templates[] = {{IDD_MAIN, "IDD_MAIN"},
                     {IDD_SETUP, "IDD_SETUP"},
                     {IDD_REPORT, "IDD_REPORT"},
                     {IDD_MYABOUT, "IDD_MYABOUT"},
                     {IDD_ABOUTBOX, "IDD_ABOUTBOX"}};
    const QStringList languages = ShippedLanguages();
    ASSERT_FALSE(languages.isEmpty());
    for (const auto& t : templates) {
        std::vector<ControlText> english;
        {
            BuiltDialog built = Build(t.id, t.name);
            ASSERT_NE(built.widget, nullptr) << t.name;
            english = ControlTexts(built.widget);
        }
        for (const QString& language : languages) {
            Translated translated(language);
            BuiltDialog built = Build(t.id, t.name);
            const std::vector<ControlText> texts = ControlTexts(built.widget);
            ASSERT_EQ(texts.size(), english.size());
            for (size_t i = 0; i < texts.size(); ++i) {
                EXPECT_LE(texts[i].width, std::max(texts[i].room, english[i].width))
                    << t.name << " " << texts[i].name << " in " << language.toStdString() << ": \""
                    << texts[i].text.toStdString() << "\" in " << texts[i].room << " pixels";
            }
        }
    }
}

TEST(TranslatedWindows, ReportColumnTitlesKeepToTheirColumnsInEveryLanguage) {
    BuiltDialog report = Build(IDD_REPORT, "IDD_REPORT");
    ASSERT_NE(report.widget, nullptr);
    auto* text = report.widget->findChild<QPlainTextEdit*>("IDC_TEXT");
    ASSERT_NE(text, nullptr);
    text->ensurePolished();
    for (const QString& language : QStringList{"C"} + ShippedLanguages()) {
        Translated translated(language);
        char heading[200];
        ASSERT_GT(LoadStringA(AfxGetInstanceHandle(), IDS_REPORT_HEADING, heading, sizeof heading),
                  0);
        // A row's values stand two tab stops apart: a title as wide as one would push the
        // titles after it out of their columns. The last title has the line's rest.
        const QStringList titles = QString::fromUtf8(heading).split("\t\t");
        ASSERT_EQ(titles.size(), 4) << language.toStdString();
        for (qsizetype i = 0; i + 1 < titles.size(); ++i) {
            EXPECT_LT(text->fontMetrics().horizontalAdvance(titles[i]), text->tabStopDistance())
                << titles[i].toStdString() << " in " << language.toStdString();
        }
    }
}

// The line Setup shows in a class is set from the string table, so the template check above sees
// it empty.
TEST(TranslatedWindows, SetupsClassLineFitsItsControlInEveryLanguage) {
    BuiltDialog setup = Build(IDD_SETUP, "IDD_SETUP");
    ASSERT_NE(setup.widget, nullptr);
    auto* note = setup.widget->findChild<QLabel*>("IDC_CLASS_NOTE");
    ASSERT_NE(note, nullptr);
    note->ensurePolished();
    for (const QString& language : QStringList{"C"} + ShippedLanguages()) {
        Translated translated(language);
        char line[200];
        ASSERT_GT(LoadStringA(AfxGetInstanceHandle(), IDS_CLASS_NOTE, line, sizeof line), 0);
        EXPECT_LE(note->fontMetrics().horizontalAdvance(QString::fromUtf8(line)),
                  note->contentsRect().width())
            << line << " in " << language.toStdString();
    }
}

TEST(TranslatedWindows, ReportWindowShowsTheHeadingInTheUsersLanguageOverTheSameTable) {
    const std::string table = "A\t\t3\t\t1\t\t75\r\ng\t\t1\t\t2\t\t33\r\n";
    const std::string report = std::string(kColumnHeading) + "\r\n\r\n" + table;
    const auto shown = [] {
        return ControlWidget<QPlainTextEdit>("IDD_REPORT", "IDC_TEXT")->toPlainText();
    };
    OpenReport();
    {
        Translated german("de");
        const QString heading = QCoreApplication::translate("resources", kColumnHeading.data());
        ASSERT_NE(heading, QString::fromUtf8(kColumnHeading.data())) << "no German heading";
        ShowReport(report);
        EXPECT_EQ(shown(), heading + "\n\n" + QString::fromStdString(table).remove('\r'));
    }
    ShowReport(report);
    EXPECT_EQ(shown(), QString::fromStdString(report).remove('\r'));
}

}  // namespace
