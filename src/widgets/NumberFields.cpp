/*
 * Builds the number boxes of pages and panels: numberEdit makes a right-aligned, fixed-width
 * whole-number edit, upDownFor makes an up-down tied to that edit and as high as it, and
 * numberPair lays the two side by side with no gap.
 */
#include "NumberFields.h"

#include "KeyFilterInstaller.h"
#include "UpDown.h"

#include <QHBoxLayout>
#include <QLineEdit>

namespace numberfields {

QLineEdit* numberEdit(const char* name, QWidget* parent)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(name));
    edit->setAlignment(Qt::AlignRight);
    edit->setFixedWidth(46);
    installKeyFilter(edit, FiltreToucheEntier);
    return edit;
}

UpDown* upDownFor(const char* name, QLineEdit* edit, int minimum, int maximum, int position, QWidget* parent)
{
    auto* upDown = new UpDown(parent);
    upDown->setObjectName(QLatin1String(name));
    upDown->setFixedHeight(edit->sizeHint().height());
    upDown->setRange(minimum, maximum);
    upDown->setPosition(position);
    upDown->associate(edit);
    return upDown;
}

QWidget* numberPair(QLineEdit* edit, UpDown* upDown)
{
    auto* pair = new QWidget;
    auto* layout = new QHBoxLayout(pair);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(edit);
    layout->addWidget(upDown);
    // The stretch takes the spare width of the row, so the fixed-width edit and its up-down stay
    // together at the left.
    layout->addStretch(1);
    return pair;
}

} // namespace numberfields
