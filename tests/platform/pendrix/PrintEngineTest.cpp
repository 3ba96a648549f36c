/*
 * Typesets small layouts against a hand-built data tree and reads the result back as the text of
 * PDF pages. The fixture wires folder, device context and tree into one engine; a test fills the
 * tree, then passes a body fragment to typeset, print or rows, each building on the one before.
 * Layout mistakes are checked through the error text, pictures and the JSON export directly.
 */
#include "pendrix/PrintEngine.h"

#include "koravel/SchichtGrafik.h"
#include "pendrix/DataTree.h"
#include "pendrix/Files.h"
#include "pendrix/print/Document.h"
#include "pendrix/print/Picture.h"
#include "support/Environment.h"
#include "support/Pdf.h"

#include <QJsonDocument>

#include <gmock/gmock.h>

using testing::HasSubstr;

namespace {

class PrintEngineTest : public testing::Test
{
protected:
    // The engine is given addresses, so values a test adds to the tree later are still seen when
    // it typesets.
    PrintEngineTest()
    {
        engine.SetMaskFilePath(folder.filePath("list.prx"));
        engine.SetEngineDC(&dc);
        engine.SetDataPtr(&tree);
    }

    /// Single quotes stand for double ones.
    std::unique_ptr<printing::Document> typeset(QByteArray body)
    {
        // Every single quote is turned into a double one, so a body cannot contain an apostrophe
        // as text. The fragment may hold several blocks separated by commas, because it is placed
        // inside the array here.
        writeFileAtomically(engine.layoutPath(), R"({"title": "{T}", "body": [)" + body.replace('\'', '"') + "]}");
        return engine.typeset(error);
    }

    QStringList print(const QByteArray& body)
    {
        const auto document = typeset(body);
        EXPECT_TRUE(document) << error.toStdString();
        // On failure one empty page is returned, so callers can still take front() and the test
        // reports the error instead of crashing.
        return document ? pdfPages(document->toPdf()) : QStringList{""};
    }

    /// The rows of the only page, between header and footer.
    CString rows(const QByteArray& body)
    {
        // The first section drops everything up to the end of the header, the second drops the
        // last line, which is the footer.
        return print(body).front().section("Projekt: Haus\n", 1).section(u'\n', 0, -2);
    }

    QTemporaryDir folder;
    CDC dc{"Haus", "Heizen", QDate(2031, 2, 3)};
    CDataTree tree;
    // Declared after the objects it points to, so it is destroyed before them.
    CPrintEngine engine;
    CString error;
};

TEST_F(PrintEngineTest, BindsNodesByPositionAndTellsSiblingsApartByTheirKeys)
{
    tree.AddValue("X", "root");
    CDataTree& list = tree.AddChild();
    list.AddValue("H/K", "before");
    list.AddValue("Phi*", "after");
    list.AddChild().AddValue("NAME-BELAG", "first");
    list.AddChild().AddValue("B", "");
    CDataTree& third = list.AddChild();
    third.AddValue("B", "third");
    third.AddChild().AddValue("C", "deep");

    // A path of numbers selects children from 0 and * selects each child. Names are looked up in
    // the bound node alone, so {X} from the root prints nothing here. 'B' asks whether the value
    // exists and 'B=' whether it is empty; in a list of conditions one that holds is enough. A
    // path without a node, a table without body rows and a row without visible cells print
    // nothing, not even the table's head.
    EXPECT_EQ(rows(R"({'at': '0', 'body': [
        {'row': ['{H/K}[{X}]']},
        {'at': '*', 'body': [
            {'if': 'NAME-BELAG', 'row': ['a {NAME-BELAG}']},
            {'if': 'B', 'unless': 'B=', 'row': ['b {B} {0:C}{1:C}']},
            {'if': ['none', 'B='], 'unless': 'NAME-BELAG', 'row': ['blank']}]},
        {'at': '7', 'row': ['no such node']},
        {'at': '1', 'table': [{'width': 1}], 'head': [{'row': ['head of nothing']}], 'body': [{'at': '*', 'row': ['x']}]},
        {'row': [{'text': 'hidden', 'unless': 'Phi*'}]},
        {'row': [{'text': '{Phi*}', 'if': 'Phi*'}]}]})"),
              "before[]\na first\nblank\nb third deep\nafter");
}

TEST_F(PrintEngineTest, OnlyTitleMarksSubscriptsAndLineBreaksAreMarkup)
{
    tree.AddValue("T", "<font color=#0000ff>Titel");
    // The value mixes marks that must stay text with the two that work: the closed sub pair and
    // the line break. The unclosed sub is printed as it stands, and {T} is not replaced a second
    // time because it came from a value.
    tree.AddValue("A", "<img src=/etc/passwd> &amp; {T} <font color=#ff0000> <sub>open\r\nl<sub>anb</sub>");

    EXPECT_EQ(rows("{'row': ['{A}']}"), "<img src=/etc/passwd> &amp; {T} <font color=#ff0000> <sub>open\nlanb");
    EXPECT_TRUE(print("").front().startsWith("Titel\nHeizen Projekt: Haus\n"));
}

TEST_F(PrintEngineTest, EveryPageRepeatsTheHeadAndNoGroupStandsAlone)
{
    for (int group = 0; group < 80; ++group) {
        CDataTree& node = tree.AddChild();
        node.AddValue("N", group);
        // Groups have 1, 2 or 3 rows in turn. Of the numbers 0 to 79, 27 leave remainder 0, 27
        // leave 1 and 26 leave 2, which gives the sum at the end.
        for (int row = 0; row <= group % 3; ++row)
            node.AddChild();
    }
    const QStringList pages = print(R"({'table': [{'width': 1}], 'head': [{'row': ['head']}], 'body': [
        {'at': '*', 'body': [{'style': 'group', 'row': ['group {N}']}, {'at': '*', 'row': ['row']}]}]})");

    ASSERT_GT(pages.size(), 3);
    for (int page = 0; page < pages.size(); ++page) {
        EXPECT_TRUE(pages[page].contains("Projekt: Haus\nhead\n")) << page;
        // The line above the footer must be a plain row; a group heading there would be parted
        // from its first row.
        EXPECT_TRUE(pages[page].endsWith(Format("\nrow\n03.02.2031 Seite %i von %i", page + 1, pages.size()))) << page;
    }
    EXPECT_EQ(pages.join("").count("row"), 27 * 1 + 27 * 2 + 26 * 3);
}

TEST_F(PrintEngineTest, AShortGroupIsKeptTogetherAndALongOneRepeatsItsHeadBelowTheTables)
{
    for (const int rows : {45, 15, 80}) {
        CDataTree& node = tree.AddChild();
        node.AddValue("N", rows);
        for (int row = 0; row < rows; ++row)
            node.AddChild();
    }
    const QStringList pages = print(R"({'table': [{'width': 1}], 'head': [{'row': ['head']}], 'body': [
        {'at': '*', 'keep': true, 'head': [{'row': ['group {N}']}], 'body': [{'at': '*', 'row': ['row']}]}]})");

    // The second group does not fit below the first 45 rows and moves as a whole to page two. The
    // third is longer than a page, so it has to be split, and its head appears again under the
    // table's head on page three.
    ASSERT_EQ(pages.size(), 3);
    EXPECT_EQ(pages[0].count("row"), 45);
    EXPECT_TRUE(pages[1].contains("Projekt: Haus\nhead\ngroup 15\n"));
    EXPECT_TRUE(pages[2].contains("Projekt: Haus\nhead\ngroup 80\n"));
    EXPECT_EQ(pages.join("").count("row"), 45 + 15 + 80);
}

TEST_F(PrintEngineTest, ATextThatIsWiderThanItsColumnAndHigherThanAPageLosesNothing)
{
    // Without a space there is nowhere to wrap, so the text must be broken inside the word, and
    // the row itself continues over several pages. The neighbouring cell must not be repeated with
    // it.
    tree.AddValue("A", CString(1500, u'x'));
    const QStringList pages = print("{'table': [{'width': 1}, {'width': 9}], 'body': [{'row': ['{A}', 'beside']}]}");

    EXPECT_GT(pages.size(), 1);
    EXPECT_EQ(pages.join("").count(u'x'), 1500);
    EXPECT_EQ(pages.join("").count("beside"), 1);
}

TEST_F(PrintEngineTest, APictureComesFromTheValueItselfAndLosesItsMargins)
{
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::white);
    image.setPixelColor(5, 10, Qt::red);
    image.setPixelColor(24, 13, Qt::blue);
    image.save(folder.filePath("x.png"));

    // Trimming keeps the box around the two coloured pixels: 24 - 5 + 1 = 20 wide and 13 - 10 + 1
    // = 4 high.
    EXPECT_EQ(printing::pictureFromText(bitmapToText(image)).size(), QSize(20, 4));
    // The file exists and is a valid picture, but a path in a value must not be opened.
    EXPECT_TRUE(printing::pictureFromText(folder.filePath("x.png")).isNull());
    EXPECT_TRUE(printing::pictureFromText(bitmapToText(image).left(60)).isNull());
}

TEST_F(PrintEngineTest, AMissingOrBrokenLayoutIsNamedWithThePlaceOfTheMistake)
{
    // No layout has been written yet, so this is the unreadable file; the cases below are files
    // that can be read but contain mistakes.
    EXPECT_FALSE(engine.typeset(error));
    EXPECT_THAT(error.toStdString(), HasSubstr("list.prx\" lässt sich nicht lesen"));

    // The long value serves the last case, where 3000 placeholders of 5000 letters would grow to
    // 15 million.
    tree.AddValue("A", CString(5000, u'x'));
    const std::pair<QByteArray, const char*> cases[] = {
        {"{'row': ", "Zeile 1"},
        {"7", "body[0]: Hier wird ein Block erwartet"},
        {"{'row': []}, {'row': ['{A']}", "body[1].row[0]: In \"{A\" fehlt"},
        {"{'row': ['a', 'b']}", "braucht 2 Spalten"},
        {"{'row': [], 'stile': 'sum'}", "\"stile\" gibt es hier nicht"},
        {"{'row': [], 'style': 'loud'}", "\"loud\" gibt es nicht"},
        {"{'row': [], 'at': '-1'}", "kein gültiger Pfad"},
        {"{'row': ['{*:A}']}", "kein gültiger Pfad"},
        {"{'space': 1e300}", "\"space\" muss eine Zahl"},
        {"{'table': [], 'body': []}", "1 bis 40 Spalten"},
        {"{'table': [{'width': 0}], 'body': []}", "body[0].table[0]: \"width\""},
        {"{'table': [{'width': 1}], 'body': [{'table': [{'width': 1}], 'body': []}]}", "nicht in einer anderen"},
        {QByteArray("{'body': [").repeated(3000) + QByteArray("]}").repeated(3000), "zu tief"},
        {"{'row': ['" + QByteArray("{A}").repeated(3000) + "']}", "weit mehr Text"},
    };
    // Places in the messages count from 0, so body[1].row[0] is the first cell of the second
    // block.
    for (const auto& [body, message] : cases) {
        EXPECT_FALSE(typeset(body)) << message;
        EXPECT_THAT(error.toStdString(), testing::AllOf(HasSubstr("list.prx\" ist fehlerhaft"), HasSubstr(message)));
    }

    // Written directly because the typeset helper of the fixture always supplies a title.
    writeFileAtomically(engine.layoutPath(), R"({"body": []})");
    EXPECT_FALSE(engine.typeset(error));
    EXPECT_THAT(error.toStdString(), HasSubstr("Die Angabe \"title\" fehlt."));
}

TEST_F(PrintEngineTest, TheTreeAsJson)
{
    tree.AddChild().AddValue("Phi*", "a\n\"θ\"");

    // Both sides are parsed before comparing, so spacing and the order of members do not matter.
    // The root appears with empty values although it has none.
    EXPECT_EQ(QJsonDocument::fromJson(engine.dataAsJson()), QJsonDocument::fromJson(R"({"values": {}, "children": [
        {"values": {"Phi*": "a\n\"θ\""}, "children": []}]})"));
}

} // namespace
