#include "widgets/ProgramStyle.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QStyle>
#include <QStyleFactory>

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

} // namespace
