#pragma once

#include "pendrix/Text.h"

#include <QByteArray>

class CHtProjekt;

/// Replaces the open project by a new one: one storey, the tables, a heat generator with one strand and one control,
/// heating switched on.
CHtProjekt* newProjekt();
void closeProjekt();

/// Replaces the open project by the one of a `*.solvanto` file. On failure `error` holds a message for the user, and
/// the open project stays as it was.
bool loadProjekt(const CString& path, CString& error);
/// On failure the former file stays whole.
bool saveProjekt(const CString& path, CString& error);

/// The same on the bytes of a file. Writing leaves the project's modified mark alone.
bool readProjekt(const QByteArray& bytes, CString& error);
QByteArray writeProjekt();
