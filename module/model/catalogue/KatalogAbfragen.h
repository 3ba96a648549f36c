#pragma once

// Questions to the system catalogue. Nothing here keeps state or shows a message.

#include "ombrell/MatArtikelListe.h"
#include "pendrix/Text.h"

#include <QStringList>

#include <memory>
#include <vector>

class CBauteilElementFHK;
class CElexFKHRaumbauteil;
class CKreisZone;

/// An entry of a selection list that stands for a record.
struct KatalogSatz
{
    CString name;
    MatRecord record = 0;

    bool operator==(const KatalogSatz&) const = default;
};

/// An entry of a selection list that stands for a table.
struct KatalogTabelle
{
    CString name;
    CMatTable* tabelle = nullptr;

    bool operator==(const KatalogTabelle&) const = default;
};

bool isBaustoffKatalogVorhanden(const CMatTable* datensatz);

/// Makes sure that the project's material table has a group for the data set's materials.
bool getHerstellerBaustoffGruppe(CMatTable* datensatz);

/// Adds the data set's accessories that the list does not hold yet. A missing list is created, even when the answer is
/// false because the data set has no accessories.
bool loadProjektZubehoer(const CMatTable* datensatz, std::unique_ptr<CMatArtikelListe>& liste);

/// The installed system data sets: title and systems table.
std::vector<KatalogTabelle> getInstallierteSysteme();

/// The one surface kind of a system plate with these flags.
int getPlattenArt(int flags);
/// Whether a system set with these flags is marked for the surface kind.
bool setErlaubtArt(int flags, int art);

/// The system plates or system sets of a systems table or system group for one surface kind and design case.
std::vector<KatalogSatz> getSystemplattenListe(int art, const CMatTable* tabelle, bool kuehlen);

/// The pipes that go with a system plate or system set.
std::vector<KatalogSatz> getSystemKomponentenListe(const CMatTable* tabelle, MatRecord system);

/// The records under which the material tables list what a system needs, from the general to the particular, each once.
/// The zone adds those of its spacing and laying pattern, the component (by default the zone's) those of its insulation
/// and screed. Both may be null.
std::vector<MatRecord> getSystemAnzeigeName(const CKreisZone* zone, const CElexFKHRaumbauteil* raumbauteil,
                                            const CBauteilElementFHK* element);

/// The table of the modules that can be laid with a pattern and a spacing in mm, or null.
CMatTable* findModulabmessungen(const CBauteilElementFHK* element, int verlegemuster, double abstand);

/// The modules of a length and a width, named by their article; a size of 0 matches all.
std::vector<KatalogSatz> getSpaltenwerteImBereich(const CMatTable* module, double laenge, double breite);
/// The distinct lengths of the modules, ascending.
QStringList getSortierteSpaltenwerte(const CMatTable* module);
/// The distinct widths of the modules of a length (0: of all), ascending.
QStringList getSortierteSpaltenwerteGefiltert(const CMatTable* module, double laenge);
