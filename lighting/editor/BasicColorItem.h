#pragma once

#include <QColor>
#include <QLabel>

// One colour swatch: a 12 x 12 square of its colour. Preset swatches have
// the slot index -1, the user's own swatches their slot 0 to 8.
class BasicColorItem : public QLabel
{
    Q_OBJECT
public:
    explicit BasicColorItem(const QColor &color, QWidget *parent = nullptr);

    void setColor(const QColor &color);
    QColor color() const { return m_color; }

    QColor m_color;
    int m_slotIndex = -1;

signals:
    void itemClickedSignal(QColor);
    void sigBasicColorItemMouseRightButtonPress();
    void sigBasicColorItemMouseEnter();
    void sigBasicColorItemMouseLeave();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
};
