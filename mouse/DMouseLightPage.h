#pragma once

#include "mouseLedInfo.h"

#include <QList>
#include <QString>
#include <QWidget>

class mouseLightButtonCustom;
class xmlInterface;

namespace Ui {
class DMouseLightPage;
}

// The mouse's lighting view: its picture with one marker per LED and the
// buttons of the three light areas (ring, scroll wheel, logo) with the two
// buttons that tie the scroll wheel and the logo to the ring.
class DMouseLightPage : public QWidget
{
    Q_OBJECT
public:
    DMouseLightPage(const QString &modelName, QWidget *parent = nullptr);
    ~DMouseLightPage() override;

    void setXmlPath(const char *profilePath, xmlInterface *xml);
    void loadMouseInfo(const QString &modelName);
    // Takes the LEDs of a layout file's text; false when it does not parse.
    bool parseLedInfo(const QByteArray &text);
    // Reads linkStatus of light1 and light2 of the profile and announces both.
    void loadLinkStatus();
    void setLightTypeFrameDisabled(int ledOpenOrClose);
    void changeAppTheme();
    void retranslate();

    Ui::DMouseLightPage *ui;
    bool m_isLedInfoLoaded = false;
    QList<mouseLedInfo> m_ledInfoList;
    QList<mouseLightButtonCustom *> m_ledButtonList;
    int m_selLightType = 0;
    int m_scrollLinkStatus = 0;
    int m_logoLinkStatus = 0;
    char m_profilePath[256] = {};
    xmlInterface *m_xmlInterface = nullptr;
    int m_profileIndex = 1;

signals:
    void sigScrollLinkStatus(int status);
    void sigLogoLinkStatus(int status);
    void sigSelectMouseLightType(int selLightType);

public slots:
    void on_toolButton_AroundType_clicked();
    void on_toolButton_ScrollType_clicked();
    void on_toolButton_LogoType_clicked();
    void on_pushButton_LinkScroll_clicked();
    void on_pushButton_LinkLogo_clicked();

private:
    void setTooltips();
};
