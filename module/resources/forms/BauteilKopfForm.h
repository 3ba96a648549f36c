#pragma once

#include "framework/Form.h"

/// The line with number and name that heads the pages of a build-up element.
namespace BauteilKopfForm {

enum Control {
    Nummer = 30240,
    Name = 30241,
};

inline form::Item create(const char* titel = "Nr.", bool nurLesen = false)
{
    using namespace form;
    const auto eingabe = [nurLesen](const Item& feld) { return nurLesen ? feld.readOnly() : feld; };
    return row(field(titel, eingabe(number(Nummer).width(4))), eingabe(edit(Name)));
}

} // namespace BauteilKopfForm
