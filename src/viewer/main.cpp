/*
 * Starts the viewer by setting up the application, its style, icon and Qt translations. It finds
 * the data root from the working and program directories and builds the main window with the
 * dialog service and the loaded texts. It then runs the event loop; if the window's FormCreate
 * fails, it exits with code 1 instead.
 */
#include "ViewerPaths.h"
#include "ViewerTexts.h"
#include "ViewerWindow.h"

#include "common/DialogService.h"
#include "common/HeapSettings.h"
#include "language/LanguageTable.h"
#include "language/QtTranslations.h"
#include "widgets/ProgramIcon.h"
#include "widgets/ProgramStyle.h"

#include <QApplication>
#include <QDir>

int main(int argc, char** argv)
{
    settleHeapThresholds();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Pellimar"));
    programstyle::install();
    QApplication::setWindowIcon(programicon::icon(programicon::Program::Pellimar));

    // Qt's own dialogs and buttons speak the language chosen in Vorn.
    qttranslations::install(qttranslations::storedLanguage(languageNumberPath(QCoreApplication::applicationDirPath())));

    pellimar::ViewerPaths paths;
    paths.root = pellimar::resolveDataRoot(QDir::currentPath(), QCoreApplication::applicationDirPath());
    // Declared before the window, so it is destroyed after it; it gets the window as its parent
    // only once the window exists.
    MessageBoxDialogService dialogs;
    // Its own texts too, from the table both programs hold.
    pellimar::ViewerWindow window(paths, dialogs, pellimar::loadViewerTexts(QCoreApplication::applicationDirPath()));
    dialogs.setParent(&window);
    if (!window.FormCreate())
        return 1;
    window.show();
    return app.exec();
}
