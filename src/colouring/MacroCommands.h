#pragma once

#include "BatchMacros.h"

#include "records/FilterSettings.h"

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <memory>

class BackgroundWork;

class ColouringArea;
class DocumentCommands;
class MacroRunner;
class MainEnvironment;
class MacroWindow;
class QWidget;

// The batch macros of the Operations menu: the choice of a macro and of its
// folder, the macro window, and the run over the folder's documents. The file
// panel that shows the folder is reached through the area's host.
class MacroCommands : public QObject {
    Q_OBJECT
public:
    // A run of the filters macro writes the area's FiltresValides.
    MacroCommands(MainEnvironment& env, DocumentCommands& documents, ColouringArea& area, QObject* parent = nullptr);
    ~MacroCommands() override;

    // The four macro actions (tag 571, 589, 609, 608): the macro window made,
    // both filter boxes off, then ChoisirMacro.
    void OP00_Macros(int tag);
    // Refused with "Macro non reconnue" for another tag, with message 729 while a
    // document is open; otherwise the file panel shows operation 190.
    void ChoisirMacro(int tag);
    // The procedure lines of operation 190 in the memo; the window shown.
    void showProcedure(const QStringList& lines);
    // Kind 4: a document chosen in the file panel gives its shield picture.
    // False, reported, when it cannot.
    bool chooseShape(const QString& path);
    // The start button: asks, then runs the macro over the panel's folder.
    void MA00_LancerTrait();
    // The abandon button: a run asks to stop before its next document and the
    // window stays until it stops; with no run the window closes.
    void abandon();
    // The end of a run, whatever its end.
    void FinirMacro();

    MacroWindow* window() const { return m_window.data(); }
    MacroRunner* runner() const { return m_runner.get(); }

    int TypeMacro = 0;
    bool ModeMacro = false;     // from the choice of a macro to its end
    bool MacroPreparee = false; // from the start of a run to its end
    bool MacroForme = false;    // kind 4
    QImage ImageFormeMacro;
    QString NomFormeMacro;
    QString DossierMacro;

private:
    QString text(int entry, const char* fallback) const;
    // Text `entry` as the caption of a label or button of the macro window;
    // its tag keeps that text after a change of language.
    void showCaption(QWidget* widget, int entry, const char* fallback);
    void showStartState();
    void runFinished();

    MainEnvironment& m_env;
    DocumentCommands& m_documents;
    ColouringArea& m_area;
    const EnsFIL& m_filtresValides;
    QPointer<MacroWindow> m_window;
    std::unique_ptr<MacroRunner> m_runner;
    std::unique_ptr<macros::RenderingRun> m_rendering;
    // The documents of a run are read and written with no window of their
    // own: the macro window's abandon button is the run's one stop button.
    std::unique_ptr<BackgroundWork> m_unshown;
    bool m_hourglass = false;
};
