// Finding the widgets behind the framework's windows in tests: a dialog's top-level widget is
// named "dialog<template id>" and each control "id<control id>" by the framework.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>

// The top-level widgets built from a template.
inline QWidgetList DialogWidgets(int templateId) {
    QWidgetList found;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == QString("dialog%1").arg(templateId)) {
            found.append(widget);
        }
    }
    return found;
}

// The one top-level widget built from a template, or null.
inline QWidget* DialogWidget(int templateId) {
    QWidgetList found = DialogWidgets(templateId);
    EXPECT_EQ(found.size(), 1) << "windows of template " << templateId;
    return found.size() == 1 ? found.front() : nullptr;
}

template <class Widget>
Widget* ControlWidget(int templateId, int controlId) {
    QWidget* dialog = DialogWidget(templateId);
    Widget* control = dialog ? dialog->findChild<Widget*>(QString("id%1").arg(controlId)) : nullptr;
    EXPECT_NE(control, nullptr) << "control " << controlId << " of template " << templateId;
    return control;
}
