/*
 * Holds the gradient stops as parallel lists of positions and colours, with one slider widget per
 * stop. setColorStops rebuilds everything; a slider's press and release toggle the drag state, and
 * mouseMoveEvent moves the dragged slider and rewrites its position. paintEvent draws the lists as
 * a linear gradient, and each rebuild or move emits the lists through sigUpdataColorBuildUp.
 */
#include "ColorBuildUpToolArea.h"

#include "ColorBuildUpSlider.h"

#include <QDebug>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <cmath>

ColorBuildUpToolArea::ColorBuildUpToolArea(QWidget *parent)
    : QWidget(parent)
{
    qDebug() << "--------------------- ColorBuildUpToolArea init OVER -----------------------";
}

void ColorBuildUpToolArea::setColorStops(const QList<ColorPair> &pairs, int count)
{
    // A new set of stops replaces the earlier one.
    qDeleteAll(m_sliders);
    m_sliders.clear();
    m_positions.clear();
    m_stopColors.clear();
    m_dragSlider = nullptr;
    m_isDragging = false;

    // Only as many stops as there are pairs for.
    count = qBound(0, count, pairs.size());
    m_colorPairs = pairs.mid(0, count);
    // With no stops this is -1.
    m_segmentCount = count - 1;

    // Positions are spread evenly: four stops give 0, 1/3, 2/3 and 1; a single stop gets only 1.0.
    if (count > 1) {
        m_positions.append(0.0);
        for (int i = 1; i <= count - 2; ++i)
            m_positions.append(double(i) / double(count - 1));
    }
    if (count > 0)
        m_positions.append(1.0);

    // Spacing uses the width at call time. At a width of 185 with six stops it is (185 - 12) / 5 =
    // 34, so the handles sit at x = 0, 34, ..., 170.
    const int spacing = count > 1 ? (width() - 12) / (count - 1) : 0;
    for (int i = 0; i < count; ++i) {
        auto *slider = new ColorBuildUpSlider(i, this);
        slider->setColors(m_colorPairs.at(i).first, m_colorPairs.at(i).second);
        connect(slider, SIGNAL(sigSelectSliderStatus(bool)), this, SLOT(onSelectSliderStatus(bool)));
        m_sliders.append(slider);
        slider->setGeometry(i * spacing, 12, 10, 20);
        slider->show();
        m_stopColors.append(m_colorPairs.at(i).second);
    }
    emit sigUpdataColorBuildUp(m_positions, m_stopColors);
    update();
}

void ColorBuildUpToolArea::onSelectSliderStatus(bool selStatus)
{
    if (selStatus) {
        m_dragSlider = qobject_cast<ColorBuildUpSlider *>(sender());
        m_isDragging = m_dragSlider != nullptr;
    } else {
        m_isDragging = false;
        m_dragSlider = nullptr;
    }
}

void ColorBuildUpToolArea::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::RightButton)
        qDebug() << "---------- RightButton ---------";
    update();
}

void ColorBuildUpToolArea::mouseReleaseEvent(QMouseEvent *event) { QWidget::mouseReleaseEvent(event); }

void ColorBuildUpToolArea::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_isDragging || !m_dragSlider)
        return;
    // Positions are fractions of width() - 12, the range the handles are laid out over. At a width
    // of 185, x = 90 gives 90 / 173, about 0.52.
    const int x = int(std::lround(event->localPos().x()));
    if (x < 0 || x > width())
        return;
    const double f = double(x) / double(width() - 12);
    // Only positions strictly between 0 and 1 are taken, so at a width of 185 any x from 173 on is
    // ignored.
    if (!(f > 0.0 && f < 1.0))
        return;
    m_dragSlider->setGeometry(x, 12, 10, 20);
    // Sliders are stored in stop order, so indexOf gives the stop whose position changes.
    const int stop = m_sliders.indexOf(m_dragSlider);
    if (stop >= 0 && stop < m_positions.size())
        m_positions[stop] = f;
    emit sigUpdataColorBuildUp(m_positions, m_stopColors);
    update();
}

void ColorBuildUpToolArea::wheelEvent(QWheelEvent *event)
{
    if (event->angleDelta().y() != 0)
        qDebug() << "--------------------wheelEvent degrees:" << event->angleDelta().y();
}

void ColorBuildUpToolArea::paintEvent(QPaintEvent *event)
{
    QPainter p(this);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    QLinearGradient gradient(QPointF(0, 10), QPointF(width(), 10));
    for (int i = 0; i < m_positions.size() && i < m_stopColors.size(); ++i)
        gradient.setColorAt(qBound(0.0, m_positions.at(i), 1.0), m_stopColors.at(i));
    p.setBrush(gradient);
    p.drawRect(QRect(QPoint(6, 35), QPoint(width() - 7, 69)));
    p.end();
    QWidget::paintEvent(event);
}

void ColorBuildUpToolArea::resizeEvent(QResizeEvent *) { }
