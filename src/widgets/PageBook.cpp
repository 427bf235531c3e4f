/*
 * Makes a tab widget's size hints leave out its tab bar while the bar is hidden: the hints are
 * then the page stack's own hints inside the style's tab-widget frame.
 */
#include "PageBook.h"

#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionTabWidgetFrame>
#include <QTabBar>

namespace {

const QWidget* pagesOf(const QTabWidget* book)
{
    // The page stack is the book's direct QStackedWidget child; when none is found the base class
    // hints are used.
    return book->findChild<QStackedWidget*>(QString(), Qt::FindDirectChildrenOnly);
}

} // namespace

PageBook::PageBook(QWidget* parent) : QTabWidget(parent) {}

QSize PageBook::aroundPages(QSize pages) const
{
    QStyleOptionTabWidgetFrame option;
    initStyleOption(&option);
    return style()->sizeFromContents(QStyle::CT_TabWidget, &option, pages, this);
}

QSize PageBook::sizeHint() const
{
    const QWidget* pages = pagesOf(this);
    // isVisibleTo asks whether the bar would show along with the book, so the answer holds even
    // before the book is first shown.
    if (!pages || tabBar()->isVisibleTo(this))
        return QTabWidget::sizeHint();
    return aroundPages(pages->sizeHint());
}

QSize PageBook::minimumSizeHint() const
{
    const QWidget* pages = pagesOf(this);
    if (!pages || tabBar()->isVisibleTo(this))
        return QTabWidget::minimumSizeHint();
    return aroundPages(pages->minimumSizeHint());
}
