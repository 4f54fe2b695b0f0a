/*
 * Colour arithmetic shared by the light effects. It moves saturated colours around the hue
 * hexagon, blends a colour toward a background channel by channel, darkens by brightness through
 * QColor::darker, and turns a speed into a tick length.
 */
#include "lightEffectMath.h"

#include <algorithm>

namespace lightEffectMath {

namespace {
// Tick length in milliseconds for each speed index, from 28 at speed 0 down to 8 at the fastest.
const int kFiveTicks[5] = { 28, 25, 19, 14, 8 };
const int kTenTicks[10] = { 28, 26, 24, 22, 20, 17, 14, 12, 10, 8 };

// Saturating steps that keep each channel within 0 to 255.
int up(int v, int step) { return std::min(v + step, 255); }
int down(int v, int step) { return std::max(v - step, 0); }
} // namespace

void hueWalk(int &r, int &g, int &b, int direction, int step)
{
    const bool back = direction & 1;
    // Each block matches one hue edge, where one channel is 255 and another is 0, and moves the
    // third. Going forward from pure red, only the r == 255, g == 0 block acts and raises b toward
    // magenta. With step 9, b reaches 252 after 28 calls and is pinned at 255 on the 29th.
    if (g == 255 && b == 0) {
        if (!back && r != 255) {
            r = up(r, step);
            return;
        }
        if (back && r != 0) {
            r = down(r, step);
            return;
        }
    }
    if (g == 0 && b == 255) {
        if (!back && r != 0) {
            r = down(r, step);
            return;
        }
        if (back && r != 255) {
            r = up(r, step);
            return;
        }
    }
    if (b == 255 && r == 0) {
        if (!back && g != 255) {
            g = up(g, step);
            return;
        }
        if (back && g != 0) {
            g = down(g, step);
            return;
        }
    }
    if (b == 0 && r == 255) {
        if (!back && g != 0) {
            g = down(g, step);
            return;
        }
        if (back && g != 255) {
            g = up(g, step);
            return;
        }
    }
    if (r == 255 && g == 0) {
        if (!back && b != 255) {
            b = up(b, step);
            return;
        }
        if (back && b != 0) {
            b = down(b, step);
            return;
        }
    }
    if (r == 0 && g == 255) {
        if (!back && b != 0) {
            b = down(b, step);
            return;
        }
        if (back && b != 255) {
            b = up(b, step);
            return;
        }
    }
}

void hueWalkStrict(int &r, int &g, int &b, int direction, int step)
{
    if (direction == 0 || direction == 1)
        hueWalk(r, g, b, direction, step);
}

QColor blend(int r, int g, int b, int bgR, int bgG, int bgB, int level, int alpha)
{
    return QColor(blendChannel(r, bgR, level), blendChannel(g, bgG, level), blendChannel(b, bgB, level), alpha);
}

QColor applyBrightness(const QColor &colour, int mappedLevel, int levelStep)
{
    // A mapped level of 1 gives factor 100 and returns the colour untouched. A mapped level of 5
    // with step 32 gives 228, which darker() applies as the value divided by 2.28.
    const int factor = (std::max(mappedLevel, 1) - 1) * levelStep + 100;
    if (factor == 100)
        return colour;
    QColor dark = colour.darker(factor);
    // Alpha is copied back from the input colour.
    dark.setAlpha(colour.alpha());
    return dark;
}

int tickForSpeed(int speed, bool fiveEntryTable)
{
    int tick = 0;
    if (fiveEntryTable)
        tick = kFiveTicks[std::clamp(speed, 0, 4)];
    else
        tick = kTenTicks[std::clamp(speed, 0, 9)];
    // Every table value already lies within 8 to 28, so this clamp leaves it unchanged.
    return std::clamp(tick, 8, 28);
}

} // namespace lightEffectMath
