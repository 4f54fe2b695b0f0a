/*
 * Builds a row of 20-pixel buttons, one for each of the eight colours presetColors returns, in
 * that order; clicking a button emits colorItemSelcSignal with its colour, and the buttons stay
 * listed in m_swatches.
 */
#include "LcdColorSwatches.h"

#include <QHBoxLayout>
#include <QPushButton>

LcdColorSwatches::LcdColorSwatches(QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    const QList<QColor> colors = presetColors();
    for (const QColor &color : colors) {
        auto *button = new QPushButton(this);
        button->setFixedSize(20, 20);
        button->setCursor(Qt::PointingHandCursor);
        button->setStyleSheet(QStringLiteral("QPushButton { background-color: rgb(%1, %2, %3); border-radius: 4px;"
                                             " border: 1px solid rgb(55, 55, 55); }"
                                             "QPushButton:hover { border: 1px solid rgb(255, 49, 53); }")
                                  .arg(color.red())
                                  .arg(color.green())
                                  .arg(color.blue()));
        // The colour is captured by value, so each button keeps reporting its own preset.
        connect(button, &QPushButton::clicked, this, [this, color] { emit colorItemSelcSignal(color); });
        layout->addWidget(button);
        m_swatches.append(button);
    }
    // The trailing stretch packs the swatches at the left instead of spreading them over the row.
    layout->addStretch();
}

QList<QColor> LcdColorSwatches::presetColors()
{
    return { QColor(255, 0, 0), QColor(255, 128, 0), QColor(255, 255, 0), QColor(0, 255, 0), QColor(0, 255, 255),
        QColor(0, 0, 255), QColor(128, 0, 255), QColor(255, 255, 255) };
}
