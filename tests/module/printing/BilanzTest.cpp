#include "printing/Bilanz.h"
#include "pendrix/Format.h"
#include "pendrix/Text.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace {

using Abstaende = std::vector<Verlegeabstand>;

Abstaende abstaende(const QStringList& schluessel)
{
    Abstaende liste;
    for (const CString& text : schluessel)
        liste.push_back({text, 1.0 + static_cast<double>(liste.size())});
    return liste;
}

QStringList schluesselVon(const Abstaende& liste)
{
    QStringList schluessel;
    for (const auto& [text, flaeche] : liste)
        schluessel << text;
    return schluessel;
}

/// The walk itself, one move at a time.
Abstaende schrittweise(Abstaende liste)
{
    const auto zahl = [](const Verlegeabstand& eintrag) {
        return toDouble(tavStrUtil::removeAllNonNumeric(eintrag.first));
    };
    for (auto eintrag = liste.begin(); eintrag != liste.end();) {
        const auto kleiner = std::find_if(std::next(eintrag), liste.end(),
                                          [&](const Verlegeabstand& hinten) { return zahl(hinten) < zahl(*eintrag); });
        if (kleiner == liste.end()) {
            ++eintrag;
        } else {
            std::rotate(liste.begin(), kleiner, std::next(kleiner));
            eintrag = liste.begin();
        }
    }
    return liste;
}

TEST(TotalBalance, SpacingsComeInTheOrderOfTheWalkThatSortsThem)
{
    const char* const z10 = "VA 10.0 cm (Zuleitungszonen)";
    const struct
    {
        QStringList liste;
        QStringList sortiert;
    } faelle[] = {
        // 100, 75 and 200 mm met in this order.
        {{"VA 20.0 cm", "VA 7.5 cm", "VA 10.0 cm"}, {"VA 7.5 cm", "VA 10.0 cm", "VA 20.0 cm"}},
        // Nothing has a smaller one behind it.
        {{"VA 10.0 cm", z10, "VA 20.0 cm"}, {"VA 10.0 cm", z10, "VA 20.0 cm"}},
        // 20 takes 10 in front, then the feed-line zones: they end in front of the plain key.
        {{"VA 20.0 cm", "VA 10.0 cm", z10}, {z10, "VA 10.0 cm", "VA 20.0 cm"}},
        // 20 takes the feed-line zones in front, which take 7.5; then 20 takes 10, which takes 7.5 again.
        {{"VA 7.5 cm", "VA 20.0 cm", z10, "VA 10.0 cm"}, {"VA 7.5 cm", "VA 10.0 cm", z10, "VA 20.0 cm"}},
        // 20 takes 10 in front, which takes 5 and then the 5 of the feed-line zones over it.
        {{"VA 5.0 cm", "VA 5.0 cm (Zuleitungszonen)", "VA 20.0 cm", "VA 10.0 cm"},
         {"VA 5.0 cm (Zuleitungszonen)", "VA 5.0 cm", "VA 10.0 cm", "VA 20.0 cm"}},
        // A raster's name without a number counts as 0.
        {{"VA 5.0 cm", "VA Sonderraster"}, {"VA Sonderraster", "VA 5.0 cm"}},
    };
    for (const auto& fall : faelle) {
        const Abstaende sortiert = nachAbstandSortiert(abstaende(fall.liste));
        EXPECT_EQ(schluesselVon(sortiert), fall.sortiert) << fall.liste.join(", ").toStdString();
        EXPECT_EQ(sortiert.at(fall.sortiert.indexOf(fall.liste[0])).second, 1.0) << "the area goes with its key";
    }

    // Every list of up to seven entries of three distances, each key apart.
    for (int laenge = 1; laenge <= 7; ++laenge) {
        int listen = 1;
        for (int stelle = 0; stelle < laenge; ++stelle)
            listen *= 3;
        for (int nummer = 0; nummer < listen; ++nummer) {
            QStringList liste;
            for (int stelle = 0, rest = nummer; stelle < laenge; ++stelle, rest /= 3)
                liste << Format("VA %d.0 cm ", 5 << (rest % 3)) + QChar(u'a' + stelle);
            EXPECT_EQ(schluesselVon(nachAbstandSortiert(abstaende(liste))),
                      schluesselVon(schrittweise(abstaende(liste))))
                << liste.join(", ").toStdString();
        }
    }
}

TEST(TotalBalance, ManySpacingsAreSortedAtOnce)
{
    // Met from the widest to the narrowest and then one wider still, forty distances take the walk 2^39 - 1 moves.
    QStringList liste{"VA 40.0 cm"};
    for (int cm = 1; cm < 40; ++cm)
        liste << Format("VA %d.0 cm", cm);
    QStringList aufsteigend = liste.mid(1);
    aufsteigend << liste.first();

    EXPECT_EQ(schluesselVon(nachAbstandSortiert(abstaende(liste))), aufsteigend);
}

} // namespace
