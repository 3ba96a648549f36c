#include "ui/Spalten.h"

#include "pendrix/Translation.h"

Zelle Zelle::mit(Zustand neuerZustand) const
{
    Zelle zelle = *this;
    zelle.zustand = neuerZustand;
    return zelle;
}

Zelle Zelle::mitFlags(unsigned weitere) const
{
    Zelle zelle = *this;
    zelle.flags |= weitere;
    return zelle;
}

Zelle Zelle::mitFarbe(int index) const
{
    Zelle zelle = *this;
    zelle.farbe = index;
    return zelle;
}

Zelle Zelle::inEbene(int tiefe) const
{
    Zelle zelle = *this;
    zelle.ebene = tiefe;
    return zelle;
}

void zeigeZelle(CZestorGrid& grid, ZestorGridNotify& anfrage, const Zelle& zelle)
{
    const int spalte = anfrage.nCol;
    const int zeile = anfrage.nRow;
    anfrage.value = zelle.wert;
    anfrage.bOk = true;

    if (zelle.zustand == Zelle::Zustand::Inaktiv)
        grid.SetCellHasValue(spalte, zeile, false);
    else if (zelle.zustand == Zelle::Zustand::NurLesen)
        grid.SetCellFlags(spalte, zeile, GridFlag::NoTyping);
    else if (zelle.zustand == Zelle::Zustand::Editierbar)
        grid.ClearCellFlags(spalte, zeile, GridFlag::NoTyping);
    grid.SetCellFlags(spalte, zeile, zelle.flags);
    grid.SetCellColorIndex(spalte, zeile, zelle.farbe);
    if (zelle.ebene > 0)
        grid.SetRowLevel(zeile, zelle.ebene);
}

void fuegeSpalteHinzu(CZestorGrid& grid, const char* titel, SpaltenArt art, int breite, unsigned flags)
{
    grid.AddColumn(art.typ, TranslateText(titel), art.format, breite, flags);
}
