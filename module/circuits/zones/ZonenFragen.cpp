/*
 * Asks the user what to do with the CAD elements of a deleted zone and which pipe spacing a zone
 * should have. The answer to the first question is held in a static object for the session; the
 * second writes its result only after a choice.
 */
#include "circuits/zones/ZonenFragen.h"

#include "drumvik/Cad.h"
#include "model/buildup/BauteilElementFHK.h"
#include "pendrix/DynContextMenu.h"
#include "pendrix/Format.h"
#include "pendrix/Translation.h"
#include "pendrix/User.h"
#include "resources/Bitmap.h"

GemerkteLoeschAntwort& gemerkteLoeschAntwort()
{
    static GemerkteLoeschAntwort gemerkt;
    return gemerkt;
}

int frageKreiszoneLoeschen()
{
    if (!isCadAktiv())
        return CadLoeschen::Nein;

    GemerkteLoeschAntwort& gemerkt = gemerkteLoeschAntwort();
    if (!gemerkt.nichtMehrFragen) {
        bool nichtMehrFragen = false;
        const int antwort =
            advMessageBox("Sollen die zugehörigen CAD-Elemente auch gelöscht werden?"_tr, "Ja;Nein;Abbrechen"_tr,
                          "Kreiszone löschen"_tr, MessageKind::Question, gemerkt.warJa ? Antwort::Ja : Antwort::Nein,
                          "In dieser Sitzung nicht mehr fragen"_tr, &nichtMehrFragen);
        // Cancelling leaves the remembered answer alone, even if the box against further questions
        // was ticked.
        if (antwort == Antwort::Abbrechen)
            return CadLoeschen::Abbrechen;
        // Stored without the tick as well, so that the next question preselects the last answer.
        gemerkt = {.nichtMehrFragen = nichtMehrFragen, .warJa = antwort == Antwort::Ja};
    }
    return gemerkt.warJa ? CadLoeschen::Ja : CadLoeschen::Nein;
}

bool zeigeVerlegeabstandMenue(int& rasterIndex, const CBauteilElementFHK* bauteil, std::optional<QPoint> position)
{
    if (!bauteil || bauteil->raster.empty())
        return false;

    CString menue = Format("|CMD|<-1|Automatisch||%d><SEPARATOR>"_tr, Bitmap::AbstandErlaubt);
    for (const int index : bauteil->getRasterIndizes(false)) {
        const CFBHRasterdaten& raster = bauteil->getRasterDaten(index);
        const CString text =
            raster.name.isEmpty() ? Format("%i mm", raster.verlegeabstand) : CDynContextMenu::escape(raster.name);
        // Spacings outside the permitted range are still offered and can be chosen; they only lack
        // the image.
        const bool erlaubt = index >= bauteil->erstesErlaubtesRaster && index <= bauteil->letztesErlaubtesRaster;
        menue += Format("<%i|%s||%d>", index, text, erlaubt ? Bitmap::AbstandErlaubt : 0);
    }

    const CString wahl = CDynContextMenu(menue).getCommandFromContextMenu(position);
    if (wahl.isEmpty())
        return false;
    // Choosing "Automatisch" gives -1, other items the index of their raster entry.
    rasterIndex = toInt(wahl);
    return true;
}
