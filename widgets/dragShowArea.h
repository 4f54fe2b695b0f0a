#pragma once

#include <QPoint>
#include <QRect>
#include <QWidget>

// Transparent layer on which the user drags out a rectangle with the left
// mouse button; the rectangle is drawn while dragging and reported on release.
class dragShowArea : public QWidget
{
    Q_OBJECT
public:
    explicit dragShowArea(QWidget *parent = nullptr);

    void setAreaColor(int red, int green, int blue);

    bool isShowing() const { return m_showing; }
    QPoint startPoint() const { return m_start; }
    QPoint currentPoint() const { return m_current; }
    QPoint endPoint() const { return m_end; }
    // The rectangle drawn for the drag in progress, whichever way it goes.
    QRect dragRect() const;

signals:
    void sigDragArea(int startX, int startY, int endX, int endY);
    void sigDragAreaMousePress();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_showing = false;
    QPoint m_start;
    QPoint m_current;
    QPoint m_end;
    int m_red = 255;
    int m_green = 49;
    int m_blue = 53;
};
