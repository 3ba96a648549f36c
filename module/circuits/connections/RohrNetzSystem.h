#pragma once

#include "ombrell/MatTypen.h"

#include <array>
#include <map>
#include <optional>
#include <vector>

class CMatArtikelListe;

/// The fittings of one catalogue data set: which T-piece, bend or reducers join given connection kinds.
/// A connection kind is a catalogue record, with its size in "Dimensionen" and its mates in "Anschlusstypen".
class CRohrNetzSystem
{
public:
    using DreiAnschluesse = std::array<MatRecord, 3>;

    struct TStueck
    {
        MatRecord artikel = 0;
        DreiAnschluesse anschluesse{}; ///< Its ends, in the order of the kinds asked for.
        bool exakt = false;            ///< False for the nearest T-piece, which needs adapters.
    };

    struct Bogen
    {
        MatRecord artikel = 0;
        std::array<MatRecord, 2> anschluesse{}; ///< Its ends; the first one takes the larger kind.
    };

    explicit CRohrNetzSystem(const CMatTable* datensatz) { laden(datensatz); }

    /// The data set's own table of mates, else the general one.
    const CMatTable* getAnschlusstypenTabelle() const { return m_anschlusstypen; }

    bool sindVerbindbar(MatRecord a, MatRecord b) const;

    /// The branch is the first of the three kinds with `abzweigZuerst`, else the last. Answers are remembered.
    std::optional<TStueck> findeTStueck(bool abzweigZuerst, const DreiAnschluesse& arten);
    /// The fitting of `tabelle` that joins both kinds; unless `nurExakt`, else the smallest one that adapters reach.
    std::optional<Bogen> findeBogen(const CMatTable* tabelle, MatRecord a, MatRecord b, bool nurExakt,
                                    bool exzentrisch = false) const;
    /// Whether the kinds can be joined, directly or through reducers. The reducers go into `liste` when one is given.
    bool findeUebergaenge(CMatArtikelListe* liste, MatRecord a, MatRecord b, bool exzentrisch = false) const;

private:
    /// Run end, branch, run end.
    struct qdsTStueck
    {
        MatRecord artikel = 0;
        DreiAnschluesse anschluesse{};
        std::array<int, 3> dimensionen{};
    };

    void laden(const CMatTable* datensatz);

    int getDimension(MatRecord art) const;
    bool passtAuf(MatRecord art, MatRecord gegenstueck) const;
    std::vector<Bogen> getFormstuecke(const CMatTable* tabelle) const;

    std::optional<TStueck> sucheTStueck(const DreiAnschluesse& gesucht) const;
    std::vector<MatRecord> sucheEinOderZweiUebergaenge(const CMatTable* tabelle, MatRecord a, MatRecord b) const;
    std::vector<MatRecord> sucheUebergangsKette(const CMatTable* tabelle, MatRecord a, MatRecord b) const;

    const CMatTable* m_dimensionen = nullptr;
    const CMatTable* m_anschlusstypen = nullptr;
    const CMatTable* m_anschluesse = nullptr;
    const CMatTable* m_uebergaenge = nullptr;
    const CMatTable* m_uebergaengeExzentrisch = nullptr;
    std::vector<qdsTStueck> m_tStuecke;
    std::map<DreiAnschluesse, std::optional<TStueck>> m_antworten;
};

/// The fittings of a data set. They are read on the first call and kept until the module is unloaded.
CRohrNetzSystem& getRohrNetzSystem(const CMatTable* datensatz);
