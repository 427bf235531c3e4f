#include "MessageBoxDialogs.h"
#include "ViewerPaths.h"
#include "ViewerWindow.h"

#include <QApplication>
#include <QDir>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Pellimar"));

    pellimar::ViewerPaths paths;
    paths.root = pellimar::resolveDataRoot(QDir::currentPath(), QCoreApplication::applicationDirPath());
    pellimar::MessageBoxDialogs dialogs;
    pellimar::TFP window(paths, dialogs);
    if (!window.FormCreate())
        return 1;
    window.show();
    return app.exec();
}
