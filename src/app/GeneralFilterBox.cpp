/*
 * Builds the general filter's group box: a strength combo filled once, a profile combo refilled by
 * fillProfiles, and a keep box. Each label is named and tagged for translation.
 */
#include "GeneralFilterBox.h"

#include "AppTexts.h"

#include "language/Translation.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>

GeneralFilterBox::GeneralFilterBox(QWidget* parent) : QGroupBox(parent)
{
    translation::setNameAndTag(this, QStringLiteral("tsxc_gbFiltreG"), apptexts::kGeneralFilter);
    auto* layout = new QFormLayout(this);
    cbAPHG = new QComboBox(this);
    cbAPHG->setObjectName(QStringLiteral("cbAPHG"));
    // Ten items, 10, 20, up to 100, in steps of 10.
    for (int strength = 10; strength <= 100; strength += 10)
        cbAPHG->addItem(QString::number(strength));
    cbNPHG = new QComboBox(this);
    cbNPHG->setObjectName(QStringLiteral("cbNPHG"));
    auto* strengthLabel = new QLabel(this);
    translation::setNameAndTag(strengthLabel, QStringLiteral("tsxc_lbAPHG"), apptexts::kGeneralFilterStrength);
    auto* profileLabel = new QLabel(this);
    translation::setNameAndTag(profileLabel, QStringLiteral("tsxc_lbNPHG"), apptexts::kGeneralFilterProfile);
    layout->addRow(strengthLabel, cbAPHG);
    layout->addRow(profileLabel, cbNPHG);
    tsxc_ckFGN = new QCheckBox(this);
    translation::setNameAndTag(tsxc_ckFGN, QStringLiteral("tsxc_ckFGN"), apptexts::kKeepForNextDrawings);
    layout->addRow(tsxc_ckFGN);
}

void GeneralFilterBox::fillProfiles(int rows)
{
    // Strength goes back to its first item, 10; the profiles are numbered from 0.
    cbAPHG->setCurrentIndex(0);
    cbNPHG->clear();
    for (int r = 0; r < rows; ++r)
        cbNPHG->addItem(QString::number(r));
    // With rows 3 the items are 0, 1 and 2, and the first is current. With rows 0 the list stays
    // empty and the index is -1, no selection.
    cbNPHG->setCurrentIndex(rows > 0 ? 0 : -1);
}

QStringList GeneralFilterBox::strengths() const
{
    QStringList texts;
    for (int i = 0; i < cbAPHG->count(); ++i)
        texts.append(cbAPHG->itemText(i));
    return texts;
}
