/*
 * Builds the transform menu group and the parameter pages behind it. The constructor makes the
 * options box, the transformation page and the arrangement page, places them among the parameter
 * pages, and records their actions in menus.ACTL. Each menu item calls its handler through a
 * lambda, and the four turn and flip items share one handler that receives the item's tag.
 * TransformMenu also acts as the TransformPagesHost of both pages: it turns the window that
 * DocumentCommands reports into that window's Document.
 */
#include "TransformMenu.h"

#include "ArrangementPage.h"
#include "MainMenus.h"
#include "MainPages.h"
#include "TransformOptions.h"
#include "TransformationPage.h"

#include "common/MainEnvironment.h"
#include "document/window/DocumentCommands.h"
#include "document/window/TFD.h"
#include "document/model/TransformCommands.h"
#include "document/model/VectorLayers.h"
#include "language/Translation.h"
#include "widgets/WaitCursor.h"

#include <QAction>
#include <QCheckBox>
#include <QMenu>
#include <QTabWidget>

namespace {

// The arrangement page's place among the parameter pages.
constexpr int kArrangementPage = 3;

} // namespace

TransformMenu::TransformMenu(MainEnvironment& env, MainMenus& menus, MainPages& pages, DocumentCommands& documents,
                             QObject* parent)
    : QObject(parent), m_env(env), m_pages(pages), m_documents(documents)
{
    m_options = new TransformOptions;
    // The options box and the transformation page both go to the same page of pgParams, the
    // options box first.
    MainPages::fillPage(pages.pgParams, MainPages::kTransformationPage, m_options);
    // The page receives *this as its host; TransformMenu inherits TransformPagesHost privately, so
    // only its own members can make this conversion.
    m_transformation = new TransformationPage(*this);
    // Both pointers must be set before an apply: TRSF_Appliquer on the page does nothing while
    // dialogs is null.
    m_transformation->dialogs = &env.dialogs();
    m_transformation->vectors = &documents.vectorLayers();
    MainPages::fillPage(pages.pgParams, MainPages::kTransformationPage, m_transformation);
    // The page's Apply action joins ACTL alongside the menu items, even though it sits on the page
    // and not in the menu.
    menus.ACTL.append(m_transformation->cnTRAP);
    m_arrangement = new ArrangementPage(*this);
    m_arrangement->dialogs = &env.dialogs();
    MainPages::fillPage(pages.pgParams, kArrangementPage, m_arrangement);

    QMenu* menu = menus.group(QStringLiteral("d_TR"));
    // Without the d_TR group the pages still exist, but no menu item is made and mnTR07 and mnTR08
    // stay null.
    if (!menu)
        return;
    // Makes the action with its French caption, sets its name and text tag, connects triggered to
    // the handler, adds the action to the menu and to ACTL, and returns it.
    const auto item = [&](const char* name, int tag, const QString& french, auto handler) {
        auto* action = new QAction(french, menu);
        translation::setNameAndTag(action, QLatin1String(name), tag);
        connect(action, &QAction::triggered, this, handler);
        menu->addAction(action);
        menus.ACTL.append(action);
        return action;
    };
    // Tags 75 to 78 pass unchanged to TR00_PivoterRetourner, which forwards them to the model
    // function; the tag alone picks the turn or flip.
    item("mnTR01", 75, QStringLiteral("Pivoter 90° sens inverse"), [this] { TR00_PivoterRetourner(75); });
    item("mnTR02", 76, QStringLiteral("Pivoter 90° sens horaire"), [this] { TR00_PivoterRetourner(76); });
    item("mnTR03", 77, QStringLiteral("Retourner / axe Horiz."), [this] { TR00_PivoterRetourner(77); });
    item("mnTR04", 78, QStringLiteral("Retourner / axe Vert."), [this] { TR00_PivoterRetourner(78); });
    menu->addSeparator();
    // Ctrl+T on a document reaches the same handler through the document keys.
    item("mnTR05", 1077, QStringLiteral("Transformation paramétrée"), [this] { TR05_TrsfParam(); });
    mnTR07 = item("mnTR07", 753, QStringLiteral("Autoriser le redimensionnement direct"),
                  [this] { TR07_EcranDimension(); });
    mnTR08 = item("mnTR08", 754, QStringLiteral("Autoriser la rotation directe"), [this] { TR08_EcranRotation(); });
}

Document* TransformMenu::activeDocument() const
{
    TFD* window = m_documents.DocumentActif();
    return window ? &window->document() : nullptr;
}

// Works like activeDocument, but goes through the command lookup that DocumentCommands offers for
// user commands.
Document* TransformMenu::documentForCommand()
{
    TFD* window = m_documents.documentForCommand();
    return window ? &window->document() : nullptr;
}

void TransformMenu::declined() { m_env.BasculerModules(true, 0); }

void TransformMenu::TR00_PivoterRetourner(int tag)
{
    // This runs before the document check, so it runs even when no document is open.
    m_env.AfficherMemoire();
    TFD* window = m_documents.documentForCommand();
    if (!window)
        return;
    // The wait cursor lasts until the model function and its callback return.
    const WaitCursor busy;
    ::TR00_PivoterRetourner(&window->document(), tag, m_env.dialogs(), [this, window](int code) {
        // The model calls back with a code, which goes to RetournerImageVtg for the same window's
        // document.
        m_documents.vectorLayers().RetournerImageVtg(&window->document(), code);
    });
}

void TransformMenu::TR05_TrsfParam()
{
    if (!m_documents.documentForCommand())
        return;
    // With a document open, this shows the first management tab and the transformation page;
    // nothing is applied.
    m_pages.pgGESTION->setCurrentIndex(0);
    m_pages.pgParams->setCurrentIndex(MainPages::kTransformationPage);
}

void TransformMenu::TR07_EcranDimension()
{
    // Each call toggles the box; the same holds for ckRotat below.
    if (QCheckBox* box = m_options->ckAgran)
        box->setChecked(!box->isChecked());
}

void TransformMenu::TR08_EcranRotation()
{
    if (QCheckBox* box = m_options->ckRotat)
        box->setChecked(!box->isChecked());
}
