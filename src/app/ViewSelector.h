#pragma once

#include <QObject>

class ColouringArea;
class DocumentCommands;
class DrawingModule;
class MainEnvironment;
class RadioGroup;
class ViewSelectorFrame;
class QWidget;

// The view selector beside the documents: the frame of the six views
// (tsxc_rgTyp) and the view mode the display reads (tsxc_rgTIM, never shown).
// A view chosen in the frame or from code becomes the documents' view.
class ViewSelector : public QObject {
    Q_OBJECT
public:
    // While the drawing module (3) or the colouring module (7) is open, it shows
    // the document: the drawing module is made on first use (null until then).
    ViewSelector(QWidget* slot, MainEnvironment& env, DocumentCommands& documents, DrawingModule* const& drawing,
                 ColouringArea& colouring, QObject* parent = nullptr);

    ViewSelectorFrame* frame() const { return m_frame; }
    RadioGroup* modes() const { return m_modes; }

    // A button of the frame: the frame checks it and the view mode follows.
    void MODU_ChoixVirtuel(int tag);
    // The view chosen: its button follows, the display takes it and an open
    // document is shown again by whoever draws it now.
    void ANEX_ChoixVue(int view);
    // Back to the first view, without a word (a module closed).
    void reset();
    // The view mode starts again from the first view, without a word; with its
    // button checked too.
    void resetMode();
    void resetModeAndButton();
    // The frame takes the width its labels need in the language of the moment.
    void fitToLabels();

private:
    MainEnvironment& m_env;
    DocumentCommands& m_documents;
    DrawingModule* const& m_drawing;
    ColouringArea& m_colouring;
    QWidget* m_slot;
    ViewSelectorFrame* m_frame;
    RadioGroup* m_modes;
};
