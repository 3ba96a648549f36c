/*
 * Adds the pipes and fittings of a Tichelmann connection to the material list. The pipes come
 * first, because the last of them selects the screw fitting that Formstuecke looks up when it is
 * constructed. The circuits are then walked in order: the supply line branches until it ends in
 * the last circuit, while the return line starts at the first and takes in the later ones.
 * Fittings that the catalogue lacks are listed as free text.
 */
#include "circuits/connections/Tichelmann.h"

#include "circuits/connections/RohrNetzSystem.h"
#include "model/MaterialGruppe.h"
#include "model/buildup/BauteilElementFHK.h"
#include "ombrell/Katalog.h"
#include "pendrix/Format.h"
#include "pendrix/UnitFactors.h"

#include <algorithm>

namespace {

// The text is both the key of the catalogue table and the printed name of a bend missing there, so
// changing it also changes the lookup.
constexpr char kBogen[] = "Bogen 90°";

/// The end of a pipe, as a fitting sees it.
struct Rohrende
{
    // A 0 in either field means unknown, which is what a missing pipe yields.
    MatRecord art = 0;
    double durchmesser = 0; ///< mm, outside
};

Rohrende endeVon(const CFkhRohr* rohr)
{
    return rohr ? Rohrende{rohr->artikel, rohr->aussendurchmesser} : Rohrende{};
}

Rohrende kreisrohrVon(const CBauteilElementFHK& bauteil)
{
    // The build-up keeps the diameter in metres, so 0.016 becomes 16 mm.
    return {bauteil.rohrReferenz, bauteil.aufbau.rohr.aussendurchmesser * kMmProM};
}

/// A fitting that the catalogue does not have is listed by its name, and by its diameters when all are known.
void addFreiesFormstueck(int anzahl, const CString& name, std::initializer_list<Rohrende> enden)
{
    // Diameters of 20, 16 and 16 turn "T-Stück" into "T-Stück 20.0x16.0x16.0", while a single 0
    // among them leaves just the name.
    QStringList masse;
    for (const Rohrende& ende : enden)
        masse << Format("%.1f", ende.durchmesser);
    const bool alleBekannt = std::ranges::all_of(enden, [](const Rohrende& ende) { return ende.durchmesser > 0; });
    CStListeManager::Add(anzahl, "ST", CString(), alleBekannt ? name + " " + masse.join('x') : name);
}

/// Adds the fittings of a pipe system to the material list.
class Formstuecke
{
public:
    // The screw fitting is looked up once, by the last pipe, and serves both ends of the line.
    Formstuecke(const CMatTable* datensatz, MatRecord letztesRohr)
        : m_netz(getRohrNetzSystem(datensatz)), m_boegen(matTable(datensatz, kBogen)),
          m_verschraubung(matRow(matTable(datensatz, "Klemmverschraubung"), letztesRohr).verweis(0))
    {}

    /// Where a circuit branches off between two sections of the line.
    void addAbzweig(Rohrende davor, Rohrende danach, Rohrende kreis) const
    {
        // The order must match that of stueck->anschluesse, since the loop below pairs the two by
        // index.
        const CRohrNetzSystem::DreiAnschluesse arten{davor.art, danach.art, kreis.art};
        const auto stueck = m_netz.findeTStueck(false, arten);
        bool passt = stueck.has_value();
        CMatArtikelListe uebergaenge;
        // Transitions are gathered for the three ends before anything is listed. If one end finds
        // no match, the free T-piece replaces the whole set and no single parts are left in the
        // list. An exact piece needs no transitions.
        for (std::size_t ende = 0; passt && !stueck->exakt && ende < arten.size(); ++ende)
            passt = m_netz.findeUebergaenge(&uebergaenge, stueck->anschluesse[ende], arten[ende]);
        if (!passt) {
            addFreiesFormstueck(1, "T-Stück", {davor, kreis, danach});
            return;
        }
        CStListeManager::Add(1, stueck->artikel);
        CStListeManager::Add(uebergaenge);
    }

    /// Where the line ends in a circuit. One of the section's bends, if it has any, does the reducing.
    void addLeitungsende(Rohrende leitung, Rohrende kreis, int boegen) const
    {
        // With 3 bends, one leads from the line to the circuit pipe and the other 2 keep the size
        // of the line.
        if (boegen > 0) {
            if (!addBogenAusKatalog(1, kreis, leitung))
                addFreiesFormstueck(1, kBogen, {kreis, leitung});
            addBoegen(leitung, boegen - 1);
        } else if (CMatArtikelListe uebergaenge; m_netz.findeUebergaenge(&uebergaenge, kreis.art, leitung.art)) {
            CStListeManager::Add(uebergaenge);
        }
        CStListeManager::Add(1, m_verschraubung);
    }

    void addBoegen(Rohrende leitung, int anzahl) const
    {
        // A count of 0 adds nothing, which addLeitungsende relies on when its only bend does the
        // reducing.
        if (anzahl > 0 && !addBogenAusKatalog(anzahl, leitung, leitung))
            addFreiesFormstueck(anzahl, kBogen, {leitung});
    }

private:
    // When nothing is found, nothing is listed and the caller adds the free fitting instead.
    bool addBogenAusKatalog(int anzahl, Rohrende a, Rohrende b) const
    {
        const auto bogen = m_netz.findeBogen(m_boegen, a.art, b.art, true);
        if (bogen)
            CStListeManager::Add(anzahl, bogen->artikel);
        return bogen.has_value();
    }

    CRohrNetzSystem& m_netz;
    const CMatTable* m_boegen;
    MatRecord m_verschraubung;
};

/// Answers the pipe that was added last, or 0.
MatRecord addRohre(const std::vector<CKreisEingang*>& kreise)
{
    // This stays 0 if no section has a pipe.
    MatRecord letztes = 0;
    const auto add = [&](const CFkhRohr* rohr, double laenge) {
        if (rohr) {
            CStListeManager::Add(laenge, rohr->satz);
            letztes = rohr->satz;
        }
    };
    for (const CKreisEingang* kreis : kreise) {
        add(kreis->rohrVL, kreis->teilstreckeVL);
        add(kreis->rohrRL, kreis->teilstreckeRL);
    }
    return letztes;
}

} // namespace

bool CTichelmann::addToMaterialList()
{
    // Without a dimension nothing is listed, and that still counts as success.
    if (!durchgehendeDimensionId)
        return true;
    oeffneMaterialGruppe(matGetDataSetTitle(rohrSystem), MaterialGruppen::Tichelmann);

    const std::vector<CKreisEingang*> kreise = getAnbindungen();
    const MatRecord letztesRohr = addRohre(kreise);
    // The pipe system lies in the table "Rohr" of the system that has the fittings.
    const Formstuecke formstuecke(matGetParent(matGetParent(rohrSystem)), letztesRohr);

    // Holds the last circuit that was not skipped. Null marks the start of the return line.
    const CKreisEingang* vorgaenger = nullptr;
    for (std::size_t index = 0; index < kreise.size(); ++index) {
        const CKreisEingang& kreis = *kreise[index];
        const CBauteilElementFHK* bauteil = kreis.getZonenSystemDaten();
        // Without build-up data the circuit pipe is unknown, so the circuit gets no fittings,
        // although its line pipes are already listed.
        if (!bauteil)
            continue;
        const Rohrende kreisrohr = kreisrohrVon(*bauteil);
        const Rohrende vorlauf = endeVon(kreis.rohrVL);
        const Rohrende ruecklauf = endeVon(kreis.rohrRL);

        // Three circuits give supply branches at the first two and the end of the supply line at
        // the third. In the return the end lies at the first and the branches at the other two.
        if (index + 1 < kreise.size()) {
            formstuecke.addAbzweig(vorlauf, endeVon(kreise[index + 1]->rohrVL), kreisrohr);
            formstuecke.addBoegen(vorlauf, kreis.boegenVL);
        } else {
            formstuecke.addLeitungsende(vorlauf, kreisrohr, kreis.boegenVL);
        }
        if (vorgaenger) {
            formstuecke.addAbzweig(endeVon(vorgaenger->rohrRL), ruecklauf, kreisrohr);
            formstuecke.addBoegen(ruecklauf, kreis.boegenRL);
        } else {
            formstuecke.addLeitungsende(ruecklauf, kreisrohr, kreis.boegenRL);
        }
        vorgaenger = &kreis;
    }
    return true;
}
