#pragma once

#include <QWidget>

class QLabel;
class QSlider;

// A labelled level slider of the LCD dialog: title above, the minimum and
// maximum captions on either side. Minimum 0, page step 1, tracking on.
class LcdSliderArea : public QWidget
{
    Q_OBJECT
public:
    explicit LcdSliderArea(QWidget *parent = nullptr);

    void setTexts(const QString &title, const QString &minText, const QString &maxText);
    void setMaxValue(int max);
    void setValue(int value);
    int value() const;
    int maxValue() const;
    QSlider *slider() const { return m_slider; }

signals:
    // Every change of the value, by the user or by setValue.
    void sigValueChanged(int value);

private:
    QLabel *m_title = nullptr;
    QLabel *m_minText = nullptr;
    QLabel *m_maxText = nullptr;
    QSlider *m_slider = nullptr;
};
