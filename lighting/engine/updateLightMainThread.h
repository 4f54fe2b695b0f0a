#pragma once

#include "lightPacingThread.h"

class updateLightMainThread : public lightPacingThread
{
    Q_OBJECT
public:
    explicit updateLightMainThread(QObject *parent = nullptr)
        : lightPacingThread(15, parent)
    { }
    // The loop calls emitTick(): it must end before this part of the object goes.
    ~updateLightMainThread() override { stopAndWait(); }

signals:
    void sigDviceUpdateAllKeyColor();

protected:
    void emitTick() override { emit sigDviceUpdateAllKeyColor(); }
};
