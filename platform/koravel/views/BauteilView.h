#pragma once

#include "koravel/views/TavformView.h"
#include "zestor/ZestorGrid.h"

#include <optional>
#include <span>

class CBauteilElementForSchichtView;
class CHtSchicht;
class SchichtBild;

/// The controls that `CBauteilView` serves, beside the grid.
namespace SchichtControl {
inline constexpr int Neu = 30244;
inline constexpr int NachOben = 30245;
inline constexpr int NachUnten = 30246;
inline constexpr int Unterteilen = 30247;
inline constexpr int AlsBaustoff = 30248;
inline constexpr int Loeschen = 30249;
inline constexpr int Bild = 30252;
} // namespace SchichtControl

namespace form {
/// The row of buttons for the layers.
Item schichtKnoepfe();
Item schichtBild();
} // namespace form

/// The base of a page that edits a component's layers: it keeps grid, picture and buttons in step, and adds, moves,
/// divides and deletes layers. The page supplies the grid's columns. The rows are those of the host's current
/// insulation case and option.
class CBauteilView : public CTavformView
{
public:
    using CTavformView::CTavformView;

    void Create(QWidget* parent) override;

    /// "einfach" or "zusammengesetzt", translated.
    static CString getLayerType(const CHtSchicht& schicht);
    /// Divides or joins the layer for a text that begins like one of the two types. False when refused.
    bool setLayerType(CHtSchicht& schicht, const CString& text) const;
    /// False for a number that no material has, and for a layer whose material is fixed. A material that is among the
    /// layer's alternatives comes as that alternative, with its range and its limits.
    static bool setLayerMaterialNumber(CHtSchicht& schicht, const CString& nummer);
    static bool istBaustoffWaehlbar(const CHtSchicht& schicht);
    /// Lets the user choose the layer's material from those of the project.
    void waehleBaustoff(CHtSchicht& schicht);

protected:
    /// Pages add these lines to their own.
    MessageMap GetMessageMap() override;

    /// Runs after every change of the layers. The base shows them anew.
    virtual void refreshLayers();
    /// Shows the component's key figures in the result pane.
    virtual void FillInfoList() = 0;

    /// Brings grid, picture and buttons up to date.
    void updateLayerDisplay();
    /// Null for a row without a layer.
    CHtSchicht* getSchicht(int zeile) const;

    CZestorGrid m_grid;

private:
    friend form::Item form::schichtKnoepfe();

    /// What a button or an item of the popup menu does to a layer, which may be null.
    struct SchichtBefehl
    {
        int id;
        const char* text;
        bool (*moeglich)(const CBauteilView&, const CHtSchicht*);
        /// Answers the layer to go to, which may be null, or nothing when it has changed nothing.
        std::optional<CHtSchicht*> (*ausfuehren)(CBauteilView&, CHtSchicht*);
    };
    static std::span<const SchichtBefehl> befehle();

    CBauteilElementForSchichtView* getSchichtBauteil() const;
    /// The layer that is listed one place above (-1) or below (1) and that `schicht` may change places with.
    CHtSchicht* getNachbar(const CHtSchicht* schicht, int schritt) const;
    CHtSchicht* verschiebe(CHtSchicht& schicht, int schritt);
    CHtSchicht* neueSchicht(CHtSchicht* hinter);

    void fuehreAus(const SchichtBefehl& befehl, CHtSchicht* schicht);
    void selectPictureLayer(int zeile);
    void OnGridRightClick(ZestorGridNotify& klick);
    void OnGridDeleteRows(ZestorGridNotify& zeilen);

    SchichtBild* m_bild = nullptr;
};
