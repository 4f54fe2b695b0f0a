#pragma once

// Helpers shared by the light tab tests.
#include "DDataManager.h"
#include "DDevicePage.h"
#include "DevicePageTestSupport.h"
#include "MainHidInterFace.h"
#include "colorInfoData.h"
#include "hidsim.h"
#include "keyboardButCustom.h"
#include "keyboardPage.h"
#include "lightDealMain.h"
#include "mouseLightDealMain.h"

#include <QDir>
#include <QList>
#include <QString>

namespace LightTabSupport {

inline int &currentDeviceId()
{
    static int id = 0;
    return id;
}

// Fresh simulator and an empty user configuration directory.
inline void resetSimulator()
{
    hidsim::reset();
    currentDeviceId() = 0;
    QDir config(DDataManager::instance()->m_userConfigPath);
    for (const QString &entry : config.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        QDir(config.filePath(entry)).removeRecursively();
}

// How the engines tick in a test: paced by hand, so that no tick repaints the
// keys, or at their own pace, with the preview painting the keys as it runs.
enum class Pacing { Manual, Own };

// Plugs one device of the model and makes it the page's current device.
inline int openDevice(DDevicePage &page, const QString &model, Pacing pacing = Pacing::Manual)
{
    const int id = hidsim::plug(hidsim::model(model.toStdString()));
    page.m_lightDealMain->setManualPacing(pacing == Pacing::Manual);
    page.m_mouseLightDealMain->setManualPacing(pacing == Pacing::Manual);
    // The load waits for the device's first answers as long as a busy
    // machine may take, not the short while the program gives a device.
    page.m_linkReadyTimeoutMs = 20000;
    // The same for the confirmation that a report was written (OK, the light
    // switch): a write that fails is told at once, only a success is waited for.
    page.m_writeConfirmWaitMs = 30000;
    page.updateHidDeviceList(DevicePageTestSupport::records({ id }));
    if (!page.m_currentInterface || !page.m_currentInterface->isOpen())
        return 0;
    currentDeviceId() = id;
    return id;
}

inline colorInfoData fromFields(const QList<int> &f)
{
    colorInfoData d {};
    d.ledType = f.value(0);
    d.ledBrightness = f.value(1);
    d.ledSpeed = f.value(2);
    d.ledModeR = f.value(3);
    d.ledModeG = f.value(4);
    d.ledModeB = f.value(5);
    d.ledBgR = f.value(6);
    d.ledBgG = f.value(7);
    d.ledBgB = f.value(8);
    d.ledDirection = f.value(9);
    d.ledModeType = f.value(10);
    d.ledOpenOrClose = f.value(11);
    return d;
}

// Light synchronisation state the simulated device was last told; -1 never.
inline int lightSyncState(int deviceId)
{
    const hidsim::DeviceSpec spec = hidsim::spec(deviceId);
    const auto it = spec.data.find("lightSync");
    return it == spec.data.end() || it->second.empty() ? -1 : it->second[0];
}

// Colours the device keeps for one custom-light slot (132 x r, g, b).
inline std::vector<uint8_t> customSlotColours(int deviceId, int slot)
{
    const hidsim::DeviceSpec spec = hidsim::spec(deviceId);
    const auto it = spec.data.find("customLight" + std::to_string(slot));
    return it == spec.data.end() ? std::vector<uint8_t>() : it->second;
}

inline keyboardButCustom *firstKey(DDevicePage &page)
{
    if (!page.m_keyboardPage)
        return nullptr;
    for (keyboardButCustom *key : page.m_keyboardPage->m_keyGrid)
        if (key && key->m_keyDec > 0)
            return key;
    return nullptr;
}

inline keyboardButCustom *keyByUsage(DDevicePage &page, int usage)
{
    if (!page.m_keyboardPage)
        return nullptr;
    for (keyboardButCustom *key : page.m_keyboardPage->m_keyGrid)
        if (key && key->m_keyDec == usage)
            return key;
    return nullptr;
}

} // namespace LightTabSupport
