/*
 * Builds the Dispositions page from two group boxes, alignments then spacings, each holding six
 * tool buttons driven by actions that carry a numeric tag. Triggering an action passes its tag to
 * the member IM00_AlignerEspacer. That member takes the host's current document and hands it, with
 * the tag and the dialog service, to the document-level command of the same name.
 */
#include "ArrangementPage.h"

#include "TransformPagesHost.h"

#include "document/model/TransformCommands.h"

#include "language/Translation.h"

#include <QAction>
#include <QGridLayout>
#include <QGroupBox>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int kPage = 640;        // "Dispositions"
constexpr int kAlignments = 625;  // "Alignements"
constexpr int kSpacings = 626;    // "Espacements"
// The six edge captions are consecutive, so label k is kFirstLabel + k in both groups.
constexpr int kFirstLabel = 641;  // "Bords supérieurs" .. 646 "Bords droits"

// Indexed like actions and buttons: 0..5 for alignments, 6..11 for spacings.
const char* const kActionNames[12] = {"xnDABS", "xnDACV", "xnDABI", "xnDABG", "xnDACH", "xnDABD",
                                      "xnDEBS", "xnDECV", "xnDEBI", "xnDEBG", "xnDECH", "xnDEBD"};
const char* const kButtonNames[12] = {"bt_abs", "bt_acv", "bt_abi", "bt_abg", "bt_ach", "bt_abd",
                                      "bt_ebs", "bt_ecv", "bt_ebi", "bt_ebg", "bt_ech", "bt_ebd"};

} // namespace

ArrangementPage::ArrangementPage(TransformPagesHost& host, QWidget* parent) : QWidget(parent), m_host(host)
{
    translation::setNameAndTag(this, QStringLiteral("pnDispositions"), kPage);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    for (int group = 0; group < 2; ++group) {
        auto* box = new QGroupBox(this);
        translation::setNameAndTag(box, group == 0 ? QStringLiteral("tsxc_gbAlign") : QStringLiteral("tsxc_gbEspace"),
                                   group == 0 ? kAlignments : kSpacings);
        auto* grid = new QGridLayout(box);
        for (int k = 0; k < 6; ++k) {
            const int i = group * 6 + k;
            // Alignments get tags 1..6 and spacings 11..16; for example group 1 with k 2 gives i 8
            // and tag 13.
            const int tag = group * 10 + k + 1;
            auto* action = new QAction(this);
            translation::setNameAndTag(action, QLatin1String(kActionNames[i]), kFirstLabel + k);
            action->setProperty("actionTag", tag);
            connect(action, &QAction::triggered, this, [this, tag] { IM00_AlignerEspacer(tag); });
            auto* button = new QToolButton(box);
            button->setObjectName(QLatin1String(kButtonNames[i]));
            button->setDefaultAction(action);
            button->setToolButtonStyle(Qt::ToolButtonTextOnly);
            // The button shows its edge's words ("x" actions carry no caption).
            translation::setCaptionTag(button, kFirstLabel + k);
            button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
            // Two rows of three buttons: k 4 lands in row 1, column 1.
            grid->addWidget(button, k / 3, k % 3);
            actions[std::size_t(i)] = action;
            buttons[std::size_t(i)] = button;
        }
        layout->addWidget(box);
    }
    layout->addStretch(1);
}

void ArrangementPage::IM00_AlignerEspacer(int tag)
{
    Document* doc = m_host.documentForCommand();
    // Nothing happens when no document is open or the dialog service was never set.
    if (doc && dialogs)
        ::IM00_AlignerEspacer(doc, tag, *dialogs);
}
