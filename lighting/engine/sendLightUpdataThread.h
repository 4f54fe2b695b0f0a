#pragma once

#include "lightPacingThread.h"

class sendLightUpdataThread : public lightPacingThread
{
    Q_OBJECT
public:
    explicit sendLightUpdataThread(QObject *parent = nullptr)
        : lightPacingThread(30, parent)
    { }
    // The loop calls emitTick(): it must end before this part of the object goes.
    ~sendLightUpdataThread() override { stopAndWait(); }

signals:
    void sigDviceUpdateAllKeyColorSendKeyboardHid();

protected:
    void emitTick() override { emit sigDviceUpdateAllKeyColorSendKeyboardHid(); }
};
