#pragma once

#include "lightPacingThread.h"

class updateLightMainThreadAround : public lightPacingThread
{
    Q_OBJECT
public:
    explicit updateLightMainThreadAround(QObject *parent = nullptr)
        : lightPacingThread(15, parent)
    { }
    // The loop calls emitTick(): it must end before this part of the object goes.
    ~updateLightMainThreadAround() override { stopAndWait(); }

signals:
    void sigDviceUpdateMouseAroundColor();

protected:
    void emitTick() override { emit sigDviceUpdateMouseAroundColor(); }
};
