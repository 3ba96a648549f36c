/*
 * Tests the dialog framework on a small sample form: exchange between controls and members,
 * refusal of bad entries, notifications, key handling and the life of the window. SampleDialog
 * logs its notifications in a list of events, so the tests can compare what was raised and in
 * which order. FormTest keeps one such dialog per test and runs it modally under a script. The
 * last test covers the ready-made input dialog.
 */
#include "framework/Controls.h"
#include "framework/DialogExt.h"
#include "framework/DlgInput.h"
#include "ui/support/PageTest.h"

#include <QLabel>

using testing::ElementsAre;

namespace {

// First and Second must stay adjacent: the radio group is bound through First alone, and its
// member holds the position in the group, 0 or 1.
enum Control { Name = 100, Count, Length, Flow, Switch, First, Second, Kind, Entries, Tree };
constexpr int kCommand = 500;

FormTemplate sampleForm()
{
    using namespace form;
    return {1, "Muster",
            column(field("Name", edit(Name)), field("Anzahl", number(Count)), field("Länge", number(Length, "m")),
                   field("Vorlauf", number(Flow, "°C")), check(Switch, "Schalter"),
                   row(radio(First, "eins"), radio(Second, "zwei")), combo(Kind).sorted(), list(Entries), tree(Tree),
                   okCancel())};
}

struct SampleDialog : CDialogExt
{
    SampleDialog() : CDialogExt(sampleForm()) {}

    MessageMap GetMessageMap() override
    {
        return {
            onKillFocus({Count, Flow},
                        [this] {
                            // Logged before the exchange, so that leaving a field is recorded even
                            // if its value is then refused.
                            events << "left";
                            UpdateData(true);
                        }),
            onSelChange({Kind, Entries}, [this] { events << "list"; }),
            onSelChange(Tree, [this] { events << "tree"; }),
            onClick({Switch, Entries}, [this] { events << "click"; }),
            onCommand(kCommand, [this] { events << "command"; }),
        };
    }

    // Serves both directions, filling the controls from the members and reading them back. The
    // format of Length shows two digits fewer than the member can hold, and Flow accepts 15 to 90
    // only.
    void DoDataExchange(CDataExchange& dx) override
    {
        DDX_Control(dx, Kind, kinds);
        DDX_Control(dx, Entries, entries);
        DDX_Control(dx, Tree, tree);
        DDX_Text(dx, Name, name);
        DDX_Text(dx, Count, count);
        DDX_Text(dx, Length, length, "%.2f");
        tavUnits::ddx(dx, Flow, flow, usTemperaturMedien, 15, 90);
        DDX_Check(dx, Switch, on);
        DDX_Radio(dx, First, radio);
    }

    // Works on the key itself: changing message.key passes a different key on, and returning true
    // swallows it. F8 posts its command and still goes on to the control.
    bool PreTranslateMessage(KeyMessage& message) override
    {
        if (message.key == Qt::Key_Return && returnIsTab)
            message.key = Qt::Key_Tab;
        if (message.pressed(Qt::Key_F8))
            PostCommand(kCommand);
        return message.key == Qt::Key_X;
    }

    void OnInitDialog() override
    {
        // The base class comes first, so the form is already set up when the dialog ends itself.
        CDialogExt::OnInitDialog();
        if (endsAtOnce)
            EndDialog(IDOK);
    }

    CString name = "Bad";
    int count = 3;
    double length = 1.23456;
    double flow = 35;
    bool on = false;
    // -1 stands for no button chosen.
    int radio = -1;
    CComboBox<int> kinds;
    CListBox<int> entries;
    CTreeCtrl<int> tree;
    bool returnIsTab = false;
    bool endsAtOnce = false;
    QStringList events;
};

class FormTest : public PageTest
{
protected:
    int run(const std::function<void(const FormDriver&)>& script)
    {
        onDialog(script);
        return dialog.DoModal();
    }

    // Lives as long as the test, so members and events carry over from one run to the next.
    SampleDialog dialog;
};

} // namespace

TEST_F(FormTest, OkTakesTheEntriesAndKeepsDigitsThatWereNotShown)
{
    EXPECT_EQ(run([](const FormDriver& form) {
                  EXPECT_EQ(form.text(Length), "1.23");
                  EXPECT_FALSE(form.isChecked(First) || form.isChecked(Second));
                  form.enter(Name, "Küche");
                  form.click(Switch);
                  form.click(Second);
                  // A decimal comma and a typed unit are both accepted. The field is still being
                  // edited when Return is pressed, and OK must take its value all the same.
                  form.type(Flow, "37,5 °C");
                  form.press(Qt::Key_Return);
              }),
              IDOK);
    EXPECT_EQ(dialog.name, "Küche");
    // The field showed 1.23, but as nobody edited it the member must not be rounded to that.
    EXPECT_EQ(dialog.length, 1.23456);
    EXPECT_EQ(dialog.flow, 37.5);
    EXPECT_TRUE(dialog.on);
    EXPECT_EQ(dialog.radio, 1);
}

TEST_F(FormTest, RefusedValueGetsOneMessageAndKeepsTheFocus)
{
    // A fraction, a number too large for int, a text, and a value just above the upper limit of
    // 90.
    const std::tuple<int, const char*, const char*> cases[] = {
        {Count, "2,5", "ganze Zahl"},
        {Count, "99999999999", "ganze Zahl"},
        {Flow, "warm", "eine Zahl"},
        {Flow, "90.1", "zwischen 15.0 °C und 90.0 °C"},
    };
    for (const auto& refusal : cases) {
        user.messages.clear();
        const int result = run([&](const FormDriver& form) {
            const auto [control, text, message] = refusal;
            // Entering leaves the field, and the kill-focus handler then runs the exchange that
            // refuses the value.
            form.enter(control, text);
            EXPECT_EQ(user.messages.size(), 1) << text;
            EXPECT_TRUE(user.saw(message)) << text;
            EXPECT_EQ(form.focusId(), control);
            form.click(IDCANCEL);
        });
        EXPECT_EQ(result, IDCANCEL);
        EXPECT_EQ(user.messages.size(), 1) << "cancelling must not check the entry again";
    }
    // None of the refused values has reached a member.
    EXPECT_EQ(dialog.count, 3);
    EXPECT_EQ(dialog.flow, 35);
}

TEST_F(FormTest, OkStaysOpenOnARefusedValue)
{
    EXPECT_EQ(run([](const FormDriver& form) {
                  // Length has no kill-focus handler, so its text is checked by OK alone.
                  form.type(Length, "lang");
                  form.click(IDOK);
                  EXPECT_TRUE(form.widget().isVisible());
                  form.press(Qt::Key_Escape);
                  EXPECT_FALSE(form.widget().isVisible());
              }),
              IDCANCEL);
}

TEST_F(FormTest, FocusLossIsReportedWithoutAChange)
{
    run([&](const FormDriver& form) {
        form.focus(Count);
        // Nothing was typed, yet passing through the field must report it exactly once.
        form.press(Qt::Key_Tab);
        EXPECT_EQ(form.focusId(), Length);
        EXPECT_THAT(dialog.events, ElementsAre("left"));
    });
}

TEST_F(FormTest, OnlyTheUserAndTreeSelectionsRaiseNotifications)
{
    run([&](const FormDriver& form) {
        dialog.kinds.AddString("Wand", 2);
        dialog.kinds.AddString("boden", 7);
        EXPECT_EQ(dialog.kinds.GetCurSel(), -1);
        // The list is sorted without regard to case, so "boden" comes before "Wand" and position 0
        // holds 7, though it was added second.
        dialog.kinds.SetCurSel(0);
        dialog.entries.AddString("120 m", 120);
        dialog.entries.AddString("600 m", 600);
        dialog.entries.SetCheck(1, false);
        dialog.entries.SetCurSel(0);
        // Deletes the selected entry, which leaves nothing selected, and moves "600 m" from
        // position 1 to 0.
        dialog.entries.DeleteString(0);
        dialog.GetDlgItem(Switch).SetCheck(true);
        HTREEITEM root = dialog.tree.InsertItem("Haus", 1);
        dialog.tree.InsertItem("Bad", 5, root);
        EXPECT_THAT(dialog.events, ElementsAre());
        EXPECT_EQ(dialog.kinds.GetCurData(), 7);
        EXPECT_EQ(dialog.entries.GetCurSel(), -1);

        // A tree selection made by code is reported, unlike the changes to the other controls
        // above.
        dialog.tree.SelectItem(dialog.tree.FindItem(5));
        form.choose(Kind, "Wand");
        form.toggle(Entries, "600 m");
        // The toggle accounts for the last two events: it first selects the row, then counts as a
        // click.
        EXPECT_THAT(dialog.events, ElementsAre("tree", "list", "list", "click"));
        EXPECT_EQ(dialog.tree.GetCurData(), 5);
        EXPECT_EQ(dialog.kinds.GetCurData(), 2);
        EXPECT_EQ(dialog.entries.GetCurData(), 600);
        // The check mark was removed while the entry stood at position 1; the toggle has set it
        // again.
        EXPECT_TRUE(dialog.entries.GetCheck(0));
    });
}

TEST_F(FormTest, FormSeesEachKeyOnceAndBeforeTheControl)
{
    dialog.returnIsTab = true;
    run([&](const FormDriver& form) {
        form.type(Name, "axb");
        // The form swallowed the x before the field could see it.
        EXPECT_EQ(form.text(Name), "ab");
        form.press(Qt::Key_F8);
        EXPECT_THAT(dialog.events, ElementsAre("command"));
        // Enter must reach the form as Return, as that is the key it turns into Tab. The focus
        // then moves on to Count instead of OK closing the dialog.
        form.press(Qt::Key_Enter);
        EXPECT_EQ(form.focusId(), Count);
        EXPECT_TRUE(form.widget().isVisible());
    });
}

TEST_F(FormTest, CaptionAndUnitGoWithTheirControl)
{
    run([&](const FormDriver& form) {
        dialog.GetDlgItem(Length).ShowWindow(false);
        dialog.GetDlgItem(Flow).EnableWindow(false);
        QStringList usable;
        for (const QLabel* label : form.widget().findChildren<QLabel*>())
            if (label->isVisible() && label->isEnabled())
                usable << label->text();
        // Hiding Length takes "Länge" and "m" with it, and disabling Flow takes "Vorlauf" and
        // "°C". The check box and the radio buttons carry their own text and are no labels.
        EXPECT_THAT(usable, ElementsAre("Name", "Anzahl"));
    });
}

TEST_F(FormTest, DialogThatEndsWhileOpeningNeverAppears)
{
    dialog.endsAtOnce = true;
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_THAT(user.dialogTitles, ElementsAre());
}

TEST_F(FormTest, InputDialogHandsBackTheText)
{
    CDlgInput input("Neue Spreizung:", "", "K", "5");
    onDialog([](const FormDriver& form) {
        form.screenshot("eingabe");
        // Typed without selecting first: the proposed 5 is replaced, not extended, and the
        // trailing blank is dropped from the result.
        form.typeText("7,5 ");
        form.press(Qt::Key_Return);
    });
    EXPECT_EQ(input.DoModal(), IDOK);
    EXPECT_EQ(input.text(), "7,5");
}
