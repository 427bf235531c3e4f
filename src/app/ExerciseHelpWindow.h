#pragma once

#include <QWidget>

class QTextBrowser;

// The exercise help window: local HTML pages, always on top. Their pictures
// are read by the program's picture loader (PictureBrowser).
// Its code name: TFAIDEX.
class ExerciseHelpWindow : public QWidget {
    Q_OBJECT
public:
    explicit ExerciseHelpWindow(QWidget* parent = nullptr);
    QTextBrowser* websit2 = nullptr;

    // Shows a local page (an absolute path).
    void naviguer(const QString& path);
};
