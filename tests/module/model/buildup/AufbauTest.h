#pragma once

#include "model/buildup/BauteilVarianten.h"
#include "model/catalogue/SystemErzeugung.h"
#include "module/support/ProjectTest.h"
#include "support/TestKatalog.h"

#include <optional>

/// A project with systems that a test describes itself.
class AufbauTest : public ProjectTest
{
protected:
    /// A layered system "SET" for every surface, of type `typ`, with the pipes R16, R20 and the sheathed R14 at 125 and
    /// 150 mm. `schichten` are the records of its layer table, `tabellen` further tables of the data set.
    CBauteilElementFHK* schichtSystem(char typ, const QByteArray& schichten, int art = BauteilArt::Boden,
                                      const CString& rohr = "R16", const QByteArray& tabellen = R"("Leer": {})",
                                      const QByteArray& raster = R"([[12.5], [15]])")
    {
        installiere(tabellen + R"(, "Systemsets": {"tabellen": {"SET": {"eintrag": ["System", ")" + typ +
                    R"(", 1, 1, 1, "0x6007"], "saetze": {)" + schichten +
                    R"(}, "tabellen": {"RohrRasterDaten": {"saetze": {"R16": )" + raster + R"(, "R20": )" + raster +
                    "}}}}}}");
        return erzeuge("SET", rohr, art);
    }

    void installiere(const QByteArray& tabellen)
    {
        katalog.reset();
        katalog.emplace(R"("FBHSysteme": {"tabellen": {"Rohrdaten": {"saetze": {
            "R16": ["Rohr 16", "16", 12, 0.007, "@KLEMME", "@BOGEN", 3, 100, 250, 120, 350, null, null, 2, 0, 0.43],
            "R20": ["Rohr 20", "20", 16, 0.005, "@KLEMME20", null, 8, 140, 300, null, null, null, null, 2, 0, 0.35],
            "R14": ["Rohr 14", "14", 10, 0.007, null, null, 0, 80, 250, null, null, null, null, 2, 18, 0.35, 0.2]}}, )" +
                        tabellen + "}}");
    }

    CBauteilElementFHK* erzeuge(const CString& system, const CString& rohr, int art = BauteilArt::Boden)
    {
        return createSystemBauteil((*katalog)["FBHSysteme"], matFindRecord(system), matFindRecord(rohr), art);
    }

    static constexpr auto kNassestrich = R"("ESTRICH": ["@ZEMENT", "", 0.061, 1.2], "ROHR": [["@R20"], ["@R16"]])";

    std::optional<TestKatalog> katalog;
};
