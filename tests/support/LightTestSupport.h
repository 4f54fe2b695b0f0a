#pragma once

#include "CustomLedKeyItem.h"
#include "colorInfoData.h"

#include <QColor>
#include <QList>
#include <QStringList>

#include <list>
#include <memory>
#include <vector>

class keyboardButCustom;
class lightDealMain;
class sideLightButtonCustom;
class mouseLightButtonCustom;

// Shared set-up of the lighting engine tests.
namespace LightTestSupport {

// A light setting: mode, colours and the usual defaults (full brightness of
// five levels, speed 2, direction 0, single colour).
colorInfoData config(int ledType, QColor mode = QColor(200, 100, 50), QColor background = QColor(0, 0, 0),
    int direction = 0, bool fullColour = false, int brightness = 4, int speed = 2);

// The 132 key widgets of a drawn keyboard, each at its own grid cell.
struct KeyGrid
{
    std::vector<std::unique_ptr<keyboardButCustom>> keys;
    // Hands every widget to the engine's grid slots.
    void attach(lightDealMain &engine);
};
KeyGrid makeKeyGrid();

// Side LED widgets; valid[i] is the LED's valid status.
struct SideLeds
{
    std::vector<std::unique_ptr<sideLightButtonCustom>> leds;
    QList<sideLightButtonCustom *> list() const;
};
SideLeds makeSideLeds(int count, const std::vector<int> &valid = {});

// Mouse LED markers; validCount markers are valid, the rest not.
struct MouseLeds
{
    std::vector<std::unique_ptr<mouseLightButtonCustom>> leds;
    QList<mouseLightButtonCustom *> list() const;
};
MouseLeds makeMouseLeds(int count = 18, int validCount = 8);

// Keys of a custom-light scheme as a file stores them, one row each:
// "usage,row,column,red,green,blue" (the usage is kept as written).
std::list<CustomLedKeyItem> schemeKeys(const QStringList &rows);

// RGB of a colour as text, for readable comparisons ("200,100,50,180").
QString rgba(const QColor &c);

} // namespace LightTestSupport
