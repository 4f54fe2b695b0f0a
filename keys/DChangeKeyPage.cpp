#include "DChangeKeyPage.h"

DChangeKeyPage::DChangeKeyPage(QWidget *parent)
    : QWidget(parent)
{ }

DChangeKeyPage::~DChangeKeyPage() = default;

void DChangeKeyPage::setInterface(MainHidInterFace *hidInterface, xmlInterface *xml)
{
    m_hidInterface = hidInterface;
    m_xmlInterface = xml;
}

void DChangeKeyPage::setKeyInfo(int keyDec, const QString &keyCharacter)
{
    m_keyDec = keyDec;
    m_keyCharacter = keyCharacter;
}

void DChangeKeyPage::setFilePath(const char *macroFilePath, const char *keyFilePath)
{
    m_macroFilePath = QByteArray(macroFilePath ? macroFilePath : "");
    m_keyFilePath = QByteArray(keyFilePath ? keyFilePath : "");
}

void DChangeKeyPage::setApplyMode(int mode) { m_applyMode = mode; }

void DChangeKeyPage::setThemeStyleSheet() { }

void DChangeKeyPage::retranslateUi() { }

void DChangeKeyPage::loadKeyInfo() { }

void DChangeKeyPage::takeSoftKey(int keyDec) { Q_UNUSED(keyDec) }
