/*
 * Turns the program's arguments into a CommandLine that says which job to do and with which files
 * and folders. Parsing has no side effects: a wrong call becomes the job WrongUsage with a
 * complaint in the user's language, and the caller does the printing. Checks run in a fixed order
 * and the first that fails decides the complaint. The help text is written by hand, so a change to
 * the options must be made there as well.
 */
#include "CommandLine.h"

#include "pendrix/Format.h"
#include "pendrix/Translation.h"

#include <QCommandLineParser>

namespace {

CommandLine wrongUsage(const CString& complaint)
{
    return {.job = CommandLine::Job::WrongUsage, .complaint = complaint};
}

} // namespace

CommandLine CommandLine::parse(const QStringList& arguments)
{
    const QCommandLineOption help(QStringList{"h", "help"});
    const QCommandLineOption version("version");
    const QCommandLineOption out("out", {}, "ORDNER");
    const QCommandLineOption data("data", {}, "ORDNER");
    // The default "pdf" lets value() pass the check below when the option is not given; isSet
    // still tells whether it was.
    const QCommandLineOption format("format", {}, "FORMAT", "pdf");
    QCommandLineParser parser;
    parser.addOptions({help, version, out, data, format});
    // Unlike process(), parse() does not end the program on an error, which leaves the exit status
    // to the caller.
    if (!parser.parse(arguments)) {
        const QStringList unknown = parser.unknownOptionNames();
        // No unknown name means that the option exists but was used wrongly, such as --out without
        // a folder or --help=x.
        return wrongUsage(unknown.isEmpty() ? "Bei einer Option fehlt der Wert, oder sie nimmt keinen."_tr
                                            : Format("Die Option \"%s\" gibt es nicht."_tr, unknown.first()));
    }
    // Answered before the files are looked at, so "solvanto design --help" shows the help instead
    // of complaining of a missing file. Help wins over version if both are given.
    if (parser.isSet(help))
        return {.job = Job::Help};
    if (parser.isSet(version))
        return {.job = Job::Version};

    QStringList files = parser.positionalArguments();
    // Only the first positional argument can be the word "design"; value(0) is empty if there is
    // none. From "design a.webpro --out x" the list keeps just a.webpro.
    const bool design = files.value(0) == "design";
    if (design)
        files.removeFirst();
    if (files.size() > 1)
        return wrongUsage("Es kann nur eine Datei angegeben werden."_tr);
    if (design && files.isEmpty())
        return wrongUsage("Die Datei, die ausgelegt werden soll, fehlt."_tr);
    // Testing the value rather than isSet also rejects an empty folder name.
    if (design && parser.value(out).isEmpty())
        return wrongUsage("Der Ausgabeordner (--out) fehlt."_tr);
    if (!design && parser.isSet(out))
        return wrongUsage("Die Option --out gehört zu \"solvanto design\"."_tr);
    if (!design && parser.isSet(format))
        return wrongUsage("Die Option --format gehört zu \"solvanto design\"."_tr);
    if (parser.value(format) != "pdf" && parser.value(format) != "json")
        return wrongUsage("Das Format der Listen (--format) ist pdf oder json."_tr);
    // For the window, the checks above leave outFolder empty and the format at pdf; an empty file
    // means that none is to be opened.
    return {.job = design ? Job::Design : Job::Window,
            .file = files.value(0),
            .outFolder = parser.value(out),
            .listFormat = parser.value(format) == "json" ? ListFormat::Json : ListFormat::Pdf,
            .dataFolder = parser.value(data)};
}

CString CommandLine::help()
{
    return R"(Solvanto legt Flächenheizungen und -kühlungen nach EN 1264 und EN 15377 aus.

Aufruf:
  solvanto [DATEI] [--data ORDNER]
      Öffnet das Fenster.
  solvanto design DATEI --out ORDNER [--format pdf|json] [--data ORDNER]
      Berechnet ohne Fenster, gibt die Summen aus und schreibt in den Ausgabeordner:
        project.solvanto   das Projekt
        material.csv       die Materialliste
        checks.txt         die Meldungen der Prüfung
        <Titel>.pdf        jede Druckliste, die etwas zu drucken hat
      Rückfragen bekommen ihre Standardantwort, Meldungen gehen an die Fehlerausgabe.

DATEI ist ein Projekt (*.solvanto) oder eine Webauslegung (*.webpro), aus der ein
neues Projekt entsteht.

Optionen:
  --out ORDNER    der Ausgabeordner; er wird angelegt, wenn es ihn nicht gibt
  --format json   schreibt statt jeder Druckliste ihren Datenbaum, als <Titel>.json
  --data ORDNER   ein anderer Datenordner (Katalog, Druckvorlagen)
  --version       zeigt die Version
  -h, --help      zeigt diese Hilfe

Rückgabewert:
  0  die Auslegung ist erstellt, mit oder ohne Meldungen der Prüfung
  1  die Datei wurde abgelehnt, oder eine Ausgabe ließ sich nicht schreiben
  2  falscher Aufruf
)"_tr;
}
