#pragma once

/// Gives the application its look and the German texts of Qt's own dialogs. The icons and the grids' colours are made
/// for a light background, so the desktop's theme is not followed.
void applyAppearance();
