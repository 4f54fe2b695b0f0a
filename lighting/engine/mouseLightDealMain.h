#pragma once

#include <QObject>

// Mouse lighting engine (ring, scroll wheel and logo). This first form keeps
// only the state the device link drives through mouse buttons.
class mouseLightDealMain : public QObject
{
    Q_OBJECT
public:
    explicit mouseLightDealMain(QObject *parent = nullptr);
    ~mouseLightDealMain() override;

    // Moves to the next DPI level colour (from the fifth back to the first)
    // while an area shows the DPI mode.
    void nextDpiColor();
    // Raises the Speed Respond ring by one segment (at most eight).
    void keyPressLight();

    bool isRunning() const;

    // Index of the DPI level in use, 0 to 4.
    int m_dpiIndex = 0;
    // Lit Speed Respond segments, 0 to 8.
    int m_respondCount = 0;
    bool m_aroundEffectRunning = false;
    bool m_scrollEffectRunning = false;
    bool m_logoEffectRunning = false;
    // ledType whose initialisation ran last, per area; -1 at start.
    int m_aroundMode = -1;
    int m_scrollMode = -1;
    int m_logoMode = -1;
};
