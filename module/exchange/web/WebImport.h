#pragma once

/// Asks for a ".webpro" file and adds its system, its settings and its rooms with their circuits to the open project.
/// A file that is refused is reported as an error and leaves the project as it was.
void webAuslegungImportieren();
