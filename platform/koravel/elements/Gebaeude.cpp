#include "koravel/elements/Gebaeude.h"

CGebaeude::CGebaeude() : CHostElement(ElementTyp::Gebaeude) {}

void CGebaeude::entferneLeereGebaeudeteile()
{
    for (CProElement* teil : children(ElementTyp::Gebaeudeteil))
        if (!teil->findNextElement(ElementTyp::Raum))
            removeChild(teil, true);
}
