#include "DKeyWithAppPage.h"

DKeyWithAppPage::DKeyWithAppPage(QWidget *parent)
    : QWidget(parent)
{ }

DKeyWithAppPage::~DKeyWithAppPage() = default;

void DKeyWithAppPage::setInterface(MainHidInterFace *hidInterface, xmlInterface *xml)
{
    m_hidInterface = hidInterface;
    m_xmlInterface = xml;
}

void DKeyWithAppPage::setKeyInfo(int keyDec, const QString &keyCharacter)
{
    m_keyDec = keyDec;
    m_keyCharacter = keyCharacter;
}

void DKeyWithAppPage::setFilePath(const char *macroFilePath, const char *keyFilePath)
{
    m_macroFilePath = QByteArray(macroFilePath ? macroFilePath : "");
    m_keyFilePath = QByteArray(keyFilePath ? keyFilePath : "");
}

void DKeyWithAppPage::setApplyMode(int mode) { m_applyMode = mode; }

void DKeyWithAppPage::setThemeStyleSheet() { }

void DKeyWithAppPage::retranslateUi() { }

void DKeyWithAppPage::loadKeyInfo() { }
