#pragma once

#include <QColor>
#include <QList>
#include <QPair>
#include <QWidget>

class ColorBuildUpSlider;

// A horizontal gradient bar with draggable colour stops. Whenever the stops
// are set or one moves, the whole gradient goes out as two parallel lists:
// stop positions (0.0 to 1.0) and stop colours, in stop order. Stops keep
// their index while dragged and may pass one another.
class ColorBuildUpToolArea : public QWidget
{
    Q_OBJECT
public:
    // One stop: the colour of its pointer and the stop colour.
    using ColorPair = QPair<QColor, QColor>;

    explicit ColorBuildUpToolArea(QWidget *parent = nullptr);

    // Builds the stops, spaced evenly over the current width.
    void setColorStops(const QList<ColorPair> &pairs, int count);

    QList<ColorPair> m_colorPairs;
    QList<double> m_positions;
    QList<QColor> m_stopColors;
    QList<ColorBuildUpSlider *> m_sliders;
    int m_segmentCount = 0;
    ColorBuildUpSlider *m_dragSlider = nullptr;
    bool m_isDragging = false;

signals:
    void sigUpdataColorBuildUp(QList<double>, QList<QColor>);

public slots:
    void onSelectSliderStatus(bool selStatus);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
};
