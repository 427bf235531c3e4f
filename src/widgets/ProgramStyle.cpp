/*
 * Installs a proxy over the application's default style that changes two things. The tool bar
 * extension arrows come back as icons whose engine asks the base style for the real icon only when
 * first painted or measured. The controls of a maximised document window are drawn by
 * documentwindowbuttons::draw. Every other icon and control goes through QProxyStyle unchanged.
 */
#include "ProgramStyle.h"

#include "DocumentWindowButtons.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>

namespace programstyle {

namespace {

// An icon asked of the base style when it is first drawn or measured.
class DeferredIcon final : public QIconEngine {
public:
    DeferredIcon(QStyle* base, QStyle::StandardPixmap which) : m_base(base), m_which(which) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        made().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return made().pixmap(size, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return made().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return made().availableSizes(mode, state);
    }
    QIconEngine* clone() const override { return new DeferredIcon(*this); }
    QString key() const override { return QStringLiteral("deferred"); }

private:
    // m_made is set before the base is asked, so a base style that is already gone leaves an empty
    // icon and is never asked again; a clone taken before first use asks on its own.
    const QIcon& made()
    {
        if (!m_made) {
            m_made = true;
            if (m_base)
                m_icon = m_base->standardIcon(m_which);
        }
        return m_icon;
    }

    // A guarded pointer: it turns null if the base style is deleted before the icon is first used.
    QPointer<QStyle> m_base;
    QStyle::StandardPixmap m_which;
    bool m_made = false;
    QIcon m_icon;
};

class ProgramStyle final : public QProxyStyle {
public:
    QIcon standardIcon(StandardPixmap which, const QStyleOption* option, const QWidget* widget) const override
    {
        if (which == SP_ToolBarHorizontalExtensionButton || which == SP_ToolBarVerticalExtensionButton)
            return QIcon(new DeferredIcon(baseStyle(), which));
        return QProxyStyle::standardIcon(which, option, widget);
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override
    {
        if (control == CC_MdiControls && option) {
            documentwindowbuttons::draw(this, option, painter, widget);
            return;
        }
        QProxyStyle::drawComplexControl(control, option, painter, widget);
    }
};

} // namespace

void install()
{
    QApplication::setStyle(new ProgramStyle);
}

} // namespace programstyle
