// The window's project file: new, open, save, and the question before unsaved work is lost.

#include "window/MainWindow.h"

#include "ProjectOpening.h"
#include "framework/WaitCursor.h"
#include "koravel/HtProjekt.h"
#include "koravel/ProjektDatei.h"
#include "koravel/StListeManager.h"
#include "pendrix/Files.h"
#include "pendrix/Format.h"
#include "pendrix/Translation.h"
#include "pendrix/User.h"
#include "reports/MaterialCsv.h"
#include "window/PageArea.h"

#include <QCloseEvent>
#include <QFileInfo>

#include <tuple>

CString MainWindow::documentName() const
{
    // The file's name wins over the name of an imported design. Only the last suffix is dropped,
    // so "Haus.v2.solvanto" gives "Haus.v2".
    if (!m_path.isEmpty())
        return QFileInfo(m_path).completeBaseName();
    return m_importedName.isEmpty() ? "Neues Projekt"_tr : m_importedName;
}

// True means the caller may replace or close the project: nothing is unsaved, the user answered
// Nein, or answered Ja and the save went through. Any other answer counts as a refusal, and so
// does a save that failed or was cancelled.
bool MainWindow::mayDiscardProject()
{
    if (!getAktProjekt()->isModified())
        return true;
    const int answer = advMessageBox(Format("Sollen die Änderungen an \"%s\" gespeichert werden?"_tr, documentName()),
                                     "Speichern;Verwerfen;Abbrechen"_tr, {});
    return answer == Antwort::Nein || (answer == Antwort::Ja && saveProject());
}

void MainWindow::newProject()
{
    if (!mayDiscardProject())
        return;
    newProjekt();
    showProject();
}

void MainWindow::openProject()
{
    if (!mayDiscardProject())
        return;
    const CString path =
        user().chooseFile({"Öffnen"_tr, "Projekte und Webauslegungen (*.solvanto *.webpro);;Alle Dateien (*)"_tr});
    if (!path.isEmpty())
        openFile(path);
}

bool MainWindow::openFile(const CString& path)
{
    const CCommandScope command;
    const CWaitCursor wait;
    const bool opened = isWebDesign(path) ? openWebDesign(path) : openProjectFile(path);
    // saveProject writes to m_path without asking, so the path of an imported web design is not
    // entered here.
    if (opened && !isWebDesign(path))
        m_path = QFileInfo(path).absoluteFilePath();
    if (m_selectedId == 0)
        showProject();
    return opened;
}

bool MainWindow::openWebDesign(const CString& path)
{
    // Only the import can tell whether it takes the file, and by then the new project has replaced the open one.
    const QByteArray former = writeProjekt();
    const bool wasModified = getAktProjekt()->isModified();
    // The names are kept beside the bytes because they are members of the window. They go back,
    // with the modified flag, only if the former project can be read again.
    const std::pair names(m_path, m_importedName);
    if (openProjectFile(path)) {
        m_importedName = QFileInfo(path).completeBaseName();
        return true;
    }
    if (CString error; readProjekt(former, error)) {
        std::tie(m_path, m_importedName) = names;
        getAktProjekt()->setModified(wasModified);
    }
    return false;
}

bool MainWindow::saveProject()
{
    return m_path.isEmpty() ? saveProjectAs() : saveTo(m_path);
}

bool MainWindow::saveProjectAs()
{
    // A project without a file is proposed under its document name, for example "Villa.solvanto"
    // after importing a design called "Villa".
    const CString proposal = m_path.isEmpty() ? documentName() + ".solvanto" : m_path;
    const CString path = user().chooseFile({"Speichern unter"_tr, "Projekte (*.solvanto)"_tr, proposal, true});
    return !path.isEmpty() && saveTo(path);
}

bool MainWindow::saveTo(const CString& path)
{
    const CWaitCursor wait;
    if (CString error; !saveProjekt(path, error)) {
        showError(error);
        return false;
    }
    // The path changes only after a successful write. After a failed save under another name,
    // saveProject still aims at the previous file.
    m_path = path;
    updateState();
    return true;
}

void MainWindow::exportMaterial()
{
    const CString path =
        user().chooseFile({"Materialliste speichern"_tr, "Tabellen (*.csv)"_tr, documentName() + ".csv", true});
    if (path.isEmpty())
        return;
    const CWaitCursor wait;
    // The list is put together from calculated results, so this comes first, but only once a file
    // has been chosen.
    ensureCalculated();
    if (CString reason; !writeFileAtomically(path, materialCsv(CStListeManager::erstellen()), &reason))
        showError(Format("\"%s\" lässt sich nicht schreiben: %s"_tr, path, reason));
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    const CCommandScope command;
    // The open page stores its entries first, so that the question about unsaved work takes them
    // into account. If the page refuses, the window stays open and the question is not asked.
    event->setAccepted(m_pages->save() && mayDiscardProject());
    if (event->isAccepted())
        saveLayout();
}
