// Entry point of the window tests: runs them inside the application object's InitInstance, so
// the toolkit, its event filters and the application object are those of the program's own run.
// SPDX-FileCopyrightText: 2026 dudevar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <unistd.h>
#include <QFontDatabase>
#include <QStringList>

#include <cstdlib>
#include <filesystem>

#include "application.h"

namespace {

int testResult = 1;

class TestApplication : public CWinApp {
  public:
    BOOL InitInstance() override {
        // The tests set environment variables, which the filling of the font database on its own
        // thread at start reads: the database's lock holds this call until it is filled.
        QFontDatabase::families();
        testResult = RUN_ALL_TESTS();
        return FALSE;
    }
};

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests)) {
        return RUN_ALL_TESTS();  // listing the tests needs no toolkit
    }
    // The toolkit wants a private runtime folder; each test process gets its own.
    char runtime[] = "/tmp/window-test-XXXXXX";
    if (mkdtemp(runtime) != nullptr) {
        setenv("XDG_RUNTIME_DIR", runtime, 1);
    }
    // The windows are English whatever the desktop's language; a test wanting another sets it.
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"}) {
        unsetenv(variable);
    }
    setenv("LANG", "C.UTF-8", 1);
    TestApplication application;
    RunApplication(argc, argv);
    std::filesystem::remove_all(runtime);
    return testResult;
}
