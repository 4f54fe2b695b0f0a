#pragma once

#include <QObject>

// Keyboard lighting engine. It computes the keyboard's light effects for the
// preview and the light synchronisation stream; this first form keeps only the
// state the device link drives through key presses.
class lightDealMain : public QObject
{
    Q_OBJECT
public:
    explicit lightDealMain(QObject *parent = nullptr);
    ~lightDealMain() override;

    // Reaction of the reactive effects to a key press (row and column of the
    // key in the 6 x 22 key grid). Does nothing while the key effect is not
    // running or the running mode does not react to keys.
    void keyPressLight(int row, int col);

    // Model identifier of the current keyboard.
    QString m_deviceName;
    // Row and column of the last key-press reaction; -10 until the first one.
    int m_lastKeyRow = -10;
    int m_lastKeyCol = -10;
    // Key mode now running (an ledType); -1 before any mode is applied.
    int m_keyMode = -1;
    // Key effect ticks are honoured.
    bool m_keyEffectRunning = false;
};
