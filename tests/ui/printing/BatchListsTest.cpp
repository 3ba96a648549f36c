/*
 * Generates the JSON lists of a project with heating and cooling and checks that each gets a
 * distinct name that can serve as a file name.
 */
#include "batch/BatchLists.h"

#include "module/support/VariedDesign.h"

using testing::ElementsAre;

namespace {

using BatchListsTest = DesignTest;

TEST_F(BatchListsTest, EveryListOfBothCasesGetsAFileOfItsOwn)
{
    const VariedDesign design = addVariedDesign();
    // Both build-ups get the same short name, with a slash that cannot stand in a file name. It
    // becomes an underscore, and the second file gets a 2 so that it does not replace the first.
    for (Raum* room : {design.hall, design.studio})
        room->findNextElement<CKreisZone>()->getBauteilElement()->setKurzbezeichnung("../A");

    QStringList names;
    for (const OutputFile& file : makeListFiles(CommandLine::ListFormat::Json, "Haus"))
        names << file.name;

    EXPECT_THAT(names.filter("Baustellenliste"),
                ElementsAre("Baustellenliste nach Verteilern (Heizen).json", "Baustellenliste.json",
                            "Baustellenliste nach Verteilern (Kühlen).json"));
    EXPECT_THAT(names.filter("Leistungsblatt"), ElementsAre("Leistungsblatt Betonkernaktivierung.json"));
    EXPECT_THAT(names.filter("Schicht").replaceInStrings("Schicht-Bauteil detailliert, mit Grafik ", ""),
                testing::UnorderedElementsAre("(.._A).json", "(WH01).json", "(.._A) 2.json"));
    EXPECT_EQ(names.size(), 16);
}

} // namespace
