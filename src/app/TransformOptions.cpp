/*
 * Builds a group box with four check boxes in a column, each with an object name. traduire gives
 * them their captions, looking up each text number in the language state; until it is called the
 * boxes have no text.
 */
#include "TransformOptions.h"

#include "language/LanguageState.h"

#include <QCheckBox>
#include <QVBoxLayout>

namespace {
constexpr int kRotation = 131;       // "Rotation"
constexpr int kDimensions = 206;     // "Dimensions"
constexpr int kShow3DFilters = 751;  // "Activer les filtres 3D"
constexpr int kShowGeneralFilter = 752; // "Activer le filtre général"

QCheckBox* box(QWidget* parent, const char* name)
{
    auto* made = new QCheckBox(parent);
    made->setObjectName(QLatin1String(name));
    // The parent must already have a layout: the constructor makes the QVBoxLayout before the
    // first box is added.
    parent->layout()->addWidget(made);
    return made;
}
} // namespace

TransformOptions::TransformOptions(QWidget* parent) : QGroupBox(parent)
{
    setObjectName(QStringLiteral("p30_OptionsTransformation"));
    new QVBoxLayout(this);
    ckRotat = box(this, "ckRotat");
    ckAgran = box(this, "ckAgran");
    ckFilt3D = box(this, "ckFilt3D");
    ckFiltG = box(this, "ckFiltG");
}

void TransformOptions::traduire(const LanguageState& texts)
{
    ckRotat->setText(texts.text(kRotation));
    ckAgran->setText(texts.text(kDimensions));
    ckFilt3D->setText(texts.text(kShow3DFilters));
    ckFiltG->setText(texts.text(kShowGeneralFilter));
}
