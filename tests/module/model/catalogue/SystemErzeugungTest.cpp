/*
 * Creates surface elements from catalogue records and checks what the records decide: class,
 * permitted modes, names and the folder an element is put in. The same elements are also reached
 * by a short key with dots, which imports a system once, and by a system key with colons, which
 * creates one only on request. The last tests follow the folders themselves, first as the place
 * where the dialog for a new system is opened and then through saving and reading back.
 */
#include "model/catalogue/SystemErzeugung.h"

#include "model/buildup/BauteilElementFHK.h"
#include "model/catalogue/FkhBaustoffElementGruppe.h"
#include "model/catalogue/FkhBauteilElementGruppe.h"
#include "model/catalogue/KatalogDialoge.h"
#include "module/support/ProjectTest.h"
#include "pendrix/Files.h"
#include "support/TestKatalog.h"

#include <QScopedValueRollback>

namespace {

// Looks up all three parts by name. The result is null if the system does not take the pipe or the
// kind, so tests that dereference it at once rely on a valid combination.
CBauteilElementFHK* erzeuge(const CString& gruppe, const char* system, const char* rohr, int art = BauteilArt::Boden)
{
    return createSystemBauteil(matRootTable(gruppe), matFindRecord(system), matFindRecord(rohr), art);
}

const CString kNass = "MUSTER\\FBHSystemGruppen.NASS";

using SystemErzeugung = ProjectTest;

} // namespace

TEST_F(SystemErzeugung, TheDataSetOfTheDocumentationWorks)
{
    const QByteArray text = *readFile(sourcePath("docs/catalogue.md"));
    // Takes the first json block of the page: 7 is the length of the opening fence with its
    // language, and the next fence ends the block. That block therefore has to remain a complete
    // data set with the names used below.
    const QByteArray abBeispiel = text.mid(text.indexOf("```json") + 7);
    const TestKatalog katalog({{"datensatz.json", abBeispiel.left(abBeispiel.indexOf("```"))}});

    CBauteilElementFHK* element = erzeuge("EIGEN\\FBHSystemGruppen.BODEN", "EIGENNASS", "EIGENROHR");
    ASSERT_TRUE(element);
    // The same output as the bare screed case of the Nasssystem tests, 6.47347.
    EXPECT_NEAR(element->calcLeistung(0, 0, 0, 0, false), 6.4735, 0.006);
}

TEST_F(SystemErzeugung, ASetGoesIntoTheFoldersOfItsDataSetAndGroup)
{
    const CBauteilElementFHK* tacker = erzeuge(kNass, "TACKER45", "MV16x2");
    EXPECT_EQ(tacker->getName(), "Tackersystem Mehrschichtverbundrohr 16 x 2");
    EXPECT_EQ(tacker->schichtaufbau->findEingebettet(SchichtArt::Rohr)->baustoff, matFindRecord("MV16x2"));
    // For a pipe of 16 x 2 the bore is 16 - 2 x 2 = 12; with true the outer 16 is returned.
    EXPECT_EQ(tacker->getRohrInnendurchmesser(false), 12);
    EXPECT_EQ(tacker->getRohrInnendurchmesser(true), 16);
    EXPECT_FALSE(tacker->plattenMasseFehlen);
    // Has to come before the next element, whose creation does leave a message.
    EXPECT_TRUE(user.messages.isEmpty());

    const CBauteilElementFHK* duenn = erzeuge(kNass, "DUENN20", "PERT12");
    EXPECT_TRUE(user.saw("Untergrund"));
    EXPECT_TRUE(duenn->plattenMasseFehlen);
    // The second element of the project gets the next number but shares the folder NASS with the
    // first.
    EXPECT_EQ(duenn->getBezeichnung(), "FBH02");
    EXPECT_EQ(duenn->getParent(), tacker->getParent());
    EXPECT_EQ(duenn->getParent()->getName(), "NASS");
    EXPECT_EQ(duenn->getParent()->getParent()->getName(), "Musterwerk Flächensysteme");

    // Being a ceiling does not settle the order of the layers: the module ceiling is reversed, the
    // concrete core system is not.
    EXPECT_TRUE(erzeuge("MUSTER\\FBHSystemGruppen.DECKE", "MODULDECKE", "PERT12", BauteilArt::Decke)->umgekehrt);
    EXPECT_FALSE(erzeuge("MUSTER\\FBHSystemGruppen.BKT", "BKTDECKE", "PEX20x2", BauteilArt::Decke)->umgekehrt);
}

TEST_F(SystemErzeugung, FlagsDecideTheClassAndTheDesignCases)
{
    // OHNE and BEIDE are plates outside any group, SET is a system set inside one. That alone
    // separates BodenO from WandN for the same kind, Wand. A plate without flags may heat, whereas
    // SET with 3 may neither heat nor cool.
    const TestKatalog katalog(R"(
        "FBHSysteme": {"tabellen": {"Systemplatten": {"saetze": {"OHNE": ["", "", 0, 0], "BEIDE": ["", "", 0, "0x4600"]}}}},
        "Gruppe": {"tabellen": {"Systemsets": {"tabellen": {"SET": {"eintrag": ["", "A", 1, 1, 1, 3]}}}}})");

    const CBauteilElementFHK* ohne = erzeuge("TEST\\FBHSysteme", "OHNE", "V16", BauteilArt::Wand);
    EXPECT_EQ(ohne->getTyp(), ElementTyp::BodenO);
    EXPECT_TRUE(ohne->heizenErlaubt && !ohne->kuehlenErlaubt);
    EXPECT_EQ(ohne->getParent()->getName(), "Testwerk");
    const CBauteilElementFHK* beide = erzeuge("TEST\\FBHSysteme", "BEIDE", "V16");
    EXPECT_EQ(beide->getTyp(), ElementTyp::BodenO);
    EXPECT_FALSE(beide->heizenErlaubt);

    const CBauteilElementFHK* wand = erzeuge("TEST\\Gruppe", "SET", "V16", BauteilArt::Wand);
    EXPECT_EQ(wand->getTyp(), ElementTyp::WandN);
    EXPECT_FALSE(wand->heizenErlaubt || wand->kuehlenErlaubt);
    // A kind or a pipe that the set does not take gives null and not a partly filled element.
    EXPECT_EQ(erzeuge("TEST\\Gruppe", "SET", "V16", BauteilArt::Decke), nullptr);
    EXPECT_EQ(erzeuge(kNass, "TACKER45", "V16"), nullptr);
}

TEST_F(SystemErzeugung, AnImportIsMadeOnceAndAgainAfterItsElementIsGone)
{
    CBauteilElementFHK* element = importSystemByKuerzel("VORLAGE.VNOPPE.V16");
    ASSERT_TRUE(element);
    EXPECT_EQ(element->getName(), "Noppenplatte 16 x 2");
    EXPECT_FLOAT_EQ(element->estrichZusatz.getGesamtmenge(), 0.2f);
    // A second import returns the element already made, not a copy.
    EXPECT_EQ(importSystemByKuerzel("VORLAGE.VNOPPE.V16"), element);

    destroyElement(element);
    const int id = importSystemByKuerzel("VORLAGE.VNOPPE.V16")->getId();
    EXPECT_NE(id, element->getId());

    startModule();
    // Creates elements until the remembered id is in use again. The import must not take whatever
    // now has that id for its own element.
    while (!findElementById(id))
        erzeuge("VORLAGE\\FBHSysteme", "VWAND", "V12");
    EXPECT_EQ(importSystemByKuerzel("VORLAGE.VNOPPE.V16")->art, BauteilArt::Boden) << "the id is another element's now";
}

TEST_F(SystemErzeugung, AFailedImportNamesWhatIsMissing)
{
    // The message names as much as was not found. An unknown data set is named alone, and lower
    // case counts as unknown; once the data set is known, the whole key is named. VNOPPE exists in
    // VORLAGE, but not in MUSTER.
    const std::pair<CString, CString> cases[] = {
        {"FREMD.A.B", "FREMD"},
        {"vorlage.VNOPPE.V16", "vorlage"},
        {"VORLAGE.VNOPPE", "VORLAGE.VNOPPE"},
        {"MUSTER.VNOPPE.V16", "MUSTER.VNOPPE.V16"},
        {"VORLAGE.FEHLT.V16", "VORLAGE.FEHLT.V16"},
        {"VORLAGE.VNOPPE.FEHLT", "VORLAGE.VNOPPE.FEHLT"},
    };
    for (const auto& [schluessel, genannt] : cases) {
        EXPECT_EQ(importSystemByKuerzel(schluessel), nullptr);
        // The quotation marks are part of the comparison, so a message about VORLAGE.VNOPPE.FEHLT
        // cannot pass for one about VORLAGE.VNOPPE.
        EXPECT_TRUE(user.saw("Kürzel \"" + genannt + "\" ist nicht installiert")) << genannt.toStdString();
    }
}

TEST_F(SystemErzeugung, ASystemKeyCreatesItsElementOnlyWhenAsked)
{
    // The first five fields are data set, group, kind, system set and pipe. The last check of this
    // test uses a key that ends there.
    const CString key = "MUSTER:WAND:2:WANDPUTZ:PERT12:100:0.00:20:26";
    // Nothing has been created yet, so a mere lookup finds nothing.
    EXPECT_EQ(setSystemFromSystemKey(key, false), nullptr);
    const CBauteilElementFHK* wand = setSystemFromSystemKey(key, true);
    ASSERT_TRUE(wand);
    EXPECT_EQ(wand->getTyp(), ElementTyp::WandN);
    EXPECT_EQ(setSystemFromSystemKey(key, true), wand);
    EXPECT_EQ(setSystemFromSystemKey("MUSTER:WAND:2:FEHLT:PERT12", true), nullptr);
}

TEST_F(SystemErzeugung, AFolderHandsItsPlaceToTheNewSystemDialog)
{
    CProElement* gruppe = erzeuge(kNass, "TACKER45", "PEX17x2")->getParent();
    QStringList gezeigt;
    const QScopedValueRollback dialoge(katalogDialoge());
    // Records which tables the folder passes on and returns null like a cancelled dialog, so
    // insertChild() returns null as well.
    katalogDialoge().neuesSystemBauteil = [&](CMatTable* systeme, CMatTable* systemGruppe) {
        gezeigt << matGetLinkKey(systeme) + '/' + matGetLinkKey(systemGruppe);
        return nullptr;
    };
    // Climbs from the group folder to the topmost one. Each step up knows one part less: first
    // both tables, then the systems alone, then neither, which leaves just the slash.
    for (; gruppe->getTyp() == ElementTyp::FkhBauteilGruppe; gruppe = gruppe->getParent())
        EXPECT_EQ(gruppe->insertChild(nullptr), nullptr);
    EXPECT_EQ(gezeigt, (QStringList{"FBHSystemGruppen/NASS", "FBHSystemGruppen/", "/"}));
}

TEST_F(SystemErzeugung, FoldersAreSavedWithTheirSourceAndAMaterialFolderNotWithout)
{
    CProElement* baustoffe = projekt()->getBaustoffTabelle();
    // The second round has to find the folder of the first, as the child count of 1 shows.
    for (int mal = 0; mal < 2; ++mal)
        ASSERT_TRUE(getHerstellerBaustoffGruppe(matRootTable(kNass)));
    auto* hersteller = baustoffe->findNextChild<CFkhBaustoffElementGruppe>();
    // The number in the name is the folder's place at the end of the table, so this is checked
    // before another child is added.
    EXPECT_EQ(hersteller->getName(), QString::asprintf("%02d.HERSTELLERBAUSTOFFE", baustoffe->getChildCount()));
    EXPECT_EQ(hersteller->getChildCount(), 1);
    // A material folder without a source; it must be gone after the reload.
    baustoffe->createChild<CFkhBaustoffElementGruppe>();
    auto* bauteile = CFkhBauteilElementGruppe::oberste()->createChild<CFkhBauteilElementGruppe>();
    bauteile->quellName = kNass;
    bauteile->datensatzEbene = true;

    saveAndReload(baustoffe, hersteller, bauteile);
    EXPECT_EQ(baustoffe->children<CFkhBaustoffElementGruppe>(), std::vector{hersteller});
    EXPECT_TRUE(hersteller->hatQuelle);
    EXPECT_EQ(hersteller->datensatz, nullptr);
    // Only the path was set above. Reading back has to turn it into the catalogue table again.
    EXPECT_EQ(bauteile->katalogObjekt, matRootTable(kNass));
    EXPECT_TRUE(bauteile->datensatzEbene);
    EXPECT_TRUE(CFkhBauteilElementGruppe::oberste()->flags & ElementFlag::Verwaltet);
}
