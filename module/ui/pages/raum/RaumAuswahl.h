#pragma once

// The choosers behind the cells of the room page. Each shows its change on the page; a cancelled one changes nothing.
// They are called for any row, and pass over those that have nothing to choose.

struct RaumZeile;

void waehleKreisTyp(const RaumZeile& zeile);
/// The system of a room component; the manifold of a zone or a connection.
void waehleSystemOderVerteiler(const RaumZeile& zeile);
void waehleVerlegemuster(const RaumZeile& zeile);
void waehleBelagWiderstand(const RaumZeile& zeile);
void waehleDaemmung(const RaumZeile& zeile);
void waehleTemperaturGegenseite(const RaumZeile& zeile);
void waehleVerlegeabstand(const RaumZeile& zeile);
void waehleSpreizung(const RaumZeile& zeile);
