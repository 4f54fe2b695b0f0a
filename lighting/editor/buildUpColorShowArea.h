/*
 * Declares the preview strip, which keeps the positions and colours it was last given so the owner
 * can read them back. isValid turns true on the first setColorBuildUp and stays true.
 */
#pragma once

#include <QColor>
#include <QList>
#include <QWidget>

// Preview strip of a colour build-up: a horizontal gradient through the stops.
class buildUpColorShowArea : public QWidget
{
    Q_OBJECT
public:
    explicit buildUpColorShowArea(QWidget *parent = nullptr);

    void setColorBuildUp(const QList<double> &positions, const QList<QColor> &colors);
    bool isValid() const { return m_isValid; }
    QList<double> positions() const { return m_positions; }
    QList<QColor> colors() const { return m_colors; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QList<double> m_positions;
    QList<QColor> m_colors;
    bool m_isValid = false;
};
