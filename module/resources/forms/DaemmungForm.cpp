#include "resources/forms/DaemmungForm.h"

#include "resources/Bitmap.h"

FormTemplate DaemmungForm::create()
{
    using namespace form;
    // clang-format off
    return {9528, "Dämmvariante auswählen", column(
        picture(Bild).width(80).height(14),
        row(group("Dämmfall",
                  radio(Gleichartig, "g:   gleichartige Nutzung"),
                  radio(NichtGleichartig, "n:   nicht gleichartige Nutzung"),
                  radio(Unbeheizt, "u:   unbeheizte Räume"),
                  radio(Aussenluft, "a:   Außenluft "),
                  radio(Erdreich, "e:   Erdreich ")).wide(),
            column(row(pictureButton(Zurueck, Bitmap::Zurueck, "Vorherige Option"),
                       space(), label(Option, "Dämmung Option"), space(),
                       pictureButton(Weiter, Bitmap::Weiter, "Nächste Option")),
                   group("R-Werte",
                         field("Heizen", number(WertHeizen, "m²K/W").readOnly()),
                         field("Kühlen", number(WertKuehlen, "m²K/W").readOnly()))).wide()),
        gap(),
        okCancel(button(ZeichnungNachCad, "Bild nach CAD exportieren (dwg)"),
                 button(BildNachCad, "Bild nach CAD exportieren (bmp)")))};
    // clang-format on
}
