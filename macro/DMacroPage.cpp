#include "DMacroPage.h"

#include <cstdio>
#include <cstring>

DMacroPage::DMacroPage(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("DMacroPage"));
    loadKeyboardInfo();
}

void DMacroPage::setXmlPath(const char *macroFilePath, xmlInterface *xml)
{
    std::snprintf(m_macroFilePath, sizeof m_macroFilePath, "%s", macroFilePath ? macroFilePath : "");
    m_xmlInterface = xml;
}

void DMacroPage::loadKeyboardInfo()
{
    // The key tables come from the key-layout file; none is shipped yet.
}

void DMacroPage::loadMacroList() { }

void DMacroPage::switchRecordMacro()
{
    if (m_isRecording) {
        m_isRecording = false;
        emit sigStopRecordMacro();
        return;
    }
    m_isRecording = true;
    m_macroInfoList.clear();
    emit sigStartRecordMacro(1);
}

void DMacroPage::updataAllUI() { }

void DMacroPage::changAppTheme() { }

namespace {

macroEventInfo makeEvent(int code, const char *type, const char *explain)
{
    macroEventInfo event {};
    std::snprintf(event.keyCode, sizeof event.keyCode, "%d", code);
    std::snprintf(event.type, sizeof event.type, "%s", type);
    std::snprintf(event.operateExplain, sizeof event.operateExplain, "%s", explain);
    return event;
}

} // namespace

void DMacroPage::onKeyboardRecviveStream(int keyCode, int scCode, int flag, int hookFlag)
{
    Q_UNUSED(scCode)
    Q_UNUSED(hookFlag)
    if (!m_isMacroPageCurrent) {
        emit sigHookKeyboardRecviveStream(0, vkToHidMap.value(keyCode, -1), flag);
        return;
    }
    if (m_isRecording && flag == 1)
        m_macroInfoList.append(makeEvent(keyCode, "key", "down"));
    else if (m_isRecording)
        m_macroInfoList.append(makeEvent(keyCode, "key", "up"));
}

void DMacroPage::onMouseRecviveStream(int nCode, int mouseSel, int flag)
{
    Q_UNUSED(nCode)
    Q_UNUSED(flag)
    if (!m_isRecording)
        return;
    switch (mouseSel) {
    case 513:
    case 516:
    case 519:
        m_macroInfoList.append(makeEvent(mouseSel, "mouse", "down"));
        break;
    case 514:
    case 517:
    case 520:
        m_macroInfoList.append(makeEvent(mouseSel, "mouse", "up"));
        break;
    default:
        break;
    }
}
