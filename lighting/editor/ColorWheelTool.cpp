#include "ColorWheelTool.h"

#include "xmlInterface.h"

ColorWheelTool::ColorWheelTool(QWidget *parent)
    : QWidget(parent)
{
    m_colorInfoData = defaultSetting(0, 2);
}

ColorWheelTool::~ColorWheelTool() = default;

colorInfoData ColorWheelTool::defaultSetting(int zone, int ledType)
{
    colorInfoData data {};
    data.ledKeyboardOrSide = zone;
    data.ledType = ledType;
    data.ledBrightness = 3;
    data.ledSpeed = 3;
    data.ledModeR = 255;
    data.ledModeType = 1;
    return data;
}

void ColorWheelTool::setXmlPath(const char *profilePath, xmlInterface *xml, int profileIndex)
{
    m_profilePath = QByteArray(profilePath ? profilePath : "");
    m_xmlInterface = xml;
    m_profileIndex = profileIndex;
}

void ColorWheelTool::setLedSelMode(int zone, int usingIndex, int ledOpenOrClose)
{
    m_zone = zone;
    m_ledOpenOrClose = ledOpenOrClose;
    colorInfoData data = defaultSetting(zone, usingIndex);
    if (m_xmlInterface && !m_profilePath.isEmpty())
        m_xmlInterface->readLightItem(
            m_profilePath.toStdString(), QByteArray::number(m_profileIndex).constData(), zone, usingIndex, data);
    data.ledOpenOrClose = ledOpenOrClose;
    m_colorInfoData = data;
}

void ColorWheelTool::clearCustomColors() { m_customColors.clear(); }

void ColorWheelTool::setThemeStyleSheet() { }

void ColorWheelTool::updataAllUI() { }

void ColorWheelTool::on_pushButton_OK_clicked()
{
    if (m_xmlInterface && !m_profilePath.isEmpty()) {
        const std::string path = m_profilePath.toStdString();
        const QByteArray key = QByteArray::number(m_profileIndex);
        if (!m_xmlInterface->updateLightItem(
                path, key.constData(), m_colorInfoData.ledKeyboardOrSide, m_colorInfoData.ledType, m_colorInfoData))
            m_xmlInterface->addLightItem(path, key.constData(), m_colorInfoData);
        m_xmlInterface->setLightUsingIndex(
            path, key.constData(), m_colorInfoData.ledKeyboardOrSide, m_colorInfoData.ledType);
    }
    if (m_deviceKind == 1)
        emit sigSendSetMouseColorData(m_colorInfoData.ledKeyboardOrSide);
    else if (m_colorInfoData.ledKeyboardOrSide == 1)
        emit sigSendSetSideColorData();
    else
        emit sigSendSetKeyboardColorData();
}
