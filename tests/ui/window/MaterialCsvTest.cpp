/*
 * Compares the material list's CSV text in full for one group whose texts hold separators, quotes,
 * a line break and a leading equals sign.
 */
#include "reports/MaterialCsv.h"

#include "koravel/StListeManager.h"

#include <gtest/gtest.h>

TEST(MaterialCsvTest, SumsOverRoomsAndKeepsEveryTextInItsCell)
{
    CStListeGruppe group{.titel = "Böden", .untertitel = "Rohr; Zubehör"};
    // The article appears with 10.25 and 5, which become one row of 15,25.
    group.positionen = {{0, "17-2", "Rohr 1/2\"\nweiß", "m", 10.25, 0, 1},
                        {0, "=1+1", "Klammer", "ST", 3, 0, 1},
                        {0, "17-2", "Rohr 1/2\"\nweiß", "m", 5, 0, 2}};

    EXPECT_EQ(materialCsv({group}).toStdString(), "\xEF\xBB\xBFTitel;Gruppe;Artikelnummer;Bezeichnung;Menge;Einheit\r\n"
                                                  "Böden;\"Rohr; Zubehör\";17-2;\"Rohr 1/2\"\" weiß\";15,25;m\r\n"
                                                  "Böden;\"Rohr; Zubehör\";'=1+1;Klammer;3,00;ST\r\n");
}
