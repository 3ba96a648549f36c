/*
 * Checks the descriptions that manifolds and zones give of themselves: the attribute trees, the
 * label lines and the pipe area tree. The fixture imports and calculates the example, and
 * manifold() then overwrites some results with round numbers that can be followed by hand. The
 * helpers shown() and leaves() turn parts of a tree into text, so that a test can compare them
 * directly.
 */
#include "circuits/connections/KreisEingang.h"
#include "exchange/metadata/Metadaten.h"
#include "exchange/sync/CadUpdateFlags.h"
#include "koravel/elements/VerteilerElement.h"
#include "model/ElexFKHProjekt.h"
#include "model/ElexVerteiler.h"
#include "ui/cad/DrawingTest.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Tells an absent parameter, \"missing\", from one that is there with an empty text. The tree must
// have its attributes, because they are used unchecked.
CString shown(const CNode& metadata, const CString& parameter)
{
    const CNode* node = metadata.FindChild("Attributes")->FindChild(parameter);
    return node ? node->GetStrLeafValue("formattedValue") : "missing";
}

/// The leaves as "name=values", with the numbers in their shortest form.
QStringList leaves(const CNode& node)
{
    QStringList texts;
    for (const CLeaf& leaf : node.GetLeaves()) {
        QStringList values;
        for (const CString& value : leaf.GetValues())
            values << (parseNumber(value) ? CString::number(*parseNumber(value)) : value);
        texts << leaf.GetName() + '=' + values.join(':');
    }
    return texts;
}

} // namespace

class Metadata : public DrawingTest
{
protected:
    Metadata() { importAndCalculate(); }

    /// The upper manifold, with results that are easy to follow.
    static CElexVerteiler& manifold()
    {
        CElexVerteiler& data = *CElexVerteiler::von(findElementByCADKey("21"));
        data.getVerteiler()->setVorlaufTemperatur(35, false);
        data.getVerteiler()->setVorlaufTemperatur(16, true);
        data.heizFall = {2000, 1700, 360, 120, 5};
        data.kuehlFall = {900, 800, 240, 80, 3};
        data.wasserinhalt = 11;
        return data;
    }
};

TEST_F(Metadata, AManifoldDescribesBothCasesAndItsOutlets)
{
    CElexVerteiler& data = manifold();
    // The radiator takes the third connector but is not counted among the circuits, which stay at
    // 2.
    data.owner->createChild(ElementTyp::Heizkoerper);
    const auto tree = data.metadatenBaumErstellen();

    // The values follow from manifold(): 2000 − 1700 = 300 W to the outside, 360 / 60 = 6 l/min, a
    // return of 35 − 5 = 30 °C for heating and 16 + 3 = 19 °C for cooling, and 120 × 100 = 12000
    // for the pressure.
    const std::pair<const char*, const char*> kExpected[] = {
        {"TAV_BA_DESCRIPTION", "Verteiler mit Voreinstellung im Unterputzschrank"},
        {"TAV_HT_HEATRATE_TO_OUTSIDE", "300 W"},
        {"TAV_HT_FLOWRATE", "6 l/min"},
        {"TAV_HT_DESIGN_TEMPERATURE_RETURN", "30.0 °C"},
        {"TAV_CO_DESIGN_TEMPERATURE_RETURN", "19.0 °C"},
        {"TAV_BA_NUMBER_OF_CIRCUITS", "2"},
        {"TAV_BA_CONNECTOR_03", "Heizkörper"},
        {"TAV_BA_CONNECTOR_20", ""},
        {"TAV_IN_DP_HK", "12000"},
    };
    for (const auto& [parameter, text] : kExpected)
        EXPECT_EQ(shown(*tree, parameter), text) << parameter;
    EXPECT_THAT(shown(*tree, "TAV_BA_CONNECTOR_01").toStdString(),
                testing::MatchesRegex(".+ von Rolle [0-9]+: .+ \\(Schlafen\\)"));
    EXPECT_EQ(tree->FindChild("Attributes")->FindChild("TAV_BA_CONNECTOR_10")->GetStrLeafValue("identifier"),
              "BFE89FF7-000a-4640-8357-F83E510FFB8B");
    // Compared as one string, because names repeat and the order of the leaves counts. The
    // pressures appear as 120 × 100 = 12000 and 80 × 100 = 8000.
    EXPECT_EQ(
        leaves(*tree->FindChild("EED")).join(' '),
        "1001=TAV_HZ_BT 1071=1 1071=0 1071=0 1005=? 1005=? 1000=Verteiler (Einliegerwohnung) 1040=2000 1040=360 "
        "1071=5 1040=0 1040=12000 1040=0 1040=11 1040=0 1040=0 1071=2 1071=1 1071=3 1005=21 1000=2 "
        "1000=Verteiler (Einliegerwohnung) 1040=900 1040=240 1040=8000 1040=0 1040=0 1040=0 1040=0 1040=0 1071=0");
}

TEST_F(Metadata, TheFlowTemperatureBelongsToTheCaseShown)
{
    CElexVerteiler& data = manifold();
    // Builds a new tree on each call, so changes to the settings and results show up.
    const auto texts = [&] {
        const auto tree = data.metadatenBaumErstellen();
        return CString(shown(*tree, "TAV_IN_QGES_HK") + " at " + shown(*tree, "TAV_IN_TV_HK"));
    };

    EXPECT_EQ(texts(), "2000 at 35.0");
    CElexFKHProjekt::aktuell()->ventilEinstellung = VentilEinstellung::Mischbetrieb;
    EXPECT_EQ(texts(), "2000/900 at 35.0/16.0");
    // With empty heating results just the cooling values remain, even in mixed operation, and the
    // heating flow rate disappears.
    data.heizFall = {};
    EXPECT_EQ(texts(), "900 at 16.0");
    EXPECT_EQ(shown(*data.metadatenBaumErstellen(), "TAV_HT_FLOWRATE"), "missing");
}

TEST_F(Metadata, TheLabelLinesOfAManifoldHaveASectionForEachCircuit)
{
    zone("40")->getKreisEingang()->anbindelaenge = 10;
    QStringList lines;
    CElexVerteiler::von(findElementByCADKey("20"))->getLabelLines(lines);

    // One section for the manifold itself and one for each of its five outlets.
    EXPECT_EQ(lines.count("ETIKETT"), 6);
    EXPECT_EQ(lines[3], "TL 5-fach");
    // Two zones share outlet 1, and their values are joined in the order of the flow: 9 m² at 15
    // cm need 60 m, 3 m² at 10 cm need 30 m, and with the 10 m set above this makes 100 m.
    EXPECT_THAT(lines.mid(6, 5), ElementsAre("TL Kreis: IR Wohnen", "TL Anb.: 1", "TL Raster: 15.0 cm\\10.0 cm",
                                             "TL Fläche: 9.00\\3.00 m²", "TL Rohrlänge: 100 m"));
}

TEST_F(Metadata, AZoneTellsOnlyWhatItHas)
{
    const auto modules = zone("49")->metadatenBaumErstellen(MetadatenTeil::Attribute | MetadatenTeil::Zeichnungsdaten);
    EXPECT_TRUE(shown(*modules, "TAV_BA_SYSTEM_ELEMENT_00").startsWith("2x "));
    EXPECT_EQ(shown(*modules, "TAV_BA_SYSTEM_ELEMENT_01"), "missing");
    EXPECT_EQ(shown(*modules, "TAV_BA_MANIFOLD_NAME"), "Verteiler (Einliegerwohnung)/02");
    EXPECT_NE(shown(*modules, "TAV_HT_VALVE_SETTING"), "missing");
    EXPECT_EQ(shown(*modules, "TAV_CO_VALVE_SETTING"), "missing");
    const CNode& data = *modules->FindChild("CadData");
    EXPECT_EQ(data.FindLeaf("systemKey"), nullptr);
    EXPECT_EQ(data.GetDblLeafValue("module", 2), 1200);
    EXPECT_TRUE(
        data.GetStrLeafValue("module", 5).endsWith("Support\\FlhkPlatten\\MODULDECKE\\MODULDECKE_M2000x1200.dwg"));

    // Zone 47 has no connection, so the parameter for it is left out, while the room is still
    // named.
    const auto blind = zone("47")->metadatenBaumErstellen(MetadatenTeil::Attribute);
    EXPECT_EQ(shown(*blind, "TAV_BA_CONNECTED_AT"), "missing");
    EXPECT_EQ(shown(*blind, "TAV_ROOM_NAME"), "Bad");
}

TEST_F(Metadata, ThePipeAreaTreeGrowsWithItsFlags)
{
    CKreisZone& edge = *zone("40");
    // Of a key with two parts the tree shows the first, followed by the key of the laying area.
    saveElementCADKey(&edge, "K1|K2");
    const CString id = CString::number(edge.getId());
    EXPECT_THAT(leaves(*edge.pipeAreaBaumErstellen(0)),
                ElementsAre("elementId=K1|30", "ProEl=" + id, "Area=3", "RohrDat=IR"));
    // An edge zone that is asked for results alone gets no child nodes; the labels come with the
    // full set of flags further down.
    EXPECT_THAT(edge.pipeAreaBaumErstellen(CadUpdateFlags::Berechnungsergebnisse)->GetChildren(), IsEmpty());

    // Once the edge zone is connected to another zone, its pipe data change from IR to IRR and
    // also carry the id of that zone.
    edge.anbinden(zone("42"));
    const auto tree = edge.pipeAreaBaumErstellen(CadUpdateFlags::Alle);
    EXPECT_EQ(tree->GetStrLeafValue("RohrDat"), "IRR");
    EXPECT_EQ(tree->GetIntLeafValue("RohrDat", 2), zone("42")->getId());
    EXPECT_EQ(tree->FindLeaf("RA_MM")->GetText(), "50:100:150:200:250:300");
    // The tree holds the pressure loss of the circuit multiplied by 100.
    EXPECT_NEAR(tree->GetDblLeafValue("Rohrnetz_H", 3), 100 * edge.getKreisEingang()->heizFall.druckverlustKreis, 1e-6);
    EXPECT_NE(tree->FindChild("BESCHRIFTUNG")->FindChild("TAV_IN_PIN"), nullptr);

    // Without a connection there are no circuit results to read, so fixed values appear instead:
    // 999 among the temperatures and 100 for the pipe network.
    const auto unconnected = zone("47")->pipeAreaBaumErstellen(CadUpdateFlags::Berechnungsergebnisse);
    EXPECT_EQ(unconnected->GetDblLeafValue("Temperaturen", 2), 999);
    EXPECT_EQ(unconnected->GetDblLeafValue("Rohrnetz"), 100);
}
