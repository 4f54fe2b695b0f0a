#pragma once

#include "lightCell.h"

#include <QColor>

// Arithmetic shared by the keyboard, side and mouse light effects.
namespace lightEffectMath {

// Moves a fully saturated colour along the edges of the hue hexagon by step;
// bit 0 of direction clear walks forward (red, magenta, blue, cyan, green,
// yellow), set walks backward. Other colours stay unchanged.
void hueWalk(int &r, int &g, int &b, int direction, int step);
// The same walk for direction 0 or 1 only; other directions change nothing.
void hueWalkStrict(int &r, int &g, int &b, int direction, int step);
inline void hueWalk(lightCell &c, int direction, int step) { hueWalk(c.r, c.g, c.b, direction, step); }

// (c x level + bg x (255 - level)) / 256 per channel.
inline int blendChannel(int c, int bg, int level) { return (c * level + bg * (255 - level)) / 256; }
QColor blend(int r, int g, int b, int bgR, int bgG, int bgB, int level, int alpha = 255);

// Darkens a colour by a zone's brightness: factor (m - 1) x levelStep + 100,
// where m is the level map's value for the level key (1 when missing).
QColor applyBrightness(const QColor &colour, int mappedLevel, int levelStep);

// Tick in milliseconds for a speed from the five- or ten-entry table, held
// within 8 to 28 ms; a speed outside the table takes its nearest end.
int tickForSpeed(int speed, bool fiveEntryTable);

} // namespace lightEffectMath
