#pragma once

#include "CbNoticeInterface.h"

#include <QColor>
#include <QFont>
#include <QWidget>

class QGraphicsOpacityEffect;
class QPropertyAnimation;

// The toast: a rounded, semi-transparent box with one line of text that stays
// opaque for a moment, fades out and hides itself.
class CbNotice : public QWidget, public CbNoticeInterface
{
    Q_OBJECT
public:
    explicit CbNotice(QWidget *parent = nullptr);
    ~CbNotice() override;

    void setFontPixelSize(int px);
    void setHeight(int h);
    void setHideTime(int ms);
    // Theme colours of the text and of the box, and the text font.
    void setColors(const QColor &textColor, const QColor &bgColor);
    void setTextFont(const QFont &font);
    QColor textColor() const { return m_textColor; }
    QColor bgColor() const { return m_bgColor; }
    int hideTime() const;
    int textWidth() const;
    // Colours of the text and outline and of the rounded fill; repaints.
    void setTextColor(const QColor &color)
    {
        m_textColor = color;
        update();
    }
    void setFillColor(const QColor &color)
    {
        m_bgColor = color;
        update();
    }
    QColor fillColor() const { return m_bgColor; }

    QString text() const { return m_text; }
    QPoint defaultPos() const { return m_defaultPos; }
    // Corner radius of the box for the current height.
    int cornerRadius() const;

    void showText(const QString &text, QPoint pos) override;
    void showTextDefault(const QString &text) override;
    void showAgain() override;

signals:
    void sigFinished();

public slots:
    void onActiveHideAnimation();
    void onHideAnimotionFinish();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void startShow();

    int m_hideTime = 1000;
    QColor m_textColor { 255, 49, 53, 255 };
    QColor m_bgColor { 25, 25, 25, 200 };
    QPoint m_defaultPos;
    QString m_text;
    QPropertyAnimation *m_hideAnimation = nullptr;
    QGraphicsOpacityEffect *m_opacityEffect = nullptr;
    QFont m_font { QStringLiteral("Microsoft YaHei"), 8, 50, false };
};
