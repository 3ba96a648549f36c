#pragma once

#include <functional>

class CBauteilElementFHK;

/// The dialogs that a build-up element opens. The user interface plugs them in; one that is missing counts as
/// cancelled.
struct BauteilDialoge
{
    /// Lets the user change the insulation case and option; true for OK.
    std::function<bool(const CBauteilElementFHK& bauteil, int& daemmFall, int& daemmOption)> daemmung;
};

BauteilDialoge& bauteilDialoge();
