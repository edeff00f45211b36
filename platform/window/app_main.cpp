// The process entry point: hands over to the framework, which runs the application object.
#include "application.h"

int main(int argc, char** argv) {
    return RunApplication(argc, argv);
}
