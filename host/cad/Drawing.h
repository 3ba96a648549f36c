#pragma once

#include "drumvik/Cad.h"

#include <QHash>
#include <QVariantMap>

#include <list>
#include <map>

namespace ObjectType {
inline const QString Room = "room";
inline const QString Manifold = "manifold";
inline const QString LayingArea = "isoArea";
inline const QString PipeArea = "pipeArea";
inline const QString Label = "label";
inline const QString Block = "block";
} // namespace ObjectType

/// The values that say where a room or a manifold is.
inline const QStringList kPlaceValues = {"floorName", "floorNr", "apartmentName", "apartmentNr"};

/// A BIM parameter, or an attribute in the DWG CAD.
struct DrawingParameter
{
    QString name;
    QString text;
    QString identifier;
};

/// One object of the drawing. It has no geometry, only the values that a CAD would measure.
struct DrawingObject
{
    QString handle;
    QString type;
    /// Texts, numbers and lists of them, named like the leaves they travel in.
    QVariantMap values;
    std::vector<DrawingParameter> parameters;
    /// By application, without the entry that names it.
    std::map<QString, CadListe> extendedData;
    /// What a label shows: keys and values in turn.
    QStringList lines;

    QString text(const QString& name) const { return values.value(name).toString(); }
    double number(const QString& name) const { return values.value(name).toDouble(); }
    /// Empty when there is no such parameter.
    QString parameter(const QString& name) const;
    /// What a label shows under the key; empty when it has no such line.
    QString line(const QString& key) const;
    /// Takes a list that begins with the name of its application; false for any other.
    bool setExtendedData(const CadListe& data);
};

/// The objects of a drawing, in the order in which they were drawn. They stay where they are until erased.
class CDrawing
{
public:
    CDrawing() = default;
    CDrawing(CDrawing&&) = default;
    CDrawing& operator=(CDrawing&&) = default;

    const std::list<DrawingObject>& objects() const { return m_objects; }

    /// The object with the handle, when it is of the type; an empty type stands for any. Of a key like "2F|1C" the part
    /// before the bar counts.
    DrawingObject* find(const QString& key, const QString& type = {}) const;
    /// A new object with a handle that the drawing has never used.
    DrawingObject& add(const QString& type);
    /// Null when the handle is taken, is empty, or holds one of the separators "|" and ":".
    DrawingObject* add(const QString& type, const QString& handle);
    bool erase(const QString& key);

    int nextHandle() const { return m_nextHandle; }
    void reserveHandlesBelow(int number);

private:
    std::list<DrawingObject> m_objects;
    QHash<QString, std::list<DrawingObject>::iterator> m_byHandle;
    int m_nextHandle = 1;
};
