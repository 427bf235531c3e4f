#pragma once

#include "AppFixture.h"

#include "document/model/Document.h"
#include "document/window/DocumentCommands.h"
#include "document/window/TFD.h"
#include "document/window/ZoomBar.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTabWidget>

// A started, shown main window with its documents page in front, and documents
// made in it through the document commands. Hooks count their calls.
struct DocumentWindowFixture : ::testing::Test {
    QTemporaryDir dir;
    std::unique_ptr<StartedWindow> started;

    struct Counts {
        int rows = 0, blazon = 0, marks = 0, grid = 0, placeMarks = 0, rowLooks = 0, snapshots = 0;
    } counts;

    void SetUp() override
    {
        started = std::make_unique<StartedWindow>(dir.path());
        ASSERT_EQ(started->result, TFP::StartResult::Started);
        window().resize(1280, 860);
        window().show();
        window().pages().pgGESTION->setCurrentIndex(MainPages::kDocumentsPage);
        QDir().mkpath(dir.path() + "/docs");
        DocumentHooks& hooks = commands().hooks;
        hooks.AfficherImagesDocument = [this] { ++counts.rows; };
        hooks.DecouperTexteEnMots = [this] { ++counts.blazon; };
        hooks.REPE_Afficher = [this] { ++counts.marks; };
        hooks.DessinerGrille = [this](bool) { ++counts.grid; };
        hooks.placeMarks = [this] { ++counts.placeMarks; };
        hooks.showCurrentLayerRow = [this] { ++counts.rowLooks; };
        hooks.HS00_Fermer = [this] { ++counts.snapshots; };
    }

    TFP& window() { return *started->window; }
    DocumentCommands& commands() { return window().documents(); }
    ZoomBar& zoom() { return *commands().zoomBar(); }
    ScriptedDialogService& dialogs() { return started->dialogs; }
    QMdiArea& area() { return *window().pages().mdiArea; }

    QString documentPath(const QString& name) const { return dir.path() + "/docs/" + name + ".ptg"; }

    TFD* newDocument(const QString& name, int width = 840, int height = 1080, bool shield = true)
    {
        QString error;
        TFD* made = commands().NouveauDocument(documentPath(name), width, height, shield, &error);
        EXPECT_TRUE(made) << error.toStdString();
        return made;
    }

    // Lets the windows closed meanwhile go.
    static void settle()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
};
