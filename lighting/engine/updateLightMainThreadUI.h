#pragma once

#include "lightPacingThread.h"

class updateLightMainThreadUI : public lightPacingThread
{
    Q_OBJECT
public:
    explicit updateLightMainThreadUI(QObject *parent = nullptr)
        : lightPacingThread(30, parent)
    { }
    // The loop calls emitTick(): it must end before this part of the object goes.
    ~updateLightMainThreadUI() override { stopAndWait(); }

signals:
    void sigDviceUpdateAllKeyColorUI();

protected:
    void emitTick() override { emit sigDviceUpdateAllKeyColorUI(); }
};
