#pragma once

#include <QObject>
#include <QStringList>

#include <functional>
#include <vector>

class QTabWidget;
class QWidget;

// Pages of the window's page controls whose content is built the first time the
// page is shown, or asked for by code that needs its controls. Until then the
// page is an empty widget and the content's state lives in the shared
// structures it is filled from. Each page is built once; its builder fills the
// page, gives it the captions of the current language and connects it.
class LazyPages : public QObject {
    Q_OBJECT
public:
    using Builder = std::function<void()>;

    explicit LazyPages(QObject* parent = nullptr) : QObject(parent) {}

    // Registers the builder of page `index` of `pages`; a page already current
    // is built at once.
    void add(QTabWidget* pages, int index, Builder build);
    // Builds the page now unless it is built already.
    void build(QTabWidget* pages, int index);
    bool isBuilt(const QTabWidget* pages, int index) const;
    // Puts a page's content built late into page `index` with the captions of
    // the current language; built because its page was just shown, it shows now.
    static void place(QTabWidget* pages, int index, QWidget* content, const QStringList& captions);

private:
    struct Entry {
        QTabWidget* pages;
        int index;
        Builder build;
    };
    std::vector<Entry> m_waiting;
    std::vector<QTabWidget*> m_watched;
};
