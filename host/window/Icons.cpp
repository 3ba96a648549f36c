/*
 * Finds the icon of an element or element type and keeps the host's own icons in one cache for the
 * whole run. elementIcon() prefers the image the element itself names and otherwise falls back to
 * elementTypeIcon(), which tries room components, then the host's table, then a module.
 */
#include "window/Icons.h"

#include "koravel/Registry.h"
#include "koravel/elements/RaumBauteil.h"
#include "koravel/views/ElementBaum.h"

#include <QHash>

namespace {

struct TypeIcon
{
    int type;
    const char* name;
};

constexpr TypeIcon kTypeIcons[] = {
    {ElementTyp::Projekt, "project"},
    {ElementTyp::Gebaeude, "project"},
    {ElementTyp::Gebaeudeteil, "building-part"},
    {ElementTyp::Geschoss, "storey"},
    {ElementTyp::Wohnung, "flat"},
    {ElementTyp::Raum, "room"},
    {ElementTyp::Kessel, "plant"},
    {ElementTyp::Strang, "strand"},
    {ElementTyp::Verteiler, "manifold"},
    {ElementTyp::Kuehlverteiler, "cooling-manifold"},
    {ElementTyp::Regelung, "control"},
    {ElementTyp::Mischer, "mixer"},
    {ElementTyp::Heizkoerper, "radiator"},
    {ElementTyp::BauteilTabelle, "component"},
    {ElementTyp::BauteilGruppe, "folder"},
    {ElementTyp::BaustoffTabelle, "folder"},
    {ElementTyp::BaustoffGruppe, "folder"},
    {ElementTyp::Baustoff, "material"},
};

const char* componentIconName(int kind)
{
    if (RaumbauteilArt::istOeffnung(kind))
        return "opening";
    if (RaumbauteilArt::istWand(kind))
        return "wall";
    if (kind == RaumbauteilArt::Dach)
        return "roof";
    // Whatever no test above has claimed ends as "floor", so a new kind of component shows that
    // icon until it is added here.
    return kind == RaumbauteilArt::Decke ? "ceiling" : "floor";
}

} // namespace

QIcon hostIcon(const QString& name)
{
    static QHash<QString, QIcon> icons;
    // The lookup inserts a null icon for a new name and returns a reference to it, so the
    // assignment below fills the cache in place.
    QIcon& icon = icons[name];
    if (icon.isNull())
        icon = QIcon(":/host/icons/" + name + ".svg");
    return icon;
}

QIcon elementTypeIcon(int type, int componentKind)
{
    if (type == ElementTyp::Raumbauteil)
        return hostIcon(componentIconName(componentKind));
    for (const TypeIcon& entry : kTypeIcons) {
        if (entry.type == type)
            return hostIcon(entry.name);
    }
    // The first registered module answers for all types not in the table; with no module the icon
    // is null.
    const auto& modules = getRegistry().module;
    return modules.empty() ? QIcon() : getBaumBild(modules.front()->GetElementImageIndex(type));
}

QIcon elementIcon(const CProElement& element)
{
    if (const QIcon own = getBaumBild(element.getBildIndex()); !own.isNull())
        return own;
    // Other elements pass 0 as their kind, which elementTypeIcon() reads only for the room
    // component type.
    const auto* component = dynamic_cast<const RaumBauteil*>(&element);
    return elementTypeIcon(element.getTyp(), component ? component->art : 0);
}
