/*
 * Draws a fixed 160 by 160 colour wheel with a knob that turns around a ring, and turns presses
 * into colour and rotation signals. The hue disc and its white centre fade are painted once into a
 * pixmap, and each paint adds the ring and the knob rotated by m_valueRotate. A press inside the
 * pick radius reports the colour actually drawn under the cursor, while a press on the ring, and
 * any drag after it, moves the knob and reports its position. PressWatch follows each press so
 * that one whose release went elsewhere can be ended.
 */
#include "SVColorArea.h"

#include "PressWatch.h"

#include <QConicalGradient>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QRadialGradient>

#include <cmath>

namespace {
// Presses are measured from this point, and the knob is drawn around it.
const QPoint WheelCentre(80, 80);
// A press whose truncated distance from the centre is at most this picks.
const int WheelPickRadius = 59;
} // namespace

SVColorArea::SVColorArea(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("svColorArea"));
    setFixedSize(160, 160);
    buildWheelPixmap();
    m_pressWatch = new PressWatch(this);
    connect(m_pressWatch, &PressWatch::missedRelease, this, &SVColorArea::endMissedPress);
}

void SVColorArea::buildWheelPixmap()
{
    // The pixmap is the wheel plus a 20 px margin, and the hue disc is drawn offset by that
    // margin.
    const int side = m_wheelSize + 20;
    m_wheelPixmap = QPixmap(side, side);
    m_wheelPixmap.fill(Qt::transparent);
    QPainter p(&m_wheelPixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);

    const QPointF centre(m_wheelSize / 2 + 20, m_wheelSize / 2 + 20);
    // The stops run from green back to green, so the two ends of the gradient meet without a seam.
    QConicalGradient hues(centre, -140);
    hues.setColorAt(0.0, Qt::green);
    hues.setColorAt(0.16, Qt::cyan);
    hues.setColorAt(0.32, Qt::blue);
    hues.setColorAt(0.48, Qt::magenta);
    hues.setColorAt(0.64, Qt::red);
    hues.setColorAt(0.8, Qt::yellow);
    hues.setColorAt(1.0, Qt::green);
    p.setBrush(hues);
    p.drawEllipse(QRect(QPoint(20, 20), QPoint(m_wheelSize + 19, m_wheelSize + 19)));

    // The fade goes from white at the centre to transparent at radius 52, so hues pale toward the
    // middle.
    QRadialGradient white(centre, 52, centre);
    white.setColorAt(0.0, Qt::white);
    white.setColorAt(1.0, Qt::transparent);
    p.setBrush(white);
    const int from = m_wheelSize / 2 - 32;
    const int to = m_wheelSize / 2 + m_wheelSize - 49;
    p.drawEllipse(QRect(QPoint(from, from), QPoint(to, to)));
}

void SVColorArea::setThemeColor(const QColor &color)
{
    m_themeColor = color;
    update();
}

void SVColorArea::resetRotate()
{
    m_valueRotate = 0.0;
    update();
    // With the value at 0, this reports (0, 0).
    reportRotate();
}

// A dropped press ignores later drags and ends without a second sigMouseIsPress(false).
void SVColorArea::dropPress()
{
    m_pressWatch->ended();
    if (!m_pressHeld)
        return;
    m_pressHeld = false;
    m_pressDropped = true;
}

// Unlike endMissedPress, this clears the press without emitting anything and tells the caller
// whether it did.
bool SVColorArea::takeMissedRelease()
{
    if (!m_pressHeld || !m_pressWatch->releasedElsewhere())
        return false;
    m_pressWatch->ended();
    m_pressHeld = false;
    m_pressDropped = false;
    return true;
}

void SVColorArea::endMissedPress()
{
    if (!m_pressHeld)
        return;
    m_pressHeld = false;
    m_pressDropped = false;
    emit sigMouseIsPress(false);
}

// The value is truncated to an int and turned into degrees, so a value of 25 reports (25, -90).
void SVColorArea::reportRotate() { emit sigMoveingStatus(int(m_valueRotate), int(-360.0 * m_valueRotate / 100.0)); }

double SVColorArea::ringValueAt(const QPoint &p) const
{
    const int cx = (width() - 1) / 2;
    const int cy = (height() - 1) / 2;
    // The angle is measured from straight down. On this widget cx and cy are 79, so a point below
    // the centre gives 50, one to the right gives 75 and one above gives 100.
    const double theta = std::atan2(double(p.x() - cx), double(p.y() - cy));
    const double v = 100.0 / 360.0 * (180.0 + theta * 180.0 / M_PI);
    return qBound(0.0, v, 100.0);
}

void SVColorArea::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.drawPixmap(0, 0, m_wheelPixmap);

    QConicalGradient ring(QPointF(70, 70), 83);
    ring.setColorAt(0.0, QColor(255, 255, 255));
    ring.setColorAt(1.0, QColor(0, 0, 0));
    p.setPen(QPen(QBrush(ring), 6, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRect(QPoint(10, 10), QPoint(149, 149)));

    // The knob turns by -3.6 degrees per unit, so a value of 75 gives -270 and puts the knob on
    // the right, where that value was picked.
    const double angle = -360.0 * m_valueRotate / 100.0;
    p.setPen(Qt::NoPen);
    p.translate(WheelCentre);
    p.rotate(angle);
    QLinearGradient knob(QPointF(0, 0), QPointF(16, 16));
    knob.setColorAt(0.0, m_themeColor);
    knob.setColorAt(1.0, m_knobLightColor);
    p.setBrush(knob);
    p.drawEllipse(QRect(QPoint(-10, -78), QPoint(5, -63)));
    p.end();
}

void SVColorArea::mousePressEvent(QMouseEvent *event)
{
    // A press lasts until no button is down: another button pressed while
    // one is held neither starts a press nor moves the knob.
    if (event->buttons() & ~event->button())
        return;
    const QPoint pos = event->localPos().toPoint();
    const float dx = float(pos.x() - WheelCentre.x());
    const float dy = float(pos.y() - WheelCentre.y());
    // The distance is truncated. For example, (120, 120) is about 56.6 from the centre, gives 56
    // and picks.
    const int distance = int(std::sqrt(dx * dx + dy * dy));

    m_pressHeld = true;
    m_pressDropped = false;
    m_pressWatch->pressed(event->button());
    emit sigMouseIsPress(true);
    if (distance <= WheelPickRadius) {
        m_pressInWheel = true;
        // The hue is always 0 and x and y are clamped to 0..255. For example, (40, 30) emits (0,
        // 40, 225).
        emit svChangedSignal(0, qBound(0, pos.x(), 255), 255 - qBound(0, pos.y(), 255));
        pickColorAt(mapToGlobal(pos));
        m_valueRotate = 0.0;
    } else {
        m_pressInWheel = false;
        m_valueRotate = ringValueAt(pos);
    }
    repaint();
    // The owner hears the knob's position before the release that ends the
    // press.
    reportRotate();
}

void SVColorArea::mouseMoveEvent(QMouseEvent *event)
{
    // Only a press that began on the ring and was not dropped drags the knob.
    if (m_pressInWheel || m_pressDropped)
        return;
    m_valueRotate = ringValueAt(event->localPos().toPoint());
    repaint();
    reportRotate();
}

void SVColorArea::mouseReleaseEvent(QMouseEvent *event)
{
    // Matches the press rule: the press ends only when no button is still down.
    if (event->buttons() != Qt::NoButton)
        return;
    const bool dropped = m_pressDropped;
    m_pressWatch->ended();
    m_pressHeld = false;
    m_pressDropped = false;
    if (!dropped)
        emit sigMouseIsPress(false);
}

bool SVColorArea::drawnPixel(const QPoint &localPos, QColor &color) const
{
    QWidget *top = window();
    // The grab reads the pixel as the window renders it, so the fade and the knob count toward the
    // colour.
    const QPixmap pixel = top->grab(QRect(mapTo(top, localPos), QSize(1, 1)));
    if (pixel.isNull())
        return false;
    const QImage image = pixel.toImage();
    if (image.isNull())
        return false;
    color = image.pixelColor(0, 0);
    return true;
}

void SVColorArea::pickColorAt(const QPoint &globalPos)
{
    QColor color;
    if (!drawnPixel(mapFromGlobal(globalPos), color))
        return;
    const int r = color.red(), g = color.green(), b = color.blue();
    emit sigGetRGB(r, g, b);
    emit sigGetHexRGB(tr("#%1%2%3").arg(
        QString::number(r, 16).toUpper(), QString::number(g, 16).toUpper(), QString::number(b, 16).toUpper()));
}
