#include "ViewerPaths.h"
#include "ViewerWindow.h"

#include "common/DialogService.h"

#include <QApplication>
#include <QDir>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Pellimar"));

    pellimar::ViewerPaths paths;
    paths.root = pellimar::resolveDataRoot(QDir::currentPath(), QCoreApplication::applicationDirPath());
    MessageBoxDialogService dialogs;
    pellimar::TFP window(paths, dialogs);
    dialogs.setParent(&window);
    if (!window.FormCreate())
        return 1;
    window.show();
    return app.exec();
}
