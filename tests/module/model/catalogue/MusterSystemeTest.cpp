/*
 * Builds the combinations of system and pipe that the installed catalogues offer for floor,
 * ceiling and wall, and checks that they can be used from end to end. One test looks at each
 * element's outputs, insulation files and accessories and compares the outputs after a reload;
 * another gives each element a room, calculates the project and looks for the pipe in the parts
 * list. The last test needs none of these elements: it checks that the fittings of a Tichelmann
 * network join the line and circuit pipes.
 */
#include "circuits/connections/RohrNetzSystem.h"
#include "koravel/StListeManager.h"
#include "model/catalogue/SystemErzeugung.h"
#include "module/support/DesignTest.h"

#include <map>

namespace {

// Walks down from data set to group, system and pipe, feeding each answer into the next query, as
// a user would choose. Results are not filtered: an offered combination that cannot be built ends
// up as a null pointer in the list.
std::vector<CBauteilElementFHK*> erzeugeAlleMusterSysteme()
{
    std::vector<CBauteilElementFHK*> elemente;
    for (const KatalogTabelle& hersteller : getInstallierteSysteme()) {
        for (const int art : {BauteilArt::Boden, BauteilArt::Decke, BauteilArt::Wand}) {
            for (const KatalogTabelle& gruppe : fillSystemBaum(art, hersteller.tabelle)) {
                // The false asks for the list without cooling, so a plate offered for cooling
                // alone is not built here.
                for (const KatalogSatz& system : getSystemplattenListe(art, gruppe.tabelle, false)) {
                    for (const KatalogSatz& rohr : getSystemKomponentenListe(gruppe.tabelle, system.record))
                        elemente.push_back(createSystemBauteil(gruppe.tabelle, system.record, rohr.record, art));
                }
            }
        }
        // Called for its effect: it creates the material folder of the data set, which is then
        // part of the saved project.
        getHerstellerBaustoffGruppe(hersteller.tabelle);
    }
    return elemente;
}

/// K_H by design case, spacing and covering, in this order.
std::vector<double> kennwerte(CBauteilElementFHK& element)
{
    // The covering runs fastest, then the spacing, then the design case. With 3 spacings that
    // makes 2 x 3 x 4 = 24 values, and the cooling case starts at index 12.
    std::vector<double> werte;
    for (const bool kuehlen : {false, true}) {
        for (const int raster : element.getRasterIndizes(false)) {
            for (const double belag : {0.0, 0.05, 0.1, 0.15})
                werte.push_back(element.calcLeistung(raster, belag, DaemmFall::Gleichartig, 0, kuehlen));
        }
    }
    return werte;
}

void expectPlausibleOutput(CBauteilElementFHK& element)
{
    // Has to equal the number of coverings in kennwerte(), since neighbours are found by index.
    constexpr std::size_t kBelaege = 4;
    const std::vector<double> werte = kennwerte(element);
    // An empty list would pass the loop below without a single check.
    ASSERT_FALSE(werte.empty());
    for (std::size_t i = 0; i < werte.size(); ++i) {
        EXPECT_TRUE(werte[i] > 1 && werte[i] < 10) << werte[i];
        // The first covering of each group of four has no thinner one to be compared with. Equal
        // values are allowed here, unlike for the spacing.
        if (i % kBelaege > 0) {
            EXPECT_LE(werte[i], werte[i - 1]) << "rises with the covering";
        }
        // Half the list is one design case. The remainder skips the first spacing of each case, so
        // heating is not compared with cooling: with 24 values, index 12 is skipped and 16 is
        // compared with 12. This needs the spacings in ascending order.
        if (i % (werte.size() / 2) >= kBelaege) {
            EXPECT_LT(werte[i], werte[i - kBelaege]) << "rises with the spacing";
        }
    }
}

using MusterSysteme = DesignTest;

} // namespace

TEST_F(MusterSysteme, EverySampleSystemIsCompleteAndReadsBackUnchanged)
{
    // Keyed by id, because the element pointers do not outlive the reload.
    std::map<int, std::vector<double>> vorher;
    for (CBauteilElementFHK* element : erzeugeAlleMusterSysteme()) {
        ASSERT_TRUE(element);
        SCOPED_TRACE(element->getName().toStdString());
        expectPlausibleOutput(*element);
        for (const int fall : DaemmFall::Alle) {
            EXPECT_GT(element->getDaemmOptionWert(fall, 0, false), 0.15) << fall;
            for (int option = 0; option < element->daemmung.getAnzahl(fall); ++option) {
                // The option text doubles as the name of its files, so a renamed option needs a
                // renamed picture and drawing.
                const CString text = element->daemmung.getOptionText(fall, option);
                CString zeichnung;
                EXPECT_NE(matResolveImage(text + ".bmp"), "");
                EXPECT_EQ(matFindDataFile(zeichnung, text, "Support", ".dwg"), kMatOk);
            }
        }
        EXPECT_FALSE(element->getVerteilerSchrankSets().empty());
        EXPECT_FALSE(element->getEinzelraumregelung().empty());
        const CString key = tavFhkQdsSysUtil::getFhkSystemKeyForBauteil(getFhkSystem(*element));
        // With false nothing may be created, so the key has to lead back to this very element.
        EXPECT_EQ(setSystemFromSystemKey(key, false), element);
        vorher[element->getId()] = kennwerte(*element);
    }
    // Shows that the walk found the whole catalogue and that no two elements share an id. A system
    // or pipe added to the sample data changes this number.
    EXPECT_EQ(vorher.size(), 20u);
    EXPECT_FALSE(user.saw("Fehler"));

    saveAndReload();
    // Compared exactly, without a tolerance: saving must not round a value that goes into the
    // output.
    for (const auto& [id, werte] : vorher)
        EXPECT_EQ(kennwerte(*findElementById<CBauteilElementFHK>(id)), werte);
}

TEST_F(MusterSysteme, ARoomOnAnySampleSystemIsDesignedAndListsItsPipe)
{
    // Indexed by element->art, so the order has to follow the values of BauteilArt: floor,
    // ceiling, wall.
    constexpr int kFlaechen[] = {RaumbauteilArt::Fussboden, RaumbauteilArt::Decke, RaumbauteilArt::Aussenwand};
    std::map<int, CString> rohrDesRaums;
    std::vector<const CKreisZone*> zonen;
    for (CBauteilElementFHK* element : erzeugeAlleMusterSysteme()) {
        Raum* raum = addRoom(element->getName(), 2, 2, 120);
        zonen.push_back(addZone(addSurface(raum, kFlaechen[element->art], element), addManifold(), {.area = 3}));
        designRoom(raum);
        // For module systems no pipe is demanded in the parts list.
        if (element->getVerlegeArt() != VerlegeArt::Module)
            rohrDesRaums[raum->getId()] = matGetRecordKey(element->rohr.record);
    }
    projectData().rollenPlanung = false;
    // Drops what was reported while building, so that the check below sees the messages of the
    // calculation alone.
    user.messages.clear();
    calculate();
    EXPECT_EQ(user.messages, QStringList());
    for (const CKreisZone* zone : zonen)
        EXPECT_GT(zone->getFallDaten(kHeating).massenstrom, 0);

    // Each room is struck off once a position at its place has an article whose key begins with
    // that of its pipe. What remains in the map are rooms whose pipe is missing from the list.
    for (const CStListeGruppe& gruppe : CStListeManager::erstellen()) {
        for (const CStListePosition& position : gruppe.positionen) {
            EXPECT_NE(position.artikelNummer, "") << position.text.toStdString();
            const auto raum = rohrDesRaums.find(position.ortId);
            if (raum != rohrDesRaums.end() && matGetRecordKey(position.artikel).startsWith(raum->second))
                rohrDesRaums.erase(raum);
        }
    }
    EXPECT_THAT(rohrDesRaums, testing::IsEmpty());
}

TEST_F(MusterSysteme, TheTichelmannFittingsJoinEveryLineToEveryCircuitPipe)
{
    CRohrNetzSystem& netz = getRohrNetzSystem(matRootTable("MUSTER\\Heizung.TichelmannSysteme.VERBUND"));
    const auto ende = [](int durchmesser) { return matFindRecord("ROHRENDE" + CString::number(durchmesser)); };
    // Five circuit pipes meet seven pairs of line pipes. The pairs 26, 20 and 20, 26 both appear
    // because the two line ends are separate connections.
    for (const int kreis : {12, 14, 16, 17, 20}) {
        for (const auto& [a, b] : {std::pair{20, 20}, {26, 20}, {20, 26}, {26, 26}, {32, 20}, {32, 26}, {32, 32}}) {
            SCOPED_TRACE(testing::Message() << a << " x " << kreis << " x " << b);
            EXPECT_TRUE(netz.findeUebergaenge(nullptr, ende(kreis), ende(a)));
            const CRohrNetzSystem::DreiAnschluesse arten = {ende(a), ende(b), ende(kreis)};
            // The T-piece may have other ends than those asked for, as long as a transition leads
            // from each of them to the pipe at the same index.
            const auto tStueck = netz.findeTStueck(false, arten);
            ASSERT_TRUE(tStueck);
            for (std::size_t i = 0; i < arten.size(); ++i)
                EXPECT_TRUE(netz.findeUebergaenge(nullptr, tStueck->anschluesse[i], arten[i]));
        }
    }
}
