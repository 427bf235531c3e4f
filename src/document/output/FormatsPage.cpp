/*
 * Shows the presets file as editable rows and runs the page's four commands on them. The rows are
 * loaded through ChargerFormats, and each edit box holds its field's text. presets() reads the
 * boxes back in row order, so Apply and every save use what is typed even if it was never saved.
 * Add appends the current layer's preset and saves at once; Delete removes the checked rows, saves
 * and reloads; Delete all empties the list and saves. m_rows and the frames in m_rowsLayout stay
 * in the same order, which the row index from formatChoisi relies on.
 */
#include "document/output/FormatsPage.h"

#include "common/AppContext.h"
#include "common/DialogService.h"
#include "common/MainEnvironment.h"
#include "document/model/Document.h"
#include "document/window/DocumentCommands.h"
#include "document/window/DocumentHost.h"
#include "document/window/TFD.h"
#include "language/CommonTexts.h"
#include "language/Translation.h"
#include "widgets/WaitCursor.h"

#include <QAction>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

using commontexts::kCannotOpen; // "Ouverture impossible : "
using commontexts::kInputError; // "Erreur de saisie."
constexpr int kCreationError = 156;
constexpr int kName = 362;
constexpr int kPosition = 620;
constexpr int kSize = 621;
constexpr int kAdd = 417;
constexpr int kApply = 796;
constexpr int kDelete = 707;
constexpr int kDeleteAll = 789;
constexpr int kForDeletion = 709;
constexpr int kAskDelete = 708;
constexpr int kAskDeleteAll = 908;
constexpr int kTickAFormatFirst = 241; // "Cochez d'abord dans la liste le format à appliquer."

} // namespace

FormatsPage::FormatsPage(DocumentCommands& commands, const QString& file, QWidget* parent)
    : QWidget(parent), m_commands(commands), m_file(file)
{
    setObjectName(QStringLiteral("tsFormats"));
    // The side panel keeps its width: the page never widens it.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    auto* layout = new QVBoxLayout(this);
    auto* heads = new QHBoxLayout;
    const std::pair<const char*, int> columns[] = {{"tsxc_lbNFORM", kName}, {"tsxc_lbPFORM", kPosition},
                                                   {"tsxc_lbDFORM", kSize}};
    for (auto [name, n] : columns) {
        auto* head = new QLabel(text(n));
        translation::setNameAndTag(head, QLatin1String(name), n);
        // Each heading spans two boxes of the rows (the name box is twice as wide).
        heads->addWidget(head, 2);
    }
    // Room for the check box that ends each row, so the headings sit above the boxes.
    heads->addSpacing(24);
    layout->addLayout(heads);
    ScbfO = new QScrollArea;
    ScbfO->setObjectName(QStringLiteral("ScbfO"));
    ScbfO->setWidgetResizable(true);
    m_rowsHolder = new QWidget;
    m_rowsLayout = new QVBoxLayout(m_rowsHolder);
    m_rowsLayout->setContentsMargins(1, 1, 1, 1);
    m_rowsLayout->setSpacing(1);
    // The stretch stays last: addRow inserts each frame just before it, so the rows pack at the
    // top of the scroll box.
    m_rowsLayout->addStretch(1);
    ScbfO->setWidget(m_rowsHolder);
    layout->addWidget(ScbfO, 1);
    auto* buttons = new QHBoxLayout;
    auto button = [&](QPushButton*& b, const char* name, void (FormatsPage::*handler)()) {
        b = new QPushButton;
        b->setObjectName(QLatin1String(name));
        // Add and Apply pass no handler here: their clicks go through the actions set up below, so
        // a click and a triggered action run the same slot once.
        if (handler)
            connect(b, &QPushButton::clicked, this, handler);
        buttons->addWidget(b);
    };
    // Add and Apply run their actions.
    const auto action = [this](QAction*& a, const char* name, int n, QPushButton* b, void (FormatsPage::*handler)()) {
        a = new QAction(text(n), this);
        translation::setNameAndTag(a, QLatin1String(name), n);
        connect(b, &QPushButton::clicked, a, &QAction::trigger);
        connect(a, &QAction::triggered, this, handler);
    };
    button(btAjo, "btAjo", nullptr);
    action(cnFOR3, "cnFOR3", kAdd, btAjo, &FormatsPage::FORM_Ajouter);
    button(btApp, "btApp", nullptr);
    action(cnFOR4, "cnFOR4", kApply, btApp, &FormatsPage::FORM_Appliquer);
    button(btSup1, "btSup1", &FormatsPage::FORM_Supprimer);
    button(btSupT, "btSupT", &FormatsPage::FORM_SupprimerTous);
    layout->addLayout(buttons);
    traduire();
}

void FormatsPage::traduire()
{
    const std::pair<QPushButton*, int> buttons[] = {{btAjo, kAdd}, {btApp, kApply}, {btSup1, kDelete},
                                                    {btSupT, kDeleteAll}};
    for (auto [b, n] : buttons) {
        // A "caption!hint" text, or a plain caption.
        QString caption, hint;
        translation::splitCaptionAndHint(text(n), caption, hint);
        // When the text has no caption part, the hint becomes the button's text and the tooltip is
        // cleared.
        const bool plain = caption.isEmpty();
        b->setText(plain ? hint : caption);
        b->setToolTip(plain ? QString() : hint);
    }
    // The rows' check box hints are refreshed too, since addRow set them in the language of that
    // moment.
    for (const Row& row : m_rows)
        row.tsxh_kFORM->setToolTip(text(kForDeletion));
}

QString FormatsPage::text(int n) const { return m_commands.context().text(n); }

void FormatsPage::addRow(const Forma& preset)
{
    Row row;
    row.frame = new QWidget;
    // The frame is named after the row count when it is added, so the first row after a reload is
    // uf0.
    row.frame->setObjectName(QStringLiteral("uf%1").arg(m_rows.size()));
    auto* h = new QHBoxLayout(row.frame);
    h->setContentsMargins(0, 0, 0, 0);
    auto edit = [&](const char* name, const QString& value) {
        auto* e = new QLineEdit(value);
        e->setObjectName(QLatin1String(name));
        // The name box stretches twice as much as each number box, which lines the rows up under
        // the headings' equal stretches of 2.
        h->addWidget(e, std::string_view(name) == "nFORM" ? 2 : 1);
        return e;
    };
    row.nFORM = edit("nFORM", preset.name);
    // The separator of the file's fields cannot be typed in a name.
    row.nFORM->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[^\u00A4\r\n]*")), row.nFORM));
    row.xFORM = edit("xFORM", preset.x);
    row.yFORM = edit("yFORM", preset.y);
    row.lFORM = edit("lFORM", preset.width);
    row.hFORM = edit("hFORM", preset.height);
    row.tsxh_kFORM = new QCheckBox;
    row.tsxh_kFORM->setObjectName(QStringLiteral("tsxh_kFORM"));
    row.tsxh_kFORM->setToolTip(text(kForDeletion));
    h->addWidget(row.tsxh_kFORM);
    m_rowsLayout->insertWidget(m_rowsLayout->count() - 1, row.frame);
    m_rows.push_back(row);
}

void FormatsPage::clearRows()
{
    // Deleting a frame also deletes the edits and check box its layout made its children, and
    // removes the frame from m_rowsLayout.
    for (Row& row : m_rows)
        delete row.frame;
    m_rows.clear();
}

std::vector<Forma> FormatsPage::presets() const
{
    std::vector<Forma> list;
    for (const Row& r : m_rows)
        list.push_back(Forma{r.nFORM->text(), r.xFORM->text(), r.yFORM->text(), r.lFORM->text(), r.hFORM->text()});
    return list;
}

void FormatsPage::ChargerFormats()
{
    clearRows();
    QString error;
    // The leading :: reaches the free function, which this member's own name hides; that function
    // has already dropped lines whose name is empty.
    for (const Forma& f : ::ChargerFormats(m_file, &error))
        addRow(f);
    // A read error leaves the list empty and shows the file and the reason; a missing file gives
    // no error and no message.
    if (!error.isEmpty())
        m_commands.mainEnvironment().dialogs().showMessage(text(kCannotOpen) + m_file + u'\n' + error,
                                                           DialogKind::Warning);
}

bool FormatsPage::EnregistrerFormats()
{
    QString error;
    if (::EnregistrerFormats(m_file, presets(), &error))
        return true;
    // A failed save is reported with the file and the writer's reason; the rows on the page stay
    // as they are.
    m_commands.mainEnvironment().dialogs().showMessage(text(kCreationError) + QStringLiteral("\r\n") + m_file
                                                           + QStringLiteral(" : ") + error,
                                                       DialogKind::Warning);
    return false;
}

void FormatsPage::FORM_Ajouter()
{
    TFD* active = m_commands.DocumentActif();
    if (!active) {
        m_commands.mainEnvironment().reportNoDocument();
        return;
    }
    // Without a current layer there is nothing to copy, and nothing is reported.
    const Insv* layer = active->document().currentLayer();
    if (!layer)
        return;
    addRow(formatDuCalque(*layer));
    // The new row is saved at once; if the save fails it is reported, but the row stays on the
    // page.
    EnregistrerFormats();
}

void FormatsPage::FORM_Appliquer()
{
    TFD* active = m_commands.DocumentActif();
    if (!active) {
        m_commands.mainEnvironment().reportNoDocument();
        return;
    }
    if (!active->document().currentLayer())
        return;
    std::vector<bool> checked;
    for (const Row& r : m_rows)
        checked.push_back(r.tsxh_kFORM->isChecked());
    // With several rows checked, the last checked one is applied.
    const int chosen = formatChoisi(checked);
    if (chosen < 0) {
        m_commands.mainEnvironment().dialogs().showMessage(text(kTickAFormatFirst), DialogKind::Information);
        return;
    }
    // The numbers come from the boxes as they are now typed; the index is within range because
    // checked was built from m_rows.
    const std::optional<FormatValues> values = valeursFormat(presets()[std::size_t(chosen)]);
    const WaitCursor busy;
    // A field that is not a whole number, a size refused by valeursFormat, or a failure reported
    // by AppliquerFormat all give the same input error, and nothing is redrawn.
    if (!values || !active->document().AppliquerFormat(values->x, values->y, values->width, values->height)) {
        m_commands.mainEnvironment().dialogs().showMessage(text(kInputError), DialogKind::Warning);
        return;
    }
    // The window and the document's pictures are shown again only after a successful apply.
    active->redraw();
    m_commands.host().AfficherImagesDocument();
}

void FormatsPage::FORM_Supprimer()
{
    const DialogButton answer = m_commands.mainEnvironment().dialogs().ask(
        text(kAskDelete), DialogKind::Confirmation, DialogButton::Yes | DialogButton::No | DialogButton::Cancel);
    // No, Cancel or any other answer leaves the rows untouched.
    if (answer != DialogButton::Yes)
        return;
    std::vector<Row> kept;
    // Each checked row's frame is deleted with its boxes; the other rows keep their order, so
    // m_rows still matches the layout.
    for (Row& r : m_rows) {
        if (r.tsxh_kFORM->isChecked())
            delete r.frame;
        else
            kept.push_back(r);
    }
    m_rows = std::move(kept);
    EnregistrerFormats();
    // Reloading rebuilds the rows from the file just written, so frame names run from uf0 again
    // and rows whose name was emptied disappear.
    ChargerFormats();
}

void FormatsPage::FORM_SupprimerTous()
{
    const DialogButton answer = m_commands.mainEnvironment().dialogs().ask(
        text(kAskDeleteAll), DialogKind::Confirmation, DialogButton::Yes | DialogButton::No | DialogButton::Cancel);
    if (answer != DialogButton::Yes)
        return;
    clearRows();
    // The empty list is then saved, as after any other change.
    EnregistrerFormats();
}
