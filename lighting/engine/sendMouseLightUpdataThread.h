#pragma once

#include "lightPacingThread.h"

class sendMouseLightUpdataThread : public lightPacingThread
{
    Q_OBJECT
public:
    explicit sendMouseLightUpdataThread(QObject *parent = nullptr)
        : lightPacingThread(30, parent)
    { }
    // The loop calls emitTick(): it must end before this part of the object goes.
    ~sendMouseLightUpdataThread() override { stopAndWait(); }

signals:
    void sigDviceUpdateAllMouseKeyColorSendKeyboardHid();

protected:
    void emitTick() override { emit sigDviceUpdateAllMouseKeyColorSendKeyboardHid(); }
};
