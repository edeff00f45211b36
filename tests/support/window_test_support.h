// Finding the widgets behind the framework's windows in tests: a dialog's top-level widget and
// each of its controls are named after their ids' names, e.g. "IDD_MAIN" and "IDC_CLOCK".
// SPDX-FileCopyrightText: 2026 dudevar team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>

// The top-level widgets built from the template of that name.
inline QWidgetList DialogWidgets(const char* templateName) {
    QWidgetList found;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == templateName) {
            found.append(widget);
        }
    }
    return found;
}

// The one top-level widget built from the template of that name, or null.
inline QWidget* DialogWidget(const char* templateName) {
    QWidgetList found = DialogWidgets(templateName);
    EXPECT_EQ(found.size(), 1) << "windows of template " << templateName;
    return found.size() == 1 ? found.front() : nullptr;
}

template <class Widget>
Widget* ControlWidget(const char* templateName, const QString& controlName) {
    QWidget* dialog = DialogWidget(templateName);
    Widget* control = dialog ? dialog->findChild<Widget*>(controlName) : nullptr;
    EXPECT_NE(control, nullptr) << "control " << controlName.toStdString() << " of template "
                                << templateName;
    return control;
}
