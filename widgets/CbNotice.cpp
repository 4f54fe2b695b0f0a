/*
 * Shows the widget toast: each show call hides it, sets the text, sizes and centres the box, and
 * startShow runs one opacity animation that holds, fades and, on finishing, emits sigFinished and
 * hides. Without a parent the notice is its own frameless, translucent tool window; with one it is
 * a child widget placed in the parent's coordinates.
 */
#include "CbNotice.h"

#include <QApplication>
#include <QDesktopWidget>
#include <QGraphicsOpacityEffect>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPropertyAnimation>
#include <QScreen>

CbNotice::CbNotice(QWidget *parent)
    : QWidget(parent)
{
    if (parent) {
        // The default point comes from the parent's size at construction and does not follow later
        // resizes.
        m_defaultPos = QPoint(parent->width() / 2, 2 * parent->height() / 3);
    } else {
        const QRect desk = QApplication::desktop()->geometry();
        const QScreen *screen = QGuiApplication::primaryScreen();
        const QSize size = screen ? screen->size() : QSize();
        // Without a screen the invalid QSize(-1, -1) leaves just the desktop origin.
        m_defaultPos = QPoint(desk.x() + size.width() / 2, desk.y() + 2 * size.height() / 3);
        setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
        // Translucency lets the rounded corners show what lies behind the tool window.
        setAttribute(Qt::WA_TranslucentBackground);
    }

    QFont base;
    base.setFamily(QStringLiteral("Microsoft YaHei"));
    setFont(base);
    QFont sized = font();
    sized.setPixelSize(20);
    setFont(sized);

    m_opacityEffect = new QGraphicsOpacityEffect(this);
    m_opacityEffect->setOpacity(1.0);
    setGraphicsEffect(m_opacityEffect);
    m_hideAnimation = new QPropertyAnimation(m_opacityEffect, "opacity", this);
    m_hideAnimation->setEasingCurve(QEasingCurve::Linear);

    connect(m_hideAnimation, SIGNAL(finished()), this, SLOT(onHideAnimotionFinish()));
    hide();
}

CbNotice::~CbNotice()
{
    // Deleted before the effect so it never animates a deleted target.
    delete m_hideAnimation;
    m_hideAnimation = nullptr;
    // The widget owns its graphics effect; clearing it deletes it.
    setGraphicsEffect(nullptr);
    m_opacityEffect = nullptr;
}

void CbNotice::setFontPixelSize(int px)
{
    QFont f = font();
    f.setPixelSize(px);
    setFont(f);
    update();
}

void CbNotice::setHeight(int h)
{
    m_height = h;
    resize(width(), h);
    update();
}

void CbNotice::setHideTime(int ms) { m_hideTime = ms; }

int CbNotice::hideTime() const { return m_hideTime; }

int CbNotice::textWidth() const { return QFontMetrics(font()).horizontalAdvance(m_text); }

int CbNotice::cornerRadius() const
{
    // Height 40 gives 22, 30 gives 12 and anything below 25 gives 3.
    if (m_height >= 38)
        return 22;
    if (m_height >= 25)
        return 12;
    return 3;
}

void CbNotice::showText(const QString &text, QPoint pos)
{
    hide();
    m_text = text;
    // 18 px of padding on each side of the text.
    setFixedSize(textWidth() + 36, m_height);
    const QPoint centre = pos.isNull() ? m_defaultPos : pos;
    move(centre.x() - width() / 2, centre.y() - height() / 2);
    startShow();
}

void CbNotice::showTextDefault(const QString &text)
{
    hide();
    m_text = text;
    setFixedSize(textWidth() + 36, m_height);
    move(m_defaultPos.x() - width() / 2, m_defaultPos.y() - height() / 2);
    startShow();
}

void CbNotice::showAgain()
{
    hide();
    resize(textWidth() + 36, m_height);
    move(m_defaultPos.x() - width() / 2, m_defaultPos.y() - height() / 2);
    startShow();
}

void CbNotice::startShow()
{
    m_hideAnimation->stop();
    show();
    raise();
    activateWindow();
    m_opacityEffect->setOpacity(1.0);

    // The opacity effect clamps to 0..1, so a start value above 1 keeps the
    // notice fully opaque for m_showTime before it fades.
    const double start = double(float(m_showTime) / 1000.0f) + m_hideTime / 1000.0;
    m_hideAnimation->setStartValue(start);
    // With m_hideTime 1000 the value goes from 2.3 to 0 over 2300 ms; with 0 the end value is 1.0,
    // so the notice stays opaque for m_showTime and hides without fading.
    m_hideAnimation->setEndValue(m_hideTime <= 0 ? 1.0 : 0.0);
    m_hideAnimation->setDuration(m_showTime + m_hideTime);
    m_hideAnimation->setEasingCurve(QEasingCurve::Linear);
    m_hideAnimation->start();
    update();
}

void CbNotice::onActiveHideAnimation() { m_hideAnimation->start(); }

void CbNotice::onHideAnimotionFinish()
{
    // sigFinished comes before the hide, while the notice is still shown.
    emit sigFinished();
    hide();
}

void CbNotice::mousePressEvent(QMouseEvent *event)
{
    // Presses within 6 px of the left edge are not passed to the base handler; every press hides
    // the notice, and the running animation still ends with sigFinished.
    if (qRound(event->localPos().x()) >= 6)
        QWidget::mousePressEvent(event);
    hide();
}

void CbNotice::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPen pen;
    pen.setBrush(m_textColor);
    painter.setPen(pen);

    QPainterPath outline;
    const int radius = cornerRadius();
    // The box fills the whole widget, so its size comes from the show calls and setHeight.
    outline.addRoundedRect(QRectF(0, 0, width(), height()), radius, radius, Qt::AbsoluteSize);
    painter.fillPath(outline, m_bgColor);
    painter.setFont(font());
    painter.drawText(rect(), Qt::AlignCenter | Qt::TextWordWrap, m_text);
}

void CbNotice::setColors(const QColor &textColor, const QColor &bgColor)
{
    m_textColor = textColor;
    m_bgColor = bgColor;
    update();
}

void CbNotice::setTextFont(const QFont &font)
{
    m_font = font;
    update();
}
