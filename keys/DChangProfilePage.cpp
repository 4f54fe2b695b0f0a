#include "DChangProfilePage.h"

DChangProfilePage::DChangProfilePage(QWidget *parent)
    : QWidget(parent)
{ }

DChangProfilePage::~DChangProfilePage() = default;

void DChangProfilePage::setInterface(MainHidInterFace *hidInterface, xmlInterface *xml)
{
    m_hidInterface = hidInterface;
    m_xmlInterface = xml;
}

void DChangProfilePage::setKeyInfo(int keyDec, const QString &keyCharacter)
{
    m_keyDec = keyDec;
    m_keyCharacter = keyCharacter;
}

void DChangProfilePage::setFilePath(const char *macroFilePath, const char *keyFilePath)
{
    m_macroFilePath = QByteArray(macroFilePath ? macroFilePath : "");
    m_keyFilePath = QByteArray(keyFilePath ? keyFilePath : "");
}

void DChangProfilePage::setApplyMode(int mode) { m_applyMode = mode; }

void DChangProfilePage::setThemeStyleSheet() { }

void DChangProfilePage::retranslateUi() { }

void DChangProfilePage::loadKeyInfo() { }
