#include "lightDealMain.h"

lightDealMain::lightDealMain(QObject *parent)
    : QObject(parent)
{ }

lightDealMain::~lightDealMain() = default;

void lightDealMain::keyPressLight(int row, int col)
{
    if (!m_keyEffectRunning)
        return;
    switch (m_keyMode) {
    case 6: // Reactive
    case 7: // Aurora
    case 8: // Ripple
    case 11: // Cross
    case 12: // Speed Respond
    case 16: // Fireworks
        m_lastKeyRow = row;
        m_lastKeyCol = col;
        break;
    default:
        break;
    }
}
