/*
 * Tests the grid of a page with simulated mouse and keyboard input on a small sample page. A
 * column table says how a cell is read from an item and how an entry is written back, while the
 * page's message map supplies the rows and answers row changes, menus and deletions. The grid asks
 * for rows by index until one is refused. Callbacks log into the page's events, which the tests
 * compare along with the items and cell states. Column layouts outlive a page, so the fixture
 * deletes the sample's layout after each test.
 */
#include "ui/Spalten.h"
#include "ui/pages/FhkPage.h"
#include "ui/support/PageTest.h"

#include "pendrix/Format.h"

#include <QHeaderView>
#include <QTableView>

using testing::ElementsAre;

namespace {

// Used as column indices, so the order must match kColumns.
enum Column { Used, Name, Area, Count, Material, System, Secret };

struct Item
{
    CString name;
    // No value shows as an empty cell, while 0.0 shows as "0.00".
    std::optional<double> area = {};
    bool used = false;
    // Makes the area read-only and keeps the grid from entering the row.
    bool locked = false;
    CString material = "EPS";
};

struct SamplePage;

// Made afresh for each request. It refers into the page's items, so it must not be kept once items
// are added or removed.
struct Row
{
    SamplePage& page;
    Item& item;
};

struct SamplePage : CFhkGridPage
{
    SamplePage();
    void Create(QWidget* parent) override;
    MessageMap GetMessageMap() override;

    bool PreTranslateMessage(KeyMessage& message) override
    {
        // Logged only when pressed, but F9 is consumed in either case.
        if (message.pressed(Qt::Key_F9))
            events << "F9";
        return message.key == Qt::Key_F9;
    }

    using CFhkGridPage::m_grid;

    std::vector<Item> items{{"Bad", 0.0, true}, {"Küche", 12.345}, {"Flur"}, {"Summe", 20.0, false, true}};
    QStringList events;
    // Counts the calls for a row, including the refused ones.
    int requests = 0;
    // Row to select while the grid is being refused a row; none when negative.
    int preselected = -1;
    /// Where the owner sends the user after a name was entered; none for a negative column.
    int nextAfterName = -1;
};

bool setArea(const Row& row, const CellValue& value)
{
    // Logged before the check, so that a refused entry can be seen to arrive exactly once.
    row.page.events << "area " + value.text();
    if (value.number() < 0) {
        showMessage("negativ");
        // Updates the page while the grid is still delivering the entry, which the grid has to
        // withstand.
        row.page.UpdatePage(false);
        return false;
    }
    // An empty entry removes the value instead of storing 0.
    row.item.area = value.isEmpty() ? std::nullopt : std::optional(value.number());
    return true;
}

// A column without a write function takes no input. The material cell's text holds the current
// value followed by the choices, so "EPS|EPS|PUR" offers two. The short write functions assign and
// then return true through the comma operator, which accepts the entry.
constexpr Spalte<Row> kColumns[] = {
    {"B", Haken{}, 2, 0, [](const Row& row) { return Zelle(row.item.used); },
     [](const Row& row, const CellValue& value) { return row.item.used = value.isChecked(), true; }},
    {"Raum", Text{}, 12, 0, [](const Row& row) { return Zelle(row.item.name).inEbene(row.item.name == "Flur"); },
     [](const Row& row, const CellValue& value) {
         row.item.name = value.text();
         // Moves the current cell from inside the delivery, before the key that finished the entry
         // has taken effect.
         if (row.page.nextAfterName >= 0)
             row.page.m_grid.MoveToCell(row.page.nextAfterName, row.page.m_grid.GetCurrentRow());
         return true;
     }},
    {"Fläche\nm²", Zahl{"%.2f"}, 5, 0,
     [](const Row& row) {
         return (row.item.area ? Zelle(*row.item.area) : Zelle())
             .editierbar(!row.item.locked)
             .vorgegeben(row.item.used);
     },
     &setArea},
    {"Kreise", Ganzzahl{}, 4, 0,
     [](const Row& row) { return Zelle(2).mitFarbe(row.item.used ? GridColor::Error : GridColor::Normal); }},
    {"Dämmung", Text{}, 8, 0, [](const Row& row) { return Zelle(row.item.material + "|EPS|PUR"); },
     [](const Row& row, const CellValue& value) { return row.item.material = value.text(), true; }},
    {"System", Text{}, 8, 0, [](const Row& row) { return Zelle("FBH01").nurLesen(!row.item.locked); }, nullptr,
     [](const Row& row) { row.page.events << "choose " + row.item.name; },
     [](const Row& row) { return "System in " + row.item.name; }},
    {"Intern", Text{}, 4, GridFlag::Hidden, nullptr},
};

SamplePage::SamplePage() : CFhkGridPage({2, "", form::column(form::elementHeading(), form::grid())}) {}

void SamplePage::Create(QWidget* parent)
{
    CFhkGridPage::Create(parent);
    richteSpaltenEin(m_grid, kColumns);
    m_grid.SetAppendRowText("Hier klicken\r\n(F5:Einfügen / F6:Löschen)");
    // The key under which the user's column layout is kept; the fixture deletes it by the same
    // name.
    m_grid.SetLayoutName("SamplePage");
}

MessageMap SamplePage::GetMessageMap()
{
    // Refusing an index ends the list: with four items, index 4 is the first to be refused.
    const auto rowAt = [this](int index) -> std::optional<Row> {
        ++requests;
        if (index < std::ssize(items))
            return Row{*this, items[index]};
        // Redrawing and selecting from within a request would loop forever if either made the grid
        // ask again.
        m_grid.RedrawCells();
        if (preselected >= 0)
            m_grid.SelectRow(preselected);
        return std::nullopt;
    };
    return {
        onGrid(ZGN_ROWCHANGE, [this](ZestorGridNotify& change) { change.bOk = !items[change.nRow].locked; }),
        onGrid(ZGN_RCLICK, [this](ZestorGridNotify& click) { events << Format("menu %i", click.nRow); }),
        onGrid(ZGN_HEADERCLICK, [this](ZestorGridNotify& click) { events << Format("header %i", click.nCol); }),
        onGrid(ZGN_DELETEROWS,
               [this](ZestorGridNotify& rows) {
                   // For this notification nRow is the first row and nCol the number of rows: 1
                   // and 2 remove the second and third item.
                   items.erase(items.begin() + rows.nRow, items.begin() + rows.nRow + rows.nCol);
                   UpdatePage(false);
               }),
        spaltenHandler(m_grid, kColumns, rowAt),
    };
}

class GridTest : public PageTest
{
protected:
    GridTest() { open<SamplePage>(geschoss()); }
    ~GridTest() override { CZestorGrid::DeleteLayout("SamplePage"); }

    // Looked up on each call, because opening another element replaces the page.
    SamplePage& sample() const { return *static_cast<SamplePage*>(host.page()); }
    QHeaderView& header() const { return *dynamic_cast<QTableView&>(page().control(kGridControl)).horizontalHeader(); }
};

} // namespace

TEST_F(GridTest, AsksUntilARowIsRefusedAndTellsNoValueFromZero)
{
    // The hidden column does not appear in the row text.
    EXPECT_EQ(grid().rowText(0), "x | Bad | 0.00 | 2 | EPS | FBH01");
    EXPECT_THAT(grid().columnTexts(Area), ElementsAre("0.00", "12.35", "", "20.00"));
    EXPECT_EQ(grid().level(2), 1);
    EXPECT_EQ(grid().tip(System, 1), "System in Küche");
    grid().click(System, 1);
    page().screenshot("grid");

    // Taken after the grid has been filled, clicked and drawn, so any increase comes from painting
    // or reading values.
    const int requests = sample().requests;
    settle();
    EXPECT_EQ(sample().requests, requests) << "neither painting nor a value request may cause further requests";
}

TEST_F(GridTest, CellStatesFollowEachAnswer)
{
    EXPECT_TRUE(grid().isUserFixed(Area, 0));
    EXPECT_EQ(grid().colorIndex(Count, 0), GridColor::Error);
    grid().click(Used, 0);
    EXPECT_FALSE(sample().items[0].used);
    // Clearing the check mark also changes two other cells of the row, so the whole row must be
    // read again and not just the clicked cell.
    EXPECT_FALSE(grid().isUserFixed(Area, 0));
    EXPECT_EQ(grid().colorIndex(Count, 0), GridColor::Normal);

    EXPECT_FALSE(grid().isEditable(Area, 3) || grid().isEditable(Count, 0) || grid().isEditable(System, 0));
    // Space acts on the current cell, still the check mark clicked above.
    page().press(Qt::Key_Space);
    EXPECT_TRUE(sample().items[0].used);
}

TEST_F(GridTest, DeliversEachEntryOnceAlsoWhenEmptyOrRefused)
{
    grid().enter(Area, 1, "7,5");
    grid().enter(Area, 0, "");
    grid().enter(Area, 1, "-1");
    grid().enter(Area, 1, "viel");
    // "viel" is missing because the grid itself rejects text that is no number, before the write
    // function is called. The negative number does reach it and is refused there.
    EXPECT_THAT(sample().events, ElementsAre("area 7.5", "area ", "area -1"));
    EXPECT_THAT(user.messages, ElementsAre("negativ", "Bitte geben Sie eine Zahl ein."));
    EXPECT_THAT(grid().columnTexts(Area), ElementsAre("", "7.50", "", "20.00"));
}

TEST_F(GridTest, UntouchedOrAbandonedEntryIsNotDelivered)
{
    grid().doubleClick(Area, 1);
    EXPECT_EQ(page().focusId(), 0) << "the editor has the focus";
    // Return closes the editor without a change, so nothing is delivered. The typed 9 then opens
    // it again, and Escape discards it.
    page().press(Qt::Key_Return);
    page().typeText("9");
    // The page gets its key even while the editor is open.
    page().press(Qt::Key_F9);
    page().press(Qt::Key_Escape);
    EXPECT_THAT(sample().events, ElementsAre("F9"));
    EXPECT_EQ(sample().items[1].area, 12.345);
}

TEST_F(GridTest, EntryIsDeliveredHoweverTheCellIsLeft)
{
    const std::function<void()> waysOut[] = {
        [&] { page().press(Qt::Key_Tab); }, [&] { page().press(Qt::Key_Down); },
        [&] { grid().click(Name, 0); },     [&] { page().focus(kElementNameControl); },
        [&] { EXPECT_TRUE(host.save()); },  [&] { sample().SendCommand(Befehl::Auswahl); },
    };
    // Each round enters the same 4. From the second on the area already is 4, yet typed text still
    // counts as an entry.
    for (const auto& leave : waysOut) {
        sample().events.clear();
        grid().click(Area, 1);
        page().typeText("4");
        leave();
        EXPECT_THAT(sample().events, ElementsAre("area 4"));
    }
}

TEST_F(GridTest, TabSkipsCellsWithoutInputAndARefusedRowIsNotEntered)
{
    grid().click(Area, 2);
    page().press(Qt::Key_Tab);
    // Count lies between the two but has no write function, so Tab passes over it.
    EXPECT_EQ(grid().current(), (CellPosition{Material, 2}));
    page().press(Qt::Key_Down);
    grid().click(Name, 3);
    // Row 3 is locked and its row change is refused, by key as well as by mouse.
    EXPECT_EQ(grid().current(), (CellPosition{Material, 2}));
    EXPECT_TRUE(sample().m_grid.HasCurrentCell());
    page().focus(kElementNameControl);
    EXPECT_FALSE(sample().m_grid.HasCurrentCell());
}

TEST_F(GridTest, TheOwnersMoveAfterAnEntryHoldsAgainstTheKeyThatFinishedIt)
{
    sample().nextAfterName = Count;
    for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Down, Qt::Key_Return}) {
        grid().click(Name, 1);
        page().typeText("Bad");
        page().press(key);
        // Left to themselves, Tab would go to the area and Down to the next row; the owner's move
        // has to win over both.
        EXPECT_EQ(grid().current(), (CellPosition{Count, 1})) << key;
    }
    grid().click(Name, 1);
    page().typeText("Diele");
    grid().click(Area, 2);
    EXPECT_EQ(grid().current(), (CellPosition{Area, 2})) << "a click goes where the user points";
}

TEST_F(GridTest, ChoosersAndListsOpenFromTheCellButton)
{
    user.menuKeys = {"PUR"};
    grid().clickButton(Material, 2);
    // The current value at the front of the cell text is not a choice of its own.
    EXPECT_EQ(user.lastMenu.size(), 2);
    EXPECT_EQ(grid().text(Material, 2), "PUR");

    grid().doubleClick(System, 2);
    grid().mark(0, 1);
    grid().clickButton(System, 0);
    EXPECT_THAT(sample().events, ElementsAre("choose Flur", "choose Bad"));
    // Pressing the button in a marked row keeps both rows marked.
    EXPECT_EQ(grid().markedRows().count(), 2);
}

TEST_F(GridTest, InsertingAndDeletingAreLeftToTheOwner)
{
    grid().rightClick(Name, 1);
    page().press(Qt::Key_F5);
    grid().clickAppendRow();
    grid().clickBelowRows(Qt::RightButton);
    grid().clickHeader(Name);
    // Index 4 is one past the last row: the append row and the space below the rows both report
    // it, whereas F5 reports the current row.
    EXPECT_THAT(sample().events, ElementsAre("menu 1", "menu 1", "menu 4", "menu 4", "header 1"));

    sample().items.pop_back();
    host.reload();
    // Marked upwards from 2 to 1; the owner still receives the lower row first, with a count of
    // two.
    grid().mark(2, 1);
    page().press(Qt::Key_F6);
    EXPECT_THAT(grid().columnTexts(Name), ElementsAre("Bad"));
    EXPECT_EQ(grid().current().row, 0);
}

TEST_F(GridTest, OwnerMaySelectARowWhileBeingAsked)
{
    sample().preselected = 2;
    host.reload();
    settle();
    // The selection made during the request must survive the end of the filling.
    EXPECT_EQ(grid().current().row, 2);
}

TEST_F(GridTest, AnotherElementStartsWithoutACurrentRow)
{
    grid().click(Name, 1);
    open<SamplePage>(wohnung());
    EXPECT_EQ(sample().m_grid.GetCurrentRow(), -1);
    EXPECT_EQ(sample().m_grid.GetSelectedRows().count(), 0);
}

TEST_F(GridTest, UsersColumnLayoutIsKeptForTheNextRun)
{
    header().resizeSection(Area, 222);
    // moveSection takes visual positions, so the logical column is translated first.
    header().moveSection(header().visualIndex(System), 0);
    sample().items.pop_back();
    // Reloading with fewer rows must not reset the user's columns.
    host.reload();
    settle();
    EXPECT_EQ(header().visualIndex(System), 0);

    // A second host stands for the next start of the program and finds the layout by its name
    // alone.
    PageHost nextRun;
    nextRun.showPage(runtimeClass<SamplePage>());
    nextRun.show();
    settle();
    const QHeaderView& restored = *nextRun.findChild<QTableView*>()->horizontalHeader();
    EXPECT_EQ(restored.sectionSize(Area), 222);
    EXPECT_EQ(restored.visualIndex(System), 0);
    // Restoring a layout must not bring the hidden column to light.
    EXPECT_TRUE(restored.isSectionHidden(Secret));
}
