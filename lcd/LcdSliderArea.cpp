/*
 * Lays out a title above a slider flanked by its minimum and maximum captions, and forwards every
 * value change of the slider as sigValueChanged.
 */
#include "LcdSliderArea.h"

#include <QGridLayout>
#include <QLabel>
#include <QSlider>

LcdSliderArea::LcdSliderArea(QWidget *parent)
    : QWidget(parent)
    , m_title(new QLabel(this))
    , m_minText(new QLabel(this))
    , m_maxText(new QLabel(this))
    , m_slider(new QSlider(Qt::Horizontal, this))
{
    auto *layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    // The title spans all three columns of row 0, centred over the caption, slider and caption of
    // row 1.
    layout->addWidget(m_title, 0, 0, 1, 3, Qt::AlignHCenter);
    layout->addWidget(m_minText, 1, 0);
    layout->addWidget(m_slider, 1, 1);
    layout->addWidget(m_maxText, 1, 2);
    m_slider->setMinimum(0);
    // The levels run from 0 to 4 by default; setMaxValue moves the top.
    m_slider->setMaximum(4);
    m_slider->setPageStep(1);
    m_slider->setSingleStep(1);
    m_slider->setTracking(true);
    setStyleSheet(QStringLiteral("QLabel { color: rgb(200, 200, 200); }"
                                 "QSlider::groove:horizontal { height: 4px; background: rgb(90, 90, 90); }"
                                 "QSlider::sub-page:horizontal { background: rgb(255, 49, 53); }"
                                 "QSlider::handle:horizontal { width: 12px; margin: -5px 0; border-radius: 6px;"
                                 " background: rgb(255, 49, 53); }"));
    // This is a signal-to-signal connection in the string syntax, checked only at run time; the
    // forwarded value is exactly the slider's.
    connect(m_slider, SIGNAL(valueChanged(int)), this, SIGNAL(sigValueChanged(int)));
}

void LcdSliderArea::setTexts(const QString &title, const QString &minText, const QString &maxText)
{
    m_title->setText(title);
    m_minText->setText(minText);
    m_maxText->setText(maxText);
}

// A negative maximum is raised to 0, which leaves the slider a single position.
void LcdSliderArea::setMaxValue(int max) { m_slider->setMaximum(qMax(0, max)); }

void LcdSliderArea::setValue(int value) { m_slider->setValue(value); }

int LcdSliderArea::value() const { return m_slider->value(); }

int LcdSliderArea::maxValue() const { return m_slider->maximum(); }
