/*
 * Gives the application a Fusion-based style, a fixed light palette, its window icon and Qt's
 * German texts. applyAppearance() runs these steps in turn and expects the application object to
 * exist, because the translator is parented to it and installed in it.
 */
#include "window/Appearance.h"

#include "window/Icons.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QPalette>
#include <QProxyStyle>
#include <QTranslator>

namespace {

constexpr std::pair<QStyle::StandardPixmap, const char*> kOwnIcons[] = {
    {QStyle::SP_MessageBoxInformation, "info"},
    {QStyle::SP_MessageBoxWarning, "warning"},
    {QStyle::SP_MessageBoxCritical, "error"},
    {QStyle::SP_MessageBoxQuestion, "question"},
};

/// Fusion with plain dialog buttons and the program's own icons, which keep their colours when selected.
class Style : public QProxyStyle
{
public:
    Style() : QProxyStyle("Fusion") {}

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* answer) const override
    {
        return hint == SH_DialogButtonBox_ButtonsHaveIcons ? 0 : QProxyStyle::styleHint(hint, option, widget, answer);
    }

    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const override
    {
        // A standard icon missing from the table falls through to Fusion's own.
        for (const auto& [standard, own] : kOwnIcons) {
            if (standard == icon)
                return hostIcon(own);
        }
        return QProxyStyle::standardIcon(icon, option, widget);
    }

    QPixmap generatedIconPixmap(QIcon::Mode mode, const QPixmap& pixmap, const QStyleOption* option) const override
    {
        // Handing back the pixmap untouched avoids the highlight tint; disabled icons still go to
        // the base style and are greyed there.
        return mode == QIcon::Selected ? pixmap : QProxyStyle::generatedIconPixmap(mode, pixmap, option);
    }
};

QPalette lightPalette()
{
    const QColor window(0xF4F5F7);
    const QColor ink(0x1F2933);
    // This constructor derives the remaining roles from the button and window colours; the calls
    // below replace those that need a definite value.
    QPalette palette(window, window);
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::AlternateBase, QColor(0xF7F9FB));
    palette.setColor(QPalette::Highlight, QColor(0x2A78C2));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::PlaceholderText, QColor(0x6B7783));
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        // Without a group, setColor() writes all groups, so the disabled colour has to come second
        // or the ink would overwrite it.
        palette.setColor(role, ink);
        palette.setColor(QPalette::Disabled, role, QColor(0x98A1AA));
    }
    // Lets a disabled field blend into the window; it must follow the white Base above for the
    // same reason.
    palette.setColor(QPalette::Disabled, QPalette::Base, window);
    return palette;
}

void installGermanQtTexts()
{
    // Installing a translator does not transfer ownership, hence the parent. If loading fails it
    // is not installed, and Qt's texts stay English.
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load("qtbase_de", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
}

} // namespace

void applyAppearance()
{
    QApplication::setStyle(new Style);
    QApplication::setPalette(lightPalette());
    QApplication::setWindowIcon(hostIcon("app"));
    installGermanQtTexts();
}
