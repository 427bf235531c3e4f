#pragma once

#include <QTabWidget>

// Pages turned by the program, their tab bar most often hidden: a hidden bar
// takes no room in the book's size hints, as it takes none on the screen (a
// plain tab widget counts it still, and a window of such pages grows by a row
// of tabs nobody sees).
class PageBook : public QTabWidget {
    Q_OBJECT
public:
    explicit PageBook(QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

private:
    // The book's size around pages of size `pages`, without the bar.
    QSize aroundPages(QSize pages) const;
};
