#pragma once

#include <QWidget>

#include <array>

class DialogService;
class Document;
class QAction;
class QToolButton;
class TransformPagesHost;

// The page "Dispositions" of the parameter pages (page 3 of pgParams): six
// buttons line up the current layer's group on it, six spread the group at
// equal steps. Each button carries its action, whose tag selects the work.
class ArrangementPage : public QWidget {
    Q_OBJECT
public:
    // The host gives the document the page works on.
    explicit ArrangementPage(TransformPagesHost& host, QWidget* parent = nullptr);

    DialogService* dialogs = nullptr;

    // xnDABS, xnDACV, xnDABI, xnDABG, xnDACH, xnDABD (tags 1..6), then xnDEBS ...
    // xnDEBD (tags 11..16).
    std::array<QAction*, 12> actions{};
    std::array<QToolButton*, 12> buttons{};

    // The action's tag selects the work.
    void IM00_AlignerEspacer(int tag);

private:
    TransformPagesHost& m_host;
};
