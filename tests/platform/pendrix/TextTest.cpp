/*
 * Covers the text helpers that other parts build on: formatting, reading numbers, translation
 * marks, menu descriptions, JSON and files. The tests are independent of each other and
 * concentrate on the edges: values out of range, text cut short, and writes that fail.
 */
#include "pendrix/DynContextMenu.h"
#include "pendrix/Files.h"
#include "pendrix/Format.h"
#include "pendrix/Json.h"
#include "pendrix/Translation.h"
#include "support/Environment.h"
#include "support/FileSizeLimit.h"

#include <gtest/gtest.h>

TEST(Format, FollowsPrintf)
{
    // The width counts letters, so ä is padded with three spaces although it takes two bytes in
    // UTF-8. A double passed to %i is cut to 9.
    EXPECT_EQ(Format("%8.2f|%-4s|%03d|%.f|%g|%i %%", 3.14159, "ä", -7, 2.6, 0.5, 9.9), "    3.14|ä   |-07|3|0.5|9 %");
    // A percent sign followed by a space is plain text, and a placeholder inside an argument is
    // not expanded again.
    EXPECT_EQ(Format("5 % of %s", "a %s"), "5 % of a %s");
    // A value that rounds to zero loses its minus sign, and NaN is shown as a dash.
    EXPECT_EQ(Format("%.1f %.1f", -0.01, std::nan("")), "0.0 -");
}

TEST(Format, NumberedPlaceholdersPickTheirArgument)
{
    // The number before the exclamation mark picks the argument, counted from 1, so the text comes
    // out before the number here.
    EXPECT_EQ(FormatText("2!%s1!%02d", 3, "FBH"), "FBH03");
    EXPECT_EQ(FormatText("%i+%i", 1, 2), "1+2");
}

TEST(Text, NumbersAreReadWithoutTheLocale)
{
    EXPECT_EQ(parseNumber(u" 1,5 "), 1.5);
    for (const char* refused : {"", "1,5 m", "nan", "inf", "1e999"})
        EXPECT_FALSE(parseNumber(CString(refused))) << refused;
    // Unlike parseNumber, which refuses trailing text, these take the number at the start. toInt
    // cuts towards zero and stops at the limits of int.
    EXPECT_EQ(toDouble(u"12.5mm"), 12.5);
    EXPECT_EQ(toInt(u"-3.9"), -3);
    EXPECT_EQ(toInt(u"99999999999"), std::numeric_limits<int>::max());
    EXPECT_EQ(tavStrUtil::removeAllNonNumeric("VA 7.5 cm"), "7.5");
    EXPECT_EQ(tavStrUtil::GetSubStr("1.2", 2, u'.'), "2");
}

TEST(Translation, StripsTheContext)
{
    EXPECT_EQ("@Kelvin@K"_tr, "K");
    // Without a second @ there is no context to strip, and the text stays whole.
    EXPECT_EQ("@allein"_tr, "@allein");
}

TEST(Menu, ReadsSubmenusImagesAndEscapedNames)
{
    // The name contains the characters that structure the description; unescaped, it would be read
    // as further fields and items.
    const CDynContextMenu menu("|CMD|<M|m|Mäander|7><SEPARATOR><--|Mehr||8<A|" + CDynContextMenu::escape("a<b|c>") +
                               ">>");
    ASSERT_EQ(menu.items().size(), 3u);
    EXPECT_EQ(menu.items()[0].text, "Mäander");
    EXPECT_EQ(menu.items()[0].image, 7);
    EXPECT_TRUE(menu.items()[1].separator);
    EXPECT_EQ(menu.items()[2].items.at(0).text, "a<b|c>");
    EXPECT_EQ(menu.getTranslatedKeyWordFor("M"), "m");
}

TEST(Json, NamesThePlaceOfAnErrorAndSurvivesHostileText)
{
    json::Document document;
    CString error;
    EXPECT_FALSE(json::parse("{\n \"a\" 1}", document, error));
    EXPECT_TRUE(error.startsWith("Zeile 2, Spalte 6")) << error.toStdString();
    EXPECT_FALSE(json::parse("{\"Fläche\": 1 2}", document, error));
    // The stray 2 is the 14th letter; counted in bytes it would be the 15th, because of the ä.
    EXPECT_TRUE(error.startsWith("Zeile 1, Spalte 14: ein Komma")) << error.toStdString() << " counts letters";
    // The length of 11 is given so that the zero bytes are included: 7 characters, the 3 written
    // zeros and the literal's own terminator. A file that ends in zeros must read as cut off.
    const QByteArray cutOff[] = {"{\"a\": [1,", "{\"a\": \"Flä", "{\"a\": 1\n  ", QByteArray("{\"a\": 1\0\0\0", 11)};
    for (const QByteArray& cut : cutOff) {
        EXPECT_FALSE(json::parse(cut, document, error));
        EXPECT_TRUE(error.endsWith("die Datei bricht vorzeitig ab")) << error.toStdString();
    }
    // A million open brackets must be refused as an error rather than exhaust the stack.
    EXPECT_FALSE(json::parse(QByteArray(1'000'000, '['), document, error));
    ASSERT_TRUE(json::parse("[0.1, 1e300, 7]", document, error));
    EXPECT_EQ(json::number(document[0]), 0.1);
    // Too large for int, so the reading stops at its maximum.
    EXPECT_EQ(json::integer(document[1]), std::numeric_limits<int>::max());
    EXPECT_TRUE(document[2].IsInt());
}

TEST(Files, PathsIgnoreBackslashesAndLetterCase)
{
    const QTemporaryDir folder;
    QDir(folder.path()).mkdir("Support");
    ASSERT_TRUE(writeFileAtomically(folder.filePath("Support/Bild.svg"), "x"));
    // The folder and file are found although the separator and the case of both names differ.
    EXPECT_EQ(readFile(folder.path() + "\\support\\BILD.svg"), "x");
    CString error;
    EXPECT_FALSE(writeFileAtomically(folder.filePath("fehlt/a"), "x", &error));
    EXPECT_FALSE(error.isEmpty());
}

TEST(Files, AWriteThatStopsShortBlamesAFullDisk)
{
    const QTemporaryDir folder;
    const struct
    {
        rlim_t limit;
        qsizetype size;
    } cases[] = {
        {1'000, 5'000},   // kept in Qt's buffer, and cut off when it is flushed
        {1'000, 100'000}, // handed to the system at once
        {0, 5'000},       // refused from the first byte, with the system's words
    };
    // Messages are gathered first and checked after the loop, when the last limit object has been
    // destroyed. A write that succeeds adds "written", which fails the checks below.
    QStringList errors;
    for (const auto& [limit, size] : cases) {
        CString error;
        const FileSizeLimit full(limit);
        errors << (writeFileAtomically(folder.filePath("Liste.pdf"), QByteArray(size, 'x'), &error) ? "written"
                                                                                                    : error);
    }
    // The other causes are alternatives, and the reason ends as a sentence behind the caller's own words.
    for (const CString& error : errors) {
        EXPECT_TRUE(error.startsWith("Der Datenträger ist voll. Dasselbe meldet das System, wenn"))
            << error.toStdString();
        EXPECT_TRUE(error.endsWith(" oder ein Ein-/Ausgabefehler auftritt.")) << error.toStdString();
    }
    // Hidden files are listed too, so neither a partial file nor a temporary one may remain.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
}
