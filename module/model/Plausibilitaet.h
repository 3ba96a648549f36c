#pragma once

/// Adds an error to the check list for each value of the calculated project that no real design can have. Files and
/// pages accept any number, and the design goes on with it, so without this a slip could pass for a result.
void pruefePlausibilitaet();
