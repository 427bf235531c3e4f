/*
 * A top-level window kept above the others, whose only content is a picture browser filling it
 * edge to edge; naviguer loads a local file into it, then shows and raises the window.
 */
#include "ExerciseHelpWindow.h"

#include "widgets/PictureBrowser.h"
#include "widgets/ScreenFit.h"

#include <QUrl>
#include <QVBoxLayout>

ExerciseHelpWindow::ExerciseHelpWindow(QWidget* parent) : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("FAIDEX"));
    setWindowTitle(QStringLiteral("AIDE - EXERCICES"));
    screenfit::placeWindow(this, QRect(1100, 27, 450, 810));
    websit2 = new PictureBrowser(this);
    websit2->setObjectName(QStringLiteral("websit2"));
    // Links are not handed to the desktop's external opener.
    websit2->setOpenExternalLinks(false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(websit2);
}

void ExerciseHelpWindow::naviguer(const QString& path)
{
    websit2->setSource(QUrl::fromLocalFile(path));
    show();
    raise();
}
