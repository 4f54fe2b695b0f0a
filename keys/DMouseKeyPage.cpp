#include "DMouseKeyPage.h"

DMouseKeyPage::DMouseKeyPage(QWidget *parent)
    : QWidget(parent)
{ }

DMouseKeyPage::~DMouseKeyPage() = default;

void DMouseKeyPage::setInterface(MainHidInterFace *hidInterface, xmlInterface *xml)
{
    m_hidInterface = hidInterface;
    m_xmlInterface = xml;
}

void DMouseKeyPage::setKeyInfo(int keyDec, const QString &keyCharacter)
{
    m_keyDec = keyDec;
    m_keyCharacter = keyCharacter;
}

void DMouseKeyPage::setFilePath(const char *macroFilePath, const char *keyFilePath)
{
    m_macroFilePath = QByteArray(macroFilePath ? macroFilePath : "");
    m_keyFilePath = QByteArray(keyFilePath ? keyFilePath : "");
}

void DMouseKeyPage::setApplyMode(int mode) { m_applyMode = mode; }

void DMouseKeyPage::setThemeStyleSheet() { }

void DMouseKeyPage::retranslateUi() { }

void DMouseKeyPage::loadKeyInfo() { }

void DMouseKeyPage::setDeviceKind(int kind) { m_deviceKind = kind; }
