#include "DKeyboardLightCustomEventPage.h"

DKeyboardLightCustomEventPage::DKeyboardLightCustomEventPage(QWidget *parent)
    : QWidget(parent)
{ }

DKeyboardLightCustomEventPage::~DKeyboardLightCustomEventPage() = default;

void DKeyboardLightCustomEventPage::setOperateType(int operateType) { m_operateType = operateType; }

void DKeyboardLightCustomEventPage::setInterfaces(MainHidInterFace *hidInterface, xmlInterface *xml)
{
    m_hidInterface = hidInterface;
    m_xmlInterface = xml;
}

void DKeyboardLightCustomEventPage::setKeyInfo(int keyDec, const QString &keyCharacter)
{
    m_keyDec = keyDec;
    m_keyCharacter = keyCharacter;
}

void DKeyboardLightCustomEventPage::setFilePath(const char *macroFilePath, const char *layerFilePath)
{
    m_macroFilePath = QByteArray(macroFilePath ? macroFilePath : "");
    m_layerFilePath = QByteArray(layerFilePath ? layerFilePath : "");
}

void DKeyboardLightCustomEventPage::resetSelection() { }

void DKeyboardLightCustomEventPage::setApplyMode(int mode) { m_applyMode = mode; }

void DKeyboardLightCustomEventPage::changAppTheme() { }

void DKeyboardLightCustomEventPage::updataAllUI() { }
