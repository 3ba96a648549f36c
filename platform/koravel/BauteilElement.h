#pragma once

#include "koravel/ProElement.h"

class CDataTree;

/// An entry of the component table: a construction that room components refer to.
class CBauteilElement : public CProElement
{
public:
    double bauteilWert = 0; ///< Stored and shown, but part of no calculation.

    /// What the kind of component is called.
    virtual CString getTypAnzeigename() const = 0;
    /// The letters before the number in the component's designation.
    virtual CString getKurzzeichen() const = 0;

    /// Appends the component's own print data to the tree; false when it has none.
    virtual bool fillPrintDaten(CDataTree& /*tree*/, bool /*mitBild*/) const { return false; }
    virtual bool addPrintZusatz(CDataTree& /*tree*/) const { return false; }

    /// Gives a new component the lowest number whose designation is free in the component table.
    void nachAnlage();
    /// To be called when what the component is made of has changed.
    virtual void refreshBauteil();

    /// The designation that the component would have under another number.
    CString getBezeichnungFuer(int andereNummer);

protected:
    using CProElement::CProElement;
};

/// The entry of the component table with that designation ("FBH01"), or null.
CBauteilElement* findBauteilByBezeichnung(const CString& bezeichnung);
void setBauteilNummer(CBauteilElement& bauteil, int nummer);

// The insulation case and option in which build-ups are shown and printed.

int getAktDaemmFall();
void setAktDaemmFall(int daemmFall);
int getAktDaemmOption();
void setAktDaemmOption(int option);
