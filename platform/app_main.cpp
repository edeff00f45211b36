// The process entry point: hands over to the framework, which runs the application object.
#include "framework.h"

int main(int argc, char** argv) {
    return RunApplication(argc, argv);
}
