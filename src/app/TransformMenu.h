#pragma once

#include "TransformPagesHost.h"

#include <QObject>

class ArrangementPage;
class DialogService;
class DocumentCommands;
class MainEnvironment;
class MainMenus;
class MainPages;
class QAction;
class TransformOptions;
class TransformationPage;

// The turn and flip menu (tags 75..78), the transformation page and its menu
// items, the layer editing options beside it and the arrangement page.
class TransformMenu : public QObject, private TransformPagesHost {
    Q_OBJECT
public:
    TransformMenu(MainEnvironment& env, MainMenus& menus, MainPages& pages, DocumentCommands& documents,
                  QObject* parent = nullptr);

    void TR00_PivoterRetourner(int tag);
    void TR05_TrsfParam();
    void TR07_EcranDimension();
    void TR08_EcranRotation();

    TransformOptions& options() const { return *m_options; }
    TransformationPage* transformationPage() const { return m_transformation; }
    ArrangementPage* arrangementPage() const { return m_arrangement; }
    // The direct resizing and rotation items (their captions follow their boxes).
    QAction* mnTR07 = nullptr;
    QAction* mnTR08 = nullptr;

private:
    // TransformPagesHost: the active document window's document; a declined
    // apply brings the modules back to their first state.
    Document* activeDocument() const override;
    Document* documentForCommand() override;
    void declined() override;

    MainEnvironment& m_env;
    MainPages& m_pages;
    DocumentCommands& m_documents;
    TransformOptions* m_options;
    TransformationPage* m_transformation;
    ArrangementPage* m_arrangement;
};
