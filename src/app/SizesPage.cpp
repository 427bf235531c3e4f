/*
 * Builds the sizes parameter page from two groups of boxes. The first shows the read-only source
 * size, the output width and height with their spinners, and a percentage spinner. The second
 * holds the width and height of a new image. The boxes are public members that ShieldEditCommands
 * wires up. Object names and translation tags let the translator set the group titles and labels.
 */
#include "SizesPage.h"

#include "language/Translation.h"
#include "widgets/NumberFields.h"
#include "widgets/UpDown.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

constexpr int kSizes = 356;      // " Tailles (pixels)  "
constexpr int kOutput = 614;     // "Sortie :"
constexpr int kPercent = 198;    // "En pourcentage :"
constexpr int kDimensions = 206; // "Dimensions"
// The largest copy and new image the boxes offer.
constexpr int kLargestCopy = 20000;
constexpr int kLargestImage = 3000;

QLabel* textLabel(const char* name, qint64 tag)
{
    auto* label = new QLabel;
    translation::setNameAndTag(label, QLatin1String(name), tag);
    return label;
}

// The separator between width and height is a literal "x" and is not translated.
QLabel* times() { return new QLabel(QStringLiteral("x")); }

} // namespace

SizesPage::SizesPage(QWidget* parent) : QWidget(parent)
{
    using namespace numberfields;
    setObjectName(QStringLiteral("pnTailles"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);

    auto* sizes = new QGroupBox(this);
    translation::setNameAndTag(sizes, QStringLiteral("tsxc_gbTailles"), kSizes);
    auto* grid = new QGridLayout(sizes);
    edTAL = numberEdit("edTAL", sizes);
    edTAH = numberEdit("edTAH", sizes);
    // The source size boxes cannot be typed into and start at "0". Until they are filled, the
    // arithmetic uses a 0 x 0 source.
    for (QLineEdit* edit : {edTAL, edTAH}) {
        edit->setReadOnly(true);
        edit->setText(QStringLiteral("0"));
    }
    grid->addWidget(edTAL, 0, 1);
    grid->addWidget(times(), 0, 2);
    grid->addWidget(edTAH, 0, 3);

    edTEL = numberEdit("edTEL", sizes);
    upTEL = upDownFor("upTEL", edTEL, 0, kLargestCopy, 0, sizes);
    edTEH = numberEdit("edTEH", sizes);
    upTEH = upDownFor("upTEH", edTEH, 0, kLargestCopy, 0, sizes);
    grid->addWidget(textLabel("tsxc_lbSortie", kOutput), 1, 0);
    grid->addWidget(numberPair(edTEL, upTEL), 1, 1);
    grid->addWidget(times(), 1, 2);
    grid->addWidget(numberPair(edTEH, upTEH), 1, 3);

    edPCTG = numberEdit("edPCTG", sizes);
    upedPCTG = upDownFor("upedPCTG", edPCTG, 1, 1000, 100, sizes);
    grid->addWidget(textLabel("tsxc_lbPCTG", kPercent), 2, 0);
    grid->addWidget(numberPair(edPCTG, upedPCTG), 2, 1);
    // Stretching the empty column after the boxes keeps them packed to the left when the page
    // widens.
    grid->setColumnStretch(4, 1);
    layout->addWidget(sizes);

    auto* image = new QGroupBox(this);
    translation::setNameAndTag(image, QStringLiteral("tsxc_gbNouvImage"), kDimensions);
    auto* imageGrid = new QGridLayout(image);
    edL = numberEdit("edL", image);
    upedL = upDownFor("upedL", edL, 1, kLargestImage, 860, image);
    edH = numberEdit("edH", image);
    upedH = upDownFor("upedH", edH, 1, kLargestImage, 1100, image);
    imageGrid->addWidget(numberPair(edL, upedL), 0, 0);
    imageGrid->addWidget(times(), 0, 1);
    imageGrid->addWidget(numberPair(edH, upedH), 0, 2);
    imageGrid->setColumnStretch(3, 1);
    layout->addWidget(image);
    // The final stretch keeps both groups at the top of the page.
    layout->addStretch(1);
}
