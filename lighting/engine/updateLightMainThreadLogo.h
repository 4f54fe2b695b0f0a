#pragma once

#include "lightPacingThread.h"

class updateLightMainThreadLogo : public lightPacingThread
{
    Q_OBJECT
public:
    explicit updateLightMainThreadLogo(QObject *parent = nullptr)
        : lightPacingThread(15, parent)
    { }
    // The loop calls emitTick(): it must end before this part of the object goes.
    ~updateLightMainThreadLogo() override { stopAndWait(); }

signals:
    void sigDviceUpdateMouseLogoColor();

protected:
    void emitTick() override { emit sigDviceUpdateMouseLogoColor(); }
};
