/*
 * Tests the page on which a floor heating system is put together from plate, pipe and screed. A
 * small catalogue in the fixture decides which plates and pipes are offered, and the tests compare
 * those lists and then the system's own data after each choice. The last test uses a system
 * imported from the sample catalogue instead.
 */
#include "ui/pages/PageOldFhSystem.h"

#include "model/buildup/BauteilElementFHK.h"
#include "model/catalogue/SystemErzeugung.h"
#include "resources/forms/BauteilKopfForm.h"
#include "resources/forms/OldFhSystemForm.h"
#include "support/TestKatalog.h"
#include "ui/support/PageTest.h"

using namespace testing;
using OldFhSystemForm::Control;

namespace {

struct PageOldFhSystemTest : PageTest
{
    // Looks the ids up in the loaded catalogue, so the katalog member has to exist before this is
    // called.
    CBauteilElementFHK* erzeuge(const CString& platte, const CString& rohr)
    {
        return createSystemBauteil(katalog["FBHSysteme"], matFindRecord(platte), matFindRecord(rohr),
                                   BauteilArt::Boden);
    }

    // Of the six plates, three are offered for a floor, in the order of their third value: P4 with
    // 1, P3 with 3, P2 with 8. R20 stands before R16 here so that the page has to sort the pipes.
    const TestKatalog katalog{R"("FBHSysteme": {"tabellen": {
        "Systemplatten": {"saetze": {
            "P1": ["Verdrängt", "", 3, 0, 3], "P2": ["Hinten", "H ", 8, "0x204"], "P3": ["Noppe", "N ", 3, 0, 3],
            "P4": ["Vorn", "V ", 1, 0, 1], "P5": ["Wand", "W ", 1, "0x4"], "P6": ["Intern", "I ", 1, "0x100"]}},
        "Rohrdaten": {"saetze": {"R20": ["Rohr 20", "20", 16, 0, null, null, 2], "R16": ["Rohr 16", "16", 12, 0, null, null, 1]}},
        "DaemmungTabelle": {"saetze": {"P4G": [["ohne"], ["EPS"]]}},
        "EstrichZusaetze": {"tabellen": {"Z": {"eintrag": ["Zement"], "saetze": {"MITTEL": 0.2}}}}}})"};
};

} // namespace

TEST_F(PageOldFhSystemTest, SelectionsChangePlatePipeAndScreed)
{
    CBauteilElementFHK* system = erzeuge("P3", "R20");
    const FormDriver page = open<CPageOldFhSystem>(system);
    EXPECT_THAT(page.entries(Control::Platten), ElementsAre("Vorn", "Noppe", "Hinten"));
    EXPECT_THAT(page.entries(Control::Rohre), ElementsAre("Rohr 16", "Rohr 20"));
    EXPECT_EQ(page.text(Control::Rohre), "Rohr 20");
    EXPECT_FALSE(projekt()->isModified());

    page.choose(Control::Platten, "Vorn");
    // The new plate also changes the pipe from R20 to R16: the name joins "V " and "16", and the
    // inner diameter is the 12 of that record. The two insulation entries come from P4G.
    EXPECT_EQ(page.text(BauteilKopfForm::Name), "V 16");
    EXPECT_EQ(system->getRohrInnendurchmesser(false), 12);
    EXPECT_EQ(system->daemmung.getAnzahl(DaemmFall::Gleichartig), 2);
    EXPECT_TRUE(projekt()->isModified());

    page.choose(Control::Estriche, "Zement");
    EXPECT_EQ(system->estrichZusatz.size(), 1);
    page.choose(Control::Estriche, "Anhydritestrich");
    EXPECT_TRUE(system->estrichZusatz.empty());

    // This plate leaves the system without a pipe, record 0, and the user is asked to choose one.
    page.choose(Control::Platten, "Hinten");
    EXPECT_EQ(system->rohr.record, 0);
    EXPECT_THAT(user.messages, ElementsAre("Bitte ein Systemrohr wählen"));
}

TEST_F(PageOldFhSystemTest, PlateThatIsNotOfferedStays)
{
    // Occupies number 1, so the system under test gets 2 and the entry of 1 below is a duplicate.
    erzeuge("P3", "R16");
    CBauteilElementFHK* system = erzeuge("P6", "R16");
    const FormDriver page = open<CPageOldFhSystem>(system);
    // P6 is missing from the list of plates. Saving must not take the lack of a matching entry for
    // a new choice.
    EXPECT_TRUE(host.save());
    EXPECT_EQ(system->systemplatte.record, matFindRecord("P6"));
    EXPECT_FALSE(projekt()->isModified());

    page.enter(BauteilKopfForm::Nummer, "1");
    EXPECT_THAT(user.messages, ElementsAre("Ein Bauteil mit diesem Nummer ist schon vorhanden"));
    EXPECT_EQ(system->nummer, 2);
}

TEST_F(PageOldFhSystemTest, ShowsThePicturesOfTheSampleCatalogue)
{
    const FormDriver page = open<CPageOldFhSystem>(importSystemByKuerzel("VORLAGE.VNOPPE.V16"));
    EXPECT_EQ(page.picture(Control::SystemBild), "vnoppe.svg");
    EXPECT_EQ(page.picture(Control::Logo), "vorlagentherm.svg");
    page.screenshot("plattensystem");
}
