// The fixture of the window tests: drill data as start-up prepares it, in a temporary folder with
// its own settings hive and report file, and the main window created modeless as the
// application's main window. The windows themselves are ui/'s.
// SPDX-FileCopyrightText: 2026 dudevar team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <QAbstractButton>
#include <QLineEdit>
#include <QTest>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "application.h"
#include "drill_engine.h"
#include "drill_records.h"
#include "file_bytes.h"
#include "letter_table.h"
#include "main_window.h"
#include "res/resource.h"
#include "settings_record.h"
#include "setup_window.h"
#include "temp_hive.h"
#include "window_test_support.h"

class DrillWindowTest : public testing::Test {
  protected:
    void SetUp() override {
        char pattern[] = "/tmp/dudevar-ui-XXXXXX";
        root = mkdtemp(pattern);
        std::filesystem::create_directories(root / "app" / "letters");
        std::filesystem::create_directories(root / "config" / "dudevar");
        setenv("XDG_CONFIG_HOME", (root / "config").c_str(), 1);
        UseMachineHive((root / "machine.reg").string());  // none
        std::ofstream(HivePath(), std::ios::binary) << HiveWithSettingsKey("");

        ResetDrillRecords();
        BuildLetterTable();
        settings.pictureOn = 1;
        settings.soundOn = 0;
        settings.useTimer = 1;
        settings.maxTimer = 300;
        settings.appFolder = (root / "app").string();
        settings.reportPath = ReportPath().string();
        drillEngine.remaining = settings.maxTimer;
        BuildActiveList();
        setupShowing = 0;

        window = std::make_unique<RuzarodaDiv>();
        AfxGetApp()->m_pMainWnd = window.get();
        ASSERT_TRUE(window->Create(IDD_MAIN));
    }

    void TearDown() override {
        AfxGetApp()->m_pMainWnd = nullptr;
        window.reset();
        UseMachineHive("");
        unsetenv("XDG_CONFIG_HOME");
        std::filesystem::remove_all(root);
    }

    std::filesystem::path HivePath() const { return root / "config" / "dudevar" / "system.reg"; }
    std::filesystem::path ReportPath() const { return root / "report.txt"; }

    // A number stored under the settings key, or nothing.
    std::optional<std::int32_t> StoredNumber(const char* name) const {
        return ::StoredNumber(HivePath(), name);
    }

    static void Click(const char* templateName, const QString& controlName) {
        auto* button = ControlWidget<QAbstractButton>(templateName, controlName);
        ASSERT_NE(button, nullptr);
        QTest::mouseClick(button, Qt::LeftButton);
    }

    std::filesystem::path root;
    std::unique_ptr<RuzarodaDiv> window;
};
