/*
 * Builds the fixtures the lighting engine tests share: a light setting filled from colours and
 * numbers, 132 key widgets on a 6 by 22 grid that can be handed into the engine's key slots,
 * numbered side and mouse LED widgets with chosen validity, and custom-light scheme keys parsed
 * from comma-separated rows. Each maker returns a struct that owns its widgets through unique_ptr.
 * That struct must outlive any engine or list holding the raw pointers that attach() or list()
 * hand out.
 */
#include "LightTestSupport.h"

#include "keyboardButCustom.h"
#include "lightDealMain.h"
#include "mouseLightButtonCustom.h"
#include "sideLightButtonCustom.h"

#include <cstdio>

namespace LightTestSupport {

colorInfoData config(
    int ledType, QColor mode, QColor background, int direction, bool fullColour, int brightness, int speed)
{
    colorInfoData c {};
    c.ledType = ledType;
    c.ledBrightness = brightness;
    c.ledSpeed = speed;
    c.ledModeR = mode.red();
    c.ledModeG = mode.green();
    c.ledModeB = mode.blue();
    c.ledBgR = background.red();
    c.ledBgG = background.green();
    c.ledBgB = background.blue();
    c.ledDirection = direction;
    // Full colour maps to mode type 1 and single colour to 0.
    c.ledModeType = fullColour ? 1 : 0;
    return c;
}

void KeyGrid::attach(lightDealMain &engine)
{
    // Slot i gets key i, so the engine's m_keyButtons must have room for all 132 widgets.
    for (size_t i = 0; i < keys.size(); ++i)
        engine.m_keyButtons[i] = keys[i].get();
}

KeyGrid makeKeyGrid()
{
    KeyGrid grid;
    for (int slot = 0; slot < 132; ++slot) {
        auto key = std::make_unique<keyboardButCustom>();
        // Placement is row by row, 22 cells to a row: slot 23 lands in row 1, column 1, and slot
        // 131 in row 5, column 21.
        key->setKeyCell(slot / 22, slot % 22);
        grid.keys.push_back(std::move(key));
    }
    return grid;
}

QList<sideLightButtonCustom *> SideLeds::list() const
{
    QList<sideLightButtonCustom *> out;
    for (const auto &led : leds)
        out << led.get();
    return out;
}

SideLeds makeSideLeds(int count, const std::vector<int> &valid)
{
    SideLeds side;
    for (int i = 0; i < count; ++i) {
        auto led = std::make_unique<sideLightButtonCustom>();
        // Indices count from 1, so the first LED gets index 1 and the last gets count.
        led->m_index = i + 1;
        // LEDs past the end of valid default to 1: with count 4 and valid {0, 2}, the LEDs get 0,
        // 2, 1, 1.
        led->m_validity = size_t(i) < valid.size() ? valid[size_t(i)] : 1;
        side.leds.push_back(std::move(led));
    }
    return side;
}

QList<mouseLightButtonCustom *> MouseLeds::list() const
{
    QList<mouseLightButtonCustom *> out;
    for (const auto &led : leds)
        out << led.get();
    return out;
}

MouseLeds makeMouseLeds(int count, int validCount)
{
    MouseLeds mouse;
    for (int i = 0; i < count; ++i) {
        auto led = std::make_unique<mouseLightButtonCustom>();
        led->Index = i + 1;
        // With the defaults of count 18 and validCount 8, markers 1 to 8 are valid and markers 9
        // to 18 are not.
        led->validStatus = i < validCount ? 1 : 0;
        mouse.leds.push_back(std::move(led));
    }
    return mouse;
}

QString rgba(const QColor &c)
{
    // Alpha is included as a fourth field, so an opaque colour reads like "200,100,50,255".
    return QStringLiteral("%1,%2,%3,%4").arg(c.red()).arg(c.green()).arg(c.blue()).arg(c.alpha());
}

std::list<CustomLedKeyItem> schemeKeys(const QStringList &rows)
{
    std::list<CustomLedKeyItem> keys;
    for (const QString &text : rows) {
        const QStringList f = text.split(',');
        CustomLedKeyItem item {};
        // snprintf cuts a long usage to fit keyCode and ends it with a terminator; a row with no
        // first field gives an empty code.
        std::snprintf(item.keyCode, sizeof item.keyCode, "%s", f.value(0).toLatin1().constData());
        // QStringList::value returns an empty string for a missing field, and toInt turns that or
        // any non-number into 0.
        item.indexX = f.value(1).toInt();
        item.indexY = f.value(2).toInt();
        item.colorR = f.value(3).toInt();
        item.colorG = f.value(4).toInt();
        item.colorB = f.value(5).toInt();
        // Every parsed key gets transparency 128, since a row has no field for it.
        item.transparentNum = 128;
        keys.push_back(item);
    }
    return keys;
}

} // namespace LightTestSupport
