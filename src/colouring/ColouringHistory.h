#pragma once

#include "records/ElementList.h"
#include "pictures/WorkBitmaps.h"

#include <QString>

// The undo history of the colouring tool: one set of picture files a step in
// the step folder ("0000.bmp" the coloured picture, "0000T.bmp" the mask as a
// picture, "0000S.bmp" the reference line picture of an opacity click), and,
// for a layer with a vector drawing, the click that made each step.
class ColouringHistory {
public:
    explicit ColouringHistory(QString folder = {}) : m_folder(std::move(folder)) {}
    void setFolder(const QString& folder) { m_folder = folder; }
    const QString& folder() const { return m_folder; }

    // The step shown now and the highest step that can be redone (-1 before the
    // first step is written).
    int EtapeCouleur = -1;
    int DerniereEtapeCouleur = -1;
    // Entry i: the click that made step i + 1.
    LesClics ClicsCouleur;

    // Step 0 of a new history: the counters at 0, its files written, the clicks
    // emptied. False with the reason when a file cannot be written (the history
    // then stays as it was).
    bool start(const WorkBitmaps& work, QString* error = nullptr);
    // The next step after a click: its files (with the reference line picture
    // when asked), then the counters. A step that cannot be written is not
    // counted: false, counters and clicks as they were.
    bool addStep(const WorkBitmaps& work, bool withReference, QString* error = nullptr);
    // The click of the step just added: the list cut to the steps that remain,
    // the record at EtapeCouleur - 1.
    void recordClick(const UnClic& click);
    // Undo and redo: the step before (at least 0) or after (at most the highest)
    // is read back into the coloured picture and the mask. A step that cannot be
    // read changes nothing: false with the reason.
    bool undo(WorkBitmaps& work, QString* error = nullptr);
    bool redo(WorkBitmaps& work, QString* error = nullptr);
    // A step before the one shown, or one undone after it.
    bool canUndo() const { return EtapeCouleur > 0; }
    bool canRedo() const { return EtapeCouleur >= 0 && EtapeCouleur < DerniereEtapeCouleur; }
    // Reads step n into the work pictures (ChargerEtapeCouleur).
    bool ChargerEtapeCouleur(int n, WorkBitmaps& work, QString* error = nullptr) const;
    // The history ends: counters at -1, clicks emptied, the step folder emptied.
    void clear();

    // The file of step n with its suffix ("", "T" or "S").
    QString stepFile(int n, const QString& suffix) const;

private:
    bool writeStep(int n, const WorkBitmaps& work, bool withReference, QString* error) const;
    QString m_folder;
};

// The clicks of a history appended to a drawing's element list. Pruning walks
// from the last record back with one "superseded" flag a kind: a record is kept
// while its kind's flag is clear, and a kept record made with "Ensemble" sets it,
// so an "Ensemble" click drops the earlier records of its kind. Opaque records
// (kind 1) replay on one zone each and are never dropped.
void pruneColouringClicks(LesClics& clicks);
