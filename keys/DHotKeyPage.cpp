#include "DHotKeyPage.h"

DHotKeyPage::DHotKeyPage(QWidget *parent)
    : QWidget(parent)
{ }

DHotKeyPage::~DHotKeyPage() = default;

void DHotKeyPage::setInterface(MainHidInterFace *hidInterface, xmlInterface *xml)
{
    m_hidInterface = hidInterface;
    m_xmlInterface = xml;
}

void DHotKeyPage::setKeyInfo(int keyDec, const QString &keyCharacter)
{
    m_keyDec = keyDec;
    m_keyCharacter = keyCharacter;
}

void DHotKeyPage::setFilePath(const char *macroFilePath, const char *keyFilePath)
{
    m_macroFilePath = QByteArray(macroFilePath ? macroFilePath : "");
    m_keyFilePath = QByteArray(keyFilePath ? keyFilePath : "");
}

void DHotKeyPage::setApplyMode(int mode) { m_applyMode = mode; }

void DHotKeyPage::setThemeStyleSheet() { }

void DHotKeyPage::retranslateUi() { }

void DHotKeyPage::loadKeyInfo() { }
