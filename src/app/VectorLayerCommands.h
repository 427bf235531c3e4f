#pragma once

#include <QObject>

class DocumentCommands;
class MainEnvironment;
class QAction;
class QMenu;

// The main window's commands on the vector layers of the active document.
class VectorLayerCommands : public QObject {
    Q_OBJECT
public:
    VectorLayerCommands(MainEnvironment& env, DocumentCommands& documents, QObject* parent = nullptr);

    // Adds mnTC07 to the menu and binds it.
    void addMenuItems(QMenu* menu);

    // The current vector layer becomes a plain picture layer: it keeps its
    // picture and mask and loses its drawing, after a confirmation. Refused on
    // the background (text 800) and on a layer without drawing (text 363).
    void E_Pixelliser();

    // The columns of the built-in drawings board in a box of that width: one
    // per 91 pixels, at least one.
    static int builtInColumns(int boxWidth);

    QAction* mnTC07 = nullptr;

private:
    MainEnvironment& m_env;
    DocumentCommands& m_documents;
};
