#pragma once

#include "colouring/TinctureChoices.h"

#include <QObject>

class LayerPanel;
class VectorEditorArea;

// What the window hands colouring of the other areas' pages: each widget
// reached through the page that holds it.
class AreaNeighbours : public QObject, public TinctureChoices {
public:
    AreaNeighbours(LayerPanel& layers, VectorEditorArea& vector, QObject* parent);

    TinctureChoice layerPanelChoice() const override;
    TinctureChoice textPanelChoice() const override;

private:
    LayerPanel& m_layers;
    VectorEditorArea& m_vector;
};
