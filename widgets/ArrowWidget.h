#pragma once

#include <QColor>
#include <QDialog>
#include <QPainterPath>

// Frameless, slightly transparent speech bubble with a drop shadow and an
// optional arrow on its top (direction 0) or bottom (direction 1) edge. It
// hosts one content widget and hides itself when it loses activation.
class ArrowWidget : public QDialog
{
    Q_OBJECT
public:
    explicit ArrowWidget(int direction = 0, QWidget *parent = nullptr);

    void setFixedSize(int w, int h);
    void setStartPos(int x);
    void setCenterWidget(QWidget *content);

    int startPos() const { return m_startPos; }
    int direction() const { return m_direction; }
    QColor backgroundColor() const { return m_bgColor; }
    // Outline of the bubble (body and arrow) for the current size.
    QPainterPath bubblePath() const;
    // The rounded body alone and the content margins for the direction.
    QRect bodyRect() const;
    QMargins contentMargins() const;

    // Window flags of the bubble on the running platform.
    static Qt::WindowFlags bubbleWindowFlags();

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    int m_startPos = 50;
    int m_direction = 0;
    QColor m_bgColor;
};
