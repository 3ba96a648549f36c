#include "cad/DrawingFile.h"
#include "pendrix/Files.h"
#include "ui/cad/DrawingTest.h"

using StandInCad = DrawingTest;

TEST_F(StandInCad, RefusesFilesThatAreNoSoundDrawing)
{
    // Each content is paired with part of the message it must cause. Objects are counted from 1,
    // so of two equal handles the second is reported.
    const std::pair<const char*, const char*> kFiles[] = {
        {R"({"drawingFormat": 1, "objects": [)", "Zeile 1"},
        {R"([])", "keine Zeichnung"},
        {R"({"drawingFormat": 2, "objects": []})", "neueres Format"},
        {R"({"drawingFormat": 1, "objects": [7]})", "1. Objekts"},
        {R"({"drawingFormat": 1, "objects": [{"handle": "1:2"}]})", "1. Objekts"},
        {R"({"drawingFormat": 1, "objects": [{"handle": "1"}, {"handle": "1"}]})", "2. Objekts"},
    };
    for (const auto& [content, complaint] : kFiles) {
        user.messages.clear();
        writeFileAtomically(path(), content);
        EXPECT_EQ(CStandInCad::connect(path(), CadKind::Dwg), nullptr);
        EXPECT_TRUE(user.saw(complaint)) << content;
    }
}

TEST_F(StandInCad, KeepsEverythingInItsFileAndFollowsEditsOfIt)
{
    const QByteArray example = *readFile(path());
    EXPECT_TRUE(cadFunktionVorhanden("getFullFhkNet"));
    // A mere query must not rewrite the file, not even in another layout.
    EXPECT_EQ(readFile(path()), example);

    importAndCalculate();
    zone("42")->etikettInCad();
    QByteArray saved = *readFile(path());
    connectAs(CadKind::Dwg);
    EXPECT_EQ(writeDrawing(cad->drawing()).toStdString(), saved.toStdString());

    writeFileAtomically(path(), saved.replace("\"Küche\"", "\"Kochen\""));
    synchronise();
    EXPECT_EQ(room("11")->getName(), "Kochen");
}

TEST_F(StandInCad, NeverGivesTheHandleOfAnErasedObjectAgain)
{
    CString first;
    CString second;
    ASSERT_TRUE(cadEtikettEinfuegen("A.dwg", first, {}));
    ASSERT_TRUE(cadObjektLoeschen(first));
    // Connecting anew drops what was held in memory, so the used handle must be remembered in the
    // file.
    connectAs(CadKind::Dwg);
    ASSERT_TRUE(cadEtikettEinfuegen("A.dwg", second, {}));
    EXPECT_NE(first, second);
}

TEST_F(StandInCad, MeasuresArePickedFromTheList)
{
    double length = 0;
    double size = -1;
    user.choices = {{"10:width"}};
    EXPECT_TRUE(cadLaengeAbgreifen(length));
    // The single answer is used up, so this pick is cancelled and must leave `size` untouched.
    EXPECT_FALSE(cadFlaecheAbgreifen(size));
    EXPECT_EQ(length, 6);
    EXPECT_EQ(size, -1);
}
