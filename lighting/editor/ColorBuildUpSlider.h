#pragma once

#include <QColor>
#include <QWidget>

// One stop handle of the gradient builder: a square of the stop colour over
// a pointer that points down at the bar.
class ColorBuildUpSlider : public QWidget
{
    Q_OBJECT
public:
    explicit ColorBuildUpSlider(int stopIndex, QWidget *parent = nullptr);

    void setColors(const QColor &pointerColor, const QColor &stopColor);

    int m_stopIndex = 0;
    QColor m_pointerColor;
    QColor m_stopColor;

signals:
    void sigSelectSliderStatus(bool);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
};
