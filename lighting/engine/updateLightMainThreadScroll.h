#pragma once

#include "lightPacingThread.h"

class updateLightMainThreadScroll : public lightPacingThread
{
    Q_OBJECT
public:
    explicit updateLightMainThreadScroll(QObject *parent = nullptr)
        : lightPacingThread(15, parent)
    { }
    // The loop calls emitTick(): it must end before this part of the object goes.
    ~updateLightMainThreadScroll() override { stopAndWait(); }

signals:
    void sigDviceUpdateMouseScrollColor();

protected:
    void emitTick() override { emit sigDviceUpdateMouseScrollColor(); }
};
