#pragma once

#include <QColor>
#include <QLabel>

// Battery gauge of wireless devices: an outlined cell with a level bar and the
// level in percent.
class BatteryItem : public QLabel
{
    Q_OBJECT
public:
    explicit BatteryItem(QWidget *parent = nullptr);

    // Level in percent; values outside 0..100 are clamped.
    void setValue(int level);
    void setFillColor(const QColor &color);
    void setShowText(bool show);

    int value() const { return m_value; }
    int fillWidth() const { return m_fillWidth; }
    QColor fillColor() const { return m_fillColor; }
    bool showText() const { return m_showText; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_fillWidth = 0;
    QColor m_fillColor { 100, 100, 100 };
    QColor m_storedColor { 50, 50, 50 };
    int m_value = 0;
    bool m_showText = true;
};
