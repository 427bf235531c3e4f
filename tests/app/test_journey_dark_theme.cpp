// Journey: under a dark desktop palette (the Fusion style with dark colours) the
// captions the window paints on backgrounds of its own read: the view selector's
// names of the views and the layer rows' names keep a contrast of 4.5 or more
// with what stands behind them, in English and once switched to German, and the
// rows take their fill from the palette instead of staying white.
#include "JourneyFixture.h"

#include "app/ViewSelector.h"
#include "document/layerpanel/LayerPanel.h"
#include "widgets/LayerRowFrame.h"
#include "widgets/ReadableColours.h"
#include "widgets/ViewSelectorFrame.h"

#include <QHash>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QStyle>
#include <QStyleFactory>

namespace {

// The dark palette a desktop's dark theme gives the Fusion style.
QPalette darkPalette()
{
    QPalette dark;
    const QColor window(53, 53, 53), base(42, 42, 42), disabled(127, 127, 127);
    dark.setColor(QPalette::Window, window);
    dark.setColor(QPalette::WindowText, Qt::white);
    dark.setColor(QPalette::Base, base);
    dark.setColor(QPalette::AlternateBase, QColor(66, 66, 66));
    dark.setColor(QPalette::ToolTipBase, base);
    dark.setColor(QPalette::ToolTipText, Qt::white);
    dark.setColor(QPalette::Text, Qt::white);
    dark.setColor(QPalette::Button, window);
    dark.setColor(QPalette::ButtonText, Qt::white);
    dark.setColor(QPalette::BrightText, Qt::red);
    dark.setColor(QPalette::Link, QColor(42, 130, 218));
    dark.setColor(QPalette::Highlight, QColor(42, 130, 218));
    dark.setColor(QPalette::HighlightedText, Qt::white);
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        dark.setColor(QPalette::Disabled, role, disabled);
    return dark;
}

// What a caption shows: the colour most of its pixels have (what stands behind
// it) and the pixel that stands out most from it (its letters), painted with the
// frame that holds it (its background pictures), wherever the panel is scrolled.
struct Painted {
    QColor background, letters;
    double contrast() const { return readable::contrastRatio(background, letters); }
};

Painted painted(QWidget* caption)
{
    const QImage shot = caption->parentWidget()->grab(caption->geometry())
                            .toImage()
                            .convertToFormat(QImage::Format_RGB32);
    QHash<QRgb, int> counts;
    for (int y = 0; y < shot.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(shot.constScanLine(y));
        for (int x = 0; x < shot.width(); ++x)
            ++counts[row[x]];
    }
    QRgb most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > counts.value(most))
            most = it.key();
    Painted seen{QColor(most), QColor(most)};
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (readable::contrastRatio(seen.background, QColor(it.key())) > seen.contrast())
            seen.letters = QColor(it.key());
    return seen;
}

struct DarkThemeJourney : Journey {
    QPalette lightPalette;
    QString styleName;

    void SetUp() override
    {
        lightPalette = QApplication::palette();
        styleName = QApplication::style()->name();
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        QApplication::setPalette(darkPalette());
        start(2);
    }

    void TearDown() override
    {
        started.reset();
        QApplication::setPalette(lightPalette);
        QApplication::setStyle(QStyleFactory::create(styleName));
    }

    // One line per caption of the view selector and of the layer rows whose
    // letters do not keep their contrast with what stands behind them.
    QStringList unreadable()
    {
        QList<QLabel*> captions = window().views().frame()->labels();
        for (LayerRowFrame* row : window().layerPanel()->rows())
            if (row->isVisible())
                captions.append(row->lbCALQ);
        QStringList problems;
        for (QLabel* caption : captions) {
            const Painted seen = painted(caption);
            if (seen.contrast() < readable::kMinimumContrast)
                problems.append(QStringLiteral("\"%1\": %2 on %3, contrast %4")
                                    .arg(caption->text(), seen.letters.name(), seen.background.name())
                                    .arg(seen.contrast(), 0, 'f', 2));
        }
        return problems;
    }

};

TEST_F(DarkThemeJourney, TheViewNamesAndTheLayerNamesReadOnTheirBackgrounds)
{
    // A new shield with a second field: two rows, one of them selected.
    ASSERT_TRUE(choose({"d_FI", "mnFI03"}));
    ASSERT_TRUE(click(window().findChild<QAbstractButton*>(QStringLiteral("btCop"))));
    ASSERT_TRUE(click(window().findChild<QAbstractButton*>(QStringLiteral("btIMAG"))));
    QList<LayerRowFrame*> rows;
    for (LayerRowFrame* row : window().layerPanel()->rows())
        if (row->isVisible())
            rows.append(row);
    ASSERT_GE(rows.size(), 2);

    QStringList problems = unreadable();
    EXPECT_TRUE(problems.isEmpty()) << "in English:\n" << problems.join(u'\n').toStdString();
    EXPECT_TRUE(window().grab().save(testsupport::outputDir() + "/vorn-dark-en.png"));
    EXPECT_TRUE(window().layerPanel()->grab().save(testsupport::outputDir() + "/vorn-dark-layers-en.png"));

    // The rows stand on the palette's dark base, not on a white fill, and the
    // selected one is told from the others.
    const QColor base = QApplication::palette().color(QPalette::Base);
    QColor selected, other;
    for (LayerRowFrame* row : rows) {
        const QColor fill = painted(row->lbCALQ).background;
        EXPECT_FALSE(readable::isLight(fill)) << row->lbCALQ->text().toStdString() << " on " << fill.name().toStdString();
        (row->isSelectedLook() ? selected : other) = fill;
        if (!row->isSelectedLook())
            EXPECT_LT(readable::contrastRatio(fill, base), 1.2) << fill.name().toStdString();
    }
    ASSERT_TRUE(selected.isValid() && other.isValid());
    EXPECT_NE(selected, other);

    switchTo(4);
    EXPECT_EQ(window().views().frame()->labels().value(0)->text().toStdString(), "Ganz");
    problems = unreadable();
    EXPECT_TRUE(problems.isEmpty()) << "in German:\n" << problems.join(u'\n').toStdString();
    EXPECT_TRUE(window().grab().save(testsupport::outputDir() + "/vorn-dark-de.png"));
    EXPECT_TRUE(window().layerPanel()->grab().save(testsupport::outputDir() + "/vorn-dark-layers-de.png"));
}

} // namespace

// The drawing editor's font sample, in the text's colour (black at first),
// reads under a dark palette.
TEST_F(DarkThemeJourney, TheEditorsFontSampleReads)
{
    ASSERT_TRUE(choose({"d_FI", "mnFI03"}));
    ASSERT_TRUE(click(window().findChild<QAbstractButton*>(QStringLiteral("btCop"))));
    ASSERT_TRUE(choose({"d_TC", "mnTC01"}));
    auto* sample = window().findChild<QLabel*>(QStringLiteral("labFonte"));
    ASSERT_TRUE(sample);
    const Painted seen = painted(sample);
    EXPECT_GE(seen.contrast(), readable::kMinimumContrast)
        << seen.letters.name().toStdString() << " on " << seen.background.name().toStdString();
}
