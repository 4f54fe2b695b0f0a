/*
 * Implements the lighting engine that animates keyboard keys and side LEDs. The constructor wires
 * four pacing threads and two timers. Key and side ticks go to dispatch slots, which step the
 * current mode into m_keyCells/m_sideCells and the colour frames keyLightFrame/sideLightFrame. The
 * UI tick copies those frames onto the widgets, and the send thread's tick splits them into
 * 64-byte HID colour reports. The set*Config calls apply settings, reset the frames, run the
 * mode's initialiser and start the tickers. setSpeedAndBrightnessMaxNum should come first, because
 * the level maps and level steps are derived from the level counts it stores.
 */
#include "lightDealMain.h"

#include "MainHidInterFace.h"
#include "keyboardButCustom.h"
#include "lightColorTable.h"
#include "lightEffectMath.h"
#include "sendLightUpdataThread.h"
#include "sideLightButtonCustom.h"
#include "updateLightMainThread.h"
#include "updateLightMainThreadSide.h"
#include "updateLightMainThreadUI.h"

#include <QDebug>
#include <QTimer>

#include <algorithm>
#include <cstring>

namespace {
// Period of the sync timer: while synchronisation is on, the 0x17 report is sent again every 3000
// ms.
const int kSyncIntervalMs = 3000;
// Key tick forced for mode 100 (Musical Rhythm), replacing the tick derived from the speed
// setting.
const int kRhythmTickMs = 14;

// Models whose side light count differs from the default 33. sideLightLedCount checks these lists
// in the order 49, 45, 41, 50.
const char *const kSide49[] = { "KBD105RGB" };
const char *const kSide45[] = { "KBD135RGB", "KBD134RGB", "KBD155BTRGB", "KBD157BTRGB", "KBD156BTRGB" };
const char *const kSide41[] = { "KBD009RGB" };
const char *const kSide50[] = { "KBD100RGB", "KBD109RGB", "KBD111RGB" };

// Exact, case-sensitive match against each name. N comes from the array's size, so adding a model
// name needs no count change elsewhere.
template <size_t N> bool listed(const QString &name, const char *const (&models)[N])
{
    for (const char *m : models) {
        if (name == QLatin1String(m))
            return true;
    }
    return false;
}

// Brightness step per level is 160 divided by the level count, with counts below 1 treated as 1 to
// avoid division by zero. For example, 5 levels give 32 and 6 give 26 (integer division).
int levelStepFor(int levels) { return 160 / std::max(levels, 1); }

// Maps each setting key 1..levels to the reversed level levels+1-i. For levels 5 this gives 1→5,
// 2→4, … 5→1. For zero or fewer levels the map stays empty, and finishKey/finishSide then fall
// back to level 1.
void fillLevelMap(QMap<int, int> &map, int levels)
{
    map.clear();
    for (int i = 1; i <= levels; ++i)
        map.insert(i, levels + 1 - i);
}
} // namespace

lightDealMain::lightDealMain(QObject *parent)
    : QObject(parent)
{
    // Only the side frame is cleared here, to transparent black. keyLightFrame keeps default
    // QColor values until a mode or clearLed_WaveFullColor_TabSaveUpdateAll writes it.
    for (QColor &c : sideLightFrame)
        c = QColor(0, 0, 0, 0);
    // The ripple ring's row and column arrays start with every byte 255, while the radius, colour
    // and id arrays start at 0 from their initialisers.
    std::memset(m_rippleRow, 255, sizeof(m_rippleRow));
    std::memset(m_rippleCol, 255, sizeof(m_rippleCol));

    // The threads get no parent. The destructor deletes them, and the connections below make their
    // ticks reach this object's slots.
    m_keyTicker = new updateLightMainThread();
    m_sideTicker = new updateLightMainThreadSide();
    m_uiTicker = new updateLightMainThreadUI();
    m_sendThread = new sendLightUpdataThread();
    connect(m_keyTicker, SIGNAL(sigDviceUpdateAllKeyColor()), this, SLOT(onDviceUpdateAllKeyColor()));
    connect(m_sideTicker, SIGNAL(sigDviceUpdateAllKeyColorSide()), this, SLOT(onDviceUpdateAllSideLightColor()));
    connect(m_uiTicker, SIGNAL(sigDviceUpdateAllKeyColorUI()), this, SLOT(onDviceUpdateAllKeyColorUI()));
    // A single UI tick drives both the key widget and side widget refresh. Each slot checks its
    // own running flags.
    connect(m_uiTicker, SIGNAL(sigDviceUpdateAllKeyColorUI()), this, SLOT(onDviceUpdateAllSideLightColorUI()));
    connect(m_sendThread, SIGNAL(sigDviceUpdateAllKeyColorSendKeyboardHid()), this,
        SLOT(onDviceUpdateAllKeyColorSendKeyboardHid()));
    // Both timers are children of the engine, so Qt deletes them with it.
    m_syncTimer = new QTimer(this);
    connect(m_syncTimer, SIGNAL(timeout()), this, SLOT(onSendLightSynchronize0x17Cmd()));
    m_autoRippleTimer = new QTimer(this);
    connect(m_autoRippleTimer, SIGNAL(timeout()), this, SLOT(onAutoRippleLightRuning()));
}

lightDealMain::~lightDealMain()
{
    // The threads are ours: end their loops before they go, so no tick can
    // reach a destroyed engine and no running QThread is destroyed.
    delete m_keyTicker;
    delete m_sideTicker;
    delete m_uiTicker;
    delete m_sendThread;
}

// A brightness maximum of N gives N+1 levels (0..N); for example, max 4 gives 5 levels. The level
// steps are recomputed only in applyKeySettings/applySideSettings, so a new maximum takes effect
// at the next config call.
void lightDealMain::setSpeedAndBrightnessMaxNum(
    int keySpeedMax, int keyBrightnessMax, int sideSpeedMax, int sideBrightnessMax)
{
    m_keySpeedMax = keySpeedMax;
    m_keyLevels = keyBrightnessMax + 1;
    m_sideSpeedMax = sideSpeedMax;
    m_sideLevels = sideBrightnessMax + 1;
    fillLevelMap(m_keyLevelMap, m_keyLevels);
    fillLevelMap(m_sideLevelMap, m_sideLevels);
}

// Maps the key count to the highest key slot index used. Counts without a case leave
// m_lastKeyIndex unchanged (default 131, the last of the 132 slots).
void lightDealMain::setKeyCount(int keyCount)
{
    m_keyCount = keyCount;
    switch (keyCount) {
    case 61:
    case 62:
    case 63:
    case 65:
        m_lastKeyIndex = 74;
        break;
    case 68:
    case 69:
        m_lastKeyIndex = 79;
        break;
    case 81:
    case 82:
    case 84:
        m_lastKeyIndex = 95;
        break;
    case 83:
    case 87:
    case 88:
    case 91:
        m_lastKeyIndex = 107;
        break;
    case 97:
    case 98:
    case 99:
        m_lastKeyIndex = 113;
        break;
    case 104:
    case 108:
        m_lastKeyIndex = 131;
        break;
    default:
        break;
    }
}

void lightDealMain::checkNucDevice(const QString &chipName)
{
    // Absent unless the chip name contains "NUC" in any case, so an empty name counts as absent.
    m_nucAbsent = !chipName.contains(QLatin1String("NUC"), Qt::CaseInsensitive);
}

void lightDealMain::initMusicalRhythm(int keyCount, int bandCount, double low, double high)
{
    // Two models force their own band count, and any count is then clamped to 1..22, one band per
    // column at most.
    int n = bandCount;
    if (m_deviceName == QLatin1String("KBD011RGB"))
        n = 7;
    else if (m_deviceName == QLatin1String("KBD083RGB"))
        n = 22;
    n = std::clamp(n, 1, 22);
    m_keyCount = keyCount;
    m_rhythmBands.resize(size_t(n));
    m_rhythmLow = low;
    m_rhythmHigh = high;
    m_rhythmBandColumns.clear();
    m_rhythmColumnBand.clear();

    // Number of key columns for the layout, defaulting to the full 22 (Cols) for counts without a
    // case.
    int columns = 22;
    switch (keyCount) {
    case 34:
        columns = 7;
        break;
    case 61:
    case 62:
    case 63:
    case 65:
        columns = 15;
        break;
    case 68:
    case 69:
    case 84:
        columns = 16;
        break;
    case 81:
    case 82:
    case 83:
        columns = 17;
        break;
    case 87:
    case 88:
    case 91:
        columns = 18;
        break;
    case 97:
    case 98:
    case 99:
        columns = 19;
        break;
    default:
        break;
    }
    // Gives every band q columns and r centred bands one extra. For 15 columns and 4 bands, q=3,
    // r=3 and firstWide=2-1=1, so the widths are 3,4,4,4 (15 in total).
    const int q = columns / n;
    const int r = columns % n;
    const int firstWide = n / 2 - r / 2;
    for (int band = 0; band < n; ++band)
        m_rhythmBandColumns << ((r != 0 && band >= firstWide && band < firstWide + r) ? q + 1 : q);
    // Pads the widths to 22 entries so that value() by any band index up to 21 yields a width of 0
    // for unused bands.
    while (m_rhythmBandColumns.size() < 22)
        m_rhythmBandColumns << 0;
    // Builds the column→band map over all 22 columns. In the example above, columns 0-2 map to
    // band 0, 3-6 to band 1, 7-10 to band 2 and 11-14 to band 3, and leftover columns 15-21 fall
    // back to band 0.
    int column = 0;
    for (int band = 0; band < n; ++band) {
        for (int k = 0; k < m_rhythmBandColumns[band] && column < 22; ++k)
            m_rhythmColumnBand.insert(column++, band);
    }
    for (; column < 22; ++column)
        m_rhythmColumnBand.insert(column, 0);
    qDebug() << "------------- Init [Musical Rhythm] Over ---------------";
}

int lightDealMain::rhythmBandOf(double value) const
{
    // Splits [low, high) into n equal widths. With low 0, high 100 and 4 bands the width is 25, so
    // 60 gives band 2. The result is not clamped: a value equal to high gives n. With no bands or
    // high ≤ low it returns 0.
    const int n = int(m_rhythmBands.size());
    if (n == 0 || m_rhythmHigh <= m_rhythmLow)
        return 0;
    return int((value - m_rhythmLow) / ((m_rhythmHigh - m_rhythmLow) / n));
}

// Quantises a band value into bar heights 0..5. For example, 0.3 gives 2, anything from 0.7 up
// gives 5, and negatives and values under 0.1 give 0.
static int quantiseRhythm(double v)
{
    if (v < 0)
        return 0;
    if (v < 0.1)
        return 0;
    if (v < 0.25)
        return 1;
    if (v < 0.4)
        return 2;
    if (v < 0.55)
        return 3;
    if (v < 0.7)
        return 4;
    return 5;
}

// Draws a bar upward from the bottom row (row 5 is k=0). Cells with k ≤ level are lit at 255 and
// carry the level, the top lit cell gets phase 2, and cells above are zeroed. Level 0 lights only
// the bottom row, level 5 lights all six, and columns outside 0..21 are skipped.
void lightDealMain::setRhythmBandLevel(int level, int firstColumn, int columnCount)
{
    for (int col = firstColumn; col < firstColumn + columnCount; ++col) {
        if (col < 0 || col >= Cols)
            continue;
        for (int k = 0; k < Rows; ++k) {
            lightCell &cell = m_keyCells[5 - k][col];
            if (level < k) {
                cell.level = cell.phase = cell.extra = 0;
            } else {
                cell.level = 255;
                cell.phase = (k == level) ? 2 : 0;
                cell.extra = level;
            }
        }
    }
}

void lightDealMain::applyRhythmLevels()
{
    // Bars are drawn only while m_rhythmUp is set. Bands are laid out left to right, each taking
    // its width from m_rhythmBandColumns, matching the map built in initMusicalRhythm.
    if (!m_rhythmUp)
        return;
    int column = 0;
    for (size_t i = 0; i < m_rhythmBands.size(); ++i) {
        const int count = m_rhythmBandColumns.value(int(i));
        setRhythmBandLevel(quantiseRhythm(m_rhythmBands[i].value), column, count);
        column += count;
    }
}

void lightDealMain::applyKeySettings(const colorInfoData &c)
{
    // Shared by the set and update paths. Any non-zero ledModeType means full colour, and the
    // speed table is chosen by whether the key speed maximum is below 5.
    m_keyConfig = c;
    m_keyFullColour = c.ledModeType != 0;
    m_keySettings = lightZoneSettings::fromConfig(c);
    m_keyLevelStep = levelStepFor(m_keyLevels);
    m_keyTicker->m_tick = lightEffectMath::tickForSpeed(c.ledSpeed, m_keySpeedMax < 5);
}

void lightDealMain::setKeyboardLightConfig(colorInfoData c)
{
    applyKeySettings(c);
    // Custom mode (10) keeps the current key colours. Every other mode first darkens all 132
    // widgets and frame entries to black with alpha 250.
    if (c.ledType != 10) {
        const QColor dark(0, 0, 0, 250);
        for (int i = 0; i < KeySlots; ++i) {
            if (m_keyButtons[i])
                m_keyButtons[i]->setCustomLightColor(dark);
            keyLightFrame[i] = dark;
        }
        // Rhythm mode overrides the speed-based tick that applyKeySettings just set. Directions
        // other than 2 or 3 leave m_rhythmUp as it was.
        if (c.ledType == 100) {
            m_keyTicker->m_tick = kRhythmTickMs;
            if (m_keySettings.direction == 2)
                m_rhythmUp = true;
            else if (m_keySettings.direction == 3)
                m_rhythmUp = false;
        }
    }
    // initKeyMode then reassigns m_keyMode from m_keySettings.ledType, so the settings decide the
    // mode that runs.
    m_keyMode = c.ledType;
    initKeyMode();
    // This records that tickers are wanted even when they cannot start yet (no preview and no
    // sync).
    startAllTickers();
}

void lightDealMain::updateKeyboardLightConfig(colorInfoData c)
{
    // No mode initialiser runs and no frame is cleared, so the running effect keeps its state and
    // only pace and brightness change.
    applyKeySettings(c);
    if (c.ledType == 100) {
        m_keyTicker->m_tick = kRhythmTickMs;
        if (m_keySettings.direction == 2)
            m_rhythmUp = true;
        else if (m_keySettings.direction == 3)
            m_rhythmUp = false;
    }
}

void lightDealMain::applySideSettings(const colorInfoData &c)
{
    m_sideConfig = c;
    m_sideFullColour = c.ledModeType != 0;
    m_sideSettings = lightZoneSettings::fromConfig(c);
    m_sideLevelStep = levelStepFor(m_sideLevels);
    // The side speed table is chosen by a maximum of exactly 4, which is a different test from the
    // key side's "below 5".
    m_sideTicker->m_tick = lightEffectMath::tickForSpeed(c.ledSpeed, m_sideSpeedMax == 4);
}

void lightDealMain::setSideLightConfig(colorInfoData c)
{
    applySideSettings(c);
    // Unlike the key path, every side mode starts from widgets and frame dimmed to black with
    // alpha 180.
    const QColor dim(0, 0, 0, 180);
    const int n = sideWidgetCount();
    for (int i = 0; i < n; ++i) {
        if (m_sideButtons[i])
            m_sideButtons[i]->setColor(dim);
        sideLightFrame[i] = dim;
    }
    initSideMode();
}

void lightDealMain::updateSideLightConfig(colorInfoData c) { applySideSettings(c); }

// Never more than SideLeds (60), so extra side buttons beyond the frame are ignored.
int lightDealMain::sideWidgetCount() const { return std::min(int(m_sideButtons.size()), int(SideLeds)); }

void lightDealMain::setManualPacing(bool manual)
{
    // Everything stops and m_tickersWanted is cleared, so the caller must start the tickers again
    // after switching pacing.
    stopAllThreads();
    for (lightPacingThread *t :
        { static_cast<lightPacingThread *>(m_keyTicker), static_cast<lightPacingThread *>(m_sideTicker),
            static_cast<lightPacingThread *>(m_uiTicker), static_cast<lightPacingThread *>(m_sendThread) }) {
        // All four threads are handled through their lightPacingThread part. Each is stopped and
        // waited for before its manual flag changes.
        t->stopAndWait();
        t->m_manual = manual;
    }
}

int lightDealMain::keyTick() const { return m_keyTicker->m_tick; }
int lightDealMain::sideTick() const { return m_sideTicker->m_tick; }
bool lightDealMain::sendThreadRunning() const { return m_sendThread->m_running; }
bool lightDealMain::uiTickerRunning() const { return m_uiTicker->m_running; }

void lightDealMain::stopUiTicker()
{
    if (m_uiTicker->m_running)
        m_uiTicker->stopPacing();
}

void lightDealMain::stopEffectTickers()
{
    // The running flags are cleared before the threads stop, so a tick already queued returns
    // early in the step slots.
    m_keyEffectRunning = false;
    m_sideEffectRunning = false;
    m_keyTicker->stopPacing();
    m_sideTicker->stopPacing();
}

void lightDealMain::startEffectTickers()
{
    // Each ticker starts only if it is not already running. Its flag is set first so the first
    // tick is stepped.
    if (!m_keyTicker->m_running) {
        m_keyEffectRunning = true;
        m_keyTicker->startPacing();
    }
    if (!m_sideTicker->m_running) {
        m_sideEffectRunning = true;
        m_sideTicker->startPacing();
    }
}

void lightDealMain::startUiTicker()
{
    if (!m_uiTicker->m_running)
        m_uiTicker->startPacing();
}

void lightDealMain::startAllTickers()
{
    // Records the intent first, then starts only when a preview is shown or synchronisation needs
    // frames.
    m_tickersWanted = true;
    if (!m_previewShown && !m_syncOn)
        return;
    startEffectTickers();
    startUiTicker();
}

void lightDealMain::setPreviewShown(bool shown)
{
    m_previewShown = shown;
    // Without a wanted mode the visibility is only recorded and nothing starts.
    if (!m_tickersWanted)
        return;
    if (shown || m_syncOn) {
        startEffectTickers();
        startUiTicker();
    } else {
        stopUiTicker();
        stopEffectTickers();
    }
}

void lightDealMain::stopAllThreads()
{
    m_tickersWanted = false;
    stopUiTicker();
    // Effect tickers are also stopped when only their flags are set, so the flags end cleared
    // either way.
    if (m_keyTicker->m_running || m_sideTicker->m_running || m_keyEffectRunning || m_sideEffectRunning)
        stopEffectTickers();
    if (m_sendThread->m_running)
        m_sendThread->stopPacing();
}

void lightDealMain::setSendThreadRunning(bool on)
{
    if (on)
        m_sendThread->startPacing();
    else
        m_sendThread->stopPacing();
}

void lightDealMain::onDviceUpdateAllKeyColorUI()
{
    // Copies the computed frame onto the key widgets, skipping empty slots. Nothing happens while
    // the key effect is halted or UI refresh is off.
    if (!m_keyEffectRunning || !m_uiRefreshEnabled)
        return;
    for (int i = 0; i < KeySlots; ++i) {
        if (m_keyButtons[i])
            m_keyButtons[i]->setCustomLightColor(keyLightFrame[i]);
    }
}

void lightDealMain::onDviceUpdateAllSideLightColorUI()
{
    // Side widgets are refreshed only when a side light is present as well.
    if (!m_sideEffectRunning || !m_sidePresent || !m_uiRefreshEnabled)
        return;
    const int n = sideWidgetCount();
    for (int i = 0; i < n; ++i) {
        if (m_sideButtons[i])
            m_sideButtons[i]->setColor(sideLightFrame[i]);
    }
}

// ---- light synchronisation and colour frames ----

int lightDealMain::sideLightLedCount(const QString &deviceName)
{
    // Unlisted names, the empty name included, get 33 LEDs.
    if (listed(deviceName, kSide49))
        return 49;
    if (listed(deviceName, kSide45))
        return 45;
    if (listed(deviceName, kSide41))
        return 41;
    if (listed(deviceName, kSide50))
        return 50;
    return 33;
}

int lightDealMain::colorFrameReports(const QString &deviceName)
{
    // Ceiling division: 132 key slots at 18 colours per report give 8 reports. The default 33 side
    // LEDs give 2, for a total of 10.
    const int keyReports = (KeySlots + ColorsPerReport - 1) / ColorsPerReport;
    const int sideReports = (sideLightLedCount(deviceName) + ColorsPerReport - 1) / ColorsPerReport;
    return keyReports + sideReports;
}

int lightDealMain::streamFrameReports(int hidType, const QString &deviceName)
{
    // hidType 1 always streams 2 reports per frame; any other type uses the keyboard model's
    // colour frame count.
    return hidType == 1 ? 2 : colorFrameReports(deviceName);
}

void lightDealMain::setLightSynchronize(bool on)
{
    // m_syncOn changes before each send, so the report's state byte carries the new state. Turning
    // on sends at once and then every 3 s; turning off stops the timer and then sends one report
    // with state 0.
    if (on) {
        m_syncOn = true;
        onSendLightSynchronize0x17Cmd();
        m_syncTimer->start(kSyncIntervalMs);
    } else {
        if (m_syncTimer->isActive())
            m_syncTimer->stop();
        m_syncOn = false;
        onSendLightSynchronize0x17Cmd();
    }
    // With no view, this re-evaluates the tickers against the new sync state: sync on starts them
    // and sync off stops them, if a mode is wanted.
    if (!m_previewShown)
        setPreviewShown(false); // with no view the effect runs only for the stream
}

void lightDealMain::onSendLightSynchronize0x17Cmd()
{
    // Without an interface nothing is sent, while the timer keeps firing.
    if (!m_hidInterface)
        return;
    // Zero-filled 64-byte report: byte 0 is 0x01, byte 1 is the 0x17 command, byte 5 is 0x01 and
    // byte 6 is the sync state.
    unsigned char report[64] = {};
    report[0] = 0x01;
    report[1] = 0x17;
    report[5] = 0x01;
    report[6] = m_syncOn ? 1 : 0;
    if (m_hidInterface->hidWriteData(report, 64) < 0)
        qDebug() << "USB serial port [ Into Light Synchronous ] Failed ...";
    else
        qDebug() << "------------------------------ *** USB serial port [ Into Light Synchronous ] Successful ...";
}

void lightDealMain::clearLed_WaveFullColor_TabSaveUpdateAll()
{
    // Clears only the key frame, to transparent black. Widgets and the side frame are not touched.
    for (QColor &c : keyLightFrame)
        c = QColor(0, 0, 0, 0);
    qDebug() << "--------------------------------------- ************ "
                "lightDealMain::clearLed_WaveFullColor_TabSaveUpdateAll [End] ************ "
                "---------------------------------------";
}

void lightDealMain::onDviceUpdateAllKeyColorSendKeyboardHid() { sendKeyboardColorFrame(); }

void lightDealMain::queueColorReport(int area, int packet, const uint8_t *bytes, int length)
{
    // A nested call while a report is being written is dropped, not queued.
    if (m_reportBusy)
        return;
    m_reportBusy = true;
    unsigned char report[64] = {};
    report[0] = 0x01;
    report[1] = 0x0F;
    report[2] = uint8_t(area);
    report[4] = uint8_t(packet);
    // The payload starts at byte 6, so 58 bytes fill the 64-byte report. Longer input is cut and
    // negative lengths become 0.
    length = std::clamp(length, 0, 58);
    report[5] = uint8_t(length);
    if (length > 0)
        std::memcpy(report + 6, bytes, size_t(length));
    // Without an interface the report is built but not written.
    if (m_hidInterface && m_hidInterface->hidWriteLightData(report, 64) < 0)
        qDebug() << "USB serial port [Write keyboard Color] Failed ...";
    m_reportBusy = false;
}

void lightDealMain::sendColorReport(int area, int packet, const QList<uint8_t> &bytes)
{
    // Copies the list into contiguous memory so it can be passed as a byte pointer.
    std::vector<uint8_t> data(bytes.begin(), bytes.end());
    queueColorReport(area, packet, data.data(), int(data.size()));
}

void lightDealMain::sendKeyboardColorFrame()
{
    // A second call while a frame is being sent returns without sending.
    if (m_frameBusy)
        return;
    m_frameBusy = true;
    // 18 colours of 3 bytes give 54 bytes, within the 58-byte payload.
    uint8_t list[ColorsPerReport * 3];
    int used = 0;
    int packet = 0;
    auto append = [&](const QColor &c) {
        list[used++] = uint8_t(c.red());
        list[used++] = uint8_t(c.green());
        list[used++] = uint8_t(c.blue());
    };
    for (int slot = 0; slot < KeySlots; ++slot) {
        append(keyLightFrame[slot]);
        // Flushes when the buffer is full or at the last slot, so the final partial report goes
        // out. Keys fill area 0 packets 0-7, with the last carrying 6 colours; alpha is dropped.
        if (used == ColorsPerReport * 3 || slot == KeySlots - 1) {
            queueColorReport(0, packet++, list, used);
            used = 0;
        }
    }
    const int n = sideLightLedCount(m_deviceName);
    // Side packets restart at 0 in area 1. For 33 LEDs this sends 18 colours, then 15.
    packet = 0;
    for (int i = 0; i < n; ++i) {
        append(sideLightFrame[i]);
        if (used == ColorsPerReport * 3 || i == n - 1) {
            queueColorReport(1, packet++, list, used);
            used = 0;
        }
    }
    m_frameBusy = false;
}

// ---- dispatch ----

void lightDealMain::initKeyMode()
{
    // Mode numbers without a case, such as 13, initialise nothing and leave the frames as they
    // are.
    m_keyMode = m_keySettings.ledType;
    switch (m_keyMode) {
    case 0:
        initKeyStatic();
        break;
    case 1:
        initKeyBreath();
        break;
    case 2:
        initKeyWave();
        break;
    case 3:
        initKeyNeon();
        break;
    case 4:
        initKeyRadar();
        break;
    case 5:
        initKeySnack();
        break;
    case 6:
        initKeyReactive();
        break;
    case 7:
        initKeyAurora();
        break;
    case 8:
        initKeyRipple();
        break;
    case 9:
        initKeyTwinkle();
        break;
    case 10:
        loadCustomColorsFromKeys();
        break;
    case 11:
        initKeyCross();
        break;
    case 12:
        initKeySpeedRespond();
        break;
    case 14:
        initKeyAutoRipple();
        break;
    case 15:
        initKeyStriation();
        break;
    case 16:
        initKeyFireworks();
        break;
    case 100:
        initKeyMusicalRhythm();
        break;
    default:
        break;
    }
}

void lightDealMain::onDviceUpdateAllKeyColor()
{
    // Steps only while the key effect runs. Unknown modes leave the frame unchanged.
    if (!m_keyEffectRunning)
        return;
    switch (m_keyMode) {
    case 0:
        stepKeyStatic();
        break;
    case 1:
        stepKeyBreath();
        break;
    case 2:
        stepKeyWave();
        break;
    case 3:
        stepKeyNeon();
        break;
    case 4:
        stepKeyRadar();
        break;
    case 5:
        stepKeySnack();
        break;
    case 6:
        stepKeyReactive();
        break;
    case 7:
        stepKeyAurora();
        break;
    case 8:
        stepKeyRipple();
        break;
    case 9:
        stepKeyTwinkle();
        break;
    case 10:
        stepKeyCustom();
        break;
    case 11:
        stepKeyCross();
        break;
    case 12:
        stepKeySpeedRespond();
        break;
    case 14:
        stepKeyAutoRipple();
        break;
    case 15:
        stepKeyStriation();
        break;
    case 16:
        stepKeyFireworks();
        break;
    case 100:
        stepKeyMusicalRhythm();
        break;
    default:
        break;
    }
}

void lightDealMain::initSideMode()
{
    // Side modes 0-5. Any other value returns before showSideCells, so the widgets keep the dim
    // colour from setSideLightConfig.
    m_sideMode = m_sideSettings.ledType;
    const lightZoneSettings &s = m_sideSettings;
    switch (m_sideMode) {
    case 0:
        // Every reset keeps each cell's extra field.
        for (lightCell &c : m_sideCells)
            c = lightCell { s.r, s.g, s.b, 255, 0, 0, c.extra };
        break;
    case 1: {
        m_sideBreathHold = false;
        m_sideBreathHoldCount = 0;
        m_sideBreathIndex = 0;
        // Full colour breathes through 7 table entries, indices 9-15. Otherwise it uses two
        // colours: the main colour and the background, or the main colour twice when the
        // background is black.
        if (m_sideFullColour) {
            m_sideBreathColourCount = 7;
            for (int i = 0; i < 7; ++i) {
                const QColor c = lightColorTable::at(9 + i);
                m_sideBreathColours[i][0] = uint8_t(c.red());
                m_sideBreathColours[i][1] = uint8_t(c.green());
                m_sideBreathColours[i][2] = uint8_t(c.blue());
            }
        } else {
            m_sideBreathColourCount = 2;
            const bool bg = !s.backgroundBlack();
            const int c1[3] = { bg ? s.bgR : s.r, bg ? s.bgG : s.g, bg ? s.bgB : s.b };
            m_sideBreathColours[0][0] = uint8_t(s.r);
            m_sideBreathColours[0][1] = uint8_t(s.g);
            m_sideBreathColours[0][2] = uint8_t(s.b);
            for (int k = 0; k < 3; ++k)
                m_sideBreathColours[1][k] = uint8_t(c1[k]);
        }
        for (lightCell &c : m_sideCells)
            c = lightCell { m_sideBreathColours[0][0], m_sideBreathColours[0][1], m_sideBreathColours[0][2], 255, 2, 0,
                c.extra };
        break;
    }
    case 2:
        initSideWave();
        break;
    case 3:
        m_collisionPos = 0;
        m_collisionCount = 0;
        m_collisionReverse = false;
        // Full colour uses threshold 255 and step 35; single colour uses 40 and 7.
        m_collisionThreshold = m_sideFullColour ? 255 : 40;
        m_collisionStep = m_sideFullColour ? 35 : 7;
        for (lightCell &c : m_sideCells) {
            if (m_sideFullColour)
                c = lightCell { 0, 0, 0, 0, 0, 0, c.extra };
            else
                c = lightCell { s.r, s.g, s.b, 0, 0, 0, c.extra };
        }
        break;
    case 4:
        for (lightCell &c : m_sideCells) {
            if (m_sideFullColour)
                c = lightCell { 255, 0, 0, 255, 0, 0, c.extra };
            else
                c = lightCell { s.r, s.g, s.b, 0, 1, 0, c.extra };
        }
        break;
    case 5:
        for (lightCell &c : m_sideCells)
            c = lightCell { 0, 0, 0, 255, 0, 0, c.extra };
        break;
    default:
        return;
    }
    showSideCells(m_sideMode);
}

void lightDealMain::showSideCells(int mode)
{
    m_sideMode = mode;
    const int n = sideWidgetCount();
    for (int i = 0; i < n; ++i) {
        // Shown with alpha 0. The same colour goes to the widget and to sideLightFrame for
        // sending.
        const QColor c(m_sideCells[i].r, m_sideCells[i].g, m_sideCells[i].b, 0);
        if (m_sideButtons[i])
            m_sideButtons[i]->setColor(c);
        sideLightFrame[i] = c;
    }
}

void lightDealMain::onDviceUpdateAllSideLightColor()
{
    // Side steps also need a side light to be present.
    if (!m_sideEffectRunning || !m_sidePresent)
        return;
    switch (m_sideMode) {
    case 0:
        stepSideStatic();
        break;
    case 1:
        stepSideBreath();
        break;
    case 2:
        stepSideWave();
        break;
    case 3:
        stepSideCollision();
        break;
    case 4:
        stepSideNeon();
        break;
    case 5:
        stepSideClose();
        break;
    default:
        break;
    }
}

// ---- shared helpers ----

QColor lightDealMain::finishKey(const QColor &colour) const
{
    // The brightness level comes from the level map by the settings' levelKey; a missing key gives
    // level 1.
    return lightEffectMath::applyBrightness(colour, m_keyLevelMap.value(m_keySettings.levelKey, 1), m_keyLevelStep);
}

QColor lightDealMain::finishSide(const QColor &colour) const
{
    return lightEffectMath::applyBrightness(colour, m_sideLevelMap.value(m_sideSettings.levelKey, 1), m_sideLevelStep);
}

int lightDealMain::nextRandom()
{
    // The C library's sample generator; deterministic for a given seed.
    m_randState = m_randState * 1103515245u + 12345u;
    // The result lies in 0..32767. From seed 1 the state becomes 1103527590, and 1103527590/65536
    // = 16838, giving 16838.
    return int((m_randState / 65536u) % 32768u);
}
