#pragma once

#include <QColor>
#include <QToolButton>

// One side-light LED of the keyboard drawing: a thin bar glowing in its colour,
// brightest in the middle and fading to transparent at both ends.
class sideLightButtonCustom : public QToolButton
{
    Q_OBJECT
public:
    explicit sideLightButtonCustom(QWidget *parent = nullptr);

    void setColor(QColor color);
    void setFixedSize(int w, int h);
    void setPosition(int x, int y);

    QColor color() const { return m_color; }
    QPoint position() const { return QPoint(m_posX, m_posY); }
    QPoint homePosition() const { return QPoint(m_homeX, m_homeY); }

    int m_index = 0;
    int m_validity = 0;
    bool m_drawRounded = false;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_width = 10;
    int m_height = 10;
    int m_posX = 0;
    int m_posY = 0;
    int m_homeX = 0;
    int m_homeY = 0;
    QColor m_color { 0, 0, 0, 128 };
};
