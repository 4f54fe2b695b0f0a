/*
 * Declares the scene-item toast, which implements CbNoticeInterface over a QGraphicsWidget; the
 * opacity effect and the hide animation are children of the item, and the animation's end drives
 * sigFinished and the hide.
 */
#pragma once

#include "CbNoticeInterface.h"

#include <QColor>
#include <QGraphicsWidget>

class QGraphicsOpacityEffect;
class QPropertyAnimation;

// The toast as an item of a graphics scene.
class CbGraphicsNotice : public QGraphicsWidget, public CbNoticeInterface
{
    Q_OBJECT
public:
    explicit CbGraphicsNotice(QGraphicsItem *parent = nullptr);
    ~CbGraphicsNotice() override;

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

    void showText(const QString &text, QPoint pos) override;
    void showTextDefault(const QString &text) override;
    void showAgain() override;

    void setFontPixelSize(int px);
    void setHeight(int h);
    void setBackgroundColor(const QColor &color);
    void setAnimationDuration(int ms);
    int textWidth() const;
    int width() const;
    int height() const;

    QString text() const { return m_text; }
    QPoint defaultPos() const { return m_defaultPos; }

signals:
    // Emitted when the fade ends, just before the item hides.
    void sigFinished();

public slots:
    void onActiveHideAnimation();
    void onHideAnimotionFinish();

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;

private:
    void placeAndStart(QPoint centre);

    QColor m_textColor { 254, 254, 254, 255 };
    // Alpha 160 keeps the box see-through behind the near-opaque white text.
    QColor m_bgColor { 25, 25, 25, 160 };
    QPoint m_defaultPos;
    QString m_text;
    QPropertyAnimation *m_hideAnimation = nullptr;
    QGraphicsOpacityEffect *m_opacityEffect = nullptr;
};
