#pragma once

#include <QColor>
#include <QList>
#include <QWidget>

// A strip that paints the gradient it is given; nothing before the first one.
class buildUpColorShowArea : public QWidget
{
    Q_OBJECT
public:
    explicit buildUpColorShowArea(QWidget *parent = nullptr);

    void setColorBuildUp(QList<double> positions, QList<QColor> colors);

    QList<double> m_positions;
    QList<QColor> m_colors;
    bool m_isValid = false;

protected:
    void paintEvent(QPaintEvent *event) override;
};
