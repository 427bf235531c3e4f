#include "widgets/ProgramStyle.h"
#include "widgets/ReadableColours.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionComplex>

#include <algorithm>
#include <memory>

namespace {

QImage drawn(const QIcon& icon)
{
    QImage picture(16, 16, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    icon.paint(&painter, picture.rect());
    return picture;
}

// The arrows of a bar that runs out of room, made when first drawn, are the
// style's own.
TEST(ProgramStyle, TheBarArrowsAreTheStylesOwn)
{
    const QString styleName = QApplication::style()->name();
    programstyle::install();
    const std::unique_ptr<QStyle> plain(QStyleFactory::create(styleName));
    ASSERT_TRUE(plain);
    for (auto which : {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton}) {
        const QIcon deferred = QApplication::style()->standardIcon(which);
        const QIcon own = plain->standardIcon(which);
        ASSERT_FALSE(deferred.isNull());
        EXPECT_EQ(deferred.pixmap(16).toImage(), own.pixmap(16).toImage()) << which;
        // Drawn through the icon as a tool button draws it.
        EXPECT_EQ(drawn(deferred), drawn(own)) << which;
    }
    // The other icons as before.
    EXPECT_EQ(QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(32).toImage(),
              plain->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(32).toImage());
}

// A maximised document window's minimise, restore and close buttons at the
// menu bar's end show their signs in a light and in a dark palette: each
// button holds pixels that read on the palette's button colour.
TEST(ProgramStyle, DocumentWindowButtonsReadOnLightAndDarkPalettes)
{
    programstyle::install();
    QStyle* style = QApplication::style();
    struct Case {
        const char* name;
        QColor button, text;
    };
    const Case cases[] = {{"light", QColor(239, 239, 239), Qt::black}, {"dark", QColor(53, 53, 53), Qt::white}};
    for (const Case& c : cases) {
        QPalette colours(c.button);
        colours.setColor(QPalette::Window, c.button);
        colours.setColor(QPalette::ButtonText, c.text);
        colours.setColor(QPalette::WindowText, c.text);
        QStyleOptionComplex option;
        option.palette = colours;
        option.state = QStyle::State_Enabled | QStyle::State_Active;
        option.subControls = QStyle::SC_MdiMinButton | QStyle::SC_MdiNormalButton | QStyle::SC_MdiCloseButton;
        option.rect = QRect(QPoint(0, 0), style->sizeFromContents(QStyle::CT_MdiControls, &option, QSize(), nullptr));
        ASSERT_FALSE(option.rect.isEmpty());
        QImage picture(option.rect.size(), QImage::Format_RGB32);
        picture.fill(c.button);
        {
            QPainter painter(&picture);
            style->drawComplexControl(QStyle::CC_MdiControls, &option, &painter, nullptr);
        }
        for (auto control : {QStyle::SC_MdiMinButton, QStyle::SC_MdiNormalButton, QStyle::SC_MdiCloseButton}) {
            const QRect button = style->subControlRect(QStyle::CC_MdiControls, &option, control, nullptr);
            // The sign's pixels: at least a line two pixels thick across most of the sign.
            int reading = 0;
            for (int y = button.top(); y <= button.bottom(); ++y)
                for (int x = button.left(); x <= button.right(); ++x)
                    if (readable::contrastRatio(picture.pixelColor(x, y), c.button) >= readable::kMinimumContrast)
                        ++reading;
            EXPECT_GE(reading, 3 * button.width() / 4) << c.name << ", button " << control;
        }
    }
}

} // namespace
