/*
 * Picks the tooltip for a cell of the room page from two things: the kind of row and the column.
 * getZellenTipp looks at which of the row's pointers or flags is set and hands over to one
 * function for components, one for zones or one for connections. The same column can therefore
 * carry a different text in each kind of row. A column without a case gives an empty string, which
 * means no tooltip.
 */
#include "ui/pages/raum/RaumTipps.h"

#include "circuits/zones/KreisZone.h"
#include "circuits/zones/RaumbauteilTexte.h"
#include "model/ElexFKHRaumbauteil.h"
#include "model/buildup/BauteilElementFHK.h"
#include "pendrix/Format.h"
#include "pendrix/Translation.h"
#include "ui/TastenTipps.h"
#include "ui/pages/raum/RaumSpalten.h"
#include "ui/pages/raum/RaumZeile.h"

namespace {

// Shared by zone rows and connection rows, so that the distributor cell reads the same wherever it
// appears.
CString verteilerTipp()
{
    return mitAuswahl("@Tooltip FBH-Raum@Strang . Verteiler - Verteilerabgang"_tr);
}

// Needs a row whose `bauteil` is set, since it is read without a check. `system` may be null here
// and is tested where it is used. Spacing, spreading and the result columns from Druckverlust on
// have no case and stay without a tip.
CString bauteilTipp(const RaumZeile& z, int spalte)
{
    switch (spalte) {
    case RaumSpalte::Benutzt:
        return "@Tooltip FBH-Raum@Zum Heizen/Kühlen verwendet: ja/nein"_tr;
    case RaumSpalte::Nummer:
        return "@Tooltip FBH-Raum@Raumbauteil-Nr."_tr;
    case RaumSpalte::Typ:
        return "@Tooltip FBH-Raum@Raumbauteil-Typ"_tr;
    case RaumSpalte::System:
        // With a system chosen the tip is its type name; before that the general word for the
        // column stands in.
        return mitAuswahl(z.system ? z.system->getTypName() : "@Tooltip FBH-Raum@System"_tr);
    // For a component this column means the compass direction, while for a zone it means the
    // laying pattern.
    case RaumSpalte::Muster:
        return "@Tooltip FBH-Raum@Himmelsrichtung"_tr;
    case RaumSpalte::Belag:
        // The translated text is itself the format string, so a translation must keep its
        // placeholder.
        return mitAuswahl(Format("@Tooltip FBH-Raum@R-Wert Oberfläche: %.2f"_tr, z.bauteil->getBelagWiderstand()));
    case RaumSpalte::Daemmung:
        // Without a system there is no tip at all, unlike the System column, which falls back to a
        // general text.
        return z.system ? mitAuswahl(getNachbarText(z.bauteil->getDaemmungText(false))) : CString();
    // The value follows the case shown: the same component can give one temperature for heating
    // and another for cooling.
    case RaumSpalte::Gegentemperatur:
        return mitAuswahl(Format("@Tooltip FBH-Raum@angrenzende Temperatur: %.1f°C"_tr,
                                 z.bauteil->getTemperaturGegenseite(z.kuehlfall)));
    case RaumSpalte::ErsteSeite:
        return mitMassAusCad("@Tooltip FBH-Raum@verfügbare Breite"_tr);
    case RaumSpalte::ZweiteSeite:
        return mitMassAusCad("@Tooltip FBH-Raum@verfügbare Länge"_tr);
    case RaumSpalte::Flaeche:
        return "@Tooltip FBH-Raum@verfügbare Fläche"_tr + u'\n' + "(F9: Fläche aus CAD abgreifen)"_tr;
    case RaumSpalte::Leistung:
        return "@Tooltip FBH-Raum@Soll-Leistung für das Bauteil"_tr;
    default:
        return {};
    }
}

// Needs a row whose `zone` is set. Columns that describe only the component, such as covering,
// insulation and the two sides, fall through to the empty default.
CString zonenTipp(const RaumZeile& z, int spalte)
{
    switch (spalte) {
    case RaumSpalte::Nummer:
        return "@Tooltip FBH-Raum@Kreis-Nr."_tr;
    case RaumSpalte::Typ:
        return "@Tooltip FBH-Raum@Kreis-Typ"_tr + ": " + z.zone->getKreisTypName();
    case RaumSpalte::System:
        // With connection rows shown, the distributor tip belongs to those rows and the zone's
        // cell tells where the zone lies. Without them the zone row takes over the distributor
        // tip.
        return z.detailliert ? "@Tooltip FBH-Raum@Lage der Kreiszone (Raum)"_tr : verteilerTipp();
    case RaumSpalte::Muster:
        return mitAuswahl("@Tooltip FBH-Raum@Verlegemuster"_tr);
    case RaumSpalte::Flaeche:
        return mitFlaecheAusCad("@Tooltip FBH-Raum@Kreis-Fläche"_tr);
    case RaumSpalte::Leistung:
        // The number in this column changes its meaning: for such an upstream zone it is a factor
        // on the output, otherwise a required output.
        return z.zone->istVorgeschaltet()
                   ? "@Tooltip FBH-Raum@Faktor der Leistungabgabe an den Raum (Reduziert durch Dämmung)"_tr
                   : "@Tooltip FBH-Raum@Soll-Leistung des Kreises"_tr;
    case RaumSpalte::Abstand:
        return mitAuswahl("@Tooltip FBH-Raum@Verlege-Abstand"_tr);
    case RaumSpalte::Spreizung:
        return "@Tooltip FBH-Raum@Spreizung"_tr;
    case RaumSpalte::Druckverlust:
        return "@Tooltip FBH-Raum@Druckverlust der Kreiszone"_tr;
    case RaumSpalte::Rohrlaenge:
        return "@Tooltip FBH-Raum@Rohrlänge im Gesamtkreis / davon in der Kreiszone"_tr;
    case RaumSpalte::Massenstrom:
        return "@Tooltip FBH-Raum@Massenstrom"_tr;
    case RaumSpalte::Oberflaechentemperatur:
        return "@Tooltip FBH-Raum@Oberflächen-Temperatur"_tr;
    case RaumSpalte::LeistungAussen:
        return "@Tooltip FBH-Raum@Leistung nach unten/außen"_tr;
    case RaumSpalte::LeistungInnen:
        return "@Tooltip FBH-Raum@zum Raum abgegebene Leistung"_tr;
    default:
        return {};
    }
}

// Takes no row because its texts are the same for every connection. Pressure loss and pipe length
// refer to the whole circuit here, whereas zonenTipp names the share of the single zone.
CString anschlussTipp(int spalte)
{
    switch (spalte) {
    case RaumSpalte::System:
        return verteilerTipp();
    case RaumSpalte::Spreizung:
        return "@Tooltip FBH-Raum@Spreizung"_tr;
    case RaumSpalte::Druckverlust:
        return "@Tooltip FBH-Raum@Druckverlust des Gesamtkreises (mit Ventil)"_tr;
    case RaumSpalte::Rohrlaenge:
        return "@Tooltip FBH-Raum@Rohrlänge im Gesamtkreis"_tr;
    case RaumSpalte::Massenstrom:
        return "@Tooltip FBH-Raum@Massenstrom"_tr;
    default:
        return {};
    }
}

} // namespace

CString getZellenTipp(const RaumZeile& zeile, int spalte)
{
    // RaumZeile sets at most one of the three, so the order of the tests decides nothing; each
    // test guards the pointer that the called function reads.
    if (zeile.bauteil)
        return bauteilTipp(zeile, spalte);
    if (zeile.zone)
        return zonenTipp(zeile, spalte);
    return zeile.istAnschluss ? anschlussTipp(spalte) : CString();
}
