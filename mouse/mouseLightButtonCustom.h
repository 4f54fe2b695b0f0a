#pragma once

#include <QColor>
#include <QToolButton>

// One LED marker of the mouse picture, painted in the colour the mouse
// lighting engine gives it.
class mouseLightButtonCustom : public QToolButton
{
    Q_OBJECT
public:
    explicit mouseLightButtonCustom(QWidget *parent = nullptr);

    void setColor(const QColor &color);
    QColor color() const { return m_color; }

    // The LED's index in the mouse's LED list and whether it exists (1).
    int m_index = 0;
    int validStatus = 0;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_color { 0, 0, 0, 128 };
};
