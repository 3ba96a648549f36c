#pragma once

#include "framework/Controls.h"

#include <functional>
#include <vector>

class CKreisEingang;
class CKreisZone;
class CProElement;

/// The drop-down list "Versorgter Raum mit Thermostat" of a connection. Its entries carry the rooms' ids.
class CThermostatRaumWahl : public CComboBox<int>
{
public:
    /// Lists the rooms of the zones, each once and with its `zusatz` behind the name, and selects the connection's
    /// supplied room. False when that is not among them.
    bool fuelle(const CKreisEingang& anschluss, const std::vector<CKreisZone*>& zonen,
                const std::function<CString(const CProElement& raum)>& zusatz = {});
    /// Makes the selected room the connection's supplied one.
    void OnSelchangeVersorgterRaum(CKreisEingang* anschluss) const;
};
