#pragma once

#include <QByteArray>
#include <QWidget>

class xmlInterface;

// The mouse performance page (report rate, profile reset). This first form keeps the profile index.
class DMousePerformanceView : public QWidget
{
    Q_OBJECT
public:
    explicit DMousePerformanceView(QWidget *parent = nullptr);
    ~DMousePerformanceView() override;

    void changeAppTheme();
    void retranslate();

    int m_profileIndex = 1;

signals:
    void sigResetoreMouseCurrentProfile();
    void sigCurIndexChanged_MouseRateNumIndex(int);
};
