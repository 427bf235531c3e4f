// The program block: the application, its title, the main window and the
// message loop. The program folder is the executable's own folder, whatever the
// current directory (it may be the user's home, holding a temp/ of its own).
#include "TFP.h"

#include "common/HeapSettings.h"
#include "widgets/ProgramIcon.h"
#include "widgets/ProgramStyle.h"
#include "widgets/ScreenFit.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char** argv)
{
    settleHeapThresholds();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("MORVANEL"));
    programstyle::install();
    QApplication::setWindowIcon(programicon::icon(programicon::Program::Vorn));

    StartOptions options;
    options.programFolder = QCoreApplication::applicationDirPath();
    TFP window(options);
    if (window.FormCreate() != TFP::StartResult::Started)
        return 1;
    // The window keeps its size where the screen's free area holds it.
    screenfit::centreWindow(&window, window.size());
    window.show();
    // For the start-up benchmark: end as soon as the window is shown.
    if (qEnvironmentVariableIsSet("VORN_QUIT_WHEN_SHOWN"))
        QTimer::singleShot(0, &app, &QCoreApplication::quit);
    return app.exec();
}
