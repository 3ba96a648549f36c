/*
 * Builds a manifold's metadata tree: its BIM parameters under "Attributes" and a short summary as
 * extended data. The results of heating and cooling are first gathered into one FallWerte each,
 * and the parameter writers work from these two sets. Two tables drive the output through member
 * pointers, one for single design parameters and one for texts that join both cases. A case
 * without power counts as absent and gets no design parameters. The labels are later read back
 * from the finished "Attributes".
 */
#include "circuits/connections/KreisEingang.h"
#include "circuits/hydraulics/Wasser.h"
#include "drumvik/Cad.h"
#include "exchange/metadata/Metadaten.h"
#include "frame/ElementTyp.h"
#include "frame/Numeric.h"
#include "koravel/elements/VerteilerElement.h"
#include "model/ElexFKHProjekt.h"
#include "model/ElexVerteiler.h"
#include "ombrell/Katalog.h"
#include "pendrix/Format.h"
#include "pendrix/Translation.h"
#include "pendrix/UnitFactors.h"

namespace {

using enum enUnit;
using enum enUnitPrec;
using Gruppe = TAV_BuiltInParameterGroup;

/// The manifold family has this many connector parameters.
constexpr int kAnschluesse = 20;

// One case, heating or cooling, in the units of the output. The tables below pick members by
// pointer, so a value that they are to show must be a double.
struct FallWerte
{
    double leistung;       ///< W
    double leistungInnen;  ///< W
    double leistungAussen; ///< W
    double massenstrom;    ///< kg/h
    double volumenstrom;   ///< l/min
    double druck;          ///< mbar
    // The same pressure as druck; only the joined texts use it.
    double druckPa;
    double vorlauf;   ///< °C
    double ruecklauf; ///< °C

    // Power decides whether the case exists. addAuslegung and addTexteBeiderFaelle both go by
    // this, so a case with flow but no power is treated as absent.
    bool vorhanden() const { return leistung > kZeroTolerance; }
};

// One design quantity with its name and identifier for each case. Unit and precision are shared,
// so heating and cooling cannot differ in them.
struct AuslegungsParameter
{
    struct Name
    {
        const char* name;
        const char* kennung;
    };

    // Tells which member of FallWerte to read; the same pointer serves both cases.
    double FallWerte::*wert;
    enUnit einheit;
    enUnitPrec genauigkeit;
    Name heizen;
    Name kuehlen;
};

// clang-format off
constexpr AuslegungsParameter kAuslegungsParameter[] = {
    {&FallWerte::leistung, Watt, Whole,
     {"TAV_HT_DESIGN_HEATRATE:QGES_H",            "9CB56371-F41B-4F71-9581-F464394BC4AD"},
     {"TAV_CO_DESIGN_HEATRATE:QGES_K",            "991993FF-4D92-4A26-B2C4-494B26CF1C92"}},
    {&FallWerte::leistungInnen, Watt, Whole,
     {"TAV_HT_HEATRATE_TO_INSIDE:QINNEN_H",       "A3247D7B-DD4C-41CC-931E-58A5E8B77D73"},
     {"TAV_CO_HEATRATE_TO_INSIDE:QINNEN_K",       "B7692F73-4208-4DF8-9676-DB8700F67D5A"}},
    {&FallWerte::leistungAussen, Watt, Whole,
     {"TAV_HT_HEATRATE_TO_OUTSIDE:QAUSSEN_H",     "5C8F02ED-BCFB-47B0-BCA3-C342DAC49F4D"},
     {"TAV_CO_HEATRATE_TO_OUTSIDE:QAUSSEN_K",     "596478F1-86BF-425B-8F87-2545698D51C3"}},
    {&FallWerte::massenstrom, KilogramPerHour, Whole,
     {"TAV_HT_MASSFLOWRATE:MGES_H",               "3DBC37EF-0266-49CE-8DAA-C604EF31BCE9"},
     {"TAV_CO_MASSFLOWRATE:MGES_K",               "284A54C4-B2F6-469B-B954-F8AABAA844E8"}},
    {&FallWerte::volumenstrom, LiterPerMinute, Whole,
     {"TAV_HT_FLOWRATE",                          ""},
     {"TAV_CO_FLOWRATE",                          ""}},
    {&FallWerte::druck, Millibar, Whole,
     {"TAV_HT_PRESSURE_DIFFERENCE:DP_MBAR_H",     "0088B3AF-25D9-4176-8A17-FBB5E8210014"},
     {"TAV_CO_PRESSURE_DIFFERENCE:DP_MBAR_K",     "55C4D514-D288-48C3-BC1D-694725F900FB"}},
    {&FallWerte::vorlauf, Celsius, Tenths,
     {"TAV_HT_DESIGN_TEMPERATURE_SUPPLY:TV_H:TV", "9F67DB1D-B454-4A40-9396-3EC4ADAD3C05"},
     {"TAV_CO_DESIGN_TEMPERATURE_SUPPLY:TV_K",    "1AE738CF-3150-4B24-80CA-D0E9C9176FDF"}},
    {&FallWerte::ruecklauf, Celsius, Tenths,
     {"TAV_HT_DESIGN_TEMPERATURE_RETURN",         "0921FCDC-5A94-4B42-8DFA-7687616F0A71"},
     {"TAV_CO_DESIGN_TEMPERATURE_RETURN",         "B614FA27-EDEC-4DA1-998B-440FA37F5501"}},
};
// clang-format on

/// The parameters that show both cases in one text.
constexpr std::pair<const char*, double FallWerte::*> kTexteBeiderFaelle[] = {
    {"TAV_IN_QGES_HK:QGES_H/K", &FallWerte::leistung},
    {"TAV_IN_QINNEN_HK:QINNEN_H/K", &FallWerte::leistungInnen},
    {"TAV_IN_QUASSEN_HK:QAUSSEN_H/K", &FallWerte::leistungAussen},
    {"TAV_IN_MGES_HK:MGES_H/K", &FallWerte::massenstrom},
    {"TAV_IN_DP_HK:DP_H/K", &FallWerte::druckPa},
    {"TAV_IN_DP_MBAR_HK:DP_MBAR_H/K", &FallWerte::druck},
};

// The stored results hold the total and the inside power, so the outside share is the difference:
// 1200 W with 1000 W inside leaves 200 W. The supply temperature comes from the manifold element,
// not from the results, and is used for both the volume flow and the return. The initialisers must
// keep the order of the members.
FallWerte fallWerte(const CElexVerteiler& daten, bool kuehlung)
{
    const sVerteilerFallDaten& fall = daten.getFallDaten(kuehlung);
    const double vorlauf = daten.getVerteiler()->getVorlaufTemperatur(kuehlung);
    return {
        .leistung = fall.leistungGesamt,
        .leistungInnen = fall.leistungInnen,
        .leistungAussen = fall.leistungGesamt - fall.leistungInnen,
        .massenstrom = fall.massenstrom,
        .volumenstrom = berechneVolumenstromMittel(fall.massenstrom, vorlauf, fall.spreizung) / kMinutenProStunde,
        .druck = fall.druckdifferenz,
        .druckPa = tavUnits::unitTrans(fall.druckdifferenz, Millibar, Pascal),
        .vorlauf = vorlauf,
        .ruecklauf = ruecklaufTemperatur(vorlauf, fall.spreizung, kuehlung),
    };
}

/// Circuits, radiators and all outlets.
std::array<int, 3> anzahlen(const CVerteilerElement& verteiler)
{
    // getAnzahlKreise counts all outlets, radiators included, so the circuits are what remains: 12
    // outlets with 3 radiators give 9, 3 and 12.
    const int anschluesse = verteiler.getAnzahlKreise();
    const int heizkoerper = verteiler.getAnzahlHeizkoerper();
    return {anschluesse - heizkoerper, heizkoerper, anschluesse};
}

// These parameters do not depend on a case, and are written even if neither heating nor cooling
// has power. The fixed identifiers belong to their parameters; a new parameter needs one of its
// own.
void addGrunddaten(CNode& attributes, CElexVerteiler& daten)
{
    const CVerteilerElement& verteiler = *daten.getVerteiler();
    // The description is the first text of the material's catalogue row, or empty if that row has
    // none.
    const CString artikel = matOwnerRow(daten.getMaterial(false).m_quellSatz).text(0).value_or(CString());
    const auto [kreise, heizkoerper, anschluesse] = anzahlen(verteiler);
    // clang-format off
    addParameter(attributes, {
        {"TAV_BA_NUMBER:VE_NR",             verteiler.getNummer(),
         Gruppe::Identity, "96E1AA96-E208-4F2D-933E-726F549C7BD8"},
        {"TAV_BA_NAME:VE_NAME",             verteiler.getName(),
         Gruppe::Identity, "4272BA4C-AF24-479F-A114-C8552628FCF2"},
        {"TAV_BA_DESCRIPTION",              artikel,
         Gruppe::Identity, "874a6bad-62f5-4b8b-9114-7fa7643f81c5"},
        {"TAV_BA_TOTAL_SUPPLIED_AREA:AGES", Messwert{daten.versorgteFlaeche, SquareMeter, Tenths},
         Gruppe::Totals,   "A3DE7532-AA1D-4BBE-9FC2-523A9B33E1E8"},
        {"TAV_BA_TOTAL_PIPE_LENGTH:LGES",   Messwert{daten.rohrlaenge, Meter, Whole},
         Gruppe::Totals,   "2373F496-78A7-4D34-9211-39CF6561FAB6"},
        {"TAV_BA_WATER_VOLUME",             Messwert{daten.wasserinhalt, Liter, Tenths},
         Gruppe::Design,   "AE7803B4-3297-45E9-AD09-E54B82382EBB"},
        {"TAV_BA_NUMBER_OF_CIRCUITS:NHKR",  kreise,
         Gruppe::Totals,   "82828617-B113-4E78-B619-263B7300D556"},
        {"TAV_BA_NUMBER_OF_RADIATORS:NHK",  heizkoerper,
         Gruppe::Totals,   "F9ACD3CD-8CCC-45D9-B500-B8FA119E2067"},
        {"TAV_BA_NUMBER_OF_CONNECTORS:N",   anschluesse,
         Gruppe::Totals,   "9E4E27EF-CE62-4C86-9565-0F96AC26DD34"},
    });
    // clang-format on
}

// An absent case adds no parameters at all, rather than a row of zeros.
void addAuslegung(CNode& attributes, const FallWerte& werte, bool kuehlung)
{
    if (!werte.vorhanden())
        return;
    for (const AuslegungsParameter& parameter : kAuslegungsParameter) {
        // The table row gives a name and an identifier for each case, while the value is read from
        // the set passed in. The caller must therefore pass werte and kuehlung of the same case,
        // or heating values would appear under cooling names.
        const auto& [name, kennung] = kuehlung ? parameter.kuehlen : parameter.heizen;
        const Messwert wert{werte.*parameter.wert, parameter.einheit, parameter.genauigkeit};
        addParameter(attributes, {{name, wert, Gruppe::Design, kennung}});
    }
}

// Joins the valve settings of both cases, heating first: 2.5 and 3 give "2.5 / 3". Equal settings
// are shown once, and if one is empty the other stands alone without the slash.
CString ventilText(CKreisEingang& eingang)
{
    const CString heizen = eingang.getVentileinstellungText(false, true, true);
    const CString kuehlen = eingang.getVentileinstellungText(true, true, true);
    if (heizen == kuehlen || kuehlen.isEmpty())
        return heizen;
    return heizen.isEmpty() ? kuehlen : Format("%s / %s", heizen, kuehlen);
}

/// Only a circuit that is cut from a single roll names it.
CString rollenText(const CKreisEingang& eingang)
{
    const CElexFKHProjekt* projekt = CElexFKHProjekt::aktuell();
    // No roll is named without a project, without roll planning, if pipes may be pieced together,
    // or if the circuit has no roll, which a negative index marks.
    if (!projekt || !projekt->rollenPlanung || projekt->rollenStueckelungZulassen || eingang.rollenIndex < 0)
        return {};
    return Format("@Nummer der Rohrleitungsrolle von der das Rohr genommen werden soll@von Rolle %i"_tr,
                  eingang.rollenIndex + 1);
}

// The text for one outlet. A radiator gives just its kind, a circuit its designation, valve
// setting and supplied room. An element that is neither gives an empty text.
CString anschlussText(CProElement* anschluss)
{
    if (anschluss && anschluss->getTyp() == ElementTyp::Heizkoerper)
        return "Heizkörper"_tr;
    auto* eingang = elementCast<CKreisEingang>(anschluss);
    if (!eingang)
        return {};
    // A Tichelmann connection is a CKreisEingang too, so it passes the cast and must be caught
    // before the room and roll are asked for. It shows the kind of connection instead of a room.
    if (eingang->getTyp() == ElementTyp::Tichelmann)
        return Format("%s: %s -> (%s)", eingang->getBezeichnung(), ventilText(*eingang), "Tichelmannanschluss"_tr);

    const CProElement* raum = eingang->getVersorgterRaum();
    // The roll is set behind the designation with a blank, but only if there is one, so that no
    // stray blank stands before the colon.
    const CString rolle = rollenText(*eingang);
    const CString bezeichnung = rolle.isEmpty() ? eingang->getBezeichnung() : eingang->getBezeichnung() + u' ' + rolle;
    return Format("%s: %s (%s)", bezeichnung, ventilText(*eingang), raum ? raum->getName() : CString());
}

void addAnschluesse(CNode& attributes, const CProElement& verteiler)
{
    // Every connector parameter is written, and outlets beyond the last one are not shown. The
    // numbers begin at 1, the children at 0. The number also goes into the identifier in
    // hexadecimal: n = 10 gives CONNECTOR_10, the alias KE10 and the group 000a.
    for (int n = 1; n <= kAnschluesse; ++n) {
        addParameter(attributes,
                     {{Format("TAV_BA_CONNECTOR_%02d:KE%02i", n, n), anschlussText(verteiler.getChild(n - 1)),
                       Gruppe::Totals, Format("BFE89FF7-%04x-4640-8357-F83E510FFB8B", n)}});
    }
}

// Writes its parameters in every case, unlike addAuslegung. They hold two values only if both
// cases have power and the project's valve setting lies above JeFall; otherwise one case speaks
// for both.
void addTexteBeiderFaelle(CNode& attributes, const FallWerte& heizen, const FallWerte& kuehlen)
{
    const CElexFKHProjekt* projekt = CElexFKHProjekt::aktuell();
    // Compares by the order of the enumerators, so a new VentilEinstellung must be placed with
    // care.
    const bool beide =
        projekt && projekt->ventilEinstellung > VentilEinstellung::JeFall && heizen.vorhanden() && kuehlen.vorhanden();
    // Cooling is shown only if it is the sole case; with both or neither, the supply temperature
    // is that of heating.
    const FallWerte& gezeigt = kuehlen.vorhanden() && !heizen.vorhanden() ? kuehlen : heizen;

    for (const auto& [name, wert] : kTexteBeiderFaelle) {
        const CString text = beide ? FormatText("1!%.f/2!%.f", heizen.*wert, kuehlen.*wert)
                                   : Format("%.f", (heizen.vorhanden() ? heizen : kuehlen).*wert);
        addParameter(attributes, {{name, text}});
    }
    const CString vorlauf =
        beide ? FormatText("1!%.1f/2!%.1f", heizen.vorlauf, kuehlen.vorlauf) : Format("%.1f", gezeigt.vorlauf);
    addParameter(attributes, {{"TAV_IN_TV_HK:TV_H/K", vorlauf}});
}

// Width and length keep their default 0, since only the members named here are set. The pressure
// is passed on in mbar, as the field expects, and the power is the total of inside and outside.
ErweiterteDaten erweiterteDaten(const CElexVerteiler& daten)
{
    const auto fall = [](const sVerteilerFallDaten& werte) {
        return ErweiterteDaten::Fall{werte.leistungGesamt, werte.massenstrom, werte.druckdifferenz};
    };
    const CVerteilerElement& verteiler = *daten.getVerteiler();
    return {
        .name = verteiler.getName(),
        .nummer = verteiler.getNummer(),
        .heizen = fall(daten.heizFall),
        .kuehlen = fall(daten.kuehlFall),
        .wasserinhalt = daten.wasserinhalt,
        .anzahlen = anzahlen(verteiler),
        .mitDurchflussregler = daten.ventilModus == VentilModus::Durchflussregler,
    };
}

} // namespace

// Gives null without an owner. That test stands first because the root, the "Attributes" and the
// connectors are all built from the owner. The tree belongs to the caller.
std::unique_ptr<CNode> CElexVerteiler::metadatenBaumErstellen()
{
    if (!owner)
        return nullptr;
    // Each case is evaluated once, so the design parameters and the joined texts show the same
    // numbers.
    const FallWerte heizen = fallWerte(*this, false);
    const FallWerte kuehlen = fallWerte(*this, true);

    std::unique_ptr<CNode> metadaten = erzeugeMetadaten(*owner);
    CNode& attributes = addAttributes(*metadaten, *owner);
    addGrunddaten(attributes, *this);
    addAuslegung(attributes, heizen, false);
    addAuslegung(attributes, kuehlen, true);
    addAnschluesse(attributes, *owner);
    addTexteBeiderFaelle(attributes, heizen, kuehlen);
    // Has to follow the last parameter, since what is added later would not be shrunk. The
    // extended data comes after it and stays as it is.
    if (cadIstDwgCad())
        tavAttrHelper::shrinkNodeForAutoCAD(attributes);
    addErweiterteDaten(*metadaten, erweiterteDaten(*this));
    return metadaten;
}

// Reads a tree that is already built and calculates nothing; without "Attributes" the lines stay
// unchanged.
void CElexVerteiler::etikettTexteLesen(QStringList& lines, const CNode& baum)
{
    if (const CNode* attributes = baum.FindChild("Attributes"))
        etikettPaareLesen(lines, *attributes);
}
