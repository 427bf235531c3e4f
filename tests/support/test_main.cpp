#include "text/ProgramPaths.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    // Tests never need a display: set before any QApplication exists, so that
    // listing the tests at build time works on a machine without one.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    // The helpers of the project's own (the decoder helper) are found where the
    // build lays them, beside Vorn, not beside the test.
    setExecutableFolder(QStringLiteral(VORN_PROGRAM_DIR));
    return RUN_ALL_TESTS();
}
