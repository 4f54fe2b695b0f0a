/*
 * Builds the level slider: a QSlider whose value changes are passed on as sigValueChanged, styled
 * from the data manager's theme, with a painted title and a row of ticks. setMaxValue sizes the
 * whole widget from its current width, so the tick spacing the paint uses and the slider's range
 * change together. resizeEvent then lays the slider over the band between the title and the ticks.
 */
#include "SliderToolArea.h"

#include "DDataManager.h"
#include "SliderHold.h"

#include <QPainter>
#include <QSlider>
#include <QStringList>

namespace {
// Component i of a split "r,g,b" string as an int. A missing part gives 0, and so does one
// QString::toInt cannot read.
int firstComponent(const QStringList &parts, int i) { return i < parts.size() ? parts.at(i).trimmed().toInt() : 0; }
} // namespace

SliderToolArea::SliderToolArea(QWidget *parent)
    : QWidget(parent)
{
    m_slider = new QSlider(Qt::Horizontal, this);
    m_slider->setMinimum(0);
    m_slider->setPageStep(1);
    connect(m_slider, SIGNAL(valueChanged(int)), this, SIGNAL(sigValueChanged(int)));
    m_hold = new SliderHold(m_slider);

    const ThemeColor theme = DDataManager::instance()->m_themeColor;
    const QStringList text = theme.DeviceColorToolSliderTextColor.split(QLatin1Char(','));
    setThemeStyle(firstComponent(text, 0), firstComponent(text, 1), firstComponent(text, 2),
        theme.DeviceColorToolSliderTopColor, theme.DeviceColorToolSliderBottomColor, theme.TextFont);
}

void SliderToolArea::setThemeStyle(
    int r, int g, int b, const QString &topColor, const QString &bottomColor, const QString &fontFamily)
{
    m_slider->setStyleSheet(
        QStringLiteral("QSlider::add-page:Horizontal{background-color: rgb(%1);height:8px;border-radius:4px;}"
                       "QSlider::sub-page:Horizontal{background-color: rgb(%2);height:8px;border-radius:4px;}"
                       "QSlider::groove:Horizontal{background:transparent;height:8px;border-radius:4px;}"
                       "QSlider::handle:Horizontal{height:16px;width:20px;"
                       "border-image:url(:/images/deviceLed/sliderDef.png);margin:-8 0px;}")
            .arg(topColor, bottomColor));
    m_textR = r;
    m_textG = g;
    m_textB = b;
    m_fontFamily = fontFamily;
    update();
}

void SliderToolArea::setMaxValue(int n)
{
    m_maxValue = n > 0 ? n : 1;
    // The 18 pixels are the 9-pixel margin the paint leaves before the first tick and after the
    // last. Example: width 200 and n 4 give x 45.5; its first decimal, 5, rounds it up to 46, and
    // the widget becomes 4 * 46 + 18 = 202 wide. The result depends on the width the widget has
    // when this is called, which the fixed size then replaces.
    float x = float(width() - 18) / float(m_maxValue);
    // The step is rounded up from a first decimal of 4.
    if (int(10 * x) % 10 >= 4)
        x += 1;
    m_stepWidth = int(x);
    m_fixedWidth = n * m_stepWidth + 18;
    if (m_fixedWidth < 18)
        m_fixedWidth = 18;
    // The height of 55 holds the title band, the slider at 20 to 49 and the ticks at 50 to 55.
    setFixedSize(m_fixedWidth, 55);
    m_slider->setMaximum(n);
    update();
}

void SliderToolArea::setValue(int v) { m_slider->setValue(v); }

void SliderToolArea::dropDrag() { m_hold->drop(); }

void SliderToolArea::setTexts(const QString &title, const QString &minText, const QString &maxText)
{
    m_title = title;
    m_minText = minText;
    m_maxText = maxText;
}

void SliderToolArea::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_slider->setGeometry(QRect(QPoint(0, 20), QPoint(contentsRect().width() - 1, 49)));
}

void SliderToolArea::paintEvent(QPaintEvent *event)
{
    QPainter p(this);
    p.setPen(QColor(m_textR, m_textG, m_textB, 255));
    // One tick for each position from 0 to m_maxValue, so m_maxValue + 1 ticks, starting 9 pixels
    // in from the left and m_stepWidth apart.
    for (int k = 0; k <= m_maxValue; ++k) {
        const int x = 9 + k * m_stepWidth;
        p.drawLine(x, 50, x, 55);
    }
    QFont font(m_fontFamily);
    font.setPointSize(11);
    p.setFont(font);
    p.drawText(QRect(0, 0, 80, 25), Qt::AlignLeft | Qt::AlignVCenter, m_title);
    p.end();
    QWidget::paintEvent(event);
}
