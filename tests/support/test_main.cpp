#include "text/ProgramPaths.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    // Tests never need a display: set before any QApplication exists, so that
    // listing the tests at build time works on a machine without one.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The tests do not test the user's desktop: its theme (a dark colour scheme,
    // a larger font), its style and its scaling are not theirs. The tests of a
    // desktop's looks set the palette, style or font they test.
    for (const char* desktop : {"QT_QPA_PLATFORMTHEME", "QT_STYLE_OVERRIDE", "QT_SCALE_FACTOR",
                                "QT_SCREEN_SCALE_FACTORS", "QT_FONT_DPI", "QT_ENABLE_HIGHDPI_SCALING"})
        qunsetenv(desktop);
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    // The helpers of the project's own (the decoder helper) are found where the
    // build lays them, beside Vorn, not beside the test.
    setExecutableFolder(QStringLiteral(VORN_PROGRAM_DIR));
    return RUN_ALL_TESTS();
}
