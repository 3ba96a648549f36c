/*
 * Feeds a fuzzer's input to one of five readers and drives the program on as far as the input
 * carries it. An input that is refused ends the run quietly. Designs that are accepted get
 * calculated, listed, saved and read again, while a layout is set with a data tree prepared once.
 * The checks here end the process with qFatal when an output names a number that is not finite, or
 * when something just saved cannot be read. Project, catalogue and scratch folder are shared by
 * all runs, so each reader has to set up or restore what it relies on.
 */
#include "fuzz/readers/FileReaders.h"

#include "batch/BatchLists.h"
#include "cad/DrawingFile.h"
#include "cad/StandInCad.h"
#include "circuits/connections/Tichelmann.h"
#include "circuits/editing/BodenBelegung.h"
#include "circuits/editing/Optimierung.h"
#include "exchange/commands/FhkAcadUtil.h"
#include "exchange/sync/CadAbgleich.h"
#include "exchange/web/WebImport.h"
#include "fuzz/readers/Seeds.h"
#include "koravel/Host.h"
#include "koravel/ProjektDatei.h"
#include "koravel/StListeManager.h"
#include "model/catalogue/FkhQds.h"
#include "model/catalogue/SystemErzeugung.h"
#include "module/support/VariedDesign.h"
#include "ombrell/Katalog.h"
#include "pendrix/DataTree.h"
#include "pendrix/Files.h"
#include "pendrix/Json.h"
#include "pendrix/print/Document.h"
#include "pendrix/print/Layout.h"
#include "reports/CheckReport.h"
#include "reports/MaterialCsv.h"
#include "reports/PrintLists.h"

#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <filesystem>
#include <functional>
#include <map>

namespace {

/// Takes the first entry of every menu, and of the first few choosers: some commands ask until they are cancelled.
class WillingUser : public User
{
public:
    explicit WillingUser(CString file = {}) : m_file(std::move(file)) {}

    CString chooseFile(const FileRequest&) override { return m_file; }
    CString chooseFromMenu(const std::vector<MenuItem>& items, std::optional<QPoint>) override
    {
        return items.empty() ? CString() : items.front().key;
    }
    QStringList choose(const Choice& choice) override
    {
        // The third, sixth, ninth and so on of the counted choosers get no answer, which ends a
        // command that keeps asking. A chooser without items or with an empty first key is not
        // counted, as the test stops before the increment.
        if (choice.items.empty() || choice.items.front().key.isEmpty() || ++m_choices % 3 == 0)
            return {};
        return {choice.items.front().key};
    }

private:
    const CString m_file;
    int m_choices = 0;
    // Declared last, so that it starts when the file and the counter are ready and ends before
    // they go.
    const UserScope m_scope{*this};
};

CString scratchPath(const CString& name)
{
    // One folder serves the whole process, so a file of the same name is overwritten by the next
    // input.
    static const QTemporaryDir folder;
    return folder.filePath(name);
}

CString scratchFile(const CString& name, const QByteArray& bytes)
{
    writeFileAtomically(scratchPath(name), bytes);
    return scratchPath(name);
}

/// Pictures and pages cost more than all the rest, so only some inputs get them; the same ones on every run.
bool getsTypeset(const QByteArray& input)
{
    return qChecksum(input) % 23 == 0;
}

void requireFiniteNumbers(const QByteArray& output, const QByteArray& input)
{
    const auto names = [](const QByteArray& text, const char* word) {
        // The plain search comes first because it is cheap. The word boundaries then keep "Finanz"
        // from counting as "nan" and "info" from counting as "inf".
        return text.contains(word) && CString(text).contains(QRegularExpression(CString("\\b%1\\b").arg(word)));
    };
    for (const char* word : {"nan", "inf"}) {
        // An output may repeat names and texts of the input, so an input that has these letters
        // anywhere, even inside a longer word, is let off.
        if (names(output, word) && !input.contains(word))
            qFatal("A number that is not finite was written:\n%s", output.constData());
    }
}

/// Visits the filled engine, and its tree as JSON, of each list that has something to print for the element.
void forEachList(CProElement& element, const std::function<void(const CPrintEngine&, const QByteArray&)>& visit)
{
    PrintSelection selection(element, "Haus");
    for (const CHtPrintListEntry* group : getRegistry().druckModule) {
        for (const CHtPrintListEntry* list : printListsFor(*group, element)) {
            // A list without content is not asked for its tree, and one whose tree comes out empty
            // is not visited either.
            if (const QByteArray tree = selection.hasContent(*list) ? selection.json(*list) : ""; !tree.isEmpty())
                visit(*list->engine, tree);
        }
    }
}

void calculateAndPrint(const QByteArray& input)
{
    const CCommandScope command;
    // The reports and lists below are made from the results, so the calculation comes first.
    berechneProjekt();
    requireFiniteNumbers((checkReport() + summaryLines().join(u'\n')).toUtf8(), input);
    requireFiniteNumbers(materialCsv(CStListeManager::erstellen()), input);
    forEachList(*getAktProjekt(),
                [&](const CPrintEngine&, const QByteArray& tree) { requireFiniteNumbers(tree, input); });
    if (getsTypeset(input))
        makeListFiles(CommandLine::ListFormat::Pdf, "Haus");
}

void saveAndReadAgain(const QByteArray& input)
{
    const QByteArray saved = writeProjekt();
    // Checked before reading, so that a NaN is reported together with the text that holds it and
    // not as a mere failure to read.
    requireFiniteNumbers(saved, input);
    if (CString error; !readProjekt(saved, error))
        qFatal("The saved project cannot be read: %s", qPrintable(error));
}

void startProject()
{
    // Many inputs run in one process; choices remembered from one of them could otherwise change
    // what the next one does.
    resetRememberedChoices();
    newProjekt();
}

void optimise()
{
    const CCommandScope command;
    for (const bool cooling : {kHeating, kCooling})
        optimiereAlleRaeume(getAktProjekt()->getGebaeude(), OptimierungsModus::Kreisanzahl, cooling);
}

void readWebDesign(const QByteArray& input)
{
    // The import asks the user for its file, so the user who answers with the scratch file must be
    // in place before the command starts.
    const WillingUser user(scratchFile("design.webpro", input));
    startProject();
    {
        // The block ends the import's command scope before calculateAndPrint opens its own.
        const CCommandScope command;
        webAuslegungImportieren();
    }
    // Without a room there is nothing to calculate, so an import that brought none ends here.
    if (!getAktProjekt()->findNextElement(ElementTyp::Raum))
        return;
    calculateAndPrint(input);
    saveAndReadAgain(input);
}

void readProject(const QByteArray& input)
{
    const WillingUser user;
    if (CString error; !readProjekt(input, error))
        return;
    calculateAndPrint(input);
    // The optimised design is calculated again, so that what is saved and read back has results
    // that belong to it.
    optimise();
    berechneProjekt();
    saveAndReadAgain(input);
}

/// A room that is heated and cooled by the system, through an edge zone and what the rest of its surface takes.
void layRoom(CBauteilElementFHK* system, int surfaceKind)
{
    Raum* room = addRoom("Raum", 4, 3, 700);
    RaumBauteil* surface = addSurface(room, surfaceKind, system);
    switchOnCooling(room, 250);
    roomData(room).verteileLeistung(kHeating, Verteilung::NurMarkieren);
    belegeBoden(*surface, 2, kHeating);
    // If laying out the floor left the surface without a child, a zone at a manifold of its own is
    // added before the room is designed.
    if (surface->getChildCount() == 0)
        addZone(surface, addManifold());
    designRoom(room);
}

/// Two circuits on a Tichelmann connection, at a manifold with one of the system's cabinet sets.
void layTichelmannRoom(CBauteilElementFHK* system, int surfaceKind, unsigned pick)
{
    CVerteilerElement* manifold = addManifold();
    auto* line = manifold->createChild<CTichelmann>();
    Raum* room = addRoom("Saal", 5, 4, 900);
    RaumBauteil* surface = addSurface(room, surfaceKind, system);
    for (int index = 0; index < 2; ++index) {
        // A zone may come without a circuit and is then left as it is.
        if (CKreisEingang* circuit = addZone(surface, line)->getKreisEingang())
            circuit->teilstreckeVL = circuit->teilstreckeRL = 3;
    }
    if (const std::vector<CMatTable*> sets = matSubTables(system->getTabelle("VerteilerSchrankSets")); !sets.empty()) {
        CMatArtikelListe articles;
        // The remainder keeps any pick within the list: pick 7 of three sets takes index 1.
        articles.m_quellSatz = sets[pick % sets.size()];
        matListExpand(articles, manifold->getChildCount());
        manifoldData(manifold).setArtikel(articles);
        manifoldData(manifold).ladeKvTabelle();
    }
    designRoom(room);
}

/// Each system set of the group, on the first kind of surface that it suits.
void layRoomsWith(CMatTable* group, unsigned pick)
{
    constexpr std::pair<int, int> kKinds[] = {{BauteilArt::Boden, RaumbauteilArt::Fussboden},
                                              {BauteilArt::Wand, RaumbauteilArt::Innenwand},
                                              {BauteilArt::Decke, RaumbauteilArt::Decke}};
    const CCommandScope command;
    const auto pipes = matRecords(matTable(group, "Rohrdaten"));
    // A group without pipe records still gets its rooms, with 0 for the pipe.
    const MatRecord pipe = pipes.empty() ? 0 : pipes.front();
    for (bool first = true; const CMatTable* set : matSubTables(matTable(group, "Systemsets"))) {
        for (const auto& [systemKind, surfaceKind] : kKinds) {
            // Null means that the set does not suit this kind, so the next is tried. The first
            // that suits ends the search, which makes the order of kKinds a ranking.
            if (CBauteilElementFHK* system = createSystemBauteil(group, matGetDataSet(set), pipe, systemKind)) {
                layRoom(system, surfaceKind);
                // std::exchange hands out true once and false from then on, so only the first set
                // that suits a surface gets the dearer second room.
                if (std::exchange(first, false))
                    layTichelmannRoom(system, surfaceKind, pick);
                break;
            }
        }
    }
}

/// The input is an object whose members replace files of the sample catalogue: {"MUSTER/artikel.json": {...}}.
void readCatalogue(const QByteArray& input)
{
    // The sample data is copied once, on the first input. Later inputs find the copy as it was,
    // because each run puts back the files it replaced.
    static const QStringList kFiles = [] {
        std::filesystem::copy(sourcePath("data").toStdString(), scratchPath("data").toStdString(),
                              std::filesystem::copy_options::recursive);
        return catalogueFiles();
    }();
    json::Document files;
    if (CString error; !json::parse(input, files, error) || !files.IsObject())
        return;

    const WillingUser user;
    QStringList replaced;
    for (const auto& file : std::as_const(files).GetObject()) {
        // Names that are not among the catalogue's files are passed over, so the input cannot add
        // files.
        if (const CString name = json::text(file.name); kFiles.contains(name)) {
            scratchFile("data/Katalog/" + name, compactJson(file.value));
            replaced << name;
        }
    }
    // Runs on every way out from here, including the early return below, and copies the originals
    // over the replaced files.
    const auto restore = qScopeGuard([&] {
        for (const CString& name : replaced)
            scratchFile("data/Katalog/" + name, *readFile(sourcePath("data/Katalog/" + name)));
    });

    // Stands after the replacement, since this is where the catalogue is loaded from the scratch
    // files.
    useDataFolder(scratchPath("data"));
    // If nothing was replaced, value(0) gives an empty text. Splitting that still yields one part,
    // so front() is valid.
    const QStringList path = replaced.value(0).split(u'/');
    const CMatTable* systems = findSystemTabelle(path.front());
    const std::vector<CMatTable*> groups = matSubTables(systems);
    if (groups.empty())
        return;
    // The group in whose folder the file lies; a file that they share gets any.
    CMatTable* own = path.size() > 2 ? matTable(systems, path[1]) : nullptr;
    startProject();
    // One checksum makes two choices: the remainder picks the group and the quotient the cabinet
    // set. With 100 and three groups these are group 1 and pick 33.
    layRoomsWith(own ? own : groups[qChecksum(input) % groups.size()], qChecksum(input) / groups.size());
    calculateAndPrint(input);
    saveAndReadAgain(input);
}

CString titleOf(const QByteArray& layout)
{
    json::Document document;
    CString error;
    // A text that does not parse gives an empty title.
    return json::parse(layout, document, error) ? json::text(json::member(document, "title")) : CString();
}

/// The data trees of the varied design's lists, by the titles of their layouts.
std::map<CString, CDataTree> makeListTrees()
{
    const WillingUser user;
    startProject();
    addVariedDesign();
    std::map<CString, CDataTree> trees;
    const auto keep = [&](const CPrintEngine& engine, const QByteArray&) {
        // When two layouts have the same title, emplace keeps the tree of the first.
        trees.emplace(titleOf(*readFile(engine.layoutPath())), *engine.data());
    };
    forEachList(*getAktProjekt(), keep);
    forEachList(*referenceSystem(), keep);
    return trees;
}

/// Sets the list whose own layout has the same title, or else any.
void readLayout(const QByteArray& input)
{
    // The varied design is laid out once, on the first input, and its trees serve all later ones.
    static const std::map<CString, CDataTree> kTrees = makeListTrees();
    CString error;
    const std::optional<printing::Layout> layout = printing::parseLayout(input, error);
    if (!layout)
        return;
    const auto own = kTrees.find(titleOf(input));
    // Without a list of the same title, the first tree in the order of titles is taken.
    const CDataTree& tree = (own == kTrees.end() ? kTrees.begin() : own)->second;
    const printing::Document document(*layout, tree, CDC{"Haus", "Heizen"});
    if (document.pageCount() > 0 && getsTypeset(input))
        document.toPdf();
}

void synchronise()
{
    const CCommandScope command;
    projectData().cadNeueBauteileSuchen = true;
    cadAbgleich();
}

void readDrawingFile(const QByteArray& input)
{
    const WillingUser user;
    startProject();
    // The connection is held to the end of the function, because the drawing is written from it
    // after the commands have run.
    const std::unique_ptr<CStandInCad> cad = CStandInCad::connect(scratchFile("haus.drawing", input), CadKind::Dwg);
    if (!cad)
        return;
    synchronise();
    // The rooms come from the first pass, so their values can only be set after it. The second
    // pass then works with a calculated project.
    for (Raum* room : getAktProjekt()->descendants<Raum>())
        room->setLastManuell(500, kHeating);
    berechneProjekt();
    synchronise();
    {
        const CCommandScope command;
        // Only the first room has its circuits fetched, and a drawing without rooms skips this
        // step.
        if (CProElement* room = getAktProjekt()->findNextElement(ElementTyp::Raum))
            CFhkAcadUtil::kreiseHolen(room);
        CFhkAcadUtil::zuleitungZeichnen();
    }
    calculateAndPrint(input);
    saveAndReadAgain(input);

    const QByteArray saved = writeDrawing(cad->drawing());
    requireFiniteNumbers(saved, input);
    if (CString error; !readDrawing(saved, error))
        qFatal("The saved drawing cannot be read: %s", qPrintable(error));
}

} // namespace

void useDataFolder(const CString& folder)
{
    // The project is closed while the catalogue it was made with is still loaded, and the folder
    // is set before the two calls that load from it.
    closeProjekt();
    setDatenVerzeichnis(folder);
    matReloadCatalogue();
    ladeSystemDatensaetze(true);
}

std::span<const FileReader> fileReaders()
{
    // Static, because the span and the pointers that callers keep into it outlive this call. Each
    // entry holds the name for the command line, the reader and the function that makes its seeds.
    static const FileReader kReaders[] = {{"web", readWebDesign, webDesignSeeds},
                                          {"project", readProject, projectSeeds},
                                          {"catalogue", readCatalogue, catalogueSeeds},
                                          {"layout", readLayout, layoutSeeds},
                                          {"drawing", readDrawingFile, drawingSeeds}};
    return kReaders;
}
