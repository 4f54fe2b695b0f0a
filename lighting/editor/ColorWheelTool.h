#pragma once

#include "colorInfoData.h"

#include <QByteArray>
#include <QColor>
#include <QList>
#include <QWidget>

class xmlInterface;

// The light settings panel of the device page (effect colour, brightness,
// speed, direction). This first form keeps the setting it edits and reads the
// profile's light items; the device page sends what it holds.
class ColorWheelTool : public QWidget
{
    Q_OBJECT
public:
    explicit ColorWheelTool(QWidget *parent = nullptr);
    ~ColorWheelTool() override;

    void setXmlPath(const char *profilePath, xmlInterface *xml, int profileIndex);
    // Makes a zone and a light mode current: the setting becomes the profile's
    // item of that zone and mode (defaults when the profile has none).
    void setLedSelMode(int zone, int usingIndex, int ledOpenOrClose);
    void clearCustomColors();
    void setThemeStyleSheet();
    void updataAllUI();

    // The setting shown and edited, and its light on/off copy.
    colorInfoData m_colorInfoData {};
    int m_ledOpenOrClose = 0;
    // 0 keyboard, 1 mouse.
    int m_deviceKind = 0;
    int m_zone = 0;
    int m_profileIndex = 1;
    QByteArray m_profilePath;
    xmlInterface *m_xmlInterface = nullptr;
    QList<QColor> m_customColors;

    static colorInfoData defaultSetting(int zone, int ledType);

signals:
    void sigSendUpdataColorBuildUp(QList<double>, QList<QColor>);
    void sigInitColorOver();
    void sigSendSetKeyboardColorData();
    void sigSendSetSideColorData();
    void sigSelectKeyboardLightType(int);
    void sigSelectSideLightType(int);
    void sigLightOpenOrCloseType(int);
    void sigSetLightEffectSuccessful();
    void sigLightCancelSettings(int);
    void sigLightConfigHaveChanged(int, int);
    void sigSelectightTypeMouseAround(int);
    void sigSelectightTypeMouseScroll(int);
    void sigSelectightTypeMouseLogo(int);
    void sigSendSetMouseColorData(int);

public slots:
    // Saves the pending setting into the profile and asks the page to send it.
    void on_pushButton_OK_clicked();
};
