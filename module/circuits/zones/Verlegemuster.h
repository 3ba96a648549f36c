#pragma once

#include "pendrix/Text.h"

#include <optional>

/// How the pipe of a zone is laid. The numbers are stored in projects and are part of system keys.
namespace Verlegemuster {
enum enVerlegemuster : int {
    Unbekannt = -1,
    Blind = 0,
    Keines = 1,
    Schnecke = 2,
    Maeander = 3,
    Doppelmaeander = 4,
    Frei = 5,
};
} // namespace Verlegemuster
using Verlegemuster::enVerlegemuster;

/// Short code of a pattern, empty for an unknown number. Unless `intern`, "S", "M" and "DM" come as the user sees them.
CString getVerlegemusterKuerzel(int muster, bool intern);

/// The pattern of one of the keys "S", "M" and "DM", in any letter case; unless `intern`, as the user types them.
std::optional<enVerlegemuster> findeVerlegemuster(const CString& text, bool intern);

/// The translated pattern menu, with one "%i" for the image of each of its items M, DM and S.
CString getVerlegemusterMenue();

/// The pattern that new zones start with: the one last given to a zone, at first the spiral.
enVerlegemuster getGemerktesVerlegemuster();
void setGemerktesVerlegemuster(enVerlegemuster muster);
