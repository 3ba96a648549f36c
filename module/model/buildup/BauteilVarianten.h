#pragma once

// The six build-up elements: floor, wall and ceiling, each as a plate system (O) and as a layered system (N).

#include "model/buildup/BauteilElementFHK.h"

#include <array>

/// A system of a plate and a pipe, whose curves come from the catalogue.
class CBauteilElementFHO : public CBauteilElementFHK
{
public:
    /// Part of no calculation; only the ceiling stores them.
    std::array<double, 7> auslegungsWerte = {50.0, 5.0, 20.0, 5.0, 20.0, 29.0, 35.0};

    void loadSystemDaten() override;
    /// The resistance in m²K/W of an insulation option, or the least that its case calls for.
    double getMinDaemmwiderstand(int daemmFall, int daemmOption) const;

    bool check(int phase) override;
    /// A plate system has no children: stored ones are dropped.
    void loadFromNode(CProNodeBase& node, LadeArt ladeArt) override;
    bool fillPrintDaten(CDataTree& tree, bool mitBild) const override;
    bool addPrintZusatz(CDataTree& tree) const override;

protected:
    using CBauteilElementFHK::CBauteilElementFHK;

private:
    void loadRaster(int maske);
    void loadFertigModul();
};

class CBauteilElementFHBodenO : public CBauteilElementFHO
{
public:
    CBauteilElementFHBodenO();

    CString getStorageKey() const override { return "BauteilFHBO"; }
    CString getTypAnzeigename() const override;
    bool fillPrintDaten(CDataTree&, bool) const override { return false; }
};

class CBauteilElementFHWandO : public CBauteilElementFHO
{
public:
    CBauteilElementFHWandO();

    CString getStorageKey() const override { return "BauteilFHWO"; }
    CString getTypAnzeigename() const override;
    bool addPrintZusatz(CDataTree&) const override { return true; }
};

class CBauteilElementFHDeckeO : public CBauteilElementFHO
{
public:
    CBauteilElementFHDeckeO();

    CString getStorageKey() const override { return "BauteilFHDO"; }
    CString getTypAnzeigename() const override;
    ProNodePtr saveToNode() override;
    bool readAttributes(const CProAttribut& record, LadeArt ladeArt) override;
};

/// A system of layers, from which its heat output and its insulation options are computed.
class CBauteilElementFHN : public CBauteilElementFHK
{
public:
    CString getTypAnzeigename() const override;
    bool check(int phase) override;
    ProNodePtr saveToNode() override;
    void loadFromNode(CProNodeBase& node, LadeArt ladeArt) override;

protected:
    using CBauteilElementFHK::CBauteilElementFHK;
};

class CBauteilElementFHBodenN : public CBauteilElementFHN
{
public:
    CBauteilElementFHBodenN();

    CString getStorageKey() const override { return "BauteilFHN"; }
    int getBildIndex() const override;

    /// The friction loss in mbar of the circuit pipe for a length in m, a mass flow in kg/h and a temperature in °C.
    double calcRohrDruckverlust(double laenge, double massenstrom, double temperatur) const;
};

class CBauteilElementFHWandN : public CBauteilElementFHN
{
public:
    CBauteilElementFHWandN();

    CString getStorageKey() const override { return "BauteilFHWN"; }
};

class CBauteilElementFHDeckeN : public CBauteilElementFHN
{
public:
    CBauteilElementFHDeckeN();

    CString getStorageKey() const override { return "BauteilFHDN"; }
};
