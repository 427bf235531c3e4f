#pragma once

#include <QGroupBox>

class QCheckBox;
struct LanguageState;

// The options of editing layers on the document, on the transformation page:
// rotation handles (ckRotat) and resize handles (ckAgran) of picture layers,
// and the filters shown on the display, the 3D filters (ckFilt3D) and the
// general filter (ckFiltG).
class TransformOptions : public QGroupBox {
    Q_OBJECT
public:
    explicit TransformOptions(QWidget* parent = nullptr);
    void traduire(const LanguageState& texts);

    QCheckBox* ckRotat;
    QCheckBox* ckAgran;
    QCheckBox* ckFilt3D;
    QCheckBox* ckFiltG;
};
