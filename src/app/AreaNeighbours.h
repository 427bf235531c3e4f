#pragma once

#include "filepanel/PanelNeighbours.h"

#include <QObject>

class CatalogueArea;
class VectorEditorArea;

// What the window hands the file panel of the other areas' pages: each widget
// reached through the page that holds it.
class AreaNeighbours : public QObject, public PanelNeighbours {
public:
    AreaNeighbours(VectorEditorArea& vector, CatalogueArea& catalogues, QObject* parent);

    QWidget* editorWorkPanel() const override;
    QWidget* armorialPanel() const override;

private:
    VectorEditorArea& m_vector;
    CatalogueArea& m_catalogues;
};
