/*
 * Drives the mouse light preview and the device colour stream. Ring, scroll-wheel and logo
 * settings are decoded into cells, which each area's pacing thread steps through its mode; the
 * results go into mouseLightFrame. A UI ticker copies the frame to the ring buttons, and a send
 * thread packs it into a 0x48 HID report. A timer repeats the 0x17 synchronisation report every
 * three seconds while synchronisation is on. decode divides by the level count that
 * setSpeedAndBrightnessMaxNum sets, and the set...LightConfig calls initialise cells and then ask
 * for the tickers. The tickers run only while the preview is shown or synchronisation is on.
 */
#include "mouseLightDealMain.h"

#include "MainHidInterFace.h"
#include "lightColorTable.h"
#include "lightEffectMath.h"
#include "mouseLightButtonCustom.h"
#include "sendMouseLightUpdataThread.h"
#include "updateLightMainThreadAround.h"
#include "updateLightMainThreadLogo.h"
#include "updateLightMainThreadScroll.h"
#include "updateMouseLightMainThreadUI.h"

#include <QDebug>
#include <QTimer>

#include <algorithm>

namespace {
// Period of the repeated 0x17 synchronisation report.
const int kSyncIntervalMs = 3000;
// Mode numbers matched by the switches below: ring mode 7 and area mode 3 show the DPI colour, and
// ring mode 8 is the press response.
const int RingDpiMode = 7;
const int RingSpeedRespondMode = 8;
const int AreaDpiMode = 3;
// Number of DPI levels cycled by nextDpiColor.
const int DpiLevelCount = 5;
// Upper bound on lit ring segments in the press response.
const int RespondSegments = 8;
// Button and frame positions of the scroll and logo markers, read by positionColor and
// paintAreaLed.
const int ScrollMarker = 7;
const int LogoMarker = 5;

// Starting wave levels by order among valid ring LEDs; the eighth and later valid LEDs all take
// 10.
const int kRingWave[8] = { 245, 210, 175, 140, 105, 70, 35, 10 };
// Each entry is a ring cell index lit in turn by stepRingTwinkle; m_twinkleStep walks all 132
// entries and wraps.
const uint8_t kTwinkleSeq[132] = { 3, 1, 4, 5, 5, 2, 1, 2, 5, 1, 1, 2, 0, 1, 2, 6, 2, 6, 1, 7, 4, 7, 6, 3, 1, 0, 0, 4,
    1, 2, 6, 0, 1, 2, 6, 5, 6, 4, 5, 1, 0, 2, 5, 5, 0, 5, 4, 3, 6, 6, 3, 5, 7, 6, 4, 4, 1, 7, 0, 2, 4, 1, 3, 5, 2, 5, 3,
    7, 6, 7, 3, 5, 4, 1, 6, 7, 4, 7, 5, 1, 2, 4, 7, 3, 1, 3, 2, 4, 7, 6, 7, 2, 3, 6, 6, 2, 6, 4, 5, 5, 2, 1, 0, 2, 5, 4,
    6, 1, 2, 0, 6, 1, 5, 1, 3, 4, 5, 7, 6, 5, 3, 0, 4, 1, 4, 4, 0, 3, 6, 1, 2, 4 };

// Inverts the order: with 5 levels, key 1 maps to 5 and key 5 to 1. The lowest brightness (key 1)
// therefore darkens most and the highest leaves the colour unchanged.
void fillLevelMap(QMap<int, int> &map, int levels)
{
    map.clear();
    for (int i = 1; i <= levels; ++i)
        map.insert(i, levels + 1 - i);
}

void setColour(lightCell &cell, const QColor &c)
{
    cell.r = c.red();
    cell.g = c.green();
    cell.b = c.blue();
}

// Clamps each channel and the alpha, so cell values outside 0 to 255 never reach QColor.
QColor cellColour(const lightCell &c, int alpha)
{
    return QColor(std::clamp(c.r, 0, 255), std::clamp(c.g, 0, 255), std::clamp(c.b, 0, 255), std::clamp(alpha, 0, 255));
}
} // namespace

mouseLightDealMain::mouseLightDealMain(QObject *parent)
    : QObject(parent)
{
    // The timer is parented to this engine; the pacing threads have no parent and are deleted in
    // the destructor.
    m_syncTimer = new QTimer(this);
    connect(m_syncTimer, SIGNAL(timeout()), this, SLOT(onSendLightSynchronize0x17Cmd()));
    m_sendThread = new sendMouseLightUpdataThread();
    m_uiTicker = new updateMouseLightMainThreadUI();
    m_aroundTicker = new updateLightMainThreadAround();
    m_scrollTicker = new updateLightMainThreadScroll();
    m_logoTicker = new updateLightMainThreadLogo();
    connect(m_aroundTicker, SIGNAL(sigDviceUpdateMouseAroundColor()), this, SLOT(onDviceUpdateMouseAroundColor()));
    connect(m_scrollTicker, SIGNAL(sigDviceUpdateMouseScrollColor()), this, SLOT(onDviceUpdateMouseScrollColor()));
    connect(m_logoTicker, SIGNAL(sigDviceUpdateMouseLogoColor()), this, SLOT(onDviceUpdateMouseLogoColor()));
    // One UI tick reaches three slots, but the scroll and logo slots do nothing, so only ring
    // buttons are refreshed.
    connect(m_uiTicker, SIGNAL(sigDviceUpdateMouseAllColorUI()), this, SLOT(onDviceUpdateMouseAllColorUIAround()));
    connect(m_uiTicker, SIGNAL(sigDviceUpdateMouseAllColorUI()), this, SLOT(onDviceUpdateMouseAllColorUIScroll()));
    connect(m_uiTicker, SIGNAL(sigDviceUpdateMouseAllColorUI()), this, SLOT(onDviceUpdateMouseAllColorUILogo()));
    connect(m_sendThread, SIGNAL(sigDviceUpdateAllMouseKeyColorSendKeyboardHid()), this,
        SLOT(onDviceUpdateAllMouseKeyColorSendKeyboardHid()));
}

// Each delete runs lightPacingThread's destructor, which calls stopAndWait and so joins that
// thread.
mouseLightDealMain::~mouseLightDealMain()
{
    // End the pacing loops before the threads and this engine go.
    delete m_sendThread;
    delete m_uiTicker;
    delete m_aroundTicker;
    delete m_scrollTicker;
    delete m_logoTicker;
}

// Bundles the ring's config, settings, colour flag, level map, level count, step and breath
// record, so the shared decode, init and step code works on any area. scroll() and logo() do the
// same for their own members.
mouseLightDealMain::Area mouseLightDealMain::around()
{
    return { m_aroundConfig, m_aroundSettings, m_aroundFullColour, m_aroundLevelMap, m_aroundLevels, m_aroundLevelStep,
        m_aroundBreath };
}
mouseLightDealMain::Area mouseLightDealMain::scroll()
{
    return { m_scrollConfig, m_scrollSettings, m_scrollFullColour, m_scrollLevelMap, m_scrollLevels, m_scrollLevelStep,
        m_scrollBreath };
}
mouseLightDealMain::Area mouseLightDealMain::logo()
{
    return { m_logoConfig, m_logoSettings, m_logoFullColour, m_logoLevelMap, m_logoLevels, m_logoLevelStep,
        m_logoBreath };
}

// True while any area effect is meant to run; the UI and send threads do not count.
bool mouseLightDealMain::isRunning() const
{
    return m_aroundEffectRunning || m_scrollEffectRunning || m_logoEffectRunning;
}
void mouseLightDealMain::setManualPacing(bool manual)
{
    // stopAllThreads clears m_tickersWanted. Every thread, the send thread included, is then ended
    // with stopAndWait, so m_manual changes only while no thread runs.
    stopAllThreads();
    for (lightPacingThread *t : { static_cast<lightPacingThread *>(m_sendThread),
             static_cast<lightPacingThread *>(m_uiTicker), static_cast<lightPacingThread *>(m_aroundTicker),
             static_cast<lightPacingThread *>(m_scrollTicker), static_cast<lightPacingThread *>(m_logoTicker) }) {
        t->stopAndWait();
        t->m_manual = manual;
    }
}

bool mouseLightDealMain::sendThreadRunning() const { return m_sendThread->m_running; }
int mouseLightDealMain::aroundTick() const { return m_aroundTicker->m_tick; }
int mouseLightDealMain::scrollTick() const { return m_scrollTicker->m_tick; }
int mouseLightDealMain::logoTick() const { return m_logoTicker->m_tick; }

// Each level count is the maximum plus one, and the maps are rebuilt from it; the next decode
// derives its step from the new count.
void mouseLightDealMain::setSpeedAndBrightnessMaxNum(int ringSpeedMax, int ringBrightnessMax, int scrollSpeedMax,
    int scrollBrightnessMax, int logoSpeedMax, int logoBrightnessMax)
{
    m_aroundSpeedMax = ringSpeedMax;
    m_aroundLevels = ringBrightnessMax + 1;
    m_scrollSpeedMax = scrollSpeedMax;
    m_scrollLevels = scrollBrightnessMax + 1;
    m_logoSpeedMax = logoSpeedMax;
    m_logoLevels = logoBrightnessMax + 1;
    fillLevelMap(m_aroundLevelMap, m_aroundLevels);
    fillLevelMap(m_scrollLevelMap, m_scrollLevels);
    fillLevelMap(m_logoLevelMap, m_logoLevels);
}

void mouseLightDealMain::decode(Area area, const colorInfoData &c, std::atomic<int> &tick)
{
    area.config = c;
    area.fullColour = c.ledModeType != 0;
    area.settings = lightZoneSettings::fromConfig(c);
    // Worked example: 5 levels give a step of 32. std::max guards against dividing by a zero
    // count.
    area.levelStep = 160 / std::max(area.levels, 1);
    // An area with exactly four levels takes the five-entry speed table; any other count takes the
    // ten-entry one.
    tick = lightEffectMath::tickForSpeed(c.ledSpeed, area.levels == 4);
}

QColor mouseLightDealMain::render(const Area &area, const QColor &colour) const
{
    // A levelKey missing from the map counts as 1, which leaves the colour unchanged.
    return lightEffectMath::applyBrightness(colour, area.levelMap.value(area.settings.levelKey, 1), area.levelStep);
}

QColor mouseLightDealMain::dpiColour() const
{
    // A DPI level without a colour shows black.
    if (m_dpiIndex < 0 || m_dpiIndex >= m_dpiColors.size())
        return QColor(0, 0, 0);
    return m_dpiColors[m_dpiIndex];
}

void mouseLightDealMain::updateAroundLightConfig(colorInfoData c) { decode(around(), c, m_aroundTicker->m_tick); }
void mouseLightDealMain::updateScrollLightConfig(colorInfoData c) { decode(scroll(), c, m_scrollTicker->m_tick); }
void mouseLightDealMain::updateLogoLightConfig(colorInfoData c) { decode(logo(), c, m_logoTicker->m_tick); }

void mouseLightDealMain::setDpiColors(const QList<QColor> &dpiColors, int usingIndex, const QList<bool> &enabled)
{
    m_dpiColors = dpiColors;
    m_dpiEnabled = enabled;
    // usingIndex is 1-based. A usingIndex of 0 gives -1, for which dpiColour returns black.
    m_dpiIndex = usingIndex - 1;
}

void mouseLightDealMain::clearMouseColors()
{
    // Resets only the ring positions, to opaque black.
    for (int i = 0; i < RingLeds; ++i)
        mouseLightFrame[i] = QColor(0, 0, 0, 255);
}

void mouseLightDealMain::startAllThreads()
{
    // The wish is kept even when nothing starts, so setPreviewShown or setLightSynchronize can
    // start the tickers later.
    m_tickersWanted = true;
    if (!m_previewShown && !m_syncOn)
        return;
    // Tickers already running are left alone; only stopped ones are started and their effect flags
    // set.
    if (!m_aroundTicker->m_running) {
        m_aroundEffectRunning = true;
        m_aroundTicker->startPacing();
    }
    if (!m_scrollTicker->m_running) {
        m_scrollEffectRunning = true;
        m_scrollTicker->startPacing();
    }
    if (!m_logoTicker->m_running) {
        m_logoEffectRunning = true;
        m_logoTicker->startPacing();
    }
    if (!m_uiTicker->m_running)
        m_uiTicker->startPacing();
}

void mouseLightDealMain::setPreviewShown(bool shown)
{
    m_previewShown = shown;
    // Before any config has asked for the tickers, showing or hiding the preview only records the
    // flag.
    if (!m_tickersWanted)
        return;
    if (shown || m_syncOn)
        startAllThreads();
    else
        stopAreaTickers();
}

void mouseLightDealMain::stopAreaTickers()
{
    // Leaves m_tickersWanted and the send thread alone, so a later preview show or startAllThreads
    // resumes the same effects.
    m_aroundEffectRunning = false;
    m_scrollEffectRunning = false;
    m_logoEffectRunning = false;
    m_aroundTicker->stopPacing();
    m_scrollTicker->stopPacing();
    m_logoTicker->stopPacing();
    m_uiTicker->stopPacing();
}

void mouseLightDealMain::stopAllThreads()
{
    // Unlike stopAreaTickers, this also drops the wish and stops the send thread.
    m_tickersWanted = false;
    stopAreaTickers();
    if (m_sendThread->m_running)
        m_sendThread->stopPacing();
}

void mouseLightDealMain::setSendThreadRunning(bool on)
{
    if (on)
        m_sendThread->startPacing();
    else
        m_sendThread->stopPacing();
}

// ---- presses ----

void mouseLightDealMain::nextDpiColor()
{
    // A mode that only rests (page hidden, synchronisation off) still counts
    // the presses, so the preview shows the right level when it wakes.
    if (!m_aroundEffectRunning && !m_tickersWanted)
        return;
    // Presses only count while some area shows the DPI colour.
    if (m_aroundMode != RingDpiMode && m_scrollMode != AreaDpiMode && m_logoMode != AreaDpiMode)
        return;
    // The same steps as the key: disabled levels are passed over, and with
    // none enabled the level stays.
    int index = m_dpiIndex;
    for (int tries = 0; tries < DpiLevelCount; ++tries) {
        // Steps to the next index, wrapping 4 to 0; an index of -1 starts at 0. Worked example:
        // from 0 with enabled {true, false, true, ...}, index 1 is passed over and 2 is taken. An
        // empty enabled list counts every level as enabled.
        index = index >= 0 && index < DpiLevelCount - 1 ? index + 1 : 0;
        if (m_dpiEnabled.isEmpty() || m_dpiEnabled.value(index, false)) {
            m_dpiIndex = index;
            return;
        }
    }
}

void mouseLightDealMain::keyPressLight()
{
    // Only the ring's press-response mode reacts to presses.
    if (!m_aroundEffectRunning || m_aroundMode != RingSpeedRespondMode)
        return;
    const bool odd = m_aroundSettings.direction & 1;
    // The first press lights one segment. Each later press adds one only while the top segment
    // still shows above level 120, up to 8.
    if (m_respondCount == 0) {
        m_respondCount = 1;
    } else {
        // Segments fill from cell 7 downward for even directions and from cell 0 upward for odd
        // ones. Worked example: an even direction with 3 segments lights cells 7, 6 and 5, and the
        // top is 8 - 3 = 5.
        const int top = odd ? m_respondCount - 1 : 8 - m_respondCount;
        if (m_ledCells[std::clamp(top, 0, RingLeds - 1)].level > 120 && m_respondCount < RespondSegments)
            ++m_respondCount;
    }
    const lightZoneSettings &s = m_aroundSettings;
    // Every lit segment returns to full level and starts falling, so each press refreshes the
    // whole bar. In full colour, segment k takes table entry 4500 + k.
    for (int k = 0; k < m_respondCount; ++k) {
        lightCell &c = m_ledCells[odd ? k : 7 - k];
        setColour(c, m_aroundFullColour ? lightColorTable::at(4500 + k) : QColor(s.r, s.g, s.b));
        c.level = 255;
        c.phase = 2;
    }
}

// ---- painting ----

void mouseLightDealMain::paintAroundLeds()
{
    for (int i = 0; i < RingLeds; ++i) {
        // Button and frame both get alpha 180.
        const QColor c = cellColour(m_ledCells[i], 180);
        if (i < m_ledButtons.size() && m_ledButtons[i])
            m_ledButtons[i]->setColor(c);
        mouseLightFrame[i] = c;
    }
}

void mouseLightDealMain::paintAreaLed(int cell, int marker)
{
    const QColor c = cellColour(m_ledCells[cell], 180);
    // The button is found by the marker position, while the frame is written at the area's own
    // cell.
    if (marker < m_ledButtons.size() && m_ledButtons[marker])
        m_ledButtons[marker]->setColor(c);
    mouseLightFrame[cell] = c;
}

void mouseLightDealMain::paintScrollLed() { paintAreaLed(ScrollCell, ScrollMarker); }
void mouseLightDealMain::paintLogoLed() { paintAreaLed(LogoCell, LogoMarker); }

QColor mouseLightDealMain::positionColor(int j) const
{
    // Unlinked scroll and logo markers show their area cells. Every other position, linked markers
    // included, reads the frame at its own index, clamped to the frame.
    if (j == ScrollMarker && !m_scrollLinked)
        return mouseLightFrame[ScrollCell];
    if (j == LogoMarker && !m_logoLinked)
        return mouseLightFrame[LogoCell];
    return mouseLightFrame[std::clamp(j, 0, Cells - 1)];
}

void mouseLightDealMain::onDviceUpdateMouseAllColorUIAround()
{
    // Copies frame colours to the ring buttons only while the ring effect runs and UI refresh is
    // enabled.
    if (!m_aroundEffectRunning || !m_uiRefreshEnabled)
        return;
    for (int i = 0; i < m_ledButtons.size() && i < RingLeds; ++i) {
        if (m_ledButtons[i])
            m_ledButtons[i]->setColor(positionColor(i));
    }
}

// Empty: scroll and logo buttons change only through paintAreaLed when their config is set.
void mouseLightDealMain::onDviceUpdateMouseAllColorUIScroll() { }
void mouseLightDealMain::onDviceUpdateMouseAllColorUILogo() { }

// ---- shared Breath and Neon ----

void mouseLightDealMain::initBreath(Area area, int firstCell, int count)
{
    mouseBreathRecord &b = area.breath;
    const lightZoneSettings &s = area.settings;
    b.pause = false;
    b.position = 0;
    b.pauseCount = 0;
    // Full colour breathes through table entries 9 to 15 in turn. A single colour alternates the
    // mode colour with the background, or repeats the mode colour when the background is black.
    if (area.fullColour) {
        b.length = 7;
        for (int i = 0; i < 7; ++i) {
            const QColor c = lightColorTable::at(9 + i);
            b.palette[i][0] = uint8_t(c.red());
            b.palette[i][1] = uint8_t(c.green());
            b.palette[i][2] = uint8_t(c.blue());
        }
    } else {
        b.length = 2;
        const bool bg = !s.backgroundBlack();
        b.palette[0][0] = uint8_t(s.r);
        b.palette[0][1] = uint8_t(s.g);
        b.palette[0][2] = uint8_t(s.b);
        b.palette[1][0] = uint8_t(bg ? s.bgR : s.r);
        b.palette[1][1] = uint8_t(bg ? s.bgG : s.g);
        b.palette[1][2] = uint8_t(bg ? s.bgB : s.b);
    }
    // Cells start at the first palette colour at full level, falling, so the first breath fades
    // out before any pause.
    for (int i = firstCell; i < firstCell + count; ++i)
        m_ledCells[i] = lightCell { b.palette[0][0], b.palette[0][1], b.palette[0][2], 255, 2, 0, m_ledCells[i].extra };
}

void mouseLightDealMain::stepBreath(Area area, int firstCell, int count)
{
    mouseBreathRecord &b = area.breath;
    // After a cell reaches 0, six more calls return at once. The seventh moves to the next palette
    // colour and restarts the cells from dark, rising.
    if (b.pause) {
        if (++b.pauseCount < 7)
            return;
        b.pauseCount = 0;
        b.pause = false;
        b.position = uint8_t(b.position + 1 >= b.length ? 0 : b.position + 1);
        for (int i = firstCell; i < firstCell + count; ++i)
            m_ledCells[i] = lightCell { b.palette[b.position][0], b.palette[b.position][1], b.palette[b.position][2], 0,
                1, 0, m_ledCells[i].extra };
        return;
    }
    const bool bgBlack = area.settings.backgroundBlack();
    for (int i = firstCell; i < firstCell + count && !b.pause; ++i) {
        lightCell &c = m_ledCells[i];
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
                b.pause = true;
            } else {
                c.level -= 2;
            }
        }
        // c x level + 255 < 511 means c x level < 256, so this holds when every channel scales to
        // 0. On a black background such a colour is drawn transparent.
        const bool dark = c.r * c.level + 255 < 511 && c.g * c.level + 255 < 511 && c.b * c.level + 255 < 511;
        // Alpha follows the level with no cap at 200, and render then applies the area's
        // brightness.
        const int alpha = (bgBlack && dark) ? 0 : c.level;
        mouseLightFrame[i] = render(
            area, QColor(c.r * c.level / 256, c.g * c.level / 256, c.b * c.level / 256, std::clamp(alpha, 0, 255)));
    }
}

void mouseLightDealMain::stepNeon(Area area, int firstCell, int count, bool pausePerCell)
{
    const lightZoneSettings &s = area.settings;
    mouseBreathRecord &b = area.breath;
    for (int i = firstCell; i < firstCell + count; ++i) {
        lightCell &c = m_ledCells[i];
        if (area.fullColour) {
            // Full colour walks the hue backward by 6 and ignores the pause.
            lightEffectMath::hueWalk(c, 1, 6);
            c.level = 255;
            mouseLightFrame[i] = render(area, cellColour(c, 180));
            continue;
        }
        if (!b.pause) {
            if (c.phase == 1) {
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
                    b.pause = true;
                } else {
                    c.level -= 1;
                }
            }
        }
        const int alpha = s.backgroundBlack() ? c.level : 250;
        mouseLightFrame[i] = render(area, lightEffectMath::blend(c.r, c.g, c.b, s.bgR, s.bgG, s.bgB, c.level, alpha));
        // With pausePerCell the hold counts painted cells within a pass, as the side Neon does.
        // Otherwise it counts ticks after the loop, so a single area cell stays frozen for six
        // ticks after the one in which it reached 0.
        if (pausePerCell && b.pause && ++b.pauseCount >= 7) {
            b.pauseCount = 0;
            b.pause = false;
        }
    }
    if (!pausePerCell && !area.fullColour && b.pause && ++b.pauseCount >= 7) {
        b.pauseCount = 0;
        b.pause = false;
    }
}

// ---- ring ----

void mouseLightDealMain::setAroundLightConfig(colorInfoData c)
{
    decode(around(), c, m_aroundTicker->m_tick);
    // Every ring button and position is dimmed first, so an unknown mode leaves the ring dim and
    // unpainted.
    const QColor dim(0, 0, 0, 180);
    for (mouseLightButtonCustom *button : m_ledButtons) {
        if (button)
            button->setColor(dim);
    }
    for (int i = 0; i < RingLeds; ++i)
        mouseLightFrame[i] = dim;
    m_aroundMode = c.ledType;
    const lightZoneSettings &s = m_aroundSettings;
    bool paint = true;
    switch (c.ledType) {
    // Static mode takes the mode colour at full level.
    case 0:
        for (int i = 0; i < RingLeds; ++i)
            m_ledCells[i] = lightCell { s.r, s.g, s.b, 255, 0, 0, m_ledCells[i].extra };
        break;
    case 1:
        initBreath(around(), 0, RingLeds);
        break;
    case 2:
        initRingWave();
        break;
    // Full-colour Neon starts at pure red, because hueWalk moves only colours on the hue edges. A
    // single colour starts dark and rising.
    case 3:
        for (int i = 0; i < RingLeds; ++i) {
            if (m_aroundFullColour)
                m_ledCells[i] = lightCell { 255, 0, 0, 255, 0, 0, m_ledCells[i].extra };
            else
                m_ledCells[i] = lightCell { s.r, s.g, s.b, 0, 1, 0, m_ledCells[i].extra };
        }
        break;
    case 4:
        initRingSnack();
        break;
    // Twinkle starts with every cell at level 0 in the background colour, with the sparkle
    // counters reset.
    case 6:
        for (int i = 0; i < RingLeds; ++i)
            m_ledCells[i] = lightCell { s.bgR, s.bgG, s.bgB, 0, 0, 0, m_ledCells[i].extra };
        m_twinkleStep = 0;
        m_twinkleTicks = 0;
        break;
    // DPI mode copies the current DPI colour into every cell at full level.
    case 7: {
        const QColor d = dpiColour();
        for (int i = 0; i < RingLeds; ++i)
            m_ledCells[i] = lightCell { d.red(), d.green(), d.blue(), 255, 0, 0, m_ledCells[i].extra };
        break;
    }
    // Press response starts empty: no segment counted and every cell at level 0.
    case 8:
        for (int i = 0; i < RingLeds; ++i) {
            if (m_aroundFullColour)
                m_ledCells[i] = lightCell { 0, 0, 0, 0, 0, 0, m_ledCells[i].extra };
            else
                m_ledCells[i] = lightCell { s.r, s.g, s.b, 0, 0, 0, m_ledCells[i].extra };
        }
        m_respondCount = 0;
        break;
    default:
        paint = false;
        break;
    }
    if (paint)
        paintAroundLeds();
    // Runs for every mode, known or not.
    startAllThreads();
}

void mouseLightDealMain::initRingWave()
{
    const lightZoneSettings &s = m_aroundSettings;
    int n = 0;
    int previousPhase = 1;
    for (int j = 0; j < RingLeds; ++j) {
        lightCell &c = m_ledCells[j];
        // Only buttons with validStatus 1 count. A missing or invalid button keeps level 0 and
        // takes the phase of the LED before it.
        const bool valid = j < m_ledButtons.size() && m_ledButtons[j] && m_ledButtons[j]->validStatus == 1;
        if (m_aroundFullColour) {
            QColor colour(0, 0, 0);
            // Eight colours for at most eight ring LEDs; further LEDs stay dark.
            if (valid && (s.direction == 0 || s.direction == 1) && n < 8)
                colour = lightColorTable::at(381 + n);
            if (valid)
                ++n;
            setColour(c, colour);
            c.level = 255;
            c.phase = 1;
        } else {
            int d = 0;
            int phase = previousPhase;
            if (valid) {
                // Worked example: with direction 0, the first valid LED gets 245 and rises while j
                // is below 6. Direction 1 gives 255 - 245 = 10 and falls. Other directions leave d
                // at 0.
                const int w = kRingWave[std::min(n, 7)];
                if (s.direction == 0) {
                    d = w;
                    phase = j < 6 ? 1 : 2;
                } else if (s.direction == 1) {
                    d = 255 - w;
                    phase = j < 6 ? 2 : 1;
                }
                ++n;
            }
            previousPhase = phase;
            c.r = lightEffectMath::blendChannel(s.r, s.bgR, d);
            c.g = lightEffectMath::blendChannel(s.g, s.bgG, d);
            c.b = lightEffectMath::blendChannel(s.b, s.bgB, d);
            c.level = d;
            c.phase = phase;
        }
        c.stage = 0;
    }
}

void mouseLightDealMain::stepRingWave()
{
    const lightZoneSettings &s = m_aroundSettings;
    // Steps only as many cells as there are buttons, up to RingLeds.
    const int count = std::min(int(m_ledButtons.size()), int(RingLeds));
    for (int i = 0; i < count; ++i) {
        lightCell &c = m_ledCells[i];
        QColor out;
        if (m_aroundFullColour) {
            lightEffectMath::hueWalk(c, 0, 9);
            c.level = 255;
            out = cellColour(c, 250);
        } else {
            // Same triangle in steps of 4 as the side Wave, but on a black background alpha
            // follows level with no cap.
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
            out = lightEffectMath::blend(
                s.r, s.g, s.b, s.bgR, s.bgG, s.bgB, c.level, s.backgroundBlack() ? c.level : 250);
        }
        mouseLightFrame[i] = render(around(), out);
    }
}

void mouseLightDealMain::initRingSnack()
{
    const lightZoneSettings &s = m_aroundSettings;
    for (int i = 0; i < RingLeds; ++i)
        m_ledCells[i] = lightCell { s.bgR, s.bgG, s.bgB, 0, 0, 0, m_ledCells[i].extra };
    // The head starts at cell 0, or cell 7 for odd directions, rising from 0 with stage 4.
    lightCell &head = m_ledCells[(s.direction & 1) ? 7 : 0];
    setColour(head, m_aroundFullColour ? lightColorTable::at(4401) : QColor(s.r, s.g, s.b));
    head.level = 0;
    head.phase = 1;
    head.stage = 4;
    m_snakeCounter = 0;
}

void mouseLightDealMain::stepRingSnack()
{
    const lightZoneSettings &s = m_aroundSettings;
    const QColor mode(s.r, s.g, s.b);
    for (int i = 0; i < RingLeds; ++i) {
        lightCell &c = m_ledCells[i];
        bool ended = false;
        if (c.phase == 1) {
            // Rising goes 0, 40, ..., 240 and is pinned to 255 on the next tick, seven ticks in
            // all. Falling steps down by 40 to 0.
            if (c.level < 216) {
                c.level += 40;
            } else {
                c.level = 255;
                ended = true;
            }
        } else if (c.phase == 2) {
            if (c.level >= 40) {
                c.level -= 40;
            } else {
                c.level = 0;
                ended = true;
            }
        }
        if (ended) {
            // Stage 4 (the head) hands the head on and drops to 0 as stage 3. Stage 3 then rises
            // as 2, and stage 2 at 255 falls as 1 in entry 4398. Stage 1 at 0 becomes 0, and stage
            // 0 takes the background colour and stops with phase 0.
            switch (c.stage) {
            case 0:
                setColour(c, QColor(s.bgR, s.bgG, s.bgB));
                c.phase = 0;
                break;
            case 4: {
                // m_snakeCounter cycles 0 to 7; odd directions count cells down from 7.
                m_snakeCounter = m_snakeCounter >= 7 ? 0 : m_snakeCounter + 1;
                lightCell &head = m_ledCells[(s.direction & 1) ? 7 - m_snakeCounter : m_snakeCounter];
                const int extra = c.extra;
                // Keeps the ending cell from being remade as head when the new head index equals
                // its own.
                if (&head != &c) {
                    setColour(head, m_aroundFullColour ? lightColorTable::at(4401) : mode);
                    head.level = 0;
                    head.phase = 1;
                    head.stage = 4;
                    head.extra = extra;
                }
                c.stage = 3;
                setColour(c, m_aroundFullColour ? lightColorTable::at(4400) : mode);
                c.level = 0;
                c.phase = 2;
                break;
            }
            case 1:
                c.stage = 0;
                c.phase = 2;
                break;
            case 2:
                c.stage = 1;
                setColour(c, m_aroundFullColour ? lightColorTable::at(4398) : mode);
                c.phase = c.phase == 1 ? 2 : 1;
                break;
            case 3:
                c.stage = 2;
                c.phase = c.phase == 1 ? 2 : 1;
                break;
            default:
                break;
            }
        }
        mouseLightFrame[i] = render(around(), cellColour(c, 180));
    }
}

void mouseLightDealMain::stepRingTwinkle()
{
    const lightZoneSettings &s = m_aroundSettings;
    for (int i = 0; i < RingLeds; ++i) {
        lightCell &c = m_ledCells[i];
        if (c.phase == 1) {
            if (c.level >= 248) {
                c.level = 255;
                c.phase = 2;
            } else {
                c.level += 8;
            }
        } else if (c.phase == 2) {
            if (c.level < 8) {
                c.level = 0;
                c.phase = 0;
            } else {
                c.level -= 8;
            }
        }
        const QColor colour
            = m_aroundFullColour ? lightColorTable::at(std::clamp(c.stage, 0, 7)) : QColor(s.r, s.g, s.b);
        mouseLightFrame[i] = render(around(),
            lightEffectMath::blend(colour.red(), colour.green(), colour.blue(), s.bgR, s.bgG, s.bgB, c.level,
                s.backgroundBlack() ? c.level : 250));
    }
    // A new sparkle starts on every 35th call. The post-increment lets calls that see counts 0 to
    // 33 return, and the call that sees 34 resets the count and fires.
    if (m_twinkleTicks++ < 34)
        return;
    m_twinkleTicks = 0;
    // Next cell from the sequence, wrapping after entry 131.
    m_twinkleStep = m_twinkleStep >= 131 ? 0 : m_twinkleStep + 1;
    lightCell &c = m_ledCells[kTwinkleSeq[m_twinkleStep]];
    c.phase = 1;
    if (m_aroundFullColour) {
        // In full colour each sparkle steps the cell's stage down through 7 to 0, and that stage
        // picks table entry 0 to 7 for its colour.
        c.stage = c.stage <= 0 ? 7 : c.stage - 1;
        c.level = 0;
    } else {
        c.level = 1;
    }
}

void mouseLightDealMain::stepRingSpeedRespond()
{
    const lightZoneSettings &s = m_aroundSettings;
    bool emptied = false;
    if (m_respondCount > 0) {
        // Only the top segment fades, by 30 per tick. From 255 it reaches 15 after eight ticks and
        // empties on the ninth; the segment below then becomes the top.
        const int top = (s.direction & 1) ? m_respondCount - 1 : 8 - m_respondCount;
        lightCell &c = m_ledCells[std::clamp(top, 0, RingLeds - 1)];
        if (c.level < 30) {
            c.level = 0;
            c.phase = 0;
            emptied = true;
        } else {
            c.level -= 30;
        }
    }
    for (int i = 0; i < RingLeds; ++i) {
        const lightCell &c = m_ledCells[i];
        mouseLightFrame[i] = render(around(),
            lightEffectMath::blend(c.r, c.g, c.b, s.bgR, s.bgG, s.bgB, c.level, s.backgroundBlack() ? c.level : 250));
    }
    if (emptied)
        --m_respondCount;
}

void mouseLightDealMain::onDviceUpdateMouseAroundColor()
{
    if (!m_aroundEffectRunning)
        return;
    const lightZoneSettings &s = m_aroundSettings;
    switch (m_aroundMode) {
    case 0: {
        // A black static colour is drawn fully transparent.
        const int alpha = s.colourBlack() ? 0 : 250;
        for (int i = 0; i < std::min(int(m_ledButtons.size()), int(RingLeds)); ++i)
            mouseLightFrame[i] = render(around(), cellColour(m_ledCells[i], alpha));
        break;
    }
    case 1:
        stepBreath(around(), 0, RingLeds);
        break;
    case 2:
        stepRingWave();
        break;
    case 3:
        stepNeon(around(), 0, RingLeds, true);
        break;
    case 4:
        stepRingSnack();
        break;
    case 6:
        stepRingTwinkle();
        break;
    case 7: {
        QColor d = dpiColour();
        // A black DPI colour is drawn transparent, any other colour at alpha 250.
        d.setAlpha(d.red() || d.green() || d.blue() ? 250 : 0);
        for (int i = 0; i < std::min(int(m_ledButtons.size()), int(RingLeds)); ++i)
            mouseLightFrame[i] = render(around(), d);
        break;
    }
    case 8:
        stepRingSpeedRespond();
        break;
    default:
        break;
    }
}

// ---- scroll wheel and logo ----

bool mouseLightDealMain::initAreaMode(Area area, int mode, int cell)
{
    const lightZoneSettings &s = area.settings;
    lightCell &c = m_ledCells[cell];
    // Area mode numbers differ from the ring's: 0 static, 1 Neon, 2 Breath, 3 DPI.
    switch (mode) {
    case 0:
        c = lightCell { s.r, s.g, s.b, 255, 0, 0, c.extra };
        break;
    case 1:
        if (area.fullColour)
            c = lightCell { 255, 0, 0, 255, 0, 0, c.extra };
        else
            c = lightCell { s.r, s.g, s.b, 0, 1, 0, c.extra };
        break;
    case 2:
        initBreath(area, cell, 1);
        break;
    case 3: {
        const QColor d = dpiColour();
        c = lightCell { d.red(), d.green(), d.blue(), 255, 0, 0, c.extra };
        break;
    }
    default:
        // An unknown mode leaves the cell untouched and returns false, so the caller paints
        // nothing.
        return false;
    }
    // Stage is cleared for every known mode.
    c.stage = 0;
    return true;
}

void mouseLightDealMain::stepAreaMode(Area area, int mode, int cell)
{
    switch (mode) {
    case 0: {
        const int alpha = area.settings.colourBlack() ? 0 : 250;
        mouseLightFrame[cell] = render(area, cellColour(m_ledCells[cell], alpha));
        break;
    }
    case 1:
        stepNeon(area, cell, 1, false);
        break;
    case 2:
        stepBreath(area, cell, 1);
        break;
    case 3: {
        QColor d = dpiColour();
        d.setAlpha(d.red() || d.green() || d.blue() ? 250 : 0);
        mouseLightFrame[cell] = render(area, d);
        break;
    }
    default:
        break;
    }
}

void mouseLightDealMain::setScrollLightConfig(colorInfoData c)
{
    decode(scroll(), c, m_scrollTicker->m_tick);
    m_scrollMode = c.ledType;
    // decode runs first so initAreaMode reads the new settings.
    if (initAreaMode(scroll(), c.ledType, ScrollCell))
        paintScrollLed();
}

void mouseLightDealMain::setLogoLightConfig(colorInfoData c)
{
    decode(logo(), c, m_logoTicker->m_tick);
    m_logoMode = c.ledType;
    if (initAreaMode(logo(), c.ledType, LogoCell))
        paintLogoLed();
}

void mouseLightDealMain::onDviceUpdateMouseScrollColor()
{
    if (m_scrollEffectRunning)
        stepAreaMode(scroll(), m_scrollMode, ScrollCell);
}

void mouseLightDealMain::onDviceUpdateMouseLogoColor()
{
    if (m_logoEffectRunning)
        stepAreaMode(logo(), m_logoMode, LogoCell);
}

// ---- light synchronisation and colour frames ----

void mouseLightDealMain::setLightSynchronize(bool on)
{
    if (on) {
        m_syncOn = true;
        // Turning on sends the report at once and then every three seconds. Turning off stops the
        // timer and sends one report with byte 6 cleared.
        onSendLightSynchronize0x17Cmd();
        m_syncTimer->start(kSyncIntervalMs);
    } else {
        m_syncOn = false;
        if (m_syncTimer->isActive())
            m_syncTimer->stop();
        onSendLightSynchronize0x17Cmd();
    }
    // With the preview hidden, setPreviewShown(false) starts the tickers when synchronisation is
    // on and stops them when it is off, provided a config has asked for them.
    if (!m_previewShown)
        setPreviewShown(false); // with no view the effect runs only for the stream
}

void mouseLightDealMain::onSendLightSynchronize0x17Cmd()
{
    // Without a HID interface nothing is sent.
    if (!m_hidInterface)
        return;
    // 64-byte report: byte 0 is 0x01, byte 1 the command 0x17, byte 5 0x01, and byte 6 the on
    // flag.
    unsigned char report[64] = {};
    report[0] = 0x01;
    report[1] = 0x17;
    report[5] = 0x01;
    if (m_syncOn)
        report[6] = 1;
    else
        qDebug() << "------------------------------ *** [ Into Mouse Light Synchronous 0x17 buf[6]=0x00 ] *** "
                    "------------------------------";
    if (m_hidInterface->hidWriteData(report, 64) < 0)
        qDebug() << "USB serial port [ Into Light Synchronous ] Failed ...";
}

void mouseLightDealMain::onDviceUpdateAllMouseKeyColorSendKeyboardHid()
{
    // m_frameBusy drops a call that arrives while a frame is being built.
    if (m_frameBusy)
        return;
    m_frameBusy = true;
    if (!m_reportBusy) {
        m_reportBusy = true;
        unsigned char report[64] = {};
        report[0] = 0x01;
        report[1] = 0x48;
        report[5] = 0x36;
        // Three bytes per position from byte 6: position j fills bytes 6 + 3j to 8 + 3j. Colours
        // come through positionColor, so unlinked markers carry the scroll and logo colours.
        for (int j = 0; j < RingLeds; ++j) {
            const QColor c = positionColor(j);
            report[6 + 3 * j] = uint8_t(c.red());
            report[7 + 3 * j] = uint8_t(c.green());
            report[8 + 3 * j] = uint8_t(c.blue());
        }
        // A failed write is only logged; nothing is retried here.
        if (m_hidInterface && m_hidInterface->hidWriteLightData(report, 64) < 0)
            qDebug() << "USB serial port [Write mouse Color] Failed ...";
        m_reportBusy = false;
    }
    m_frameBusy = false;
}
