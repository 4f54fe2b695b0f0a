/*
 * Shows a toast as a graphics-scene item: a show call sets the text, sizes the item to it, centres
 * it on a point and starts one opacity animation that holds it opaque, fades it and, when
 * finished, emits sigFinished and hides it. The animation targets the opacity effect made in the
 * constructor.
 */
#include "CbGraphicsNotice.h"

#include <QFontMetrics>
#include <QGraphicsOpacityEffect>
#include <QGraphicsSceneMouseEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPropertyAnimation>
#include <QScreen>

CbGraphicsNotice::CbGraphicsNotice(QGraphicsItem *parent)
    : QGraphicsWidget(parent)
{
    if (parent) {
        const QRectF r = parent->boundingRect();
        m_defaultPos = QPoint(int(r.width() * 0.5), int(r.height() * 2 / 3));
    } else {
        const QScreen *screen = QGuiApplication::primaryScreen();
        // Without a screen the invalid QSize(-1, -1) gives the point (0, 0) after integer
        // division.
        const QSize size = screen ? screen->size() : QSize();
        m_defaultPos = QPoint(size.width() / 2, 2 * size.height() / 3);
    }

    QFont f = font();
    f.setPixelSize(20);
    setFont(f);

    m_opacityEffect = new QGraphicsOpacityEffect(this);
    m_opacityEffect->setOpacity(1.0);
    setGraphicsEffect(m_opacityEffect);
    m_hideAnimation = new QPropertyAnimation(m_opacityEffect, "opacity", this);
    m_hideAnimation->setEasingCurve(QEasingCurve::Linear);
    connect(m_hideAnimation, SIGNAL(finished()), this, SLOT(onHideAnimotionFinish()));
    setVisible(false);
}

CbGraphicsNotice::~CbGraphicsNotice()
{
    // The animation is deleted before the effect it animates; clearing the effect deletes it.
    delete m_hideAnimation;
    m_hideAnimation = nullptr;
    setGraphicsEffect(nullptr);
    m_opacityEffect = nullptr;
}

void CbGraphicsNotice::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    painter->setRenderHint(QPainter::Antialiasing);
    QPen pen;
    pen.setBrush(m_textColor);
    painter->setPen(pen);
    const QRectF r = boundingRect();
    // Type 0 rounds by height (40 gives 22, 30 gives 12, below 25 gives 3), type 1 uses radius 2,
    // and any other type draws the text with no box.
    if (m_type == 0 || m_type == 1) {
        int radius = 2;
        if (m_type == 0)
            radius = m_height >= 38 ? 22 : (m_height >= 25 ? 12 : 3);
        QPainterPath outline;
        outline.addRoundedRect(r, radius, radius, Qt::AbsoluteSize);
        painter->fillPath(outline, m_bgColor);
    }
    painter->setFont(font());
    painter->drawText(r, Qt::AlignCenter | Qt::TextWordWrap, m_text);
}

void CbGraphicsNotice::showText(const QString &text, QPoint pos)
{
    m_text = text;
    placeAndStart(pos.isNull() ? m_defaultPos : pos);
}

void CbGraphicsNotice::showTextDefault(const QString &text)
{
    m_text = text;
    placeAndStart(m_defaultPos);
}

void CbGraphicsNotice::showAgain() { placeAndStart(m_defaultPos); }

void CbGraphicsNotice::placeAndStart(QPoint centre)
{
    // 18 px of padding on each side: text 50 px wide gives an 86 px item whose left edge sits 43
    // px left of the centre.
    resize(textWidth() + 36, m_height);
    setPos(centre.x() - width() / 2, centre.y() - height() / 2);

    m_hideAnimation->stop();
    setVisible(true);
    m_opacityEffect->setOpacity(1.0);
    // Opacity clamps to 0..1, so with m_showTime 1300 the value falls from 2.3 over 2300 ms, stays
    // at 1 for 1300 ms and fades over the last 1000 ms.
    m_hideAnimation->setStartValue(double(float(m_showTime) / 1000.0f + 1.0f));
    m_hideAnimation->setEndValue(0.0);
    m_hideAnimation->setDuration(m_showTime + 1000);
    m_hideAnimation->setEasingCurve(QEasingCurve::Linear);
    m_hideAnimation->start();
    update();
}

void CbGraphicsNotice::setFontPixelSize(int px)
{
    QFont f = font();
    f.setPixelSize(px);
    setFont(f);
    update();
}

void CbGraphicsNotice::setHeight(int h)
{
    m_height = h;
    resize(size().width(), h);
    update();
}

void CbGraphicsNotice::setBackgroundColor(const QColor &color)
{
    m_bgColor = color;
    update();
}

// placeAndStart sets the duration again, so this lasts only until the next show.
void CbGraphicsNotice::setAnimationDuration(int ms) { m_hideAnimation->setDuration(ms); }

int CbGraphicsNotice::textWidth() const { return QFontMetrics(font()).horizontalAdvance(m_text); }

int CbGraphicsNotice::width() const { return int(size().width()); }

int CbGraphicsNotice::height() const { return int(size().height()); }

// Restarts a stopped fade from its start value; start() does nothing while it runs.
void CbGraphicsNotice::onActiveHideAnimation() { m_hideAnimation->start(); }

void CbGraphicsNotice::onHideAnimotionFinish()
{
    emit sigFinished();
    setVisible(false);
}

void CbGraphicsNotice::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    // Accepting keeps the press from reaching items below; the animation keeps running, so
    // sigFinished still comes when it ends.
    event->accept();
    setVisible(false);
}
