#pragma once
// The mains of the test executables: each seals the process (private install
// folder, settings store and HOME) before the application object exists and
// before the first test runs.

#include "TestSupport.h"

#include <QTest>

#define TV_TEST_MAIN_WITH(AppClass, TestObject)                                                  \
    int main(int argc, char **argv)                                                              \
    {                                                                                            \
        tvtest::SealTestProcess();                                                               \
        AppClass app(argc, argv);                                                                \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                 \
        TestObject tc;                                                                           \
        QTEST_SET_MAIN_SOURCE_PATH                                                               \
        return QTest::qExec(&tc, argc, argv);                                                    \
    }

// Tests of core code: no window system at all.
#define TV_TEST_MAIN(TestObject) TV_TEST_MAIN_WITH(QCoreApplication, TestObject)

// Tests that open windows; they include GuiTestSupport.h, which brings QApplication.
#define TV_GUI_TEST_MAIN(TestObject) TV_TEST_MAIN_WITH(QApplication, TestObject)
