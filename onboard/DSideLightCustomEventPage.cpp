#include "DSideLightCustomEventPage.h"

DSideLightCustomEventPage::DSideLightCustomEventPage(QWidget *parent)
    : QWidget(parent)
{ }

DSideLightCustomEventPage::~DSideLightCustomEventPage() = default;

void DSideLightCustomEventPage::setOperateType(int operateType) { m_operateType = operateType; }

void DSideLightCustomEventPage::setInterfaces(MainHidInterFace *hidInterface, xmlInterface *xml)
{
    m_hidInterface = hidInterface;
    m_xmlInterface = xml;
}

void DSideLightCustomEventPage::setKeyInfo(int keyDec, const QString &keyCharacter)
{
    m_keyDec = keyDec;
    m_keyCharacter = keyCharacter;
}

void DSideLightCustomEventPage::setFilePath(const char *macroFilePath, const char *layerFilePath)
{
    m_macroFilePath = QByteArray(macroFilePath ? macroFilePath : "");
    m_layerFilePath = QByteArray(layerFilePath ? layerFilePath : "");
}

void DSideLightCustomEventPage::resetSelection() { }

void DSideLightCustomEventPage::setApplyMode(int mode) { m_applyMode = mode; }

void DSideLightCustomEventPage::changAppTheme() { }

void DSideLightCustomEventPage::updataAllUI() { }
