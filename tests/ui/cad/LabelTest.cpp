/*
 * Checks the labels of zones and manifolds: how they are placed, what they say, and how a
 * synchronisation keeps them up to date. A label and its element are tied in two ways, by the key
 * in the element's label slot and, for a placed zone label, by a reference in the drawn object.
 */
#include "exchange/metadata/Etiketten.h"
#include "ui/cad/DrawingTest.h"

using Labels = DrawingTest;
using testing::ElementsAre;

namespace {

CString labelOf(const CProElement* element)
{
    return getElementCADKey(element, CadSlot::Etikett);
}

} // namespace

TEST_F(Labels, PickedZonesGetALabelThatTheirObjectPointsTo)
{
    importAndCalculate();
    // Room 10 is refused and the second pick of 42 adds nothing, which leaves two new labels for
    // four picks.
    user.choices = {{"42"}, {"10"}, {"46"}, {"42"}};
    const std::size_t objects = cad->drawing().objects().size();
    kreiszonenWaehlenUndBeschriften();

    EXPECT_EQ(cad->drawing().objects().size(), objects + 2);
    EXPECT_EQ(cad->commandLine(), "Ungültiges Element gewählt!");
    const DrawingObject& label = drawn(labelOf(zone("42")));
    EXPECT_EQ(label.text("file"), "KR_TEXTG.dwg");
    EXPECT_EQ(label.text("layer"), "H____TEXTE");
    // Names and values alternate in the list, so these four entries are the second and third pair.
    EXPECT_THAT(label.lines.mid(2, 4), ElementsAre("TAV_BA_NUMBER", "02", "KR_NR", "02"));
    EXPECT_EQ(label.line("RAUM_KREIS_NR"), "Wohnen/02");
    EXPECT_THAT(drawn("42").extendedData.at("TAVRIN"), ElementsAre(CadDatum{DxfCode::Verweis, label.handle}));
}

TEST_F(Labels, TheSynchronisationRefreshesThemAndZonesForgetErasedOnes)
{
    importAndCalculate();
    projekt()->cadEinstellungen = {"FBH_TEXT", "rot"};
    ASSERT_TRUE(zone("42")->etikettInCad());
    ASSERT_TRUE(zone("46")->etikettInCad());
    cad->drawing().erase(labelOf(zone("46")));
    CProElement* manifold = findElementByCADKey("20");
    const DrawingObject& coolingLabel = cad->drawing().add(ObjectType::Label);
    // The manifold names a label that does not exist and, as its last saved one, a label that
    // does. The missing one must not keep the other from being refreshed.
    saveElementCADKey(manifold, "erased", CadSlot::Etikett);
    saveElementLastSavedCADKey(manifold, coolingLabel.handle, CadSlot::Etikett);
    room("10")->setBezeichnung("Salon");
    synchronise();

    EXPECT_EQ(drawn(labelOf(zone("42"))).line("RAUM_NAME"), "Salon");
    EXPECT_EQ(drawn(labelOf(zone("42"))).text("layer"), "FBH_TEXT");
    // The zone drops the key of its erased label, whereas the manifold below keeps its own.
    EXPECT_EQ(labelOf(zone("46")), "");
    EXPECT_EQ(coolingLabel.line("VE_NAME"), manifold->getName());
    EXPECT_EQ(labelOf(manifold), "erased");
}

TEST_F(Labels, NothingIsStoredWhenNoLabelIsPlaced)
{
    synchronise();
    connectAs(CadKind::Bim);
    EXPECT_FALSE(zone("42")->etikettInCad());
    cad.reset();
    EXPECT_FALSE(zone("42")->etikettInCad());
    EXPECT_EQ(labelOf(zone("42")), "");
}
