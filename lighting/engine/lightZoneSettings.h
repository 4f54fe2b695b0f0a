#pragma once

#include "colorInfoData.h"

#include <algorithm>

// Working copy of one light zone's settings, decoded from a colorInfoData.
struct lightZoneSettings
{
    int ledType = 0;
    int levelKey = 0; // brightness + 1
    int speed = 0;
    int r = 0, g = 0, b = 0;
    int bgR = 0, bgG = 0, bgB = 0;
    int direction = 0; // 6 stored as 0, 7 as 1
    int modeType = 1;
    int openOrClose = 0;
    int update = 0;

    static lightZoneSettings fromConfig(const colorInfoData &c)
    {
        lightZoneSettings s;
        s.ledType = c.ledType;
        s.levelKey = c.ledBrightness + 1;
        s.speed = c.ledSpeed;
        // Colours come from profile files and device replies: hold them to
        // what a channel can be.
        s.r = channel(c.ledModeR);
        s.g = channel(c.ledModeG);
        s.b = channel(c.ledModeB);
        s.bgR = channel(c.ledBgR);
        s.bgG = channel(c.ledBgG);
        s.bgB = channel(c.ledBgB);
        s.direction = c.ledDirection == 6 ? 0 : (c.ledDirection == 7 ? 1 : c.ledDirection);
        s.modeType = c.ledModeType;
        s.openOrClose = c.ledOpenOrClose;
        s.update = c.ledUpdate;
        return s;
    }
    static int channel(int v) { return std::clamp(v, 0, 255); }
    bool backgroundBlack() const { return bgR == 0 && bgG == 0 && bgB == 0; }
    bool colourBlack() const { return r == 0 && g == 0 && b == 0; }
};
