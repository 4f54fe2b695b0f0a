#pragma once

#include "colorInfoData.h"
#include "lightCell.h"
#include "lightZoneSettings.h"

#include <QColor>
#include <QList>
#include <QMap>
#include <QObject>

#include <atomic>
#include <cstdint>

class MainHidInterFace;
class mouseLightButtonCustom;
class QTimer;
class sendMouseLightUpdataThread;
class updateMouseLightMainThreadUI;
class updateLightMainThreadAround;
class updateLightMainThreadScroll;
class updateLightMainThreadLogo;

// Breath state of one mouse light area (its Neon pause uses the same counter
// and flag).
struct mouseBreathRecord
{
    uint8_t palette[7][3] = {};
    uint8_t position = 0;
    uint8_t length = 2;
    uint8_t pauseCount = 0;
    bool pause = false;
};

// Mouse lighting engine: the ring around the mouse (18 LEDs), the scroll-wheel
// LED and the logo LED, each with its own effect and pace. The pacing threads
// only emit ticks; every step runs in the slots on the GUI thread.
class mouseLightDealMain : public QObject
{
    Q_OBJECT
public:
    enum { RingLeds = 18, Cells = 20, ScrollCell = 18, LogoCell = 19 };

    explicit mouseLightDealMain(QObject *parent = nullptr);
    ~mouseLightDealMain() override;

    void setSpeedAndBrightnessMaxNum(int ringSpeedMax, int ringBrightnessMax, int scrollSpeedMax,
        int scrollBrightnessMax, int logoSpeedMax, int logoBrightnessMax);
    void setAroundLightConfig(colorInfoData c);
    void setScrollLightConfig(colorInfoData c);
    void setLogoLightConfig(colorInfoData c);
    void updateAroundLightConfig(colorInfoData c);
    void updateScrollLightConfig(colorInfoData c);
    void updateLogoLightConfig(colorInfoData c);
    // The colours of the DPI levels in order, the active level (1 to 5) and
    // which levels the DPI key steps through (none given: every level).
    void setDpiColors(const QList<QColor> &dpiColors, int usingIndex, const QList<bool> &enabled = {});
    void clearMouseColors();
    void startAllThreads();
    void stopAllThreads();
    void setSendThreadRunning(bool on);
    void setLightSynchronize(bool on);
    // Whether a view shows the engine's colours; see lightDealMain.
    void setPreviewShown(bool shown);

    // Raises the Speed Respond ring by one segment (at most eight).
    void keyPressLight();
    // Moves to the next enabled DPI level colour (from the fifth back to the
    // first), as the mouse's DPI key does, while an area shows the DPI mode.
    void nextDpiColor();

    bool isRunning() const;
    bool sendThreadRunning() const;
    // Tickers that start no thread: the caller runs the tick slots itself.
    void setManualPacing(bool manual);
    int aroundTick() const;
    int scrollTick() const;
    int logoTick() const;
    // Colour of LED position j (0 to 17) as the preview and the stream show it.
    QColor positionColor(int j) const;

public slots:
    void onDviceUpdateMouseAroundColor();
    void onDviceUpdateMouseScrollColor();
    void onDviceUpdateMouseLogoColor();
    void onDviceUpdateMouseAllColorUIAround();
    void onDviceUpdateMouseAllColorUIScroll();
    void onDviceUpdateMouseAllColorUILogo();
    void onDviceUpdateAllMouseKeyColorSendKeyboardHid();
    void onSendLightSynchronize0x17Cmd();

public:
    QTimer *m_syncTimer = nullptr;
    bool m_syncOn = false;
    bool m_previewShown = true;
    bool m_tickersWanted = false; // a mode was started and not stopped since
    bool m_uiRefreshEnabled = true;
    QList<mouseLightButtonCustom *> m_ledButtons;
    QList<QColor> m_dpiColors;
    QList<bool> m_dpiEnabled;
    int m_dpiIndex = 0;
    bool m_scrollLinked = false;
    bool m_logoLinked = false;
    lightCell m_ledCells[Cells];
    sendMouseLightUpdataThread *m_sendThread = nullptr;
    updateMouseLightMainThreadUI *m_uiTicker = nullptr;
    updateLightMainThreadAround *m_aroundTicker = nullptr;
    updateLightMainThreadScroll *m_scrollTicker = nullptr;
    updateLightMainThreadLogo *m_logoTicker = nullptr;
    bool m_aroundEffectRunning = false;
    bool m_scrollEffectRunning = false;
    bool m_logoEffectRunning = false;
    QColor mouseLightFrame[Cells];
    colorInfoData m_aroundConfig {};
    colorInfoData m_scrollConfig {};
    colorInfoData m_logoConfig {};
    lightZoneSettings m_aroundSettings;
    lightZoneSettings m_scrollSettings;
    lightZoneSettings m_logoSettings;
    bool m_aroundFullColour = false;
    bool m_scrollFullColour = false;
    bool m_logoFullColour = false;
    int m_aroundMode = -1;
    int m_scrollMode = -1;
    int m_logoMode = -1;
    mouseBreathRecord m_aroundBreath;
    mouseBreathRecord m_scrollBreath;
    mouseBreathRecord m_logoBreath;
    int m_snakeCounter = 0;
    int m_twinkleStep = 0;
    int m_twinkleTicks = 0;
    int m_respondCount = 0;
    QMap<int, int> m_aroundLevelMap;
    QMap<int, int> m_scrollLevelMap;
    QMap<int, int> m_logoLevelMap;
    int m_aroundSpeedMax = 0;
    int m_aroundLevels = 0;
    int m_scrollSpeedMax = 0;
    int m_scrollLevels = 0;
    int m_logoSpeedMax = 0;
    int m_logoLevels = 0;
    int m_aroundLevelStep = 32;
    int m_scrollLevelStep = 32;
    int m_logoLevelStep = 32;
    MainHidInterFace *m_hidInterface = nullptr;
    bool m_frameBusy = false;
    bool m_reportBusy = false;

private:
    // Stops the three area effects and the view's ticker (not the stream).
    void stopAreaTickers();

    // One light area: its settings, flags and pacing.
    struct Area
    {
        colorInfoData &config;
        lightZoneSettings &settings;
        bool &fullColour;
        QMap<int, int> &levelMap;
        int &levels;
        int &levelStep;
        mouseBreathRecord &breath;
    };
    Area around();
    Area scroll();
    Area logo();
    void decode(Area area, const colorInfoData &c, std::atomic<int> &tick);
    QColor render(const Area &area, const QColor &colour) const;
    QColor dpiColour() const;
    void paintAroundLeds();
    void paintAreaLed(int cell, int marker);
    void paintScrollLed();
    void paintLogoLed();

    void initBreath(Area area, int firstCell, int count);
    void stepBreath(Area area, int firstCell, int count);
    void stepNeon(Area area, int firstCell, int count, bool pausePerCell);
    bool initAreaMode(Area area, int mode, int cell);
    void stepAreaMode(Area area, int mode, int cell);

    void initRingWave();
    void stepRingWave();
    void initRingSnack();
    void stepRingSnack();
    void stepRingTwinkle();
    void stepRingSpeedRespond();
};
