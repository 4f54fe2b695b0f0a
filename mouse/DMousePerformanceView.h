#pragma once

#include <QWidget>

class SliderHold;

namespace Ui {
class DMousePerformanceView;
}

// The mouse's report rate and the reset of its current profile. The view
// only turns the user's actions into signals; the device page acts on them.
class DMousePerformanceView : public QWidget
{
    Q_OBJECT
public:
    explicit DMousePerformanceView(QWidget *parent = nullptr);
    ~DMousePerformanceView() override;

    // Moves the rate slider; a change of position is announced like a user's.
    void setRateIndex(int index);
    int rateIndex() const;
    // Ends a press on the rate slider (a handle dragged or the groove held)
    // while the page lets go of the mouse: the slider lets go at once, without
    // a word, and takes the moves and the release of that press for nothing.
    void dropDrag();
    void changeAppTheme();
    void retranslate();

    Ui::DMousePerformanceView *ui;
    int m_profileIndex = 1;

signals:
    void sigResetoreMouseCurrentProfile();
    void sigCurIndexChanged_MouseRateNumIndex(int valueNum);

private:
    SliderHold *m_rateHold = nullptr;

public slots:
    void on_pushButton_MouseProfileRestore_clicked();
    void on_pushButton_MouseProperties_clicked();
    void onValueChanged(int valueNum);
    void onSliderPressed();
    void onSliderReleased();
};
