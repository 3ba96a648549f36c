#include "resources/Ressourcen.h"

#include "framework/StringTable.h"
#include "pendrix/DynContextMenu.h"
#include "pendrix/Format.h"
#include "resources/Befehl.h"
#include "resources/Bitmap.h"

namespace {

struct Ressource
{
    int id;
    const char* wert;
};

/// The status prompt, a line break, and the tooltip.
constexpr Ressource kTexte[] = {
    {Befehl::NeueKreise, "Neue Heiz-/Kühlkreise\nNeue Heiz-/Kühlkreise auslegen"},
    {Befehl::KreiseZeichnen, "Funktion zum Zeichnen der Heiz-/Kühlkreise\nHeiz-/Kühlkreise zeichnen"},
    {Befehl::KreiseEditieren,
     "Funktion zum Nacheditieren von gezeichneten Heiz-/Kühlkreisen\nHeiz-/Kühlkreise editieren"},
    {Befehl::VerlegungZeichnen, "Detaillierte Verlegung zeichnen\nVerlegung zeichnen"},
    {Befehl::KreisAnbinden, "Heiz-/Kühlkreis an vorhandenen Verteiler anbinden\nHeiz-/Kühlkreis anbinden"},
    {Befehl::DehnungsfugeZeichnen, "Eine Dehnungsfuge zeichnen\nDehnungsfuge zeichnen"},
    {Befehl::ZusaetzlichesMaterial, "Zusätzliches Material\nZusätzliches Material"},
    {Befehl::Etiketten, "Erstellt Etiketten für Kreise und Verteiler\nEtiketten erstellen"},
    {Befehl::Flaechenanteile, "Flächenanteile der Verlegeplatten bestimmen\nFlächenanteile"},
    {Befehl::Uebergangsmaterial, "Zusatzmaterial für Dehnfugen und Türübergänge erfassen\nÜbergangsmaterial erfassen"},
    {Befehl::VerteilerZeichnen, "Verteiler einzeichnen\nVerteiler in CAD einzeichnen"},
    {Befehl::KreiseHolen, "Heiz-/Kühlkreis aus CAD holen\nHeiz-/Kühlkreis aus CAD"},
    {Befehl::WebImport, "Import Web-Auslegung\nImportiert mit der Online-Schnellauslegung erstellte Projekte"},
    {Befehl::SynchronisiereZuCad, "Synchronisiert zu CAD"},
    {Befehl::SynchronisiereVonCad, "Synchronisiert von CAD"},
};

constexpr Ressource kBilder[] = {
    {Bitmap::Weiter, "weiter"},
    {Bitmap::Zurueck, "zurueck"},
    {Bitmap::MassAusCad, "mass-aus-cad"},
    {Bitmap::NachOben, "nach-oben"},
    {Bitmap::GanzNachOben, "ganz-nach-oben"},
    {Bitmap::NachUnten, "nach-unten"},
    {Bitmap::GanzNachUnten, "ganz-nach-unten"},
    {Bitmap::Taschenrechner, "taschenrechner"},
    {Bitmap::AbstandErlaubt, "abstand"},
    {Bitmap::ZuUndVonCad, "zu-und-von-cad"},
    {Bitmap::ZuCad, "zu-cad"},
    {Bitmap::VonCad, "von-cad"},
    {Bitmap::Aufenthaltszone, "aufenthaltszone"},
    {Bitmap::Zuleitung, "zuleitung"},
    {Bitmap::Blindflaeche, "blindflaeche"},
    {Bitmap::MitRandzone, "mit-randzone"},
    {Bitmap::Randzone, "randzone"},
    {Bitmap::RingZuleitung, "ring-zuleitung"},
    {Bitmap::Schnecke, "schnecke"},
    {Bitmap::Maeander, "maeander"},
    {Bitmap::Doppelmaeander, "doppelmaeander"},
    {Bitmap::Boden, "boden"},
    {Bitmap::Wand, "wand"},
    {Bitmap::Decke, "decke"},
    {Bitmap::BodenKuehlen, "boden-kuehlen"},
    {Bitmap::DeckeKuehlen, "decke-kuehlen"},
    {Bitmap::WandKuehlen, "wand-kuehlen"},
    {Bitmap::Rohr, "rohr"},
    {Bitmap::Raumbauteil, "raum-hinzufuegen"},
    {Bitmap::Modul, "schnecke"},
    {Befehl::KreiseZeichnen, "kreise-zeichnen"},
    {Befehl::VerteilerZeichnen, "verteiler-zeichnen"},
    {Befehl::KreisAnbinden, "kreis-anbinden"},
    {Befehl::DehnungsfugeZeichnen, "dehnungsfuge"},
    {Befehl::Etiketten, "etiketten"},
    {Befehl::ZusaetzlichesMaterial, "zusatzmaterial"},
    {Befehl::Flaechenanteile, "flaechenanteile"},
    {Befehl::Uebergangsmaterial, "uebergangsmaterial"},
    {Befehl::NeueKreise, "neue-kreise"},
    {Befehl::KreiseHolen, "kreise-holen"},
    {Befehl::WebImport, "web-import"},
    {Befehl::RaumHinzufuegen, "raum-hinzufuegen"},
};

/// By their offset from Bitmap::BaumBilder; no element uses the offsets left out.
constexpr Ressource kBaumBilder[] = {
    {0, "boden"},           {1, "boden-kuehlen"}, {2, "wand"},           {3, "wand-kuehlen"},
    {4, "decke"},           {5, "decke-kuehlen"}, {6, "baustoffgruppe"}, {7, "bauteilgruppe"},
    {8, "aufenthaltszone"}, {10, "randzone"},     {12, "mit-randzone"},  {14, "zuleitung"},
    {16, "anschluss"},      {17, "anschluss"},    {18, "tichelmann"},    {22, "ring-zuleitung"},
};

void registriereBild(int id, const char* name)
{
    registerResourceIcon(id, Format(":/module/icons/%s.svg", name));
}

} // namespace

void registriereRessourcen()
{
    for (const Ressource& text : kTexte)
        registerResourceString(text.id, text.wert);
    for (const Ressource& bild : kBilder)
        registriereBild(bild.id, bild.wert);
    for (const Ressource& bild : kBaumBilder)
        registriereBild(Bitmap::BaumBilder + bild.id, bild.wert);
}
