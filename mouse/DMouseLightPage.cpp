#include "DMouseLightPage.h"

#include "xmlInterface.h"

DMouseLightPage::DMouseLightPage(const QString &modelName, QWidget *parent)
    : QWidget(parent)
    , m_modelName(modelName)
{ }

DMouseLightPage::~DMouseLightPage() = default;

void DMouseLightPage::setXmlPath(const char *profilePath, xmlInterface *xml)
{
    m_profilePath = QByteArray(profilePath ? profilePath : "");
    m_xmlInterface = xml;
}

void DMouseLightPage::loadMouseInfo(const QString &modelName) { m_modelName = modelName; }

void DMouseLightPage::loadLinkStatus()
{
    if (!m_xmlInterface || m_profilePath.isEmpty())
        return;
    const std::string path = m_profilePath.toStdString();
    const QByteArray key = QByteArray::number(m_profileIndex);
    emit sigScrollLinkStatus(m_xmlInterface->getLightLinkStatus(path, key.constData(), 1));
    emit sigLogoLinkStatus(m_xmlInterface->getLightLinkStatus(path, key.constData(), 2));
}

void DMouseLightPage::setLightTypeFrameDisabled(int ledOpenOrClose) { m_lightTypeFrameDisabled = ledOpenOrClose != 0; }

void DMouseLightPage::changeAppTheme() { }

void DMouseLightPage::retranslate() { }
