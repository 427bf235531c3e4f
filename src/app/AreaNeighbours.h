#pragma once

#include "colouring/TinctureChoices.h"
#include "filepanel/PanelNeighbours.h"

#include <QObject>

class CatalogueArea;
class LayerPanel;
class VectorEditorArea;

// What the window hands colouring and the file panel of the other areas'
// pages: each widget reached through the page that holds it.
class AreaNeighbours : public QObject, public TinctureChoices, public PanelNeighbours {
public:
    AreaNeighbours(LayerPanel& layers, VectorEditorArea& vector, CatalogueArea& catalogues, QObject* parent);

    TinctureChoice layerPanelChoice() const override;
    TinctureChoice textPanelChoice() const override;
    QWidget* editorWorkPanel() const override;
    QWidget* armorialPanel() const override;

private:
    LayerPanel& m_layers;
    VectorEditorArea& m_vector;
    CatalogueArea& m_catalogues;
};
