#pragma once

#include "pendrix/Text.h"

/// Tells the platform which German source text a number stands for.
void registerResourceString(int id, const CString& text);

/// The translated text; empty for an unknown id. A command's text is its status prompt, a line break and its tooltip.
CString LoadString(int id);
