#include "DMacroCmdPage.h"

DMacroCmdPage::DMacroCmdPage(QWidget *parent)
    : QWidget(parent)
{ }

DMacroCmdPage::~DMacroCmdPage() = default;

void DMacroCmdPage::setInterface(MainHidInterFace *hidInterface, xmlInterface *xml)
{
    m_hidInterface = hidInterface;
    m_xmlInterface = xml;
}

void DMacroCmdPage::setKeyInfo(int keyDec, const QString &keyCharacter)
{
    m_keyDec = keyDec;
    m_keyCharacter = keyCharacter;
}

void DMacroCmdPage::setFilePath(const char *macroFilePath, const char *keyFilePath)
{
    m_macroFilePath = QByteArray(macroFilePath ? macroFilePath : "");
    m_keyFilePath = QByteArray(keyFilePath ? keyFilePath : "");
}

void DMacroCmdPage::setApplyMode(int mode) { m_applyMode = mode; }

void DMacroCmdPage::setThemeStyleSheet() { }

void DMacroCmdPage::retranslateUi() { }

void DMacroCmdPage::loadKeyInfo() { }
