// Key light modes that animate without key presses.
#include "lightDealMain.h"

#include "keyboardButCustom.h"
#include "lightColorTable.h"
#include "lightEffectMath.h"

#include <algorithm>

using lightEffectMath::blendChannel;

namespace {

// Start levels for single-colour Wave, one entry per column (0–21). initKeyWave uses this table
// for the key counts it lists, and kHLong otherwise. Horizontal directions read h[col]. Vertical
// directions read h[2 * row], so rows 0–5 use entries 0, 2, …, 10.
const int kHShort[22]
    = { 10, 39, 68, 97, 126, 155, 184, 213, 242, 241, 212, 183, 154, 125, 96, 67, 38, 10, 0, 0, 0, 0 };
// Start levels with the same layout and use as kHShort, chosen by initKeyWave for every key count
// it does not list.
const int kHLong[22]
    = { 10, 24, 48, 72, 96, 120, 144, 168, 192, 216, 240, 240, 224, 200, 176, 152, 128, 104, 80, 56, 32, 10 };

// Six rows by 22 columns of start levels for the diagonal Wave directions 4 and 5. waveTables
// reads it directly for the default group, and with columns shifted by 7 (mod 22) for K34.
const int kDDefault[6][22] = {
    { 36, 84, 124, 166, 208, 240, 215, 174, 133, 92, 51, 92, 133, 174, 240, 208, 166, 124, 84, 40, 25, 10 },
    { 60, 122, 166, 208, 240, 215, 174, 133, 92, 51, 10, 51, 92, 153, 174, 235, 218, 166, 124, 84, 40, 25 },
    { 84, 144, 208, 240, 215, 174, 133, 92, 51, 10, 10, 51, 92, 133, 174, 200, 240, 218, 166, 124, 84, 40 },
    { 84, 124, 166, 208, 240, 215, 174, 133, 92, 51, 10, 51, 92, 133, 174, 240, 208, 166, 124, 82, 84, 25 },
    { 60, 84, 166, 208, 240, 215, 174, 133, 92, 51, 10, 51, 92, 133, 174, 240, 208, 166, 124, 82, 84, 25 },
    { 40, 84, 124, 166, 208, 240, 215, 174, 133, 92, 51, 92, 133, 174, 240, 208, 166, 124, 82, 84, 25, 10 },
};
// Per-column phase masks for diagonal Wave. initKeyWave tests bit `row` of the entry: a set bit
// starts that cell rising (phase 1), a clear bit starts it falling (phase 2). For example, 63 sets
// bits 0–5 so all six rows rise, 33 sets only bits 0 and 5, and 0 makes the whole column fall.
const int kMDefault[22] = { 63, 63, 63, 59, 33, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 33, 59, 63, 63, 63, 63, 0 };
// Mask used with the shifted kDDefault levels for the K34 group. It follows the same bit-per-row
// rule as kMDefault.
const int kMK34[22] = { 0, 0, 0, 0, 0, 0, 0, 0, 33, 59, 63, 63, 63, 63, 63, 63, 63, 63, 59, 33, 0, 0 };

const int kDK97[6][22] = {
    { 52, 102, 152, 202, 252, 210, 160, 110, 60, 60, 110, 160, 210, 252, 202, 152, 102, 52, 32, 0, 0, 0 },
    { 84, 148, 202, 252, 210, 160, 110, 60, 10, 10, 60, 110, 160, 210, 252, 202, 152, 102, 92, 0, 0, 0 },
    { 102, 148, 202, 252, 210, 160, 110, 60, 10, 10, 60, 110, 160, 210, 252, 202, 152, 102, 92, 0, 0, 0 },
    { 102, 152, 202, 252, 210, 160, 110, 60, 10, 10, 60, 110, 160, 210, 252, 202, 152, 102, 92, 0, 0, 0 },
    { 84, 102, 202, 252, 210, 160, 110, 60, 10, 10, 60, 110, 160, 210, 252, 202, 152, 102, 92, 0, 0, 0 },
    { 52, 102, 152, 202, 252, 210, 160, 110, 60, 60, 110, 160, 210, 252, 202, 152, 102, 52, 32, 0, 0, 0 },
};
const int kMK97[22] = { 63, 63, 63, 63, 33, 0, 0, 0, 0, 0, 0, 0, 0, 0, 33, 63, 63, 63, 63, 63, 63, 63 };
const int kDK83[6][22] = {
    { 52, 102, 152, 202, 252, 210, 160, 110, 60, 60, 110, 160, 210, 252, 202, 152, 102, 52, 0, 0, 0, 0 },
    { 84, 148, 202, 252, 210, 160, 110, 60, 10, 10, 60, 110, 160, 210, 252, 202, 152, 102, 0, 0, 0, 0 },
    { 102, 145, 202, 252, 210, 160, 110, 60, 10, 10, 60, 110, 160, 210, 252, 202, 152, 102, 0, 0, 0, 0 },
    { 102, 152, 202, 252, 210, 160, 110, 60, 10, 10, 60, 110, 160, 210, 252, 202, 152, 102, 0, 0, 0, 0 },
    { 84, 102, 202, 252, 210, 160, 110, 60, 10, 10, 60, 110, 160, 210, 252, 202, 152, 102, 0, 0, 0, 0 },
    { 52, 102, 152, 202, 252, 210, 160, 110, 60, 60, 110, 160, 210, 252, 202, 152, 102, 52, 0, 0, 0, 0 },
};
const int kMK83[22] = { 63, 63, 63, 63, 33, 0, 0, 0, 0, 0, 0, 0, 0, 0, 33, 63, 63, 63, 63, 63, 63, 0 };
const int kDK81[6][22] = {
    { 102, 152, 202, 252, 210, 160, 110, 60, 60, 110, 160, 210, 252, 202, 152, 102, 84, 0, 0, 0, 0, 0 },
    { 148, 202, 252, 210, 160, 110, 60, 10, 10, 60, 110, 160, 210, 252, 202, 152, 102, 0, 0, 0, 0, 0 },
    { 202, 252, 210, 160, 110, 60, 10, 10, 10, 60, 110, 160, 210, 252, 202, 152, 102, 0, 0, 0, 0, 0 },
    { 202, 0, 252, 210, 160, 110, 60, 10, 10, 60, 110, 160, 210, 252, 202, 152, 102, 0, 0, 0, 0, 0 },
    { 202, 0, 252, 210, 160, 110, 60, 10, 60, 110, 160, 210, 252, 202, 152, 102, 84, 0, 0, 0, 0, 0 },
    { 152, 202, 252, 210, 160, 110, 60, 60, 110, 160, 210, 252, 202, 152, 102, 84, 0, 0, 0, 0, 0, 0 },
};
const int kMK81[22] = { 63, 63, 59, 1, 0, 0, 0, 0, 0, 0, 0, 0, 32, 33, 63, 63, 63, 63, 63, 63, 63, 63 };
const int kDK21[6][22] = {
    { 36, 84, 124, 166, 208, 240, 215, 174, 51, 174, 240, 208, 166, 124, 84, 40, 25, 10, 10, 51, 51, 10 },
    { 60, 122, 166, 208, 240, 215, 174, 133, 10, 153, 174, 235, 218, 166, 124, 84, 40, 25, 51, 92, 92, 51 },
    { 84, 144, 208, 240, 215, 174, 133, 92, 10, 133, 174, 200, 240, 218, 166, 124, 84, 40, 92, 133, 133, 92 },
    { 84, 124, 166, 208, 240, 215, 174, 133, 10, 133, 174, 240, 208, 166, 124, 82, 84, 25, 92, 92, 92, 92 },
    { 60, 84, 166, 208, 240, 215, 174, 133, 10, 133, 174, 240, 208, 166, 124, 82, 84, 25, 51, 72, 72, 51 },
    { 40, 84, 124, 166, 208, 240, 215, 174, 51, 174, 240, 208, 166, 124, 82, 84, 25, 10, 10, 51, 51, 10 },
};
const int kMK21[22] = { 63, 63, 63, 59, 33, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 33, 59, 63, 63, 63, 63, 63 };
const int kDK61[6][22] = {
    { 102, 152, 202, 252, 210, 160, 110, 60, 60, 110, 160, 210, 252, 202, 152, 102, 52, 0, 0, 0, 0, 0 },
    { 148, 202, 252, 210, 160, 110, 60, 10, 10, 60, 110, 160, 210, 252, 202, 152, 102, 0, 0, 0, 0, 0 },
    { 202, 164, 252, 210, 160, 110, 60, 10, 10, 60, 110, 160, 210, 252, 202, 152, 102, 0, 0, 0, 0, 0 },
    { 152, 202, 252, 210, 160, 110, 60, 10, 10, 60, 110, 160, 210, 252, 202, 152, 102, 0, 0, 0, 0, 0 },
    { 102, 202, 252, 210, 160, 110, 60, 10, 10, 60, 110, 160, 210, 252, 202, 152, 102, 0, 0, 0, 0, 0 },
    { 102, 152, 202, 252, 210, 160, 110, 60, 60, 110, 160, 210, 252, 202, 152, 102, 52, 0, 0, 0, 0, 0 },
};
const int kMK61[22] = { 63, 63, 63, 33, 0, 0, 0, 0, 0, 0, 0, 0, 0, 33, 63, 63, 63, 63, 63, 63, 63, 63 };

// Six by 22 start levels for single-colour Radar. radarTables never reads it at [row][col]
// directly for most groups; it applies group-specific column shifts, row remaps and zeroed tails
// first.
const int kRadar[6][22] = {
    { 154, 156, 160, 164, 168, 174, 186, 196, 214, 238, 254, 214, 192, 178, 168, 154, 148, 144, 140, 136, 130, 106 },
    { 148, 132, 154, 156, 158, 164, 172, 178, 194, 224, 244, 190, 170, 160, 146, 134, 132, 130, 128, 126, 124, 120 },
    { 138, 140, 142, 144, 146, 146, 148, 152, 156, 162, 202, 178, 136, 128, 124, 122, 120, 120, 118, 116, 114, 112 },
    { 132, 132, 130, 128, 126, 124, 124, 124, 118, 112, 46, 54, 86, 72, 98, 100, 100, 102, 104, 106, 108, 108 },
    { 110, 106, 102, 98, 94, 92, 88, 80, 60, 46, 12, 32, 54, 68, 72, 80, 88, 90, 92, 94, 96, 98 },
    { 112, 98, 94, 92, 88, 86, 84, 64, 44, 24, 2, 22, 44, 54, 74, 76, 78, 82, 84, 86, 88, 92 },
};

// One initial stage per cell, 132 = 22 columns × 6 rows, indexed col * 6 + row (column-major). In
// full-colour Twinkle the stage, clamped to 0–7, selects the lightColorTable entry a cell lights
// with.
const uint8_t kTwinkleStages[132] = { 3, 1, 4, 5, 5, 2, 1, 2, 5, 1, 1, 2, 0, 1, 2, 6, 2, 6, 1, 7, 4, 7, 6, 3, 1, 0, 0,
    4, 1, 2, 6, 0, 1, 2, 6, 5, 6, 4, 5, 1, 0, 2, 5, 5, 0, 5, 4, 3, 6, 6, 3, 5, 7, 6, 4, 4, 1, 7, 0, 2, 4, 1, 3, 5, 2, 5,
    3, 7, 6, 7, 3, 5, 4, 1, 6, 7, 4, 7, 5, 1, 2, 4, 7, 3, 1, 3, 2, 4, 7, 6, 7, 2, 3, 6, 6, 2, 6, 4, 5, 5, 2, 1, 0, 2, 5,
    4, 6, 1, 2, 0, 6, 1, 5, 1, 3, 4, 5, 7, 6, 5, 3, 0, 4, 1, 4, 4, 0, 3, 6, 1, 2, 4 };
// Visiting order for Twinkle ignitions. Each value v names the cell at row v % 6, column v / 6,
// matching kTwinkleStages' column-major numbering. stepKeyTwinkle increments m_twinkleIndex before
// reading, so after a reset the first cell lit comes from entry 1 (109 → row 1, column 18), and
// entry 0 is only used after the index wraps from 131.
const uint8_t kTwinkleOrder[132] = { 42, 109, 17, 125, 114, 72, 100, 16, 99, 27, 94, 82, 97, 62, 89, 60, 127, 31, 44,
    58, 22, 119, 76, 55, 85, 46, 67, 1, 47, 41, 36, 96, 57, 128, 117, 52, 43, 18, 4, 78, 34, 77, 115, 32, 71, 66, 88, 2,
    87, 53, 123, 86, 37, 28, 122, 29, 69, 106, 129, 74, 48, 19, 54, 83, 26, 103, 0, 116, 92, 38, 68, 50, 39, 126, 12,
    105, 120, 6, 61, 21, 30, 64, 75, 49, 65, 80, 124, 11, 13, 95, 130, 81, 101, 56, 5, 102, 40, 84, 14, 73, 59, 112, 10,
    118, 108, 33, 113, 131, 8, 51, 3, 110, 25, 23, 111, 79, 35, 121, 98, 63, 45, 9, 91, 104, 70, 20, 90, 24, 15, 107, 7,
    93 };

// Single-colour Wave dispersion tables of a key group.
void waveTables(lightDealMain::KeyGroup g, int row, int col, int &d, int &m)
{
    // Fills d with the diagonal start level and m with the column's phase mask for one cell. For
    // K34, column 15 reads kDDefault column (15 + 7) % 22 = 0. K61, K63 and K68 share one table
    // pair, and any group not listed falls back to the default pair.
    switch (g) {
    case lightDealMain::K34:
        d = kDDefault[row][(col + 7) % 22];
        m = kMK34[col];
        return;
    case lightDealMain::K97:
        d = kDK97[row][col];
        m = kMK97[col];
        return;
    case lightDealMain::K83:
        d = kDK83[row][col];
        m = kMK83[col];
        return;
    case lightDealMain::K81:
        d = kDK81[row][col];
        m = kMK81[col];
        return;
    case lightDealMain::K21:
        d = kDK21[row][col];
        m = kMK21[col];
        return;
    case lightDealMain::K61:
    case lightDealMain::K63:
    case lightDealMain::K68:
        d = kDK61[row][col];
        m = kMK61[col];
        return;
    default:
        d = kDDefault[row][col];
        m = kMDefault[col];
        return;
    }
}

// Single-colour Radar start level and rising mask of a key group.
void radarTables(lightDealMain::KeyGroup g, int row, int col, int &level, int &mask)
{
    // Default Radar mask: columns 0–9 give 63 (all six row bits), column 10 gives 56 (bits 3–5, so
    // only rows 3–5), and later columns give 0. initKeyRadar treats a set bit as the falling
    // phase, the opposite of Wave.
    auto defaultMask = [](int c) { return c <= 9 ? 63 : (c == 10 ? 56 : 0); };
    switch (g) {
    case lightDealMain::K97:
        // Shifts the table two columns left. Columns past 18 start at level 0 and only columns 0–8
        // carry a mask.
        level = col <= 18 ? kRadar[row][col + 2] : 0;
        mask = col <= 8 ? 63 : 0;
        return;
    case lightDealMain::K83:
        level = col <= 17 ? kRadar[row][col + 2] : 0;
        mask = col <= 8 ? 63 : 0;
        return;
    case lightDealMain::K81:
        level = col <= 16 ? kRadar[row][col + 3] : 0;
        mask = col <= 7 ? 63 : 0;
        return;
    case lightDealMain::K61:
    case lightDealMain::K63:
    case lightDealMain::K68:
        // This row remap makes rows 0 and 1 both read kRadar row 0, with every later row reading
        // the row above it.
        level = col <= 16 ? kRadar[std::max(row - 1, 0)][col + 3] : 0;
        mask = col <= 7 ? 63 : 0;
        return;
    case lightDealMain::K34:
        // Wraps the column shift, so K34 column 15 reads kRadar column 0. The mask covers columns
        // 0–2 and 15–21 fully, with column 3 on rows 3–5 only.
        level = kRadar[row][(col + 7) % 22];
        mask = col <= 2 ? 63 : (col == 3 ? 56 : (col >= 15 ? 63 : 0));
        return;
    case lightDealMain::K21:
        // Columns 18–21 repeat kRadar columns 8–11, and their masks are set per column rather than
        // from defaultMask.
        level = col <= 17 ? kRadar[row][col] : kRadar[row][col - 10];
        mask = col <= 17 ? defaultMask(col) : (col == 20 ? 56 : (col == 21 ? 0 : 63));
        return;
    default:
        level = kRadar[row][col];
        mask = defaultMask(col);
        return;
    }
}

// Copies only the colour channels; the level, phase, stage and extra of the cell are left as they
// were.
void setColour(lightCell &cell, const QColor &c)
{
    cell.r = c.red();
    cell.g = c.green();
    cell.b = c.blue();
}

} // namespace

// Maps the configured key count to a key group. Several counts share a group (for example 83, 87,
// 88 and 91 all give K83), and any count not listed gives KDefault. The group then selects tables,
// colour-table offsets and Snack path widths.
lightDealMain::KeyGroup lightDealMain::keyGroup() const
{
    switch (m_keyCount) {
    case 21:
        return K21;
    case 34:
        return K34;
    case 61:
    case 62:
        return K61;
    case 63:
    case 65:
        return K63;
    case 68:
    case 69:
        return K68;
    case 81:
    case 82:
    case 84:
        return K81;
    case 83:
    case 87:
    case 88:
    case 91:
        return K83;
    case 97:
    case 98:
    case 99:
        return K97;
    case 108:
        return K108;
    default:
        return KDefault;
    }
}

// Mixes the cell's clamped colour with a background, weighted by its clamped level. For the trail
// modes in full colour, while the stage is 1–8, the background is replaced by a table colour
// chosen by rounding the stage up to even and clamping to 2–8. For example, stage 3 gives 4 and
// index 4401, stage 1 gives 2 and index 4399. Stage 9 (the head) keeps the settings background.
QColor lightDealMain::blendCell(const lightCell &cell) const
{
    const lightZoneSettings &s = m_keySettings;
    int bgR = s.bgR, bgG = s.bgG, bgB = s.bgB;
    const int mode = m_keyMode;
    const bool trailModes = mode == 5 || mode == 6 || mode == 7 || mode == 11 || mode == 15 || mode == 16;
    if (trailModes && m_keyFullColour && cell.stage != 0 && cell.stage != 9) {
        const int even = std::clamp(cell.stage + (cell.stage & 1), 2, 8);
        const QColor t = lightColorTable::at(4397 + even);
        bgR = t.red();
        bgG = t.green();
        bgB = t.blue();
    }
    const int level = std::clamp(cell.level, 0, 255);
    return QColor(blendChannel(std::clamp(cell.r, 0, 255), bgR, level),
        blendChannel(std::clamp(cell.g, 0, 255), bgG, level), blendChannel(std::clamp(cell.b, 0, 255), bgB, level));
}

// With a black background, alpha follows the level capped at 200 (and floored at 0). Otherwise it
// is fixed at 180.
int lightDealMain::fadedAlpha(const lightCell &cell) const
{
    return m_keySettings.backgroundBlack() ? std::clamp(std::min(cell.level, 200), 0, 255) : 180;
}

// Moves a full-colour trail cell one step. Rising is checked before adding, so with d = 40 and top
// = 215 a level of 200 becomes 240, and the next step snaps it to 255 as a limit. Falling snaps to
// 0 once the level is below d. Only at a limit does the stage logic run. The method returns 1 only
// when a cell with no stage left hits a limit and goes idle.
int lightDealMain::trailStep(lightCell &cell, int d, int top)
{
    bool limit = false;
    if (cell.phase == 1) {
        if (cell.level > top) {
            cell.level = 255;
            limit = true;
        } else {
            cell.level += d;
        }
    } else if (cell.phase == 2) {
        if (cell.level < d) {
            cell.level = 0;
            limit = true;
        } else {
            cell.level -= d;
        }
    }
    if (!limit)
        return 0;
    const int s = cell.stage;
    if (s <= 0) {
        cell.phase = 0;
        return 1;
    }
    // The last stage ends in a final fade: stage 0 with phase 2, so the next limit (level 0) makes
    // the cell idle.
    if (s == 1) {
        cell.stage = 0;
        cell.phase = 2;
        return 0;
    }
    // Each limit uses one stage and reverses direction, giving a flicker. When the stage that was
    // just used is even, the cell is recoloured from index 4396 + that stage (capped at 8). For
    // example, stage 8 becomes 7 and takes index 4404, while stage 9 becomes 8 with no recolour.
    cell.stage = s - 1;
    if (s % 2 == 0)
        setColour(cell, lightColorTable::at(4396 + std::min(s, 8)));
    cell.phase = cell.phase == 1 ? 2 : 1;
    return 0;
}

// Same rule as the alpha in stepKeySnack's full-colour path: a fixed 180 unless the background is
// black and the cell is outside stages 1–9, in which case the alpha follows the level capped at
// 200.
static int trailAlpha(const lightCell &cell, bool bgBlack)
{
    if (!bgBlack || (cell.stage >= 1 && cell.stage <= 9))
        return 180;
    return std::clamp(std::min(cell.level, 200), 0, 255);
}

// Records the mode first because blendCell reads m_keyMode to decide whether trail backgrounds
// apply. Mode 10 stops there. Otherwise each cell's clamped colour is written to keyLightFrame at
// slot row * Cols + col (row 2, column 3 gives 2 * Cols + 3), and the same colour with alpha 0 is
// sent to the key's button when one exists.
void lightDealMain::showKeyCells(int mode)
{
    m_keyMode = mode;
    if (mode == 10)
        return;
    for (int row = 0; row < Rows; ++row) {
        for (int col = 0; col < Cols; ++col) {
            const lightCell &c = m_keyCells[row][col];
            const int slot = row * Cols + col;
            keyLightFrame[slot] = QColor(std::clamp(c.r, 0, 255), std::clamp(c.g, 0, 255), std::clamp(c.b, 0, 255));
            if (m_keyButtons[slot])
                m_keyButtons[slot]->setCustomLightColor(
                    QColor(keyLightFrame[slot].red(), keyLightFrame[slot].green(), keyLightFrame[slot].blue(), 0));
        }
    }
}

// Walks the slots linearly and maps slot s to the cell at s / Cols, s % Cols. Cells take the
// button's scheme colour, or black when dark is set or the slot has no button. Each cell is left
// fully lit and idle. m_keyMode becomes 10 directly, without calling showKeyCells.
void lightDealMain::loadCustomColorsFromKeys(bool dark)
{
    for (int slot = 0; slot < KeySlots; ++slot) {
        lightCell &cell = m_keyCells[slot / Cols][slot % Cols];
        const QColor c = m_keyButtons[slot] && !dark ? m_keyButtons[slot]->schemeColor() : QColor(0, 0, 0);
        setColour(cell, c);
        cell.level = 255;
        cell.phase = 0;
        cell.stage = 0;
    }
    m_keyMode = 10;
}

// Only cells named by valid keys change; the others keep their current contents. A null key or one
// with row/column outside the grid is skipped. If two keys share a cell, the later one in the list
// wins.
void lightDealMain::loadCustomColorsFromList(const QList<keyboardButCustom *> &keys)
{
    for (keyboardButCustom *key : keys) {
        if (!key || key->m_row < 0 || key->m_row >= Rows || key->m_col < 0 || key->m_col >= Cols)
            continue;
        lightCell &cell = m_keyCells[key->m_row][key->m_col];
        setColour(cell, key->schemeColor());
        cell.level = 255;
        cell.phase = 0;
        cell.stage = 0;
    }
    m_keyMode = 10;
}

// ---- Static, Custom ----

void lightDealMain::initKeyStatic()
{
    // Every cell gets the settings colour at full level with phase and stage cleared. extra is
    // carried over because other modes use it.
    const lightZoneSettings &s = m_keySettings;
    for (auto &row : m_keyCells)
        for (lightCell &c : row)
            c = lightCell { s.r, s.g, s.b, 255, 0, 0, c.extra };
    showKeyCells(0);
}

void lightDealMain::stepKeyStatic()
{
    // Static output ignores the cell levels. Every key is drawn at alpha 180, or alpha 0 when the
    // settings colour is black.
    const int alpha = m_keySettings.colourBlack() ? 0 : 180;
    for (int row = 0; row < Rows; ++row)
        for (int col = 0; col < Cols; ++col) {
            const lightCell &c = m_keyCells[row][col];
            setKeyOut(row, col, QColor(c.r, c.g, c.b, alpha));
        }
}

// Custom colours come from the loaders. Each cell that is pure black is drawn with alpha 0, so
// unassigned keys stay dark.
void lightDealMain::stepKeyCustom()
{
    for (int row = 0; row < Rows; ++row)
        for (int col = 0; col < Cols; ++col) {
            const lightCell &c = m_keyCells[row][col];
            const bool black = c.r == 0 && c.g == 0 && c.b == 0;
            setKeyOut(row, col, QColor(c.r, c.g, c.b, black ? 0 : 180));
        }
}

// ---- Breath ----

void lightDealMain::initKeyBreath()
{
    // m_neonHold and its counter are shared with Neon, so they are reset here before use.
    // m_breathColourCount bounds m_breathIndex in stepKeyBreath.
    const lightZoneSettings &s = m_keySettings;
    m_neonHold = false;
    m_breathIndex = 0;
    m_neonHoldCount = 0;
    // Full colour cycles through the seven lightColorTable entries 9–15.
    if (m_keyFullColour) {
        m_breathColourCount = 7;
        for (int i = 0; i < 7; ++i) {
            const QColor c = lightColorTable::at(9 + i);
            m_breathColours[i][0] = uint8_t(c.red());
            m_breathColours[i][1] = uint8_t(c.green());
            m_breathColours[i][2] = uint8_t(c.blue());
        }
    } else {
        // Single colour alternates between the settings colour and the background colour. With a
        // black background both entries are the settings colour, so it breathes in one colour.
        m_breathColourCount = 2;
        const bool bg = !s.backgroundBlack();
        m_breathColours[0][0] = uint8_t(s.r);
        m_breathColours[0][1] = uint8_t(s.g);
        m_breathColours[0][2] = uint8_t(s.b);
        m_breathColours[1][0] = uint8_t(bg ? s.bgR : s.r);
        m_breathColours[1][1] = uint8_t(bg ? s.bgG : s.g);
        m_breathColours[1][2] = uint8_t(bg ? s.bgB : s.b);
    }
    // All cells start at the first colour at full level and falling, so the first cycle fades out
    // before any colour change.
    for (auto &row : m_keyCells)
        for (lightCell &c : row)
            c = lightCell { m_breathColours[0][0], m_breathColours[0][1], m_breathColours[0][2], 255, 2, 0, c.extra };
    showKeyCells(1);
}

void lightDealMain::stepKeyBreath()
{
    // After a fade bottoms out, the next calls do nothing until the counter reaches 7. On that
    // call the colour index advances (wrapping to 0 at m_breathColourCount) and every cell
    // restarts at level 0, rising, in the new colour. Nothing is written out on hold frames.
    if (m_neonHold) {
        if (++m_neonHoldCount < 7)
            return;
        m_neonHoldCount = 0;
        m_neonHold = false;
        m_breathIndex = uint8_t(m_breathIndex + 1 >= m_breathColourCount ? 0 : m_breathIndex + 1);
        const uint8_t *c = m_breathColours[m_breathIndex];
        for (auto &row : m_keyCells)
            for (lightCell &cell : row)
                cell = lightCell { c[0], c[1], c[2], 0, 1, 0, cell.extra };
        return;
    }
    const bool bgBlack = m_keySettings.backgroundBlack();
    for (int row = 0; row < Rows; ++row) {
        for (int col = 0; col < Cols; ++col) {
            // Once a cell bottoms out in this pass, the rest of the pass is skipped, so later
            // cells are neither stepped nor written on that frame.
            if (m_neonHold)
                return;
            lightCell &c = m_keyCells[row][col];
            // Steps of 2: rising from 0 reaches 254 after 127 steps, then snaps to 255 and turns.
            // Falling stops at 0, which starts the hold.
            if (c.phase == 1) {
                if (c.level > 253) {
                    c.level = 255;
                    c.phase = 2;
                } else {
                    c.level += 2;
                }
            } else if (c.phase == 2) {
                if (c.level < 2) {
                    c.level = 0;
                    c.phase = 1;
                    m_neonHold = true;
                } else {
                    c.level -= 2;
                }
            }
            // A cell counts as lit when some channel scales to at least 1 out of 256. With a black
            // background an unlit cell gets alpha 0. Otherwise the alpha follows the level capped
            // at 200.
            const bool lit = c.r * c.level >= 256 || c.g * c.level >= 256 || c.b * c.level >= 256;
            const int alpha = (!bgBlack || lit) ? std::min(c.level, 200) : 0;
            setKeyOut(row, col, QColor(c.r * c.level / 256, c.g * c.level / 256, c.b * c.level / 256, alpha));
        }
    }
}

// ---- Wave, Radar ----

static void triangleWave(lightCell &c)
{
    // Moves the level 4 per step and bounces at both ends; phase 0 cells stay frozen. The low end
    // turns when the level is below 10: 10 → 6 → back to 10 rising. So the floor is 6, and the top
    // snaps to 255 once the level reaches 252.
    if (c.phase == 2) {
        if (c.level < 10) {
            c.level += 4;
            c.phase = 1;
        } else {
            c.level -= 4;
        }
    } else if (c.phase == 1) {
        if (c.level >= 252) {
            c.level = 255;
            c.phase = 2;
        } else {
            c.level += 4;
        }
    }
}

// Full colour copies per-cell colours from lightColorTable at group-specific base offsets, and
// stepKeyWave then shifts their hue. Single colour sets each cell's level and phase from tables so
// the triangle wave starts already spread across the keyboard.
void lightDealMain::initKeyWave()
{
    const lightZoneSettings &s = m_keySettings;
    const KeyGroup g = keyGroup();
    const int dir = s.direction;
    if (m_keyFullColour) {
        // linear and linearWidth describe a row-major block used for directions 0, 1 and any other
        // value. centred is a 22-wide block used for directions 4 and 5.
        int linear = 665, linearWidth = 24, centred = 809;
        switch (g) {
        case K108:
            linear = 389;
            centred = 533;
            break;
        case K97:
            linear = 941;
            centred = 1085;
            break;
        case K83:
            linear = 1217;
            linearWidth = 22;
            centred = 1349;
            break;
        case K81:
            linear = 1481;
            linearWidth = 22;
            centred = 1613;
            break;
        case K61:
            linear = 1745;
            linearWidth = 22;
            centred = 1877;
            break;
        case K63:
            linear = 2009;
            linearWidth = 22;
            centred = 2141;
            break;
        case K34:
            linear = 2273;
            linearWidth = 22;
            centred = 2405;
            break;
        case K21:
            linear = 2537;
            centred = 2681;
            break;
        case K68:
            linear = 2813;
            linearWidth = 22;
            centred = 2945;
            break;
        default:
            break;
        }
        for (int row = 0; row < Rows; ++row)
            for (int col = 0; col < Cols; ++col) {
                // For example, K83 at row 1, column 3 gives 1217 + 22 + 3 = 1242.
                int index = linear + row * linearWidth + col;
                // Vertical directions give every cell in a row the same index, counting down by 3
                // per row. For the default group, row 5 gives 665 + 24 = 689 and row 0 gives 704.
                if (dir == 2 || dir == 3)
                    index = linear + linearWidth + 3 * (5 - row);
                else if (dir == 4 || dir == 5)
                    index = centred + row * 22 + col;
                lightCell &c = m_keyCells[row][col];
                setColour(c, lightColorTable::at(index));
                c.level = 255;
                c.phase = 0;
                c.stage = 0;
            }
    } else {
        // The listed key counts use kHShort; every other count, including 21, 34, 97–99 and 108,
        // uses kHLong.
        const int *h = kHLong;
        switch (m_keyCount) {
        case 61:
        case 62:
        case 63:
        case 65:
        case 68:
        case 69:
        case 81:
        case 82:
        case 83:
        case 84:
        case 87:
        case 88:
        case 91:
            h = kHShort;
            break;
        default:
            break;
        }
        for (int row = 0; row < Rows; ++row)
            for (int col = 0; col < Cols; ++col) {
                int level = 0, phase = 1;
                int d = 0, m = 0;
                waveTables(g, row, col, d, m);
                // Directions 0/1 spread levels along columns, with columns 0–9 starting downward.
                // Directions 2/3 spread them along rows. Directions 4/5 use the diagonal tables,
                // with the mask bit choosing the phase. Odd directions invert the level. Any other
                // direction leaves every cell at level 0 rising.
                switch (dir) {
                case 0:
                    level = h[col];
                    phase = col <= 9 ? 2 : 1;
                    break;
                case 1:
                    level = 255 - h[col];
                    phase = col <= 9 ? 2 : 1;
                    break;
                case 2:
                    level = h[2 * row];
                    break;
                case 3:
                    level = 255 - h[2 * row];
                    break;
                case 4:
                    level = d;
                    phase = (m >> row) & 1 ? 1 : 2;
                    break;
                case 5:
                    level = 255 - d;
                    phase = (m >> row) & 1 ? 1 : 2;
                    break;
                default:
                    break;
                }
                lightCell &c = m_keyCells[row][col];
                // The stored colour is pre-blended for showKeyCells. stepKeyWave rebuilds the
                // output from the settings and c.level each step.
                c.r = blendChannel(s.r, s.bgR, level);
                c.g = blendChannel(s.g, s.bgG, level);
                c.b = blendChannel(s.b, s.bgB, level);
                c.level = level;
                c.phase = phase;
                c.stage = 0;
            }
    }
    showKeyCells(2);
}

// Shared by single-colour Radar through stepKeyRadar. Full colour passes the settings direction
// and step 9 to hueWalk and draws at alpha 180. Single colour bounces the level with triangleWave
// and blends the settings colour with the background by that level.
void lightDealMain::stepKeyWave()
{
    const lightZoneSettings &s = m_keySettings;
    for (int row = 0; row < Rows; ++row)
        for (int col = 0; col < Cols; ++col) {
            lightCell &c = m_keyCells[row][col];
            if (m_keyFullColour) {
                lightEffectMath::hueWalk(c, s.direction, 9);
                setKeyOut(row, col, QColor(c.r, c.g, c.b, 180));
            } else {
                triangleWave(c);
                setKeyOut(row, col,
                    lightEffectMath::blend(s.r, s.g, s.b, s.bgR, s.bgG, s.bgB, c.level,
                        s.backgroundBlack() ? std::min(c.level, 200) : 180));
            }
        }
}

// Full colour copies one 22-wide block of lightColorTable per group. For example, K34 at row 2,
// column 5 gives 4001 + 44 + 5 = 4050. Single colour takes start levels and masks from
// radarTables, so the bouncing levels later form the sweep.
void lightDealMain::initKeyRadar()
{
    const lightZoneSettings &s = m_keySettings;
    const KeyGroup g = keyGroup();
    int first = 3209;
    switch (g) {
    case K108:
        first = 3077;
        break;
    case K97:
        first = 3341;
        break;
    case K83:
        first = 3473;
        break;
    case K81:
        first = 3605;
        break;
    case K61:
        first = 3737;
        break;
    case K63:
        first = 3869;
        break;
    case K34:
        first = 4001;
        break;
    case K21:
        first = 4133;
        break;
    case K68:
        first = 4265;
        break;
    default:
        break;
    }
    for (int row = 0; row < Rows; ++row)
        for (int col = 0; col < Cols; ++col) {
            lightCell &c = m_keyCells[row][col];
            if (m_keyFullColour) {
                setColour(c, lightColorTable::at(first + row * 22 + col));
                c.level = 255;
                c.phase = 0;
            } else {
                int r = 0, mask = 0;
                radarTables(g, row, col, r, mask);
                int level = 0, phase = 1;
                // Only directions 0 and 1 spread the levels. Any other direction leaves every cell
                // at level 0 rising. A set mask bit starts the cell falling here.
                if (s.direction == 0 || s.direction == 1) {
                    level = s.direction == 0 ? r : 255 - r;
                    phase = (mask >> row) & 1 ? 2 : 1;
                }
                c.r = blendChannel(s.r, s.bgR, level);
                c.g = blendChannel(s.g, s.bgG, level);
                c.b = blendChannel(s.b, s.bgB, level);
                c.level = level;
                c.phase = phase;
            }
            c.stage = 0;
        }
    showKeyCells(4);
}

// Single-colour Radar has no stepping of its own: stepKeyWave bounces the levels initKeyRadar set.
// Full colour uses hueWalkStrict with step 12 on the channels only.
void lightDealMain::stepKeyRadar()
{
    const lightZoneSettings &s = m_keySettings;
    if (!m_keyFullColour) {
        stepKeyWave();
        return;
    }
    for (int row = 0; row < Rows; ++row)
        for (int col = 0; col < Cols; ++col) {
            lightCell &c = m_keyCells[row][col];
            lightEffectMath::hueWalkStrict(c.r, c.g, c.b, s.direction, 12);
            setKeyOut(row, col, QColor(c.r, c.g, c.b, 180));
        }
}

// ---- Neon ----

void lightDealMain::initKeyNeon()
{
    // Full colour starts every cell at pure red, full level, and then walks its hue. Single colour
    // starts at level 0 rising in the settings colour.
    const lightZoneSettings &s = m_keySettings;
    for (auto &row : m_keyCells)
        for (lightCell &c : row) {
            if (m_keyFullColour)
                c = lightCell { 255, 0, 0, 255, 0, 0, c.extra };
            else
                c = lightCell { s.r, s.g, s.b, 0, 1, 0, c.extra };
        }
    showKeyCells(3);
}

// Full colour walks the hue with direction 1 and step 6, forcing full level. Single colour moves
// the level by 1 per step and turns at 255 without changing it. When a cell falls to 0, m_neonHold
// is set. While the hold is set, cells are neither stepped nor written.
void lightDealMain::stepKeyNeon()
{
    const lightZoneSettings &s = m_keySettings;
    for (int row = 0; row < Rows; ++row)
        for (int col = 0; col < Cols; ++col) {
            lightCell &c = m_keyCells[row][col];
            if (m_keyFullColour) {
                lightEffectMath::hueWalk(c, 1, 6);
                c.level = 255;
                setKeyOut(row, col, QColor(c.r, c.g, c.b, 180));
                continue;
            }
            if (!m_neonHold) {
                if (c.phase == 1) {
                    if (c.level >= 255)
                        c.phase = 2;
                    else
                        c.level += 1;
                } else if (c.phase == 2) {
                    if (c.level <= 0) {
                        c.level = 0;
                        c.phase = 1;
                        m_neonHold = true;
                    } else {
                        c.level -= 1;
                    }
                }
                setKeyOut(row, col, lightEffectMath::blend(c.r, c.g, c.b, s.bgR, s.bgG, s.bgB, c.level, fadedAlpha(c)));
            }
            // The hold counter advances once per cell visited, not once per frame. After seven
            // visits the hold clears, and later cells in the same pass resume stepping.
            if (m_neonHold && ++m_neonHoldCount >= 7) {
                m_neonHoldCount = 0;
                m_neonHold = false;
            }
        }
}

// ---- Snack ----

void lightDealMain::snackHead(int pos, int &row, int &col) const
{
    // Maps a path position to a cell on a serpentine path: even path rows run left to right, odd
    // ones right to left. K61/K63/K68 start one row down. For example, K83 (width 18) at position
    // 20 gives path row 1, offset 2, which is row 1, column 15. Positions beyond the last row are
    // clamped onto row 5.
    int firstRow = 0, width = 22;
    switch (keyGroup()) {
    case K61:
    case K63:
        firstRow = 1;
        width = 15;
        break;
    case K68:
        firstRow = 1;
        width = 16;
        break;
    case K81:
        width = 16;
        break;
    case K83:
        width = 18;
        break;
    case K97:
        width = 19;
        break;
    default:
        break;
    }
    const int pathRow = pos / width;
    const int offset = pos % width;
    row = std::clamp(firstRow + pathRow, 0, Rows - 1);
    col = (pathRow % 2 == 0) ? offset : width - 1 - offset;
}

void lightDealMain::initKeySnack()
{
    const lightZoneSettings &s = m_keySettings;
    m_snackPos = 0;
    // Odd directions run the path backwards, starting at m_lastKeyIndex. m_snackPos still counts
    // up from 0 and advance mirrors it.
    const int start = (s.direction & 1) ? m_lastKeyIndex : 0;
    for (auto &row : m_keyCells)
        for (lightCell &c : row) {
            if (m_keyFullColour)
                c = lightCell { s.bgR, s.bgG, s.bgB, 0, 0, 0, c.extra };
            else
                c = lightCell { s.r, s.g, s.b, 0, 0, 0, c.extra };
        }
    int row = 0, col = 0;
    snackHead(start, row, col);
    lightCell &head = m_keyCells[row][col];
    // The full-colour head rises from level 0 with stage 9, which marks it as the head in
    // stepKeySnack. The single-colour head starts at full level falling with stage 1, and passes
    // itself on as it fades.
    if (m_keyFullColour) {
        setColour(head, lightColorTable::at(4406));
        head.level = 0;
        head.phase = 1;
        head.stage = 9;
    } else {
        head.level = 255;
        head.phase = 2;
        head.stage = 1;
    }
    showKeyCells(5);
}

void lightDealMain::stepKeySnack()
{
    const lightZoneSettings &s = m_keySettings;
    const bool bgBlack = s.backgroundBlack();
    // Moves m_snackPos forward, wrapping to 0 after m_lastKeyIndex, then mirrors it for odd
    // directions. For example, with m_lastKeyIndex 10 and m_snackPos 3, the reverse position is 7.
    auto advance = [&](int &row, int &col) {
        m_snackPos = m_snackPos < m_lastKeyIndex ? m_snackPos + 1 : 0;
        const int pos = (s.direction & 1) ? m_lastKeyIndex - m_snackPos : m_snackPos;
        snackHead(pos, row, col);
    };
    for (int row = 0; row < Rows; ++row)
        for (int col = 0; col < Cols; ++col) {
            lightCell &c = m_keyCells[row][col];
            if (m_keyFullColour) {
                bool limit = false;
                // Steps of 60: rising 0 → 60 → … → 240, then past 255 it clamps as a limit, taking
                // 5 steps. Falling 255 → … → 15, then 0 as a limit.
                if (c.phase == 1) {
                    c.level += 60;
                    if (c.level > 255) {
                        c.level = 255;
                        limit = true;
                    }
                } else if (c.phase == 2) {
                    if (c.level < 60) {
                        c.level = 0;
                        limit = true;
                    } else {
                        c.level -= 60;
                    }
                }
                if (limit) {
                    // A cell with no stages left returns to the background colour and goes idle.
                    if (c.stage == 0) {
                        c.r = s.bgR;
                        c.g = s.bgG;
                        c.b = s.bgB;
                        c.level = 0;
                        c.phase = 0;
                    } else if (c.stage >= 9) {
                        int hr = 0, hc = 0;
                        advance(hr, hc);
                        lightCell &h = m_keyCells[hr][hc];
                        const int extra = c.extra;
                        if (&h != &c) {
                            setColour(h, lightColorTable::at(4406));
                            h.level = 0;
                            h.phase = 1;
                            h.stage = 9;
                            h.extra = extra;
                        }
                        c.stage = 8;
                        c.phase = c.phase == 1 ? 2 : 1;
                    } else if (c.stage == 1) {
                        c.stage = 0;
                        c.phase = 2;
                    } else {
                        c.stage -= 1;
                        if (c.stage % 2 == 1)
                            setColour(c, lightColorTable::at(4397 + c.stage));
                        c.phase = c.phase == 1 ? 2 : 1;
                    }
                }
                const int alpha = (!bgBlack || (c.stage >= 1 && c.stage <= 9)) ? 180 : std::min(c.level, 200);
                // blendCell applies the stage-based trail background because initKeySnack set
                // m_keyMode to 5.
                QColor out = blendCell(c);
                out.setAlpha(alpha);
                setKeyOut(row, col, out);
            } else {
                // Single colour moves by 5 and stops idle at either limit.
                if (c.phase == 1) {
                    if (c.level < 251) {
                        c.level += 5;
                    } else {
                        c.level = 255;
                        c.phase = 0;
                    }
                } else if (c.phase == 2) {
                    if (c.level < 5) {
                        c.level = 0;
                        c.phase = 0;
                    } else {
                        c.level -= 5;
                    }
                }
                // The head hands over once it has faded to 234 or below. From 255 that takes 5
                // steps (230). The next path cell becomes the full-level falling head in the
                // head's colour, while this cell keeps fading as plain tail.
                if (c.stage == 1 && c.level <= 234) {
                    int hr = 0, hc = 0;
                    advance(hr, hc);
                    lightCell &h = m_keyCells[hr][hc];
                    const lightCell old = c;
                    c.stage = 0;
                    h.r = old.r;
                    h.g = old.g;
                    h.b = old.b;
                    h.level = 255;
                    h.phase = 2;
                    h.stage = 1;
                    h.extra = old.extra;
                }
                setKeyOut(row, col, lightEffectMath::blend(c.r, c.g, c.b, s.bgR, s.bgG, s.bgB, c.level, fadedAlpha(c)));
            }
        }
}

// ---- Twinkle ----

void lightDealMain::initKeyTwinkle()
{
    // Cells start dark and idle. Each takes its preset stage from kTwinkleStages using
    // column-major numbering, so full-colour cells start with differing colours.
    const lightZoneSettings &s = m_keySettings;
    for (int row = 0; row < Rows; ++row)
        for (int col = 0; col < Cols; ++col) {
            lightCell &c = m_keyCells[row][col];
            c.r = s.bgR;
            c.g = s.bgG;
            c.b = s.bgB;
            c.level = 0;
            c.phase = 0;
            c.stage = kTwinkleStages[col * 6 + row];
        }
    m_twinkleIndex = 0;
    m_twinklePace = 0;
    showKeyCells(9);
}

// Lit cells rise by 4 to 255, then fall back to 0 and go idle; idle cells stay dark.
void lightDealMain::stepKeyTwinkle()
{
    const lightZoneSettings &s = m_keySettings;
    for (int row = 0; row < Rows; ++row)
        for (int col = 0; col < Cols; ++col) {
            lightCell &c = m_keyCells[row][col];
            if (c.phase == 1) {
                if (c.level < 252) {
                    c.level += 4;
                } else {
                    c.level = 255;
                    c.phase = 2;
                }
            } else if (c.phase == 2) {
                if (c.level < 4) {
                    c.level = 0;
                    c.phase = 0;
                } else {
                    c.level -= 4;
                }
            }
            QColor colour(s.r, s.g, s.b);
            // Full colour picks the cell's lightColorTable entry from its stage, clamped to 0–7.
            if (m_keyFullColour)
                colour = lightColorTable::at(std::clamp(c.stage, 0, 7));
            // On a black background the capped level serves as both the blend weight and the
            // alpha. Otherwise the full level is used with alpha 180.
            if (!s.backgroundBlack()) {
                setKeyOut(row, col,
                    lightEffectMath::blend(
                        colour.red(), colour.green(), colour.blue(), s.bgR, s.bgG, s.bgB, c.level, 180));
            } else {
                const int m = std::min(c.level, 200);
                setKeyOut(row, col,
                    lightEffectMath::blend(colour.red(), colour.green(), colour.blue(), s.bgR, s.bgG, s.bgB, m, m));
            }
        }
    // The pace counter lets only every second call light a cell: after a reset the first call sees
    // 0 and returns, and the next sees 1.
    const int old = m_twinklePace++;
    if (old <= 0)
        return;
    m_twinklePace = 0;
    m_twinkleIndex = m_twinkleIndex >= 131 ? 0 : m_twinkleIndex + 1;
    const int v = kTwinkleOrder[m_twinkleIndex];
    // Lighting a cell only sets it rising. In full colour its stage also steps down, wrapping 0 →
    // 7, so each relight uses the next colour. Single colour starts at level 1.
    lightCell &c = m_keyCells[v % 6][v / 6];
    c.phase = 1;
    if (m_keyFullColour) {
        c.level = 0;
        c.stage = c.stage <= 0 ? 7 : c.stage - 1;
    } else {
        c.level = 1;
    }
}

// ---- Striation ----

void lightDealMain::initKeyStriation()
{
    // Each row's countdown restarts from m_striationStart, so rows begin their streaks at
    // staggered times.
    const lightZoneSettings &s = m_keySettings;
    std::copy(std::begin(m_striationStart), std::end(m_striationStart), std::begin(m_striationCountdown));
    // The threshold sets how often new streak heads spawn; see the accumulator below.
    m_spreadThreshold = m_keyFullColour ? 255 : 40;
    for (auto &row : m_keyCells)
        for (lightCell &c : row) {
            if (m_keyFullColour)
                c = lightCell { 0, 0, 0, 0, 0, 0, c.extra };
            else
                c = lightCell { s.r, s.g, s.b, 0, 0, 0, c.extra };
        }
    m_spreadAccumulator = 0;
    showKeyCells(15);
}

// Full colour runs the trailStep flicker (step 40, top 215). Single colour moves by 7 and goes
// idle at either limit.
void lightDealMain::stepKeyStriation()
{
    const lightZoneSettings &s = m_keySettings;
    const bool bgBlack = s.backgroundBlack();
    for (int row = 0; row < Rows; ++row)
        for (int col = 0; col < Cols; ++col) {
            lightCell &c = m_keyCells[row][col];
            int alpha = 0;
            if (m_keyFullColour) {
                trailStep(c, 40, 215);
                alpha = trailAlpha(c, bgBlack);
            } else {
                if (c.phase == 1) {
                    if (c.level < 249) {
                        c.level += 7;
                    } else {
                        c.level = 255;
                        c.phase = 0;
                    }
                } else if (c.phase == 2) {
                    if (c.level < 7) {
                        c.level = 0;
                        c.phase = 0;
                    } else {
                        c.level -= 7;
                    }
                }
                alpha = fadedAlpha(c);
            }
            QColor out = blendCell(c);
            out.setAlpha(alpha);
            setKeyOut(row, col, out);
        }
    // Spawning runs once the accumulator reaches the threshold. Full colour gives 45 × 6 = 270 ≥
    // 255, and single colour gives 7 × 6 = 42 ≥ 40, so both spawn every sixth step.
    m_spreadAccumulator = uint16_t(m_spreadAccumulator + (m_keyFullColour ? 45 : 7));
    if (m_spreadAccumulator < m_spreadThreshold)
        return;
    m_spreadAccumulator = 0;
    for (int r = 0; r < Rows; ++r) {
        // Each spawn round lowers every row's countdown. A countdown in 0–21 picks the column: 21
        // − countdown going forward, or the countdown itself for odd directions. A start value
        // above 21 delays that row's first head; for example, 30 reaches 21 after nine rounds.
        m_striationCountdown[r] = uint8_t(m_striationCountdown[r] - 1);
        const int countdown = m_striationCountdown[r];
        if (countdown <= 21) {
            const int col = (s.direction & 1) ? countdown : 21 - countdown;
            lightCell &c = m_keyCells[r][col];
            // A full-colour head rises from 0 with stage 9 and then flickers down through
            // trailStep. A single-colour head jumps to full level and fades.
            if (m_keyFullColour) {
                setColour(c, lightColorTable::at(4406));
                c.level = 0;
                c.phase = 1;
                c.stage = 9;
            } else {
                c.level = 255;
                c.phase = 2;
            }
        }
        // After column 21 (forward) the countdown restarts at 22, so the next round decrements it
        // to 21 and starts again at column 0.
        if (m_striationCountdown[r] == 0)
            m_striationCountdown[r] = 22;
    }
}

// ---- Musical Rhythm ----

void lightDealMain::initKeyMusicalRhythm()
{
    const lightZoneSettings &s = m_keySettings;
    // Full-colour cells take one colour per column band from a 22-entry block whose base depends
    // on the key count (21, 34 or any other).
    const int base = m_keyCount == 21 ? 4451 : (m_keyCount == 34 ? 4440 : 4429);
    for (int row = 0; row < Rows; ++row)
        for (int col = 0; col < Cols; ++col) {
            lightCell &c = m_keyCells[row][col];
            if (m_keyFullColour)
                setColour(c, lightColorTable::at(base + std::clamp(m_rhythmColumnBand.value(col), 0, 21)));
            else
                setColour(c, QColor(s.r, s.g, s.b));
            // Clearing extra matters because stepKeyMusicalRhythm draws cells with extra 0 as pure
            // background.
            c.level = c.phase = c.stage = c.extra = 0;
        }
    showKeyCells(100);
}

// Rising moves by 25: 0 → … → 225 → 250, then 255 and idle, taking 11 steps. Each time a cell
// reaches either end, the cell below it in the same column is set falling. Because the row below
// is scanned later, it starts moving on the same pass, so the change cascades down the column.
void lightDealMain::stepKeyMusicalRhythm()
{
    const lightZoneSettings &s = m_keySettings;
    for (int row = 0; row < Rows; ++row)
        for (int col = 0; col < Cols; ++col) {
            lightCell &c = m_keyCells[row][col];
            if (c.phase == 1) {
                if (c.level >= 231) {
                    c.level = 255;
                    c.phase = 0;
                    if (row < 5)
                        m_keyCells[row + 1][col].phase = 2;
                } else {
                    c.level += 25;
                }
            } else if (c.phase == 2) {
                if (c.level < 25) {
                    c.level = 0;
                    c.phase = 0;
                    if (row < 5)
                        m_keyCells[row + 1][col].phase = 2;
                } else {
                    c.level -= 25;
                }
            }
            // Only cells with a nonzero extra show their colour. Others are blended at weight 0,
            // giving the background whatever their level.
            const int w = c.extra != 0 ? c.level : 0;
            int alpha = 180;
            // On a black background a cell is hidden (alpha 0) unless some blended channel sum
            // exceeds 255. Otherwise its alpha follows the level capped at 200.
            if (s.backgroundBlack()) {
                const bool any = c.r * w + s.bgR * (255 - w) > 255 || c.g * w + s.bgG * (255 - w) > 255
                    || c.b * w + s.bgB * (255 - w) > 255;
                alpha = any ? std::min(c.level, 200) : 0;
            }
            setKeyOut(row, col, lightEffectMath::blend(c.r, c.g, c.b, s.bgR, s.bgG, s.bgB, w, alpha));
        }
}
