#pragma once

#include "colorInfoData.h"
#include "lightCell.h"
#include "lightZoneSettings.h"

#include <QColor>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>

#include <cstdint>
#include <vector>

class keyboardButCustom;
class sideLightButtonCustom;
class MainHidInterFace;
class QTimer;
class updateLightMainThread;
class updateLightMainThreadSide;
class updateLightMainThreadUI;
class sendLightUpdataThread;

// One band of the Musical Rhythm mode.
struct rhythmBand
{
    double value = 0.0;
    bool active = false;
};

// Keyboard lighting engine. It turns the key and side-light settings of the
// current keyboard into an animated preview on the drawn keys and side LEDs
// and, with light synchronisation on, into colour frames for the device.
// Its pacing threads only emit ticks; every step runs in the slots on the
// GUI thread, and tests drive the slots by hand.
class lightDealMain : public QObject
{
    Q_OBJECT
public:
    enum { Rows = 6, Cols = 22, KeySlots = Rows * Cols, SideLeds = 60, ColorsPerReport = 18 };

    explicit lightDealMain(QObject *parent = nullptr);
    ~lightDealMain() override;

    // Device maxima and model tables.
    void setSpeedAndBrightnessMaxNum(int keySpeedMax, int keyBrightnessMax, int sideSpeedMax, int sideBrightnessMax);
    void setKeyCount(int keyCount);
    void checkNucDevice(const QString &chipName);
    void initMusicalRhythm(int keyCount, int bandCount, double low, double high);
    void setMusicalRhythmStatus(bool on) { m_rhythmStatus = on; }

    // Settings: set restarts the mode, update changes brightness and pace only.
    void setKeyboardLightConfig(colorInfoData c);
    void updateKeyboardLightConfig(colorInfoData c);
    void setSideLightConfig(colorInfoData c);
    void updateSideLightConfig(colorInfoData c);

    // Threads.
    void stopAllThreads();
    void stopUiTicker();
    void stopEffectTickers();
    void startAllTickers();
    void startEffectTickers();
    void startUiTicker();
    void setSendThreadRunning(bool on);
    bool sendThreadRunning() const;
    bool uiTickerRunning() const;
    // Tickers that start no thread: the caller runs the tick slots itself.
    void setManualPacing(bool manual);
    int keyTick() const;
    int sideTick() const;

    // Whether a view shows the engine's colours. With no view and no light
    // synchronisation the effect rests: its tickers stop, and start again
    // when a view shows it or synchronisation begins.
    void setPreviewShown(bool shown);

    // Light synchronisation and streaming.
    void setLightSynchronize(bool on);
    void clearLed_WaveFullColor_TabSaveUpdateAll();
    void sendKeyboardColorFrame();
    void sendColorReport(int area, int packet, const QList<uint8_t> &bytes);
    static int sideLightLedCount(const QString &deviceName);
    // Number of reports of one colour frame of the model (keys, then side light).
    static int colorFrameReports(const QString &deviceName);
    // Reports of one frame of a device's light stream: a mouse's two, the
    // colour frame of a keyboard model.
    static int streamFrameReports(int hidType, const QString &deviceName);

    // Custom colours and key presses.
    // The keys' scheme colours, or a dark frame (the keys keep their colours).
    void loadCustomColorsFromKeys(bool dark = false);
    void loadCustomColorsFromList(const QList<keyboardButCustom *> &keys);
    void keyPressLight(int row, int col);

    // Band input of the Musical Rhythm mode.
    int rhythmBandOf(double value) const;
    void applyRhythmLevels();
    void setRhythmBandLevel(int level, int firstColumn, int columnCount);

    // Mode dispatch.
    void initKeyMode();
    void initSideMode();

public slots:
    void onDviceUpdateAllKeyColor();
    void onDviceUpdateAllSideLightColor();
    void onDviceUpdateAllKeyColorUI();
    void onDviceUpdateAllSideLightColorUI();
    void onDviceUpdateAllKeyColorSendKeyboardHid();
    void onSendLightSynchronize0x17Cmd();
    void onAutoRippleLightRuning();

public:
    keyboardButCustom *m_keyButtons[KeySlots] = {};
    QString m_deviceName;
    int m_lastKeyRow = -10;
    int m_lastKeyCol = -10;
    int m_keyMode = -1;
    QColor keyLightFrame[KeySlots];
    int m_sideMode = -1;
    QColor sideLightFrame[SideLeds];
    int m_keyCount = 104;
    QTimer *m_syncTimer = nullptr;
    bool m_syncOn = false;
    bool m_uiRefreshEnabled = true;
    bool m_previewShown = true;
    bool m_tickersWanted = false; // a mode was started and not stopped since
    bool m_keyEffectRunning = false;
    bool m_sideEffectRunning = false;
    bool m_sidePresent = false;
    QTimer *m_autoRippleTimer = nullptr;
    colorInfoData m_keyConfig {};
    lightZoneSettings m_keySettings;
    bool m_keyFullColour = false;
    colorInfoData m_sideConfig {};
    lightZoneSettings m_sideSettings;
    bool m_sideFullColour = false;
    int m_lastKeyIndex = 131;
    updateLightMainThread *m_keyTicker = nullptr;
    updateLightMainThreadSide *m_sideTicker = nullptr;
    updateLightMainThreadUI *m_uiTicker = nullptr;
    lightCell m_keyCells[Rows][Cols];
    lightCell m_sideCells[SideLeds];
    QList<sideLightButtonCustom *> m_sideButtons;
    bool m_nucAbsent = false;
    sendLightUpdataThread *m_sendThread = nullptr;
    bool m_frameBusy = false;
    bool m_reportBusy = false;
    MainHidInterFace *m_hidInterface = nullptr;
    QMap<int, int> m_keyLevelMap;
    QMap<int, int> m_sideLevelMap;
    int m_keySpeedMax = 0;
    int m_keyLevels = 0;
    int m_sideSpeedMax = 0;
    int m_sideLevels = 0;
    int m_keyLevelStep = 32;
    int m_sideLevelStep = 32;
    std::vector<rhythmBand> m_rhythmBands;
    double m_rhythmLow = 0.0;
    double m_rhythmHigh = 0.0;
    QList<int> m_rhythmBandColumns;
    QMap<int, int> m_rhythmColumnBand;
    bool m_rhythmUp = true;
    bool m_rhythmStatus = false;

    // Key mode state.
    uint8_t m_breathColours[7][3] = {};
    uint8_t m_breathIndex = 0;
    uint8_t m_breathColourCount = 2;
    uint8_t m_neonHoldCount = 0;
    bool m_neonHold = false;
    int m_twinkleIndex = 0;
    int m_twinklePace = 0;
    int m_snackPos = 0;
    uint8_t m_striationStart[6] = { 21, 31, 41, 51, 61, 71 };
    uint8_t m_striationCountdown[6] = {};
    uint16_t m_spreadAccumulator = 0;
    uint16_t m_spreadThreshold = 40;

    // Ripple ring: slots m_rippleNext + 1 to 19 hold the running ripples.
    uint8_t m_rippleRow[20];
    uint8_t m_rippleCol[20];
    uint8_t m_rippleRadius[20] = {};
    uint8_t m_rippleColour[20] = {};
    uint8_t m_rippleId[20] = {};
    uint8_t m_rippleNext = 19;
    int responesRowCnt = 0;
    uint8_t m_fireworkLevels[3] = { 0, 80, 160 };
    uint8_t m_autoRippleKeys[15] = { 34, 162, 100, 6, 39, 103, 115, 109, 171, 16, 178, 172, 81, 105, 144 };
    uint8_t m_autoRippleColourPicks[100] = {};
    uint8_t m_autoRippleColourCursor = 0;
    uint8_t m_autoRippleColumnPicks[100] = {};
    uint8_t m_autoRippleColumnCursor = 0;
    // Pacing accumulators of the ripple spreads.
    uint16_t m_auroraAccumulator = 0;
    uint16_t m_barRippleAccumulator = 0;
    uint16_t m_diamondRippleAccumulator = 0;
    uint16_t m_autoRippleAccumulator = 0;
    // Random source of the ripple colours (seeded like the C library's rand).
    uint32_t m_randState = 1;

    // Side mode state.
    uint8_t m_sideBreathColours[7][3] = {};
    uint8_t m_sideBreathIndex = 0;
    uint8_t m_sideBreathColourCount = 2;
    uint8_t m_sideBreathHoldCount = 0;
    bool m_sideBreathHold = false;
    uint8_t m_collisionPos = 0;
    uint8_t m_collisionCount = 0;
    bool m_collisionReverse = false;
    uint8_t m_collisionStep = 7;
    uint8_t m_collisionThreshold = 40;
    uint16_t m_collisionAccumulator = 0;

    // Helpers shared by the steps.
    enum KeyGroup { K21, K34, K61, K63, K68, K81, K83, K97, K108, KDefault };
    KeyGroup keyGroup() const;
    QColor finishKey(const QColor &colour) const;
    QColor finishSide(const QColor &colour) const;
    QColor blendCell(const lightCell &cell) const;
    int fadedAlpha(const lightCell &cell) const;
    int trailStep(lightCell &cell, int d, int top); // returns 0, or 1 at a limit with stage 0
    void setKeyOut(int row, int col, const QColor &colour) { keyLightFrame[row * Cols + col] = finishKey(colour); }
    void showKeyCells(int mode);
    void showSideCells(int mode);
    int sideWidgetCount() const;
    int nextRandom();
    void seedRandom(uint32_t seed) { m_randState = seed; }

    // Key mode initialisers and steps.
    void initKeyStatic();
    void initKeyBreath();
    void initKeyWave();
    void initKeyNeon();
    void initKeyRadar();
    void initKeySnack();
    void initKeyTwinkle();
    void initKeyStriation();
    void initKeyMusicalRhythm();
    void initKeyReactive();
    void initKeyAurora();
    void initKeyRipple();
    void initKeyCross();
    void initKeySpeedRespond();
    void initKeyAutoRipple();
    void initKeyFireworks();
    void stepKeyStatic();
    void stepKeyBreath();
    void stepKeyWave();
    void stepKeyNeon();
    void stepKeyRadar();
    void stepKeySnack();
    void stepKeyTwinkle();
    void stepKeyCustom();
    void stepKeyStriation();
    void stepKeyMusicalRhythm();
    void stepKeyReactive();
    void stepKeyAurora();
    void stepKeyRipple();
    void stepKeyCross();
    void stepKeySpeedRespond();
    void stepKeyAutoRipple();
    void stepKeyFireworks();

    // Ripple ring.
    void clearRippleRing();
    void pushRipple(int row, int col);
    void removeRipple(int slot, bool allBytes);
    bool gatherOrClear(int slot, bool painted, bool allBytes);
    void spreadAurora();
    void spreadRippleBars();
    void spreadRippleDiamonds();
    void spreadAutoRipple();
    void spreadFireworks();
    bool paintAuroraPair(int row, int col, int radius);
    bool paintBarRing(int row, int col, int radius);
    bool paintDiamondRing(int row, int col, int radius, int colour, int id);
    void paintDiamondCell(lightCell &cell, int colour, int layer, int id);
    bool paintFireworkRing(int row, int col, int radius);
    void raiseSpeedRespondRows();
    void snackHead(int pos, int &row, int &col) const;

    // Side modes.
    void initSideWave();
    void stepSideStatic();
    void stepSideBreath();
    void stepSideWave();
    void stepSideCollision();
    void stepSideNeon();
    void stepSideClose();
    bool lightCollisionPair(int last, int pos);

private:
    void applyKeySettings(const colorInfoData &c);
    void applySideSettings(const colorInfoData &c);
    void queueColorReport(int area, int packet, const uint8_t *bytes, int length);
};
