#pragma once

#include "koravel/ProAttBase.h"

/// A stored record: a name and a sequence of fields.
struct CProAttribut
{
    CString name;
    std::vector<ProFeld> felder;

    /// A reader at the first field.
    CProAttBase read() const { return CProAttBase::reader(felder); }
    /// A writer behind the last field.
    CProAttBase write() { return CProAttBase::writer(felder); }

    bool isNamedNoCase(const CString& other) const { return name.compare(other, Qt::CaseInsensitive) == 0; }

    bool operator==(const CProAttribut&) const = default;
};
