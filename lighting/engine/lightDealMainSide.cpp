// Side-light modes of the keyboard engine.
#include "lightDealMain.h"

#include "lightColorTable.h"
#include "lightEffectMath.h"
#include "sideLightButtonCustom.h"

#include <QStringList>

#include <algorithm>
#include <vector>

namespace {

// Builds an arithmetic sequence. ramp(10, 10, 25) gives 10, 20, ..., 250 and ramp(252, -10, 24)
// gives 252 down to 22. A count of zero or less gives an empty vector.
std::vector<int> ramp(int from, int step, int count)
{
    std::vector<int> v;
    for (int i = 0; i < count; ++i)
        v.push_back(from + step * i);
    return v;
}

// Concatenates the parts in order. The KBD105RGB row below gets 25 rising, 24 falling and 3 zero
// levels, 52 entries in all.
std::vector<int> join(std::initializer_list<std::vector<int>> parts)
{
    std::vector<int> v;
    for (const auto &p : parts)
        v.insert(v.end(), p.begin(), p.end());
    return v;
}

// One side Wave setup shared by all the listed models; initSideWave reaches it through
// sideWaveRowFor.
struct SideWaveRow
{
    // Device names, matched exactly by QStringList::contains.
    QStringList models;
    // First colour-table entry of the full-colour gradient; gradientLength() says how many entries
    // belong to it.
    int colourStart;
    // Starting blend level of each valid LED, in order among valid LEDs rather than by LED index.
    // LEDs past the end of the list get level 0.
    std::vector<int> levels;
    // LED index, counted over all LEDs whether valid or not. Valid LEDs below it start falling
    // (phase 2); from it on they start rising.
    int fallingLimit;
};

// Built once as a function-local static and returned by reference, so row pointers from
// sideWaveRowFor stay usable for the program's life.
const std::vector<SideWaveRow> &sideWaveRows()
{
    static const std::vector<SideWaveRow> rows = {
        { { "KBD088RGB" }, 17, { 245, 225, 205, 185, 165, 145, 120, 100, 80, 60, 45, 30, 20, 10, 0, 0 }, 6 },
        { { "KBD090RGB", "KBD033UKRGB", "KBD050UKRGB", "KBD032RGB" }, 31,
            { 10, 45, 80, 120, 165, 205, 245, 245, 205, 165, 120, 80, 45, 10, 0, 0 }, 6 },
        { { "KBD089UKRGB", "KBD102RGB" }, 258,
            { 10, 25, 40, 55, 70, 85, 100, 115, 130, 145, 160, 175, 190, 205, 220, 235, 250, 230, 215, 200, 185, 170,
                155, 140, 125, 110, 95, 80, 65, 50, 35, 20, 5, 0, 0, 0 },
            18 },
        { { "KBD105RGB" }, 45, join({ ramp(10, 10, 25), ramp(252, -10, 24), { 0, 0, 0 } }), 26 },
        { { "KBD135RGB", "KBD134RGB" }, 94, join({ ramp(10, 10, 25), ramp(252, -10, 20), { 0, 0, 0 } }), 24 },
        { { "KBD009RGB" }, 184, join({ ramp(10, 12, 21), ramp(250, -12, 20), { 0, 0, 0 } }), 22 },
        { { "KBD029RGB", "KBD030UKRGB" }, 351,
            { 10, 45, 80, 115, 150, 185, 215, 245, 245, 215, 185, 150, 115, 80, 45, 10 }, 6 },
        { { "KBD083RGB" }, 225,
            { 10, 24, 40, 55, 70, 85, 100, 115, 130, 145, 160, 175, 190, 205, 220, 235, 240, 247, 232, 217, 202, 187,
                172, 157, 142, 127, 112, 97, 82, 67, 52, 37, 22, 0, 0, 0 },
            13 },
        { { "KBD059RGB", "KBD064UKRGB", "KBD063JPRGB", "KBD061RGB", "KBD062UKRGB", "KBD060JPRGB" }, 367,
            { 10, 35, 70, 105, 140, 175, 210, 245 }, 15 },
        { { "KBD110" }, 375, { 245, 200, 155, 110, 55, 10, 0, 0 }, 4 },
        { { "KBD111RGB" }, 258,
            { 10, 25, 40, 55, 70, 85, 100, 115, 130, 145, 160, 175, 190, 205, 220, 235, 250, 230, 215, 200, 185, 170,
                155, 140, 125, 110, 95, 80, 65, 50, 35, 20, 5, 0, 0, 0 },
            13 },
        { { "KBD091RGB", "KBD107BTRGB", "KBD106BTRGB", "KBD002BTRGB" }, 324,
            { 5, 10, 30, 50, 70, 90, 110, 130, 150, 170, 190, 210, 230, 250, 230, 210, 190, 170, 150, 130, 110, 90, 70,
                50, 30, 10, 5, 0 },
            14 },
        { { "KBD155BTRGB", "KBD157BTRGB", "KBD156BTRGB" }, 139,
            { 5, 10, 24, 40, 50, 60, 70, 80, 90, 100, 115, 130, 145, 160, 175, 190, 205, 220, 235, 240, 247, 250, 250,
                250, 247, 240, 235, 220, 205, 190, 175, 160, 145, 130, 115, 100, 90, 80, 70, 60, 50, 40, 24, 10, 5, 0,
                0, 0 },
            23 },
        { { "KBD084RGB" }, 291,
            { 10, 24, 40, 55, 70, 85, 100, 10, 39, 68, 97, 126, 155, 184, 213, 242, 241, 212, 183, 154, 125, 96, 67, 38,
                142, 127, 112, 97, 82, 67, 52, 37, 22, 0, 0, 0 },
            18 },
    };
    return rows;
}

// Length of each side Wave gradient of the colour table, by first entry.
int gradientLength(int start)
{
    // An unknown start returns 0, so in full-colour mode initSideWave leaves every LED dark.
    switch (start) {
    case 17:
    case 31:
        return 14;
    case 45:
        return 49;
    case 94:
    case 139:
        return 45;
    case 184:
        return 41;
    case 225:
    case 258:
    case 291:
        return 33;
    case 324:
        return 27;
    case 351:
        return 16;
    case 367:
        return 8;
    case 375:
        return 6;
    default:
        return 0;
    }
}

// Returns the first row that lists the model, or null for an unlisted model. initSideWave then
// falls back to level 0 and phase 1.
const SideWaveRow *sideWaveRowFor(const QString &model)
{
    for (const SideWaveRow &row : sideWaveRows()) {
        if (row.models.contains(model))
            return &row;
    }
    return nullptr;
}

// Number of positions the collision sweep walks for this model; every model not named here takes
// 33.
int collisionLedCount(const QString &model)
{
    if (model == QLatin1String("KBD107BTRGB") || model == QLatin1String("KBD106BTRGB")
        || model == QLatin1String("KBD002BTRGB"))
        return 26;
    if (model == QLatin1String("KBD155BTRGB") || model == QLatin1String("KBD157BTRGB")
        || model == QLatin1String("KBD156BTRGB"))
        return 45;
    return 33;
}

// Copies only the colour channels; the cell's level, phase and stage stay as they were.
void setColour(lightCell &cell, const QColor &c)
{
    cell.r = c.red();
    cell.g = c.green();
    cell.b = c.blue();
}

} // namespace

// Only directions 0 and 1 lay out a gradient. With any other direction, valid LEDs stay at level 0
// (the background), or dark in full-colour mode.
void lightDealMain::initSideWave()
{
    const lightZoneSettings &s = m_sideSettings;
    const SideWaveRow *row = sideWaveRowFor(m_deviceName);
    const int n = sideWidgetCount();
    // k counts the valid LEDs seen so far and indexes both the gradient and the level table, so
    // gaps of invalid LEDs do not skip entries.
    int k = 0;
    // An invalid LED keeps the phase of the LED before it; the first LED's predecessor counts as
    // rising.
    int previousPhase = 1;
    for (int i = 0; i < SideLeds; ++i) {
        lightCell &c = m_sideCells[i];
        // n from sideWidgetCount may be below SideLeds. LEDs beyond n count as invalid, but their
        // cells are still reset.
        const bool valid = i < n && m_sideButtons[i] && m_sideButtons[i]->m_validity == 1;
        if (m_sideFullColour) {
            QColor colour(0, 0, 0);
            if (valid && row && (s.direction == 0 || s.direction == 1)) {
                // A model never has more valid LEDs than its gradient; past
                // its end the LED stays dark rather than take a neighbour's entry.
                if (k < gradientLength(row->colourStart))
                    colour = lightColorTable::at(row->colourStart + k);
            }
            if (valid)
                ++k;
            setColour(c, colour);
            c.level = 255;
            c.phase = 1;
        } else {
            int f = 0;
            int phase = previousPhase;
            if (valid) {
                if (row && (s.direction == 0 || s.direction == 1)) {
                    const int level = k < int(row->levels.size()) ? row->levels[size_t(k)] : 0;
                    // Direction 1 inverts the level: a table value of 10 becomes 245, so the same
                    // wave runs the other way.
                    f = s.direction == 0 ? level : 255 - level;
                }
                // Uses the LED index i, not k. With fallingLimit 6, LEDs 0 to 5 start falling and
                // the rest start rising.
                phase = row ? (i < row->fallingLimit ? 2 : 1) : 1;
                ++k;
            }
            previousPhase = phase;
            // Worked example: mode red 255 on a black background with f 245 gives r = 255 x 245 /
            // 256 = 244.
            c.r = lightEffectMath::blendChannel(s.r, s.bgR, f);
            c.g = lightEffectMath::blendChannel(s.g, s.bgG, f);
            c.b = lightEffectMath::blendChannel(s.b, s.bgB, f);
            c.level = f;
            c.phase = phase;
        }
        // stepSideWave never reads stage; it is cleared so a previous mode's stage does not carry
        // over.
        c.stage = 0;
    }
}

void lightDealMain::stepSideStatic()
{
    // A black static colour gets alpha 0 and vanishes; any other colour shows at 250.
    const int alpha = m_sideSettings.colourBlack() ? 0 : 250;
    const int n = sideWidgetCount();
    for (int i = 0; i < n; ++i) {
        const lightCell &c = m_sideCells[i];
        sideLightFrame[i] = finishSide(QColor(c.r, c.g, c.b, alpha));
    }
}

void lightDealMain::stepSideBreath()
{
    const int n = sideWidgetCount();
    // Once a cell reaches the bottom the effect rests: this call and the next five return at once.
    // The seventh call moves to the next colour and restarts every cell from dark, rising.
    if (m_sideBreathHold) {
        if (++m_sideBreathHoldCount < 7)
            return;
        m_sideBreathHoldCount = 0;
        m_sideBreathHold = false;
        // Wraps back to colour 0 after m_sideBreathColourCount entries.
        m_sideBreathIndex = uint8_t(m_sideBreathIndex + 1 >= m_sideBreathColourCount ? 0 : m_sideBreathIndex + 1);
        const uint8_t *col = m_sideBreathColours[m_sideBreathIndex];
        for (int i = 0; i < n; ++i)
            m_sideCells[i] = lightCell { col[0], col[1], col[2], 0, 1, 0, m_sideCells[i].extra };
        return;
    }
    const bool bgBlack = m_sideSettings.backgroundBlack();
    // Cells after the one that set the hold are neither stepped nor repainted this tick, so their
    // frame keeps last tick's colour.
    for (int i = 0; i < n && !m_sideBreathHold; ++i) {
        lightCell &c = m_sideCells[i];
        // Level moves by 2. From 0 it reaches 254 after 127 ticks and is pinned at 255, then falls
        // 253, 251, ..., 1 and drops to 0, about 256 ticks per breath.
        if (c.phase == 1) {
            if (c.level >= 254) {
                c.level = 255;
                c.phase = 2;
            } else {
                c.level += 2;
            }
        } else if (c.phase == 2) {
            if (c.level < 2) {
                c.level = 0;
                c.phase = 1;
                m_sideBreathHold = true;
            } else {
                c.level -= 2;
            }
        }
        // Scales the cell colour by level/256 rather than blending it with the background.
        const int r = c.r * c.level / 256, g = c.g * c.level / 256, b = c.b * c.level / 256;
        // On a black background, a colour that scales to black is fully transparent. Otherwise
        // alpha follows the level, capped at 200.
        const int alpha = (!bgBlack || r || g || b) ? std::min(c.level, 200) : 0;
        sideLightFrame[i] = finishSide(QColor(r, g, b, alpha));
    }
}

void lightDealMain::stepSideWave()
{
    const lightZoneSettings &s = m_sideSettings;
    const int n = sideWidgetCount();
    for (int i = 0; i < n; ++i) {
        lightCell &c = m_sideCells[i];
        if (m_sideFullColour) {
            // Full-colour Wave walks the hue forward by 9 per tick; level and phase are not used.
            lightEffectMath::hueWalk(c, 0, 9);
            sideLightFrame[i] = finishSide(QColor(c.r, c.g, c.b, 250));
            continue;
        }
        // Level runs a triangle in steps of 4. A falling cell turns once it is below 10, and a
        // rising cell at 252 or more is pinned to 255 and turns. Cells in phase 0 stay still.
        if (c.phase == 2) {
            if (c.level >= 10) {
                c.level -= 4;
            } else {
                c.level += 4;
                c.phase = 1;
            }
        } else if (c.phase == 1) {
            if (c.level < 252) {
                c.level += 4;
            } else {
                c.level = 255;
                c.phase = 2;
            }
        }
        // With a black background alpha follows the level, capped at 200, so the dim part of the
        // wave fades out. Otherwise alpha is 250.
        const int alpha = s.backgroundBlack() ? std::min(c.level, 200) : 250;
        sideLightFrame[i] = finishSide(lightEffectMath::blend(s.r, s.g, s.b, s.bgR, s.bgG, s.bgB, c.level, alpha));
    }
}

void lightDealMain::stepSideNeon()
{
    const lightZoneSettings &s = m_sideSettings;
    const int n = sideWidgetCount();
    for (int i = 0; i < n; ++i) {
        lightCell &c = m_sideCells[i];
        if (m_sideFullColour) {
            // Full-colour Neon walks the hue backward by 6 per tick and stays at full level.
            lightEffectMath::hueWalk(c, 1, 6);
            c.level = 255;
            sideLightFrame[i] = finishSide(QColor(c.r, c.g, c.b, 250));
            continue;
        }
        // While held, levels freeze but every cell is still repainted.
        if (!m_neonHold) {
            if (c.phase == 1) {
                // Level moves by 1 per tick: about 255 ticks up and 255 down.
                if (c.level + 1 > 254) {
                    c.level = 255;
                    c.phase = 2;
                } else {
                    c.level += 1;
                }
            } else if (c.phase == 2) {
                if (c.level < 1) {
                    c.level = 0;
                    c.phase = 1;
                    // The first cell to reach 0 freezes the cells after it in this pass, until the
                    // hold count runs out.
                    m_neonHold = true;
                } else {
                    c.level -= 1;
                }
            }
        }
        const int alpha = s.backgroundBlack() ? std::min(c.level, 200) : 250;
        sideLightFrame[i] = finishSide(lightEffectMath::blend(c.r, c.g, c.b, s.bgR, s.bgG, s.bgB, c.level, alpha));
        // The hold counts painted cells, not ticks. If set at LED 3 of a pass, the count reaches 7
        // at LED 9, so LEDs 4 to 9 freeze and LEDs from 10 on move again in the same pass.
        if (m_neonHold && ++m_neonHoldCount >= 7) {
            m_neonHoldCount = 0;
            m_neonHold = false;
        }
    }
}

void lightDealMain::stepSideClose()
{
    // Writes transparent black directly, without finishSide.
    const int n = sideWidgetCount();
    for (int i = 0; i < n; ++i)
        sideLightFrame[i] = QColor(0, 0, 0, 0);
}

// Lights the mirror pair last - pos and pos: last 32 with pos 5 lights 27 and 5, and pos 16 lights
// cell 16 alone. Lights nothing and returns false when pos is negative, pos is beyond last, or
// last is out of range.
bool lightDealMain::lightCollisionPair(int last, int pos)
{
    if (pos > last || last >= SideLeds || pos < 0)
        return false;
    const lightZoneSettings &s = m_sideSettings;
    for (int index : { last - pos, pos }) {
        lightCell &c = m_sideCells[index];
        if (m_sideFullColour) {
            // Full colour starts at colour-table entry 4515, rising, with stage 7, so
            // stepSideCollision turns it several more times.
            setColour(c, lightColorTable::at(4515));
            c.level = 255;
            c.phase = 1;
            c.stage = 7;
        } else {
            // Single colour starts at full level and falls.
            setColour(c, QColor(s.r, s.g, s.b));
            c.level = 255;
            c.phase = 2;
        }
    }
    return true;
}

void lightDealMain::stepSideCollision()
{
    const lightZoneSettings &s = m_sideSettings;
    const bool bgBlack = s.backgroundBlack();
    // m_collisionStep is both the per-tick level change and the amount added to the accumulator.
    const int e = m_collisionStep;
    const int n = sideWidgetCount();
    for (int i = 0; i < n; ++i) {
        lightCell &c = m_sideCells[i];
        if (!m_sideFullColour) {
            // Single colour rises or falls by e. On reaching 0, phase 0 stops the cell until
            // lightCollisionPair relights it.
            if (c.phase == 1) {
                c.level += e;
                if (c.level >= 256) {
                    c.level = 255;
                    c.phase = 2;
                }
            } else if (c.phase == 2) {
                c.level -= e;
                if (c.level < 0) {
                    c.level = 0;
                    c.phase = 0;
                }
            }
            const int alpha = bgBlack ? std::min(c.level, 200) : 250;
            sideLightFrame[i] = finishSide(lightEffectMath::blend(c.r, c.g, c.b, s.bgR, s.bgG, s.bgB, c.level, alpha));
            continue;
        }
        bool limit = false;
        if (c.phase == 1) {
            c.level += e;
            if (c.level > 255) {
                c.level = 255;
                limit = true;
            }
        } else if (c.phase == 2) {
            c.level -= e;
            if (c.level < 0) {
                c.level = 0;
                limit = true;
            }
        }
        // Trace of the stages. Stage 7 rises; at 255 it falls as stage 6. At 0 it rises as 5 in
        // entry 4513, then falls as 4. It rises as 3 in 4511, falls as 2, and rises as 1 in 4509.
        // At 255 stage 1 falls as 0, and at 0 the cell stops with phase 0.
        if (limit) {
            const int st = c.stage;
            if (st <= 0) {
                c.phase = 0;
            } else if (st == 1) {
                c.phase = 2;
                c.stage = 0;
            } else {
                c.stage = st - 1;
                c.phase = c.phase == 1 ? 2 : 1;
                if ((st - 1) % 2 == 1)
                    setColour(c, lightColorTable::at(4507 + st));
            }
        }
        const int st = c.stage;
        QColor partner(s.bgR, s.bgG, s.bgB);
        // Blend partner by stage: stages 6 and 5 use entry 4514, 4 and 3 use 4512, and 2 and 1 use
        // 4510. Stages 0 and 7 blend toward the background.
        if (st != 0 && st != 7)
            partner = lightColorTable::at(st % 2 == 0 ? 4508 + st : 4509 + st);
        // Cells in stages 1 to 9 stay opaque even on a black background; the others fade with
        // level, capped at 200.
        const int alpha = (!bgBlack || (st >= 1 && st <= 9)) ? 250 : std::min(c.level, 200);
        sideLightFrame[i] = finishSide(lightEffectMath::blend(
            c.r, c.g, c.b, partner.red(), partner.green(), partner.blue(), std::clamp(c.level, 0, 255), alpha));
    }

    // The sweep advances only when the accumulator passes m_collisionThreshold; the uint16_t sum
    // wraps on overflow.
    const int a = collisionLedCount(m_deviceName);
    m_collisionAccumulator = uint16_t(m_collisionAccumulator + m_collisionStep);
    if (m_collisionAccumulator <= m_collisionThreshold)
        return;
    m_collisionAccumulator = 0;
    // A round is a firings that each light one pair, then 7 idle firings, then a direction flip.
    // Forward, pos goes from 0 toward a-1 and advances only when a pair lit. In reverse it goes
    // from a-1 down to 0 and stays at 0.
    if (m_collisionCount < a) {
        ++m_collisionCount;
        const bool lit = lightCollisionPair(a - 1, m_collisionPos);
        if (m_collisionReverse) {
            if (m_collisionPos != 0)
                --m_collisionPos;
        } else if (lit) {
            ++m_collisionPos;
        }
    } else if (m_collisionCount < a + 7) {
        ++m_collisionCount;
    } else {
        m_collisionCount = 0;
        m_collisionReverse = !m_collisionReverse;
        // Puts pos at the starting end of the new round's sweep.
        m_collisionPos = uint8_t(m_collisionReverse ? a - 1 : 0);
    }
}
