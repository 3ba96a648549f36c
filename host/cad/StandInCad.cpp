/*
 * Answers CAD requests from a drawing held in memory and keeps it in step with its file. An
 * exchange starts with beginExchange, which reloads the file if its bytes have changed, and ends
 * with endExchange, which writes the drawing if it now serialises differently. The calls in
 * between find objects by handle and change m_drawing alone. One instance at a time is registered
 * through cadVerbinden, and `connected` remembers which.
 */
#include "cad/StandInCad.h"

#include "cad/CadFunctions.h"
#include "cad/DrawingFile.h"
#include "cad/ObjectChoice.h"
#include "pendrix/Files.h"
#include "pendrix/Format.h"
#include "pendrix/Translation.h"
#include "pendrix/User.h"

namespace {

const CStandInCad* connected = nullptr;

void writeLabel(DrawingObject& object, const CadLabel& label)
{
    object.lines = label.lines;
    // An empty layer or colour leaves the stored value as it was, whereas the lines are replaced
    // every time.
    if (!label.layer.isEmpty())
        object.values["layer"] = label.layer;
    if (!label.colour.isEmpty())
        object.values["colour"] = label.colour;
}

} // namespace

std::unique_ptr<CStandInCad> CStandInCad::connect(const QString& path, CadKind kind)
{
    std::unique_ptr<CStandInCad> cad(new CStandInCad(path, kind));
    if (!cad->beginExchange())
        return nullptr;
    cadVerbinden(cad.get());
    connected = cad.get();
    return cad;
}

CStandInCad::~CStandInCad()
{
    // An instance whose first read failed was never registered, and a later connect may have
    // replaced this one. Neither may cut the connection of another instance.
    if (connected != this)
        return;
    cadVerbinden(nullptr);
    connected = nullptr;
}

bool CStandInCad::beginExchange()
{
    QString error;
    if (readIfEdited(error))
        return true;
    showError(Format("Die Zeichnung %s kann nicht gelesen werden.\n%s"_tr, m_path, error));
    return false;
}

bool CStandInCad::readIfEdited(QString& error)
{
    const std::optional<QByteArray> bytes = readFile(m_path, &error);
    if (!bytes)
        return false;
    // m_fileBytes is unset before the first read and then equals no content, so the first call
    // goes on to parse the file.
    if (bytes == m_fileBytes)
        return true;
    std::optional<CDrawing> drawing = readDrawing(*bytes, error);
    if (!drawing)
        return false;
    // The project may still hold the handle of an object that was deleted from the file.
    drawing->reserveHandlesBelow(m_drawing.nextHandle());
    // Replaced only after parsing succeeded, so an unreadable edit leaves the former drawing and
    // its baselines in place.
    m_drawing = std::move(*drawing);
    m_fileBytes = bytes;
    m_drawingBytes = writeDrawing(m_drawing);
    notify();
    return true;
}

void CStandInCad::endExchange()
{
    const QByteArray bytes = writeDrawing(m_drawing);
    // Compared with the serialised form and not with m_fileBytes, since a mere difference in
    // layout is no change to the drawing.
    if (bytes == m_drawingBytes)
        return;
    QString error;
    // Both baselines move only after a successful write. After a failure the next endExchange
    // still sees a difference and tries again.
    if (writeFileAtomically(m_path, bytes, &error))
        m_fileBytes = m_drawingBytes = bytes;
    else
        showError(Format("Die Zeichnung %s kann nicht gespeichert werden.\n%s"_tr, m_path, error));
    notify();
}

void CStandInCad::notify() const
{
    if (onChanged)
        onChanged();
}

bool CStandInCad::offers(const QString& function) const
{
    return findCadFunction(function, m_kind) != nullptr;
}

std::unique_ptr<CNode> CStandInCad::call(const QString& function, const CNode& parameter)
{
    // The same lookup as in offers(). Null can mean an unknown function as well as one that had
    // nothing to answer.
    const CadFunction run = findCadFunction(function, m_kind);
    return run ? run(m_drawing, parameter) : nullptr;
}

std::optional<QString> CStandInCad::pickObject(const QString& prompt)
{
    // The leading :: is needed because the member of the same name hides the free function here.
    const DrawingObject* object = ::pickObject(
        m_drawing, prompt, {ObjectType::Room, ObjectType::Manifold, ObjectType::LayingArea, ObjectType::PipeArea});
    return object ? std::optional(object->handle) : std::nullopt;
}

std::optional<double> CStandInCad::pickLength()
{
    return ::pickLength(m_drawing);
}

std::optional<double> CStandInCad::pickArea()
{
    return ::pickArea(m_drawing);
}

bool CStandInCad::hasObject(const QString& handle) const
{
    return m_drawing.find(handle) != nullptr;
}

bool CStandInCad::eraseObject(const QString& handle)
{
    return m_drawing.erase(handle);
}

CadListe CStandInCad::extendedData(const QString& handle, const QString& application) const
{
    const DrawingObject* object = m_drawing.find(handle);
    if (!object || !object->extendedData.contains(application))
        return {};
    CadListe data = object->extendedData.at(application);
    // Goes in front of a copy, so reading repeatedly does not pile up names in the drawing.
    data.insert(data.begin(), {DxfCode::Anwendung, application});
    return data;
}

bool CStandInCad::setExtendedData(const QString& handle, const CadListe& data)
{
    DrawingObject* object = m_drawing.find(handle);
    return object && object->setExtendedData(data);
}

std::optional<QString> CStandInCad::placeLabel(const CadLabel& label)
{
    if (m_kind != CadKind::Dwg)
        return std::nullopt;
    // When the handle finds no label a new one is added, so the caller has to keep the handle that
    // is returned.
    DrawingObject* former = m_drawing.find(label.handle, ObjectType::Label);
    DrawingObject& object = former ? *former : m_drawing.add(ObjectType::Label);
    object.values["file"] = fileNameOf(label.blockFile);
    writeLabel(object, label);
    return object.handle;
}

bool CStandInCad::rewriteLabel(const CadLabel& label)
{
    DrawingObject* object = m_drawing.find(label.handle, ObjectType::Label);
    // Unlike placeLabel, this neither creates a label nor touches its "file" value.
    if (object)
        writeLabel(*object, label);
    return object != nullptr;
}

bool CStandInCad::insertDrawing(const QString& file, double scale)
{
    m_drawing.add(ObjectType::Block).values = {{"file", fileNameOf(file)}, {"scale", scale}};
    return true;
}

bool CStandInCad::runCommand(const QString& commandLine)
{
    showMessage(commandLine);
    // Relies on showMessage having stored the trimmed text just before, so " _.pasteclip " matches
    // too. Other commands are only shown and answer false.
    return m_commandLine == u"_.pasteclip" && insertDrawing("Zwischenablage"_tr, 1);
}

void CStandInCad::showMessage(const QString& text)
{
    m_commandLine = text.trimmed();
    notify();
}
