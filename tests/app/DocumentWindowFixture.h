#pragma once

#include "AppFixture.h"

#include "app/WindowDocumentHost.h"
#include "document/model/Document.h"
#include "document/window/DocumentCommands.h"
#include "document/window/TFD.h"
#include "document/window/ZoomBar.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTabWidget>
#include <QTest>

// The calls counted by CountingDocumentHost.
struct DocumentHostCounts {
    int rows = 0, blazon = 0, marks = 0, grid = 0, placeMarks = 0, rowLooks = 0, snapshots = 0;
};

// The window's own document host, but the layer rows, their looks, the marks,
// the grid and the snapshots' close are counted, not done; the blazon shown is
// counted, and shown.
struct CountingDocumentHost : WindowDocumentHost {
    CountingDocumentHost(TFP& window, DocumentHostCounts& counts) : WindowDocumentHost(window), counts(counts) {}
    void AfficherImagesDocument() override { ++counts.rows; }
    void showCurrentLayerRow() override { ++counts.rowLooks; }
    void showBlazon(const QString& blazon) override
    {
        ++counts.blazon;
        WindowDocumentHost::showBlazon(blazon);
    }
    void REPE_Afficher() override { ++counts.marks; }
    void DessinerGrille(bool) override { ++counts.grid; }
    void placeMarks() override { ++counts.placeMarks; }
    void HS00_Fermer() override { ++counts.snapshots; }

    DocumentHostCounts& counts;
};

// A started, shown main window with its documents page in front, and documents
// made in it through the document commands. The documents' host counts what
// CountingDocumentHost counts.
struct DocumentWindowFixture : ::testing::Test {
    QTemporaryDir dir;
    std::unique_ptr<StartedWindow> started;
    DocumentHostCounts counts;

    void SetUp() override
    {
        started = std::make_unique<StartedWindow>(dir.path());
        ASSERT_EQ(started->result, TFP::StartResult::Started);
        window().resize(1280, 860);
        window().show();
        window().pages().pgGESTION->setCurrentIndex(MainPages::kDocumentsPage);
        QDir().mkpath(dir.path() + "/docs");
        commands().setHost(std::make_unique<CountingDocumentHost>(window(), counts));
    }
    // The window's own host again: every call done as the program does it.
    void useWindowHost() { commands().setHost(std::make_unique<WindowDocumentHost>(window())); }

    TFP& window() { return *started->window; }
    // Shift, Ctrl and Alt pressed (true) or released as the user does: at the
    // widget that has the focus, the window when none has it.
    void holdKeys(bool shift, bool ctrl, bool alt)
    {
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &window();
        const std::pair<Qt::Key, bool> keys[] = {{Qt::Key_Shift, shift}, {Qt::Key_Control, ctrl}, {Qt::Key_Alt, alt}};
        for (const auto& [key, down] : keys) {
            if (down)
                QTest::keyPress(target, key);
            else
                QTest::keyRelease(target, key);
        }
    }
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
