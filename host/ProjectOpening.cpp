/*
 * Opens a project file or imports a web design into a new project, depending on the file's ending.
 * The import has no direct call here: it goes through the command of a project page, which asks
 * the user for a file. A temporary user answers that question with the given path. Whether the
 * import worked is read from the project's tree.
 */
#include "ProjectOpening.h"

#include "koravel/Host.h"
#include "koravel/HtProjekt.h"
#include "koravel/ProjektDatei.h"
#include "koravel/Registry.h"
#include "koravel/views/PageHost.h"
#include "ombrell/Katalog.h"
#include "pendrix/Translation.h"
#include "pendrix/User.h"

namespace {

/// Answers the Open dialog with one file, and passes every other question on.
class UserWithFile : public User
{
public:
    explicit UserWithFile(CString path) : m_path(std::move(path)) {}

    int ask(const Message& message) override { return m_user.ask(message); }
    CString chooseFromMenu(const std::vector<MenuItem>& items, std::optional<QPoint> position) override
    {
        return m_user.chooseFromMenu(items, position);
    }
    CString chooseFile(const FileRequest&) override { return m_path; }
    QStringList choose(const Choice& choice) override { return m_user.choose(choice); }
    int runDialog(QDialog& dialog) override { return m_user.runDialog(dialog); }

private:
    CString m_path;
    // Fetched at construction, before the UserScope puts this object in place. Fetched later, it
    // would be this object, and every question passed on would come back to it.
    User& m_user = user();
};

/// Sends the command to the first page of the project that takes it, without showing that page.
bool runProjectCommand(int command)
{
    // The pages tried below belong to this module and to the project element, so both are selected
    // first.
    setAktModulId(Modul::Heizen);
    setAktElement(getAktProjekt());
    PageHost host;
    for (const CHtPageEntry& entry : getRegistry().seiten) {
        if (entry.elementTyp != ElementTyp::Projekt || entry.modul != Modul::Heizen)
            continue;
        // The host itself is never shown; setting the page is enough for it to receive the
        // command.
        host.showPage(entry.klasse);
        if (host.runCommand(command))
            return true;
    }
    return false;
}

bool importWebDesign(const CString& path)
{
    const CCommandScope command;
    // Remembers the state of the new, still empty tree; a different value after the command means
    // that the import has added something.
    const std::uint64_t emptyTree = newProjekt()->getBaumStand();
    UserWithFile answering(path);
    const UserScope scope(answering);
    if (!runProjectCommand(kWebImportCommand))
        showError("Kein Modul kann Webauslegungen importieren."_tr);
    // A refused import changes nothing.
    return getAktProjekt()->getBaumStand() != emptyTree;
}

} // namespace

bool isWebDesign(const CString& path)
{
    return path.endsWith(".webpro", Qt::CaseInsensitive);
}

bool openProjectFile(const CString& path)
{
    if (isWebDesign(path))
        return importWebDesign(path);
    CString error;
    const bool loaded = loadProjekt(path, error);
    // The former project is still open at this point, so the message is all that is left to do.
    if (!loaded)
        showError(error);
    return loaded;
}

void loadDataSets()
{
    for (CHtExtensionModule* module : getRegistry().module)
        module->LoadSystemCatalogue(false);
    // Asked only after the loop, so that the errors of several modules appear in one warning.
    if (const QStringList errors = matTakeLoadErrors(); !errors.isEmpty())
        showMessage(errors.join(u'\n'), MessageKind::Warning, "Katalog"_tr);
}
