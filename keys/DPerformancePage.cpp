#include "DPerformancePage.h"

DPerformancePage::DPerformancePage(QWidget *parent)
    : QWidget(parent)
{ }

DPerformancePage::~DPerformancePage() = default;

void DPerformancePage::setInterface(MainHidInterFace *hidInterface, xmlInterface *xml)
{
    m_hidInterface = hidInterface;
    m_xmlInterface = xml;
}

void DPerformancePage::setFilePath(const char *macroFilePath, const char *profileFilePath)
{
    m_macroFilePath = QByteArray(macroFilePath ? macroFilePath : "");
    m_profileFilePath = QByteArray(profileFilePath ? profileFilePath : "");
}

void DPerformancePage::loadProfileSetting() { }

void DPerformancePage::setThemeStyleSheet() { }

void DPerformancePage::retranslateUi() { }
