/*
 * Lays out a pale yellow strip with a stretching label and a button, hidden until its owner shows
 * it.
 */
#include "window/Banner.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

Banner::Banner(const QString& text, const QString& buttonText)
    : m_label(new QLabel(text)), m_button(new QPushButton(buttonText))
{
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor(0xFFF3D1));
    setPalette(colours);
    // Child widgets do not fill their background by default, so the colour would otherwise not
    // appear.
    setAutoFillBackground(true);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(10, 3, 6, 3);
    layout->addWidget(m_label, 1);
    layout->addWidget(m_button);
    hide();
}

void Banner::setText(const QString& text)
{
    m_label->setText(text);
}
