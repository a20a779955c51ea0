#pragma once

// main() for widget tests: a QApplication with the program's own look, in
// English whatever the tester's system speaks, so that windows are measured
// and drawn as users see them.

#include "app/Appearance.h"
#include "app/Translation.h"

#include <QApplication>
#include <QTest>

#define ZANTOR_TEST_MAIN(TestObject)                                                               \
    int main(int argc, char *argv[])                                                              \
    {                                                                                              \
        QApplication app(argc, argv);                                                              \
        app::applyAppearance();                                                                    \
        app::installTranslation(QStringLiteral("en"));                                             \
        TestObject test;                                                                           \
        return QTest::qExec(&test, argc, argv);                                                    \
    }
