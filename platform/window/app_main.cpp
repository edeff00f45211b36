// The process entry point: hands over to the framework, which runs the application object.
// SPDX-FileCopyrightText: 2026 dudevar team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "application.h"

int main(int argc, char** argv) {
    return RunApplication(argc, argv);
}
