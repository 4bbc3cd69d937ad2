#pragma once
// A Qt application for the front-end tests, on the offscreen platform unless
// another is chosen.
#include <QApplication>

namespace zandor::test {

inline void ensureQtApp()
{
    static int argc = 1;
    static char name[] = "app_tests";
    static char* argv[] = {name, nullptr};
    if (!QApplication::instance()) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        new QApplication(argc, argv);
    }
}

} // namespace zandor::test
