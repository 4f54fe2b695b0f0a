#pragma once

#include "lightPacingThread.h"

class updateMouseLightMainThreadUI : public lightPacingThread
{
    Q_OBJECT
public:
    explicit updateMouseLightMainThreadUI(QObject *parent = nullptr)
        : lightPacingThread(30, parent)
    { }
    // The loop calls emitTick(): it must end before this part of the object goes.
    ~updateMouseLightMainThreadUI() override { stopAndWait(); }

signals:
    void sigDviceUpdateMouseAllColorUI();

protected:
    void emitTick() override { emit sigDviceUpdateMouseAllColorUI(); }
};
