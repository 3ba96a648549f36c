/*
 * Drives the project page through its controls and checks what the page shows against what reaches
 * the project data. A test opens the page with the fixture, acts on it by click, choice, entry or
 * command, and then reads the form, the current project or the recorded user messages. The
 * modified flag of the project is shared state, so tests reset it right before an action whose
 * effect on it they want to see. Answers to questions, file choosers and nested dialogs are queued
 * before the action that asks for them, because the action runs through to its end without
 * waiting.
 */
#include "frame/Schalter.h"
#include "frame/SolvantoApp.h"
#include "koravel/Etiketten.h"
#include "koravel/elements/VerteilerElement.h"
#include "model/ElexFKHProjekt.h"
#include "model/buildup/BauteilElementFHK.h"
#include "pendrix/Files.h"
#include "resources/forms/ProjektForm.h"
#include "resources/forms/VorlaufAuslegungForm.h"
#include "support/WebDesigns.h"
#include "ui/pages/PageProjektFHK.h"
#include "ui/support/PageTest.h"

using ProjektForm::Control;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;

namespace {

class PageProjektTest : public PageTest
{
protected:
    // Opens the page for the heating case unless a module is given. Another call builds the page
    // from the project as it is by then, which tests use after changing the data behind it.
    FormDriver openPage(int modul = Modul::Heizen) { return open<CPageProjektFHK>(projekt(), modul); }
    // Dereferences without a check, so a current project has to exist.
    static CElexFKHProjekt& daten() { return *CElexFKHProjekt::aktuell(); }
    // Looked up at the time of the call; a test must have made a manifold, by import or
    // createChild, before it uses the result.
    static CVerteilerElement* verteiler() { return projekt()->findNextElement<CVerteilerElement>(); }

    /// One designed room on the reference system.
    FormDriver openWithDesign()
    {
        // The import is a command of the page, so the page has to be open first.
        openPage();
        // The import command takes its file from this list, so the list is filled before the
        // command runs.
        user.files = {writeWebDesign(webDesign({webRoom()}), folder.path())};
        command(Befehl::WebImport);
        // Messages and modified flag left over from the import are cleared, so that a test sees
        // the effects of its own steps alone.
        user.messages.clear();
        projekt()->setModified(false);
        return page();
    }

    // Deletes itself with its contents at the end of the test, which covers the imported design
    // and the written labels.
    QTemporaryDir folder;
};

} // namespace

TEST_F(PageProjektTest, SystemIsAddedAndRemoved)
{
    const FormDriver form = openPage();
    EXPECT_THAT(form.entries(Control::Systeme), ElementsAre());
    // With an empty list there is no selected system these buttons could act on.
    for (const int button : {Control::Entfernen, Control::Systemparameter, Control::EstrichZusatzmittel})
        EXPECT_FALSE(form.isEnabled(button));
    EXPECT_FALSE(isEnabled(Befehl::GeheZuSystem) || isEnabled(Befehl::Optimieren));
    // The list is still empty, so this picture belongs to the system offered for adding and not to
    // a listed one.
    EXPECT_EQ(form.picture(Control::Bild), "tacker45.svg");

    form.click(Control::Hinzufuegen);
    ASSERT_EQ(CElexFKHProjekt::sammleBauteile().size(), 1);
    EXPECT_TRUE(form.text(Control::Systeme).startsWith("FBH01:\nMusterwerk Flächensysteme/Nasssysteme\n"));
    EXPECT_TRUE(projekt()->isModified());
    EXPECT_TRUE(isEnabled(Befehl::ZusaetzlichesMaterial));

    // Reset because adding has already set the flag; removing has to set it by itself.
    projekt()->setModified(false);
    form.click(Control::Entfernen);
    EXPECT_TRUE(CElexFKHProjekt::sammleBauteile().empty());
    EXPECT_THAT(form.entries(Control::Systeme), ElementsAre());
    EXPECT_TRUE(projekt()->isModified());
    EXPECT_FALSE(isEnabled(Befehl::GeheZuSystem));
}

TEST_F(PageProjektTest, EachChoiceRefillsTheNextAndOpensIt)
{
    const FormDriver form = openPage();
    // The choices form a chain from group to system to pipe. Choosing in one list fills the next
    // and drops it down.
    form.choose(Control::Systemgruppe, "Nasssysteme");
    EXPECT_TRUE(form.isDroppedDown(Control::System));
    // Takes the second entry, so that the picture has to change from the one shown when the page
    // opens.
    form.choose(Control::System, form.entries(Control::System).at(1));
    EXPECT_TRUE(form.isDroppedDown(Control::Rohr));
    EXPECT_EQ(form.picture(Control::Bild), "noppe30.svg");

    // Switching to the wall exchanges the groups on offer, and the group chosen before is no
    // longer among them.
    form.click(Control::Wand);
    EXPECT_THAT(form.entries(Control::Systemgruppe), Not(Contains("Nasssysteme")));
    // Choosing merely prepares the next addition; the project counts as modified once a system is
    // added.
    EXPECT_FALSE(projekt()->isModified());
    form.click(Control::Hinzufuegen);
    EXPECT_EQ(CElexFKHProjekt::sammleBauteile().at(0)->art, BauteilArt::Wand);
}

TEST_F(PageProjektTest, UsedSystemStays)
{
    const FormDriver form = openWithDesign();
    form.screenshot("projekt");
    // The room of the imported design uses this system, so removal ends in a message and the entry
    // stays.
    form.click(Control::Entfernen);
    EXPECT_THAT(user.messages, ElementsAre("Dieses System wird im Projekt verwendet und kann nicht gelöscht werden"));
    EXPECT_EQ(form.entries(Control::Systeme).size(), 1);

    command(Befehl::GeheZuSystem);
    // The jump is checked by its recorded target: the module and the id of the element to select
    // there.
    EXPECT_EQ(lastGoto.modulCode, Modul::Bauteile);
    EXPECT_EQ(lastGoto.elementId, CElexFKHProjekt::sammleBauteile().at(0)->getId());
}

TEST_F(PageProjektTest, SystemOfAMissingDataSetIsListedAsSuch)
{
    openPage().click(Control::Hinzufuegen);
    CBauteilElementFHK& bauteil = *CElexFKHProjekt::sammleBauteile().at(0);
    // Cuts the system off from its data set but leaves a key, which is the state of a project
    // whose data set is not at hand.
    bauteil.datensatz = nullptr;
    bauteil.datensatzKey = "FREMD\\FBHSysteme";
    // Opened again so that the list is built from the changed element.
    const FormDriver form = openPage();
    // The name is taken from the key, up to the backslash: "FREMD\FBHSysteme" is listed as
    // "FREMD".
    EXPECT_TRUE(form.text(Control::Systeme).contains("\nFehlender Datensatz/FREMD\n"));
    EXPECT_EQ(form.picture(Control::Bild), "");
}

TEST_F(PageProjektTest, ScreedAdditiveIsChosenForTheSelectedSystem)
{
    const FormDriver form = openWithDesign();
    // No choice is queued, so the chooser counts as cancelled. The click still records the offered
    // items, which the next step needs.
    form.click(Control::EstrichZusatzmittel);
    EXPECT_FALSE(projekt()->isModified());

    // Copied, because the next click replaces the recorded choice.
    const ChoiceItem other = user.lastChoice.items.back();
    user.choices = {{other.key}};
    form.click(Control::EstrichZusatzmittel);
    EXPECT_TRUE(projekt()->isModified());
    // Opens the chooser once more to read its preselection, which shows that the additive was
    // stored with the system.
    form.click(Control::EstrichZusatzmittel);
    EXPECT_THAT(user.lastChoice.preselected, ElementsAre(other.key));
}

TEST_F(PageProjektTest, ListFollowsTheSystemParametersDialog)
{
    const FormDriver form = openWithDesign();
    // The handler is set before the click, since the dialog opens and closes within it.
    onDialog([](const FormDriver& dialog) {
        constexpr int kName = 30241;
        dialog.enter(kName, "Hausmarke");
        dialog.screenshot("projekt-systemparameter");
        dialog.click(IDOK);
    });
    form.click(Control::Systemparameter);
    // The new name appears in the list without the page being opened again.
    EXPECT_TRUE(form.text(Control::Systeme).endsWith("Hausmarke"));
}

TEST_F(PageProjektTest, OpensInADialogForAnyElement)
{
    // The current element is a room, so the dialog has to find the project by itself.
    setAktElement(addRoom("Bad"));
    onDialog([](const FormDriver& dialog) {
        dialog.click(Control::Hinzufuegen);
        dialog.screenshot("projekt-dialog");
        // Typed but not left: OK has to take over an entry that is still being edited.
        dialog.type(Control::Anbindelaenge, "14");
        dialog.click(IDOK);
    });
    CPageProjektFHK::zeigeAlsDialog();
    EXPECT_THAT(user.dialogTitles, ElementsAre("Systemvorauswahl"));
    EXPECT_EQ(CElexFKHProjekt::sammleBauteile().size(), 1);
    EXPECT_EQ(daten().mittlereAnbindelaenge, 14);
}

TEST_F(PageProjektTest, EveryOptionIsStoredAtOnceAndMarksTheProject)
{
    // Without this switch the field Foerderhoehenreserve is hidden, as the cooling test checks, so
    // it is set before the page opens.
    getHtGlobalData()->schalter.insert(Schalter::Pumpensysteme);
    const FormDriver form = openPage();
    // Pairs a change with the test that it was stored. The three check boxes start out ticked, so
    // one click must store false. The numbers use comma and point, since both count as decimal
    // sign.
    const std::pair<std::function<void()>, std::function<bool()>> cases[] = {
        {[&] { form.click(Control::MaterialDetailliert); }, [] { return !daten().materialDetailliert; }},
        {[&] { form.click(Control::VerteilerProEinheit); }, [] { return !daten().verteilerProEinheit; }},
        {[&] { form.click(Control::RandzonenEigeneKreise); }, [] { return !daten().randzonenEigeneKreise; }},
        {[&] { form.choose(Control::Ventileinstellung, "Vorr. Kühlen"); },
         [] { return daten().ventilEinstellung == 3; }},
        {[&] { form.enter(Control::Anbindelaenge, "12,5"); }, [] { return daten().mittlereAnbindelaenge == 12.5; }},
        {[&] { form.enter(Control::Foerderhoehenreserve, "0.4"); }, [] { return daten().foerderhoehenReserve == 0.4; }},
        {[&] { form.enter(Control::MaxSpreizung, "18"); }, [] { return daten().heizen.maxSpreizung == 18; }},
        {[&] { form.enter(Control::MinSpreizung, "7"); }, [] { return daten().heizen.minSpreizung == 7; }},
    };
    for (int index = 0; const auto& [change, isStored] : cases) {
        // Reset for each case, so that an earlier change cannot account for the flag.
        projekt()->setModified(false);
        change();
        EXPECT_TRUE(isStored() && projekt()->isModified()) << "case " << index++;
    }
    // The values are stored by now, so leaving the page has nothing left to write and must not
    // mark the project.
    projekt()->setModified(false);
    EXPECT_TRUE(host.leavePage());
    EXPECT_FALSE(projekt()->isModified());
}

TEST_F(PageProjektTest, SpreadsOutsideTheirRangeAreRefused)
{
    const FormDriver form = openPage();
    // Values just beyond the limits: 4.9 and 91 for the greatest spread, 1.9 and 26 for the least.
    const std::pair<int, const char*> cases[] = {{Control::MaxSpreizung, "4.9"},
                                                 {Control::MaxSpreizung, "91"},
                                                 {Control::MinSpreizung, "1.9"},
                                                 {Control::MinSpreizung, "26"}};
    for (const auto& [control, text] : cases) {
        form.enter(control, text);
        EXPECT_EQ(form.focusId(), control) << text;
        // Puts the stored values back into the fields; otherwise the refused text would still be
        // there in the next case.
        host.reload();
    }
    EXPECT_EQ(user.messages.size(), std::ssize(cases));
    EXPECT_EQ(daten().heizen, kVorgabeHeizen);
    EXPECT_FALSE(projekt()->isModified());
}

TEST_F(PageProjektTest, StoredSpreadsOutsideTheirRangeCanBeCorrected)
{
    // The least spread now lies above its own range and above the greatest spread.
    daten().heizen.minSpreizung = 100;
    const FormDriver form = openPage();
    // Accepted although 90 is still below the stored 100. A field is checked against its own range
    // and not against the other, or neither could be corrected first.
    form.enter(Control::MaxSpreizung, "90");
    form.enter(Control::MinSpreizung, "5");
    EXPECT_TRUE(host.save());

    // The same from below: with both at 1, the least spread becomes 2 while the greatest is still
    // 1.
    daten().heizen.minSpreizung = daten().heizen.maxSpreizung = 1;
    host.reload();
    form.enter(Control::MinSpreizung, "2");
    form.enter(Control::MaxSpreizung, "12");
    EXPECT_TRUE(host.save());
    EXPECT_EQ(daten().heizen.minSpreizung, 2);
}

TEST_F(PageProjektTest, FlowTemperatureReachesIdleManifoldsUnasked)
{
    // A manifold without circuits, so there is no design that a new temperature could upset and no
    // reason to ask.
    strang()->createChild<CVerteilerElement>();
    const FormDriver form = openPage();
    // Text, zero and an empty field count as no entry: the stored 45.0 returns and no message
    // appears.
    for (const char* unreadable : {"warm", "0", ""}) {
        form.enter(Control::Vorlauf, unreadable);
        EXPECT_EQ(form.text(Control::Vorlauf), "45.0");
    }
    EXPECT_FALSE(projekt()->isModified());

    form.enter(Control::Vorlauf, "38,5");
    EXPECT_EQ(daten().getVorlaufTemperatur(false), 38.5);
    EXPECT_EQ(verteiler()->getVorlaufTemperaturHeizen(), 38.5);
    EXPECT_THAT(user.messages, ElementsAre());
}

TEST_F(PageProjektTest, FlowTemperatureOutsideItsRangeIsRefusedWhereItIsTyped)
{
    strang()->createChild<CVerteilerElement>();
    const FormDriver form = openPage();
    // The range is 15 to 90, so both values are just refused. Neither the project nor the manifold
    // may take them.
    for (const char* text : {"95", "14"}) {
        form.enter(Control::Vorlauf, text);
        EXPECT_EQ(form.focusId(), Control::Vorlauf) << text;
        EXPECT_EQ(daten().getVorlaufTemperatur(false), 45) << text;
        EXPECT_EQ(verteiler()->getVorlaufTemperaturHeizen(), 45) << text;
        host.reload();
    }
    EXPECT_EQ(user.messages, QStringList(2, "Bitte geben Sie einen Wert zwischen 15.0 °C und 90.0 °C ein."));
    EXPECT_FALSE(projekt()->isModified());

    // As the flow-temperature dialog or an import may leave it.
    daten().setVorlaufTemperatur(95, false);
    host.reload();
    // A stored value outside the range does not hold the user back, since it was not typed here;
    // leaving keeps the 95.
    EXPECT_TRUE(host.leavePage());
    EXPECT_EQ(daten().getVorlaufTemperatur(false), 95);
}

TEST_F(PageProjektTest, ManifoldsWithZonesFollowOnlyWhenTheUserAgrees)
{
    const FormDriver form = openWithDesign();
    const double before = verteiler()->getVorlaufTemperaturHeizen();
    // Answers are used in order: "Nein" for the change to 31, "Ja" for the change to 33.
    user.buttons = {"Nein", "Ja"};
    form.enter(Control::Vorlauf, "31");
    // The project takes the temperature whatever the answer is; the question concerns the
    // manifolds alone.
    EXPECT_EQ(daten().getVorlaufTemperatur(false), 31);
    EXPECT_EQ(verteiler()->getVorlaufTemperaturHeizen(), before);
    EXPECT_TRUE(projekt()->isModified());

    form.type(Control::Vorlauf, "33");
    EXPECT_TRUE(host.save()) << "saving in the middle of the entry asks as well";
    EXPECT_EQ(verteiler()->getVorlaufTemperaturHeizen(), 33);
    // One question for each of the two changes, so saving does not ask twice.
    EXPECT_EQ(user.messages.size(), 2);
}

TEST_F(PageProjektTest, FlowTemperatureDialogSetsFlowAndLeastSpread)
{
    const FormDriver form = openWithDesign();
    onDialog([](const FormDriver& dialog) {
        dialog.enter(VorlaufAuslegungForm::Spreizung, "6");
        dialog.type(VorlaufAuslegungForm::Vorlauf, "36");
        dialog.click(IDOK);
    });
    // The dialog's flow temperature reaches the field, the project and the manifold, while its
    // spread is stored as the least spread for heating.
    form.click(Control::VorlaufAuslegung);
    EXPECT_EQ(form.text(Control::Vorlauf), "36.0");
    EXPECT_EQ(daten().heizen.minSpreizung, 6);
    EXPECT_EQ(verteiler()->getVorlaufTemperaturHeizen(), 36);
}

TEST_F(PageProjektTest, CoolingCaseHasItsOwnValuesAndNoWebImport)
{
    EXPECT_FALSE(openPage().isVisible(Control::Foerderhoehenreserve));
    EXPECT_THAT(host.commands(), Contains(Befehl::WebImport));

    const FormDriver form = openPage(Modul::Kuehlen);
    form.screenshot("projekt-kuehlen");
    EXPECT_THAT(host.commands(), Not(Contains(Befehl::WebImport)));
    EXPECT_FALSE(form.isVisible(Control::VorlaufAuslegung));
    EXPECT_EQ(form.text(Control::Ventileinstellung), "nur für Kühlen");
    // 12 is below the lower limit of 15 for heating, yet it passes without a message: cooling has
    // a range of its own.
    form.enter(Control::Vorlauf, "12");
    form.enter(Control::MaxSpreizung, "6");
    EXPECT_EQ(daten().getVorlaufTemperatur(true), 12);
    EXPECT_EQ(daten().kuehlen.maxSpreizung, 6);
    EXPECT_EQ(daten().heizen, kVorgabeHeizen);
    EXPECT_THAT(user.messages, ElementsAre());
}

TEST_F(PageProjektTest, LabelsAreWrittenForManifoldsAndCircuits)
{
    openPage();
    command(Befehl::Etiketten);
    EXPECT_TRUE(user.saw("keine Verteiler"));

    // The same command now has a manifold to work on; the import also opens the page again.
    openWithDesign();
    // One label for the manifold and one for each of its circuits.
    EXPECT_EQ(sammleEtiketten().size(), 1 + verteiler()->children(ElementTyp::KreisEingang).size());
    const CString file = folder.filePath("etiketten.pdf");
    // Import and export take their paths from the same list, so it is set again after the import.
    user.files = {file};
    command(Befehl::Etiketten);
    EXPECT_FALSE(sammleEtiketten().back().contains("Ventilst.: ")) << "the valve setting is missing";
    // A file that cannot be read yields an empty text and fails the test here.
    EXPECT_TRUE(readFile(file).value_or("").startsWith("%PDF"));
}
