/*
 * Keeps the drawn objects in a list and finds them through a hash from handle to list position.
 * Both have to change together: add() fills both and erase() removes from both, while the
 * positions and addresses of the remaining objects stay valid. The counter for new handles only
 * grows, so counting does not give out an erased handle again.
 */
#include "cad/Drawing.h"

#include <algorithm>

namespace {

constexpr int kHandleBase = 16;
/// Leaves room to count on.
constexpr int kLargestCountedHandle = 0x3fffffff;

QString handleOf(const QString& key)
{
    // Without a bar indexOf() gives -1, and left(-1) returns the whole key.
    return key.left(key.indexOf(u'|'));
}

} // namespace

QString DrawingObject::parameter(const QString& name) const
{
    const auto found = std::ranges::find(parameters, name, &DrawingParameter::name);
    return found == parameters.end() ? QString() : found->text;
}

QString DrawingObject::line(const QString& key) const
{
    for (qsizetype i = 0; i + 1 < lines.size(); i += 2) {
        if (lines[i] == key)
            return lines[i + 1];
    }
    return {};
}

bool DrawingObject::setExtendedData(const CadListe& data)
{
    if (data.empty() || data.front().code != DxfCode::Anwendung)
        return false;
    extendedData[data.front().text].assign(data.begin() + 1, data.end());
    return true;
}

DrawingObject* CDrawing::find(const QString& key, const QString& type) const
{
    const auto found = m_byHandle.constFind(handleOf(key));
    if (found == m_byHandle.constEnd())
        return nullptr;
    DrawingObject& object = **found;
    return type.isEmpty() || object.type == type ? &object : nullptr;
}

DrawingObject& CDrawing::add(const QString& type)
{
    DrawingObject* object = nullptr;
    // Handles too large to be counted are not reserved, so counting may hit one that is taken; the
    // loop then tries the next number.
    while (!object)
        object = add(type, QString::number(m_nextHandle++, kHandleBase).toUpper());
    return *object;
}

DrawingObject* CDrawing::add(const QString& type, const QString& handle)
{
    if (handle.isEmpty() || handle.contains(u'|') || handle.contains(u':') || m_byHandle.contains(handle))
        return nullptr;
    DrawingObject& object = m_objects.emplace_back();
    object.handle = handle;
    object.type = type;
    m_byHandle.insert(handle, std::prev(m_objects.end()));
    // Handle "1F" is 31, so counting goes on from 32 at least. A handle that is no hexadecimal
    // number reads as 0 and moves nothing.
    if (const int number = handle.toInt(nullptr, kHandleBase); number < kLargestCountedHandle)
        reserveHandlesBelow(number + 1);
    return &object;
}

bool CDrawing::erase(const QString& key)
{
    const QString handle = handleOf(key);
    if (!m_byHandle.contains(handle))
        return false;
    m_objects.erase(m_byHandle.take(handle));
    return true;
}

void CDrawing::reserveHandlesBelow(int number)
{
    m_nextHandle = std::max(m_nextHandle, std::min(number, kLargestCountedHandle));
}
