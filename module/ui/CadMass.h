#pragma once

#include "koravel/HtWert.h"

class CFormWnd;

/// Lets the user take a length or an area from the drawing, writes it into the edit and leaves that as Tab would.
/// Nothing changes when nothing is picked.
void greifeMassAb(CFormWnd& form, int edit, WertArt art);
