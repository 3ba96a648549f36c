/*
 * Checks what grid pages inherit from CFhkGridPage, using a bare page with just a heading and a
 * grid. The tests type into the heading, then look at the element, the recorded messages and the
 * project's modified flag to see whether an entry was stored or refused. Page commands are
 * followed through nested dialogs on the same storey, and the last test walks the registry for
 * missing pictures.
 */
#include "framework/StringTable.h"
#include "koravel/Registry.h"
#include "koravel/views/ElementBaum.h"
#include "pendrix/DynContextMenu.h"
#include "ui/pages/FhkPage.h"
#include "ui/support/PageTest.h"

#include <QIcon>

using testing::ElementsAre;

namespace {

struct FramePage : CFhkGridPage
{
    FramePage() : CFhkGridPage({3, "", form::column(form::elementHeading(), form::grid())}) {}

    // The Auswahl handler opens a second FramePage in a dialog, so running the command from the
    // page is enough to test nesting.
    MessageMap GetMessageMap() override
    {
        return {onCommand(Befehl::Auswahl, [] { showPageDialog(runtimeClass<FramePage>(), "Innen"); }),
                cadZeichenBefehle(), cadAbgleichBefehl()};
    }
};

using PageFrameTest = PageTest;

} // namespace

TEST_F(PageFrameTest, HostExchangesNumberAndName)
{
    const Raum* other = addRoom("Bad");
    Raum* room = addRoom("Flur");
    const FormDriver form = open<FramePage>(room);

    form.enter(kElementNumberControl, CString::number(other->nummer));
    EXPECT_THAT(user.messages, ElementsAre("Diese Nummer ist schon vergeben."));
    EXPECT_EQ(form.text(kElementNumberControl), "2");
    EXPECT_FALSE(projekt()->isModified());

    form.enter(kElementNumberControl, "7");
    // type leaves the entry open where enter completes it, so it is leavePage that has to store
    // the name.
    form.type(kElementNameControl, "Diele");
    EXPECT_TRUE(host.leavePage());
    EXPECT_EQ(room->nummer, 7);
    EXPECT_EQ(room->getName(), "Diele");
    EXPECT_TRUE(projekt()->isModified());
}

TEST_F(PageFrameTest, EnterFinishesAnEntry)
{
    const FormDriver form = open<FramePage>(geschoss());
    form.type(kElementNameControl, "Keller");
    form.press(Qt::Key_Return);
    EXPECT_EQ(geschoss()->getName(), "Keller");
}

TEST_F(PageFrameTest, RefusedEntryKeepsThePageAndStopsCommands)
{
    open<FramePage>(geschoss()).type(kElementNumberControl, "eins");
    // The unreadable number is still pending. Running a command and leaving the page both try to
    // store it first, and each attempt gives one message, hence two.
    EXPECT_FALSE(host.runCommand(Befehl::Auswahl));
    EXPECT_FALSE(host.leavePage());
    EXPECT_EQ(user.messages.size(), 2);
    EXPECT_NE(host.page(), nullptr);
}

TEST_F(PageFrameTest, CommandsApplyWhileShownAndSurviveNestedDialogs)
{
    open<FramePage>(geschoss());
    const std::vector<int> offered = host.commands();
    EXPECT_THAT(offered,
                ElementsAre(Befehl::Auswahl, Befehl::KreisAnbinden, Befehl::DehnungsfugeZeichnen, Befehl::CadAbgleich));
    EXPECT_FALSE(isEnabled(Befehl::KreisAnbinden) || isEnabled(Befehl::DehnungsfugeZeichnen) ||
                 isEnabled(Befehl::CadAbgleich))
        << "no CAD is connected";

    // Queued handlers are used in order: this one serves "Innen" and opens "Ganz innen" before
    // pressing OK, the next one serves "Ganz innen". Escape there still stores the name, and the
    // later OK of the outer dialog must not write back the name it loaded earlier.
    onDialog([](const FormDriver& outer) {
        showPageDialog(runtimeClass<FramePage>(), "Ganz innen");
        outer.click(IDOK);
    });
    onDialog([](const FormDriver& inner) {
        inner.type(kElementNameControl, "Keller");
        inner.press(Qt::Key_Escape);
    });
    command(Befehl::Auswahl);
    EXPECT_THAT(user.dialogTitles, ElementsAre("Innen", "Ganz innen"));
    EXPECT_EQ(geschoss()->getName(), "Keller")
        << "closing a page's dialog saves it, and the page behind does not undo that";
    EXPECT_EQ(page().text(kElementNameControl), "Keller");
    EXPECT_EQ(host.commands(), offered);

    host.showPage(nullptr);
    EXPECT_FALSE(isPageCommandShown(Befehl::Auswahl));
}

TEST_F(PageFrameTest, GridIsTintedForTheDesignCase)
{
    open<FramePage>(geschoss());
    EXPECT_EQ(grid().model().accent, QColor(0xFF, 0xE1, 0xDC));
    open<FramePage>(geschoss(), Modul::Kuehlen);
    EXPECT_EQ(grid().model().accent.name(), "#50b4ff");
}

TEST_F(PageFrameTest, EveryRegisteredCommandAndElementHasItsPicture)
{
    for (const int befehl : getRegistry().befehlsBilder) {
        EXPECT_FALSE(resourceIcon(befehl).pixmap(20).isNull()) << befehl;
        EXPECT_EQ(LoadString(befehl).contains('\n'), befehl != Befehl::RaumHinzufuegen) << befehl;
    }
    // Both ends are included, so the ElementTyp values from KreisZone to Tichelmann have to be
    // contiguous.
    for (int typ = ElementTyp::KreisZone; typ <= ElementTyp::Tichelmann; ++typ)
        EXPECT_FALSE(getBaumBild(getRegistry().module.front()->GetElementImageIndex(typ)).pixmap(16).isNull()) << typ;
}
