#pragma once

#include "lightPacingThread.h"

class updateLightMainThreadSide : public lightPacingThread
{
    Q_OBJECT
public:
    explicit updateLightMainThreadSide(QObject *parent = nullptr)
        : lightPacingThread(15, parent)
    { }
    // The loop calls emitTick(): it must end before this part of the object goes.
    ~updateLightMainThreadSide() override { stopAndWait(); }

signals:
    void sigDviceUpdateAllKeyColorSide();

protected:
    void emitTick() override { emit sigDviceUpdateAllKeyColorSide(); }
};
