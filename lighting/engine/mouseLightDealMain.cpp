#include "mouseLightDealMain.h"

namespace {
const int RingDpiMode = 7;
const int RingSpeedRespondMode = 8;
const int AreaDpiMode = 3;
const int DpiLevelCount = 5;
const int RespondSegments = 8;
} // namespace

mouseLightDealMain::mouseLightDealMain(QObject *parent)
    : QObject(parent)
{ }

mouseLightDealMain::~mouseLightDealMain() = default;

bool mouseLightDealMain::isRunning() const
{
    return m_aroundEffectRunning || m_scrollEffectRunning || m_logoEffectRunning;
}

void mouseLightDealMain::nextDpiColor()
{
    if (!isRunning())
        return;
    if (m_aroundMode != RingDpiMode && m_scrollMode != AreaDpiMode && m_logoMode != AreaDpiMode)
        return;
    m_dpiIndex = (m_dpiIndex + 1) % DpiLevelCount;
}

void mouseLightDealMain::keyPressLight()
{
    if (!m_aroundEffectRunning || m_aroundMode != RingSpeedRespondMode)
        return;
    if (m_respondCount < RespondSegments)
        ++m_respondCount;
}
