#include "ui/pages/PageSchichtBauteilSpalten.h"

#include "koravel/Baustoff.h"
#include "koravel/views/BauteilView.h"
#include "model/buildup/BauteilElementFHK.h"
#include "model/buildup/KatalogSpalten.h"
#include "pendrix/Format.h"
#include "pendrix/Translation.h"
#include "pendrix/User.h"

namespace {

using Zeile = SchichtZeile;

/// The laying distance in mm for which a layer's article is named.
constexpr double kBezugsAbstand = 200;

constexpr double kMinMass = 0.001;
constexpr double kMaxMass = 10;
/// Half of the last digit that thicknesses and heights are shown with.
constexpr double kRundung = 5e-5;

bool weiseZurueck(const CString& bereich)
{
    showMessage("Eingegebener Wert ist unzulässig"_tr + ' ' + bereich, MessageKind::Warning);
    return false;
}

bool pruefe(double wert, double von, double bis)
{
    return (wert >= von && wert <= bis) || weiseZurueck(Format("(%g...%g)", von, bis));
}

/// For a range that belongs to the layer, whose ends may have more digits than are shown.
bool pruefeGerundet(double wert, double von, double bis)
{
    return (wert > von - kRundung && wert < bis + kRundung) || weiseZurueck(Format("(%.3f...%.3f) !", von, bis));
}

/// The catalogue answers with the key where a record has no text.
CString artikelText(MatRecord record)
{
    const CString text = matGetRecordText(record);
    return text == matGetRecordKey(record) ? CString() : text;
}

CString katalogName(const Zeile& z)
{
    const MatRecord record = z.bauteil.getRasterabhaengig(z.schicht, kBezugsAbstand);
    if (const CString text = artikelText(record); !text.isEmpty())
        return text;
    if (!z.schicht.name.isEmpty())
        return z.schicht.name;
    const CString key = matGetRecordKey(record);
    return key.startsWith('_') ? matGetRecordText(matFindRecord(key.mid(1))) : key;
}

CString schichtName(const Zeile& z)
{
    if (z.schicht.art == SchichtArt::Estrich)
        return z.schicht.getBezeichnung();
    if (!z.schicht.istUnterteilt())
        return katalogName(z);
    return z.schicht.istNebeneinanderGeteilt() != (z.bauteil.art == BauteilArt::Wand)
               ? "Zusammengesetzte Schicht mit horizontaler Unterteilung"_tr
               : "Zusammengesetzte Schicht mit vertikaler Unterteilung"_tr;
}

Zelle zeigeTyp(const Zeile& z)
{
    return Zelle(CBauteilView::getLayerType(z.schicht)).inaktiv().inEbene(z.schicht.getEbene() - 1);
}

bool setzeTyp(const Zeile& z, const CellValue& wert)
{
    return z.seite.setLayerType(z.schicht, wert.text());
}

Zelle zeigeBaustoff(const Zeile& z)
{
    return Zelle(z.schicht.getBaustoffNummer()).editierbar(CBauteilView::istBaustoffWaehlbar(z.schicht));
}

bool setzeBaustoff(const Zeile& z, const CellValue& wert)
{
    return CBauteilView::setLayerMaterialNumber(z.schicht, wert.text().replace(',', '.'));
}

void waehleBaustoff(const Zeile& z)
{
    z.seite.waehleBaustoff(z.schicht);
}

Zelle zeigeName(const Zeile& z)
{
    const CHtSchicht& schicht = z.schicht;
    QStringList texte{schichtName(z)};
    if (!schicht.alternativen.empty())
        texte << schicht.getBezeichnung();
    for (const SchichtWerte& alternative : schicht.alternativen)
        texte << alternative.getBezeichnung();

    const bool frei = schicht.alternativen.empty() && !schicht.katalogBaustoff && !schicht.getBaustoffElement() &&
                      !schicht.istUnterteilt();
    return Zelle(texte.join('|')).editierbar(frei);
}

/// A new build-up is named after its pipe, and the printed lists must not go on naming the former one.
void wechsleRohr(CBauteilElementFHK& bauteil, MatRecord rohr)
{
    const auto rohrName = [&](MatRecord record) {
        return matRow(bauteil.getTabelle("Rohrdaten"), record).text(RohrSpalte::Name).value_or(CString());
    };
    const CString name = bauteil.getName();
    if (const CString bisher = rohrName(bauteil.rohr.record); !bisher.isEmpty() && name.endsWith(bisher)) {
        bauteil.setBezeichnung(name.chopped(bisher.size()) + rohrName(rohr));
        bauteil.notifyChanged();
    }
    bauteil.loadRohrdaten(rohr, false);
}

bool setzeName(const Zeile& z, const CellValue& wert)
{
    CHtSchicht& schicht = z.schicht;
    if (schicht.alternativen.empty()) {
        schicht.name = wert.text();
    } else if (schicht.waehleAlternative(wert.text(), 0, schicht.getDicke())) {
        if (schicht.art == SchichtArt::Rohr && schicht.baustoff)
            wechsleRohr(z.bauteil, schicht.baustoff);
        else if (schicht.art == SchichtArt::Estrich)
            z.bauteil.uebernimmVorlaufGrenzen(schicht);
    }
    return true;
}

Zelle zeigeDicke(const Zeile& z)
{
    return Zelle(z.schicht.getDicke()).editierbar(!z.schicht.dickeFest);
}

bool setzeDicke(const Zeile& z, const CellValue& wert)
{
    const double dicke = wert.number();
    const bool zulaessig = z.schicht.minDicke == 0 ? pruefe(dicke, kMinMass, kMaxMass)
                                                   : pruefeGerundet(dicke, z.schicht.minDicke, z.schicht.maxDicke);
    return zulaessig && z.schicht.setDicke(dicke);
}

Zelle zeigeBreite(const Zeile& z)
{
    if (z.schicht.art == SchichtArt::Rohr)
        return Zelle().inaktiv();
    return Zelle(z.schicht.getBreite()).editierbar(z.schicht.getEbene() > 1 || z.schicht.art == SchichtArt::Lamelle);
}

bool setzeBreite(const Zeile& z, const CellValue& wert)
{
    return pruefe(wert.number(), kMinMass, kMaxMass) && z.schicht.setBreite(wert.number());
}

Zelle zeigeLambda(const Zeile& z)
{
    const CHtSchicht& schicht = z.schicht;
    return Zelle(schicht.istUnterteilt() ? 0.0 : schicht.getLambda(z.bauteil.getWaermestromRichtung()))
        .editierbar(!schicht.istUnterteilt() && !schicht.baustoffFest);
}

template <double CHtBaustoff::*AusBaustoff, double SchichtWerte::*AusSchicht>
Zelle zeigeStoffwert(const Zeile& z)
{
    if (z.schicht.istUnterteilt())
        return 0.0;
    const CHtBaustoff* baustoff = z.schicht.getBaustoffElement();
    return baustoff ? baustoff->*AusBaustoff : z.schicht.*AusSchicht;
}

template <double SchichtWerte::*Feld, int Hoechstens>
bool setzeStoffwert(const Zeile& z, const CellValue& wert)
{
    if (!pruefe(wert.number(), 0, Hoechstens))
        return false;
    z.schicht.*Feld = wert.number();
    return true;
}

Zelle zeigeHoehenlage(const Zeile& z)
{
    if (z.schicht.art != SchichtArt::Rohr)
        return Zelle().inaktiv();
    return Zelle(z.schicht.hoehenlage).editierbar(z.schicht.flags & SchichtFlag::HoehenlageFrei);
}

bool setzeHoehenlage(const Zeile& z, const CellValue& wert)
{
    // Outside its layer a pipe would get a negative resistance on one side. Only a lamella holds it from outside.
    const CHtSchicht& halter = *z.schicht.getParent();
    if (halter.art != SchichtArt::Lamelle && !pruefeGerundet(wert.number(), 0, halter.dicke - z.schicht.dicke))
        return false;
    z.schicht.hoehenlage = wert.number();
    return true;
}

constexpr unsigned kVerborgen = GridFlag::Hidden;

// clang-format off
constexpr Spalte<Zeile> kSpalten[] = {
    {"Typ",                    Text{},        8,  0,          &zeigeTyp,        &setzeTyp},
    {"Baustoff-\nNr.",         Text{},        8,  0,          &zeigeBaustoff,   &setzeBaustoff, &waehleBaustoff},
    {"Schichtbezeichnung",     Text{},        32, 0,          &zeigeName,       &setzeName},
    {"Dicke\nm",               Zahl{"%8.4f"}, 6,  0,          &zeigeDicke,      &setzeDicke},
    {"Breite\nm",              Zahl{"%8.3f"}, 6,  0,          &zeigeBreite,     &setzeBreite},
    {"Lambda\nW/(m·K)",        Zahl{"%8.3f"}, 6,  0,          &zeigeLambda,     &setzeStoffwert<&SchichtWerte::lambda, 1000>},
    {"Lambda feucht\nW/(m·K)", Zahl{"%8.3f"}, 6,  kVerborgen, nullptr},
    {"Dichte\nkg/m³",          Zahl{"%6.0f"}, 6,  kVerborgen, &zeigeStoffwert<&CHtBaustoff::dichte, &SchichtWerte::dichte>,
                                                              &setzeStoffwert<&SchichtWerte::dichte, 30000>},
    {"c\nkJ/(kg·K)",           Zahl{"%8.3f"}, 6,  kVerborgen, &zeigeStoffwert<&CHtBaustoff::waermekapazitaet, &SchichtWerte::waermekapazitaet>,
                                                              &setzeStoffwert<&SchichtWerte::waermekapazitaet, 20>},
    {"Höhenlage",              Zahl{"%8.4f"}, 6,  0,          &zeigeHoehenlage, &setzeHoehenlage},
    {"a\nm²/s",                Zahl{"%.3f"},  6,  kVerborgen, nullptr},
};
// clang-format on

} // namespace

std::span<const Spalte<SchichtZeile>> getSchichtSpalten()
{
    return kSpalten;
}
