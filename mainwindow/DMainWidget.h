#pragma once

#include <QWidget>

// The main window of the utility.
class DMainWidget : public QWidget
{
    Q_OBJECT
public:
    explicit DMainWidget(QWidget *parent = nullptr);

    // Takes the global cursor position and adjusts the resize cursor of the
    // frameless window.
    void updateResizeRegion(int globalX, int globalY);
};
