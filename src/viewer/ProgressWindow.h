#pragma once

#include "ProgressStepper.h"
#include "ViewerPaths.h"

#include <QStringList>
#include <QWidget>

#include <functional>

class QProgressBar;
class QTimer;

namespace pellimar {

class GlossaryIndex;

// ProgressWindow: the small always-on-top window under which the glossary index is built.
// Its bar moves at most every 0.2 seconds while the build runs; its timer closes it
// once no build is running any more.
// Its code name: TFPgb.
class ProgressWindow : public QWidget {
    Q_OBJECT
public:
    // `busy` tells whether a build is running (IndexEnCours).
    ProgressWindow(const QString& caption, std::function<bool()> busy, QWidget* parent = nullptr);

    // Shows the window and lets it paint before a build starts.
    void showNow();

    // LancerChargement: reads the glossary word file into the list; false with
    // the reason when it cannot be read (the list is then empty).
    bool LancerChargement(const ViewerPaths& paths, QStringList& motsIndex, QString* error = nullptr);
    // LancerConstruction: builds the index, moving the bar as it goes.
    void LancerConstruction(GlossaryIndex& index, const QStringList& motsIndex,
                            const QStringList& lignesEcus);

    QProgressBar* bar() const { return m_bar; }

private:
    void TimRechTimer();

    QProgressBar* m_bar;
    QTimer* m_timer;
    std::function<bool()> m_busy;
    ProgressStepper m_stepper;
};

} // namespace pellimar
