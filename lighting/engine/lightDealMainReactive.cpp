// Key light modes that react to key presses, and the ripple ring.
#include "lightDealMain.h"

#include "lightColorTable.h"
#include "lightEffectMath.h"

#include <QDebug>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

// Copies only the red, green and blue values into the cell; level, phase and stage stay as they
// were, so callers set those on their own.
void setColour(lightCell &cell, const QColor &c)
{
    cell.r = c.red();
    cell.g = c.green();
    cell.b = c.blue();
}

// Row and column step from a firework's centre key to one key of its ring.
struct Offset
{
    int dr, dc;
};

// Firework ring offsets by centre row: radius 1, then radius 2.
const std::vector<Offset> kFirework1[6] = {
    { { 0, -1 }, { 0, 1 }, { 1, -1 }, { 1, 0 } },
    { { -1, 0 }, { -1, 1 }, { 0, -1 }, { 0, 1 }, { 1, -1 }, { 1, 0 } },
    { { -1, 0 }, { -1, 1 }, { 0, -1 }, { 0, 1 }, { 1, 0 }, { 1, 1 } },
    { { -1, -1 }, { -1, 0 }, { 0, -1 }, { 0, 1 }, { 1, -1 }, { 1, 0 } },
    { { -1, 0 }, { -1, 1 }, { 0, -1 }, { 0, 1 }, { 1, -1 }, { 1, 0 } },
    { { -1, 0 }, { -1, 1 }, { 0, -1 }, { 0, 1 } },
};
// Each centre row has its own list, so a ring's shape is looked up rather than computed from the
// radius. paintFireworkRing indexes these tables with the ring's row, so that row must be 0 to 5.
const std::vector<Offset> kFirework2[6] = {
    { { 0, -2 }, { 0, 2 }, { 1, -2 }, { 1, 1 }, { 2, -2 }, { 2, -1 }, { 2, 0 } },
    { { -1, -1 }, { -1, 2 }, { 0, -2 }, { 0, 2 }, { 1, -2 }, { 1, 1 }, { 2, -1 }, { 2, 0 }, { 2, 1 } },
    { { -2, 0 }, { -2, 1 }, { -2, 2 }, { -1, -1 }, { -1, 2 }, { 0, -2 }, { 0, 2 }, { 1, -1 }, { 1, 2 }, { 2, -1 },
        { 2, 0 }, { 2, 1 } },
    { { -2, -1 }, { -2, 0 }, { -2, 1 }, { -1, -2 }, { -1, 1 }, { 0, -2 }, { 0, 2 }, { 1, -2 }, { 1, 1 }, { 2, -2 },
        { 2, -1 }, { 2, 0 } },
    { { -2, -1 }, { -2, 0 }, { -2, 1 }, { -1, -1 }, { -1, 2 }, { 0, -2 }, { 0, 2 }, { 1, -2 }, { 1, 1 } },
    { { -2, 0 }, { -2, 1 }, { -2, 2 }, { -1, -1 }, { -1, 2 }, { 0, -2 }, { 0, 2 } },
};

// The bounds are written out as 6 rows by 22 columns here, rather than taken from Rows and Cols.
bool onGrid(int r, int c) { return r >= 0 && r < 6 && c >= 0 && c < 22; }

} // namespace

// ---- ripple ring ----

void lightDealMain::clearRippleRing()
{
    // Slots are filled from 19 downwards, so the next free slot starts at the top. A row or column
    // of 255 marks a slot as empty. Colour and id bytes are left as they are, because pushRipple
    // writes them again before a slot is used.
    m_rippleNext = 19;
    std::memset(m_rippleRow, 255, sizeof(m_rippleRow));
    std::memset(m_rippleCol, 255, sizeof(m_rippleCol));
    std::memset(m_rippleRadius, 0, sizeof(m_rippleRadius));
}

void lightDealMain::pushRipple(int row, int col)
{
    const int s = m_rippleNext;
    // The ring is full only when slot 0 is in use, since slots are taken top-down; a press at that
    // point is dropped.
    if (s == 0 && m_rippleCol[0] != 255)
        return;
    m_rippleRow[s] = uint8_t(row);
    m_rippleCol[s] = uint8_t(col);
    m_rippleColour[s] = uint8_t(nextRandom() % 7);
    m_rippleId[s] = uint8_t(s);
    // Gathering rings start at the key's distance to the farther edge and shrink; for example
    // column 5 starts at max(5, 16) = 16. Mode 16 always starts from radius 0 and grows.
    const bool gather = (m_keySettings.direction & 1) && m_keyMode != 16;
    m_rippleRadius[s] = uint8_t(gather ? std::max(col, 21 - col) : 0);
    // At slot 0 the cursor stays put, and the occupied check above then blocks further presses.
    if (s > 0)
        m_rippleNext = uint8_t(s - 1);
}

void lightDealMain::removeRipple(int slot, bool allBytes)
{
    // With every slot taken the next press goes to slot 0, which this removal
    // frees; otherwise the free slots grow by one towards the top.
    const bool wasFull = m_rippleNext == 0 && m_rippleCol[0] != 255;
    // Moves slots 0 to slot-1 up by one place, which overwrites the removed entry and keeps the
    // occupied slots packed at the top. Colour and id move only when allBytes is set, which the
    // diamond ripples need because they read both per slot.
    for (int j = slot; j >= 1; --j) {
        m_rippleRow[j] = m_rippleRow[j - 1];
        m_rippleCol[j] = m_rippleCol[j - 1];
        m_rippleRadius[j] = m_rippleRadius[j - 1];
        if (allBytes) {
            m_rippleColour[j] = m_rippleColour[j - 1];
            m_rippleId[j] = m_rippleId[j - 1];
        }
    }
    // After the shift, slot 0 is always the one left empty.
    m_rippleRow[0] = 255;
    m_rippleCol[0] = 255;
    if (!wasFull)
        m_rippleNext = uint8_t(std::min(m_rippleNext + 1, 19));
}

bool lightDealMain::gatherOrClear(int slot, bool painted, bool allBytes)
{
    // When bit 0 of direction is set, the ring shrinks by one per spread and is removed only once
    // it has reached radius 0, so the centre is painted once more before removal. In that case
    // painted is ignored. Otherwise the ring grows for as long as it still lands on a key. It is
    // removed on the first spread that paints nothing. The return value tells whether the slot is
    // still live.
    if (m_keySettings.direction & 1) {
        if (m_rippleRadius[slot] > 0) {
            --m_rippleRadius[slot];
            return true;
        }
        removeRipple(slot, allBytes);
        return false;
    }
    if (painted) {
        ++m_rippleRadius[slot];
        return true;
    }
    removeRipple(slot, allBytes);
    return false;
}

// ---- key presses ----

void lightDealMain::keyPressLight(int row, int col)
{
    // Presses do nothing while the key effect is stopped. Off-grid keys are ignored as well.
    if (!m_keyEffectRunning)
        return;
    if (row < 0 || row >= Rows || col < 0 || col >= Cols)
        return; // not a key of the grid
    const lightZoneSettings &s = m_keySettings;
    // Each case matches the number passed to showKeyCells by an init method: 6 reactive, 7 aurora,
    // 8 ripple, 11 cross, 12 speed respond and 16 fireworks. Mode 14 and any other mode fall to
    // the default case.
    switch (m_keyMode) {
    case 6: {
        lightCell &c = m_keyCells[row][col];
        if (m_keyFullColour) {
            // In full colour the cell starts at phase 1, which stepKeyReactive drives through
            // trailStep. Otherwise it takes the zone colour at level 255 and phase 2, so it fades
            // by 2 per step and returns to the background after about 127 steps.
            setColour(c, lightColorTable::at(4406));
            c.phase = 1;
        } else {
            setColour(c, QColor(s.r, s.g, s.b));
            c.phase = 2;
        }
        c.level = 255;
        c.stage = 9;
        break;
    }
    case 7:
    case 8:
    case 16:
        pushRipple(row, col);
        break;
    case 11: {
        // The same lighting goes to the whole column and then the whole row. The pressed key is
        // lit twice, with the same result. Stage is set only in full colour.
        auto light = [&](lightCell &c) {
            c.level = 255;
            if (m_keyFullColour) {
                setColour(c, lightColorTable::at(4406));
                c.phase = 1;
                c.stage = 9;
            } else {
                setColour(c, QColor(s.r, s.g, s.b));
                c.phase = 2;
            }
        };
        for (int r = 0; r < Rows; ++r)
            light(m_keyCells[r][col]);
        for (int c = 0; c < Cols; ++c)
            light(m_keyCells[row][c]);
        break;
    }
    case 12:
        raiseSpeedRespondRows();
        break;
    // Unhandled modes return early, so the last key is not recorded for them.
    default:
        return;
    }
    // The last key is stored only for presses that some mode acted on.
    m_lastKeyRow = row;
    m_lastKeyCol = col;
}

// Simulates a press on a random key in rows 0 to 4 and columns 0 to 20, using the same path as a
// real press.
void lightDealMain::onAutoRippleLightRuning() { keyPressLight(nextRandom() % 5, nextRandom() % 21); }

void lightDealMain::raiseSpeedRespondRows()
{
    const bool down = m_keySettings.direction & 1;
    // responesRowCnt holds how many rows of the band are lit. The first press lights one row.
    // Later presses add a row only when the band's leading row is still brighter than 120 in
    // column 0, and only up to 6 rows. For example, with direction bit 0 set and 2 rows lit, the
    // leading row is row 1.
    int n = responesRowCnt;
    if (n == 0) {
        n = 1;
    } else {
        const int top = down ? n - 1 : 6 - n;
        if (m_keyCells[std::clamp(top, 0, 5)][0].level > 120 && n <= 5)
            n += 1;
    }
    n = std::clamp(n, 1, 6);
    responesRowCnt = n;
    for (int b = 0; b < n; ++b) {
        // The band grows from row 0 downwards when bit 0 of direction is set, and from row 5
        // upwards otherwise.
        const int r = down ? b : 5 - b;
        for (lightCell &c : m_keyCells[r]) {
            // Each row further back is 20 dimmer: 255 for the first row down to 155 for the sixth.
            // In full colour each row takes the next table colour from 4494. Otherwise it keeps
            // the colour set in initKeySpeedRespond.
            c.level = 255 - 20 * b;
            c.phase = 2;
            if (m_keyFullColour)
                setColour(c, lightColorTable::at(4494 + b));
        }
        qDebug() << "------------------***responesRowCnt:" << n << "  temp:" << r << "  colorAlpha:" << (255 - 20 * b);
    }
}

// ---- Reactive, Cross ----

void lightDealMain::initKeyReactive()
{
    const lightZoneSettings &s = m_keySettings;
    // Every cell goes back to the background colour with its other members set to zero, keeping
    // only extra.
    for (auto &row : m_keyCells)
        for (lightCell &c : row)
            c = lightCell { s.bgR, s.bgG, s.bgB, 0, 0, 0, c.extra };
    showKeyCells(6);
}

void lightDealMain::initKeyCross()
{
    // Cross uses the reactive reset and step logic; it differs only by its mode number and by the
    // background recolour in stepKeyReactive.
    initKeyReactive();
    showKeyCells(11);
}

void lightDealMain::stepKeyReactive()
{
    const lightZoneSettings &s = m_keySettings;
    const bool bgBlack = s.backgroundBlack();
    const bool cross = m_keyMode == 11;
    for (int row = 0; row < Rows; ++row)
        for (int col = 0; col < Cols; ++col) {
            lightCell &c = m_keyCells[row][col];
            int alpha = 0;
            if (m_keyFullColour) {
                // In cross mode, a true result from trailStep also puts the cell back to the
                // background colour.
                if (trailStep(c, 14, 241) && cross)
                    setColour(c, QColor(s.bgR, s.bgG, s.bgB));
                // Alpha is a fixed 180 unless the background is black and the cell's stage is
                // outside 1 to 9. In that case the cell's level, capped at 200, is used.
                alpha = (!bgBlack || (c.stage >= 1 && c.stage <= 9)) ? 180 : std::min(c.level, 200);
            } else {
                // Phase 1 rises by 2 and phase 2 falls by 2. At either end the cell goes back to
                // the background and to phase 0.
                if (c.phase == 1) {
                    if (c.level < 254) {
                        c.level += 2;
                    } else {
                        setColour(c, QColor(s.bgR, s.bgG, s.bgB));
                        c.level = 0;
                        c.phase = 0;
                    }
                } else if (c.phase == 2) {
                    if (c.level < 2) {
                        setColour(c, QColor(s.bgR, s.bgG, s.bgB));
                        c.level = 0;
                        c.phase = 0;
                    } else {
                        c.level -= 2;
                    }
                }
                alpha = fadedAlpha(c);
            }
            QColor out = blendCell(c);
            out.setAlpha(alpha);
            setKeyOut(row, col, out);
        }
}

void lightDealMain::stepKeyCross() { stepKeyReactive(); }

// ---- Aurora ----

void lightDealMain::initKeyAurora()
{
    const lightZoneSettings &s = m_keySettings;
    for (auto &row : m_keyCells)
        for (lightCell &c : row) {
            if (m_keyFullColour)
                c = lightCell { 0, 0, 0, 0, 0, 0, c.extra };
            else
                c = lightCell { s.bgR, s.bgG, s.bgB, 0, 0, 0, c.extra };
        }
    // The threshold sets how often spreadAurora moves the rings. Full colour adds 8 per call, so
    // it reaches 255 after 32 calls; otherwise it adds 1 and reaches 40 after 40 calls.
    m_spreadThreshold = m_keyFullColour ? 255 : 40;
    clearRippleRing();
    showKeyCells(7);
}

// Phase 1 climbs by 7 until it reaches 249 or more, then snaps to 255. It then either stops there
// (holdAtTop, phase 0) or begins falling by 7 in phase 2. A falling cell below 7 is set to 0 and
// phase 0.
static void fadeBy7(lightCell &c, bool holdAtTop)
{
    if (c.phase == 1) {
        if (c.level < 249) {
            c.level += 7;
        } else {
            c.level = 255;
            c.phase = holdAtTop ? 0 : 2;
        }
    } else if (c.phase == 2) {
        if (c.level < 7) {
            c.level = 0;
            c.phase = 0;
        } else {
            c.level -= 7;
        }
    }
}

void lightDealMain::stepKeyAurora()
{
    const bool bgBlack = m_keySettings.backgroundBlack();
    for (int row = 0; row < Rows; ++row) {
        for (int col = 0; col < Cols; ++col) {
            lightCell &c = m_keyCells[row][col];
            int alpha = 0;
            if (m_keyFullColour) {
                trailStep(c, 40, 215);
                alpha = (!bgBlack || (c.stage >= 1 && c.stage <= 9)) ? 180 : std::min(c.level, 200);
            } else {
                fadeBy7(c, true);
                alpha = fadedAlpha(c);
            }
            QColor out = blendCell(c);
            out.setAlpha(alpha);
            setKeyOut(row, col, out);
        }
        // The rings may move between the rows of one tick.
        spreadAurora();
    }
}

void lightDealMain::spreadAurora()
{
    // This runs once per row within each stepKeyAurora, so the count is in rows stepped, not in
    // ticks.
    m_auroraAccumulator = uint16_t(m_auroraAccumulator + (m_keyFullColour ? 8 : 1));
    if (m_auroraAccumulator < m_spreadThreshold)
        return;
    m_auroraAccumulator = 0;
    for (int slot = 0; slot < 20; ++slot) {
        if (m_rippleCol[slot] == 255)
            continue;
        const bool painted = paintAuroraPair(m_rippleRow[slot], m_rippleCol[slot], m_rippleRadius[slot]);
        gatherOrClear(slot, painted, false);
    }
}

// Lights only the two keys on the ring's own row at col minus radius and col plus radius. Radius 0
// lights the centre twice. Full colour fades in from level 0 with stage 9. Otherwise the cell
// starts at 255 and fades out with stage 1.
bool lightDealMain::paintAuroraPair(int row, int col, int radius)
{
    const lightZoneSettings &s = m_keySettings;
    bool painted = false;
    auto paint = [&](int c) {
        lightCell &cell = m_keyCells[row][c];
        if (m_keyFullColour) {
            setColour(cell, lightColorTable::at(4406));
            cell.level = 0;
            cell.phase = 1;
            cell.stage = 9;
        } else {
            setColour(cell, QColor(s.r, s.g, s.b));
            cell.level = 255;
            cell.phase = 2;
            cell.stage = 1;
        }
        painted = true;
    };
    if (row < 0 || row >= Rows)
        return false;
    // The left key is painted only while it is not left of column 0.
    if (col >= radius && col - radius < Cols)
        paint(col - radius);
    // The right bound is written out as column 21. Once both sides fail, the result is false and a
    // growing ring is removed.
    if (col + radius <= 21)
        paint(col + radius);
    return painted;
}

// ---- Ripple, Auto Ripple ----

void lightDealMain::initKeyRipple()
{
    const lightZoneSettings &s = m_keySettings;
    for (auto &row : m_keyCells)
        for (lightCell &c : row) {
            if (m_keyFullColour)
                c = lightCell { 0, 0, 0, 0, 0, 0, c.extra };
            else
                c = lightCell { s.bgR, s.bgG, s.bgB, 0, 0, 0, c.extra };
        }
    clearRippleRing();
    // The mode number shown depends on the zone's ledType: 8 when it is 8, otherwise 14.
    showKeyCells(s.ledType == 8 ? 8 : 14);
}

// Used by the diamond ripples. Phase 1 climbs by 10 and phase 2 falls by 10; both clear stage when
// they end. Phase 0 cells, such as the inner layers painted by paintDiamondCell, stay as they are
// until they are painted again.
static void diamondCellRule(lightCell &c)
{
    if (c.phase == 1) {
        // 246 plus 10 would pass 255, so level is capped there and the cell starts to fade.
        if (c.level < 246) {
            c.level += 10;
        } else {
            c.level = 255;
            c.phase = 2;
            c.stage = 0;
        }
    } else if (c.phase == 2) {
        if (c.level < 10) {
            c.level = 0;
            c.phase = 0;
            c.stage = 0;
        } else {
            c.level -= 10;
        }
    }
}

void lightDealMain::stepKeyRipple()
{
    const lightZoneSettings &s = m_keySettings;
    for (int row = 0; row < Rows; ++row)
        for (int col = 0; col < Cols; ++col) {
            lightCell &c = m_keyCells[row][col];
            // m_nucAbsent picks diamond rings and their cell rule; otherwise bar rings are used,
            // and they are spread below.
            if (m_nucAbsent) {
                diamondCellRule(c);
            } else if (c.phase == 0) {
                // Idle cells are repainted with the background on every step.
                setColour(c, QColor(s.bgR, s.bgG, s.bgB));
            } else {
                // Full-colour bars fade in and out by 8 per step, and zone-colour bars by 12. The
                // check below keeps level from passing 255.
                const int d = m_keyFullColour ? 8 : 12;
                if (m_keyFullColour)
                    setColour(c, lightColorTable::at(4397 + std::clamp(c.stage, 0, 9)));
                if (c.phase == 1) {
                    if (c.level < 256 - d) {
                        c.level += d;
                    } else {
                        c.level = 255;
                        c.phase = 2;
                    }
                } else if (c.phase == 2) {
                    if (c.level < d) {
                        c.level = 0;
                        c.phase = 0;
                    } else {
                        c.level -= d;
                    }
                }
            }
            QColor out = blendCell(c);
            out.setAlpha(fadedAlpha(c));
            setKeyOut(row, col, out);
        }
    if (m_nucAbsent)
        spreadRippleDiamonds();
    else
        spreadRippleBars();
}

void lightDealMain::spreadRippleDiamonds()
{
    // Adding 11 reaches 42 on the fourth call (11, 22, 33, 44), so diamonds spread every fourth
    // step.
    m_diamondRippleAccumulator = uint16_t(m_diamondRippleAccumulator + 11);
    if (m_diamondRippleAccumulator < 42)
        return;
    m_diamondRippleAccumulator = 0;
    for (int slot = 19; slot >= 0; --slot) {
        if (m_rippleCol[slot] == 255)
            continue;
        const bool painted = paintDiamondRing(
            m_rippleRow[slot], m_rippleCol[slot], m_rippleRadius[slot], m_rippleColour[slot], m_rippleId[slot]);
        gatherOrClear(slot, painted, true);
    }
}

void lightDealMain::spreadRippleBars()
{
    // Full colour reaches 48 on the sixth call (8 × 6); otherwise it reaches 48 on the fifth (11 ×
    // 5 = 55).
    m_barRippleAccumulator = uint16_t(m_barRippleAccumulator + (m_keyFullColour ? 8 : 11));
    if (m_barRippleAccumulator < 48)
        return;
    m_barRippleAccumulator = 0;
    for (int slot = 0; slot < 20; ++slot) {
        if (m_rippleCol[slot] == 255)
            continue;
        const bool painted = paintBarRing(m_rippleRow[slot], m_rippleCol[slot], m_rippleRadius[slot]);
        gatherOrClear(slot, painted, false);
    }
}

bool lightDealMain::paintBarRing(int row, int col, int radius)
{
    // Bars cover whole columns, so the ring's row plays no part.
    Q_UNUSED(row)
    const lightZoneSettings &s = m_keySettings;
    bool painted = false;
    auto paint = [&](int c) {
        for (int r = 0; r < Rows; ++r) {
            lightCell &cell = m_keyCells[r][c];
            if (m_keyFullColour) {
                cell.phase = 1;
                // Full colour only marks the column to fade in. Its stage is 9 - radius % 9; for
                // example radius 3 gives stage 6, which stepKeyRipple turns into table entry 4403.
                cell.stage = 9 - (radius % 9);
            } else {
                setColour(cell, QColor(s.r, s.g, s.b));
                cell.level = 255;
                cell.phase = 2;
            }
        }
        painted = true;
    };
    if (col >= radius && col - radius < Cols)
        paint(col - radius);
    if (col + radius <= 21)
        paint(col + radius);
    return painted;
}

// Paints a diamond (taxicab-distance) ring at the given radius, followed by up to nine inner
// layers at smaller distances, with layer i at distance radius - i. Returns true if any painted
// key was on the grid.
bool lightDealMain::paintDiamondRing(int row, int col, int radius, int colour, int id)
{
    bool painted = false;
    for (int i = 0; i <= 9 && i <= radius; ++i) {
        const int d = radius - i;
        // k is the row offset and d - k the column offset. When either offset is 0, only one sign
        // is used, so no key is painted twice. For example d = 2 gives (0, ±2), (±1, ±1) and (±2,
        // 0), which is 8 keys.
        for (int k = 0; k <= d; ++k) {
            const int rows[2] = { row - k, row + k };
            const int cols[2] = { col - (d - k), col + (d - k) };
            for (int a = 0; a < (k == 0 ? 1 : 2); ++a)
                for (int b = 0; b < (d - k == 0 ? 1 : 2); ++b) {
                    if (!onGrid(rows[a], cols[b]))
                        continue;
                    paintDiamondCell(m_keyCells[rows[a]][cols[b]], colour, i, id);
                    painted = true;
                }
        }
    }
    return painted;
}

void lightDealMain::paintDiamondCell(lightCell &cell, int colour, int layer, int id)
{
    // A key that is already lit is not dimmed by the three faintest trailing layers.
    if (cell.level != 0 && layer > 6)
        return;
    // Layers 0 to 5 are at full brightness; layers 6 to 9 form a tail that steps down by 50.
    static const int kLevels[10] = { 255, 255, 255, 255, 255, 255, 205, 155, 105, 55 };
    cell.level = kLevels[std::clamp(layer, 0, 9)];
    // Layers 0 to 4 are set to phase 0, so diamondCellRule leaves them lit. Deeper layers fade by
    // 10 per step.
    cell.phase = layer <= 4 ? 0 : 2;
    cell.stage = id;
    if (m_keyFullColour)
        setColour(cell, lightColorTable::at(std::min(colour, 6)));
    else
        setColour(cell, QColor(m_keySettings.r, m_keySettings.g, m_keySettings.b));
}

void lightDealMain::initKeyAutoRipple()
{
    initKeyRipple();
    // Seeds with 3 before filling the 100-entry pick lists: colours 0 to 7 and columns 0 to 15.
    seedRandom(3);
    for (int i = 0; i < 100; ++i) {
        m_autoRippleColourPicks[i] = uint8_t(nextRandom() % 8);
        m_autoRippleColumnPicks[i] = uint8_t(nextRandom() % 16);
    }
}

void lightDealMain::stepKeyAutoRipple()
{
    for (int row = 0; row < Rows; ++row)
        for (int col = 0; col < Cols; ++col) {
            lightCell &c = m_keyCells[row][col];
            diamondCellRule(c);
            QColor out = blendCell(c);
            out.setAlpha(fadedAlpha(c));
            setKeyOut(row, col, out);
        }
    spreadAutoRipple();
}

void lightDealMain::spreadAutoRipple()
{
    m_autoRippleAccumulator = uint16_t(m_autoRippleAccumulator + 11);
    if (m_autoRippleAccumulator < 42)
        return;
    m_autoRippleAccumulator = 0;
    // Auto ripple keeps only slot 19. A new ring is chosen once the previous one has been removed.
    if (m_rippleCol[19] == 255) {
        // Choose the next ripple; the picks always hold usable values after a
        // few steps, but the search is bounded all the same.
        for (int n = 0; n < 100; ++n) {
            m_autoRippleColourCursor = uint8_t(m_autoRippleColourCursor >= 99 ? 0 : m_autoRippleColourCursor + 1);
            if (m_autoRippleColourPicks[m_autoRippleColourCursor] <= 7)
                break;
        }
        for (int n = 0; n < 100; ++n) {
            m_autoRippleColumnCursor = uint8_t(m_autoRippleColumnCursor >= 99 ? 0 : m_autoRippleColumnCursor + 1);
            if (m_autoRippleColumnPicks[m_autoRippleColumnCursor] <= 14)
                break;
        }
        // Column picks of 15 are passed over by the search above. Each key value packs row × 32 +
        // column; for example 70 gives row 2 and column 6.
        const int key = m_autoRippleKeys[std::min<int>(m_autoRippleColumnPicks[m_autoRippleColumnCursor], 14)];
        m_rippleColour[19] = m_autoRippleColourPicks[m_autoRippleColourCursor];
        m_rippleRow[19] = uint8_t(key / 32);
        m_rippleCol[19] = uint8_t(key % 32);
        m_rippleId[19] = 19;
        const int col = key % 32;
        // Gathering starts from the distance to the farther edge, as in pushRipple.
        m_rippleRadius[19] = uint8_t((m_keySettings.direction & 1) ? std::max(col, 21 - col) : 0);
        // Choosing a ring uses up this spread; the ring is painted on the next one.
        return;
    }
    const bool painted
        = paintDiamondRing(m_rippleRow[19], m_rippleCol[19], m_rippleRadius[19], m_rippleColour[19], m_rippleId[19]);
    gatherOrClear(19, painted, true);
}

// ---- Speed Respond ----

void lightDealMain::initKeySpeedRespond()
{
    const lightZoneSettings &s = m_keySettings;
    for (auto &row : m_keyCells)
        for (lightCell &c : row) {
            if (m_keyFullColour)
                c = lightCell { 0, 0, 0, 0, 0, 0, c.extra };
            else
                c = lightCell { s.r, s.g, s.b, 0, 0, 0, c.extra };
        }
    responesRowCnt = 0;
    showKeyCells(12);
}

void lightDealMain::stepKeySpeedRespond()
{
    const bool bgBlack = m_keySettings.backgroundBlack();
    const int n = responesRowCnt;
    // top is the band's leading row, worked out as in raiseSpeedRespondRows; it is -1 when no rows
    // are lit, so nothing decays.
    const int top = n > 0 ? std::clamp((m_keySettings.direction & 1) ? n - 1 : 6 - n, 0, 5) : -1;
    bool emptied = false;
    for (int row = 0; row < Rows; ++row)
        for (int col = 0; col < Cols; ++col) {
            lightCell &c = m_keyCells[row][col];
            const int before = c.level;
            // Only the leading row loses level, at 25 per step; from 255 it reaches zero on the
            // eleventh step. The band then shrinks by one row.
            if (row == top) {
                if (c.level < 25) {
                    c.level = 0;
                    c.phase = 0;
                    emptied = true;
                } else {
                    c.level -= 25;
                }
            }
            QColor out = blendCell(c);
            if (n > 0)
                out.setAlpha(bgBlack ? std::clamp(std::min(before, 200), 0, 255) : 180);
            else
                out.setAlpha(fadedAlpha(c));
            setKeyOut(row, col, out);
        }
    if (emptied)
        responesRowCnt = n - 1;
}

// ---- Fireworks ----

void lightDealMain::initKeyFireworks()
{
    const lightZoneSettings &s = m_keySettings;
    for (auto &row : m_keyCells)
        for (lightCell &c : row) {
            if (m_keyFullColour)
                c = lightCell { 0, 0, 0, 0, 0, 0, c.extra };
            else
                c = lightCell { s.r, s.g, s.b, 0, 0, 0, c.extra };
        }
    // Both settings spread on the sixth call: 45 × 6 = 270 reaches 255, and 7 × 6 = 42 reaches 40.
    m_spreadThreshold = m_keyFullColour ? 255 : 40;
    clearRippleRing();
    showKeyCells(16);
}

void lightDealMain::stepKeyFireworks()
{
    const bool bgBlack = m_keySettings.backgroundBlack();
    for (int row = 0; row < Rows; ++row)
        for (int col = 0; col < Cols; ++col) {
            lightCell &c = m_keyCells[row][col];
            int alpha = 0;
            if (m_keyFullColour) {
                trailStep(c, 40, 215);
                alpha = (!bgBlack || (c.stage >= 1 && c.stage <= 9)) ? 180 : std::min(c.level, 200);
            } else {
                fadeBy7(c, false);
                alpha = fadedAlpha(c);
            }
            QColor out = blendCell(c);
            out.setAlpha(alpha);
            setKeyOut(row, col, out);
        }
    spreadFireworks();
}

void lightDealMain::spreadFireworks()
{
    m_spreadAccumulator = uint16_t(m_spreadAccumulator + (m_keyFullColour ? 45 : 7));
    if (m_spreadAccumulator < m_spreadThreshold)
        return;
    m_spreadAccumulator = 0;
    for (int slot = 0; slot < 20; ++slot) {
        if (m_rippleCol[slot] == 255)
            continue;
        const bool painted = paintFireworkRing(m_rippleRow[slot], m_rippleCol[slot], m_rippleRadius[slot]);
        gatherOrClear(slot, painted, false);
    }
}

bool lightDealMain::paintFireworkRing(int row, int col, int radius)
{
    // Fireworks stop at radius 2. A larger radius paints nothing, which removes a growing slot.
    // The row check keeps the table lookup within its six rows.
    if (radius >= 3 || row < 0 || row >= Rows)
        return false;
    auto paint = [&](int r, int c) {
        if (!onGrid(r, c))
            return;
        lightCell &cell = m_keyCells[r][c];
        if (m_keyFullColour) {
            setColour(cell, lightColorTable::at(4406));
            cell.level = 0;
            cell.phase = 1;
            cell.stage = 9;
        } else {
            // Zone-colour keys take the level for this radius and rise in phase 1. fadeBy7 then
            // carries them to 255 and fades them out.
            cell.level = m_fireworkLevels[radius];
            cell.phase = 1;
        }
    };
    if (radius == 0) {
        paint(row, col);
        return true;
    }
    const std::vector<Offset> &offsets = radius == 1 ? kFirework1[row] : kFirework2[row];
    for (const Offset &o : offsets) {
        // Edge columns follow the layouts' key shapes.
        if (radius == 1 && row == 3 && col == 21 && o.dr == -1 && o.dc == 0)
            continue;
        if (radius == 2 && row == 2 && col == 21 && o.dr == 1 && o.dc == -1)
            continue;
        if (radius == 2 && row == 3 && col == 0 && o.dr == -1 && o.dc == 1)
            continue;
        paint(row + o.dr, col + o.dc);
    }
    // Adds single keys for the same edge cases; for example a radius-1 ring at row 2, column 21
    // also lights row 3, column 20.
    if (radius == 1 && row == 2 && col == 21)
        paint(3, 20);
    if (radius == 1 && row == 3 && col == 0)
        paint(2, 1);
    if (radius == 2 && row == 1 && col == 21)
        paint(3, 19);
    if (radius == 2 && row == 2 && col == 21) {
        paint(3, 19);
        paint(4, 19);
    }
    if (radius == 2 && row == 3 && col == 0) {
        paint(1, 2);
        paint(2, 2);
    }
    if (radius == 2 && row == 4 && col == 0)
        paint(2, 2);
    // For radius 0 to 2 the result is true even when every key fell off the grid. Such a ring
    // keeps growing until radius 3.
    return true;
}
