#pragma once

#include <QColor>
#include <QToolButton>

// One LED marker of the mouse picture: a soft disc in the colour the mouse
// light engine gives it.
class mouseLightButtonCustom : public QToolButton
{
    Q_OBJECT
public:
    explicit mouseLightButtonCustom(QWidget *parent = nullptr);

    void setColor(const QColor &color);
    QColor color() const { return m_color; }
    void setLedSize(int width, int height);
    void setLedPosition(int x, int y);

    int m_width = 10;
    int m_height = 10;
    int m_x = 0;
    int m_y = 0;
    // The LED's number in the layout file and whether the mouse has it (1).
    int Index = 0;
    int validStatus = 0;
    int m_savedX = 0;
    int m_savedY = 0;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_color { 0, 255, 0, 200 };
};
