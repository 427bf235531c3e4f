#include "LazyPages.h"

#include "MainPages.h"

#include "language/Translation.h"

#include <QTabWidget>

#include <algorithm>

void LazyPages::add(QTabWidget* pages, int index, Builder build)
{
    m_waiting.push_back({pages, index, std::move(build)});
    if (std::find(m_watched.begin(), m_watched.end(), pages) == m_watched.end()) {
        m_watched.push_back(pages);
        connect(pages, &QTabWidget::currentChanged, this, [this, pages](int shown) { this->build(pages, shown); });
    }
    if (pages->currentIndex() == index)
        this->build(pages, index);
}

void LazyPages::build(QTabWidget* pages, int index)
{
    const auto it = std::find_if(m_waiting.begin(), m_waiting.end(),
                                 [&](const Entry& e) { return e.pages == pages && e.index == index; });
    if (it == m_waiting.end())
        return;
    // Taken out first: the builder may show its page, which asks again.
    const Builder builder = std::move(it->build);
    m_waiting.erase(it);
    builder();
}

bool LazyPages::isBuilt(const QTabWidget* pages, int index) const
{
    return std::none_of(m_waiting.begin(), m_waiting.end(),
                        [&](const Entry& e) { return e.pages == pages && e.index == index; });
}

void LazyPages::place(QTabWidget* pages, int index, QWidget* content, const QStringList& captions)
{
    QWidget* page = pages->widget(index);
    MainPages::fillPage(pages, index, content);
    // The captions the window took at its last change of language.
    TraduireFiche(captions, page);
    // Built because its page was just shown: it shows now, not at the next turn
    // of the event loop.
    if (page->isVisible())
        content->show();
}
