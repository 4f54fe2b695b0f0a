#pragma once

#include <QString>
#include <QWidget>

class QSlider;
class SliderHold;

// A horizontal slider with a title above it and one tick per step below it,
// used for brightness and speed levels. Its positions run from 0 to the
// maximum; the widget's width follows the maximum so the ticks sit evenly.
class SliderToolArea : public QWidget
{
    Q_OBJECT
public:
    explicit SliderToolArea(QWidget *parent = nullptr);

    void setThemeStyle(
        int r, int g, int b, const QString &topColor, const QString &bottomColor, const QString &fontFamily);
    void setMaxValue(int n);
    void setValue(int v);
    // Ends a press held on the slider: it lets go at once, without a word,
    // and takes the moves and the release of that press for nothing.
    void dropDrag();
    void setTexts(const QString &title, const QString &minText, const QString &maxText);

    QSlider *m_slider = nullptr;
    int m_maxValue = 1;
    QString m_title;
    QString m_minText;
    QString m_maxText;
    int m_textR = 150;
    int m_textG = 150;
    int m_textB = 150;
    QString m_fontFamily { QStringLiteral("Microsoft YaHei") };
    int m_stepWidth = 0;
    int m_fixedWidth = 0;
    SliderHold *m_hold = nullptr;

signals:
    void sigValueChanged(int value);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
};
