#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QWidget>

class xmlInterface;

// The mouse light view (ring, scroll wheel and logo). This first form keeps
// the profile it reads and announces the link states of the scroll wheel and
// the logo.
class DMouseLightPage : public QWidget
{
    Q_OBJECT
public:
    DMouseLightPage(const QString &modelName, QWidget *parent = nullptr);
    ~DMouseLightPage() override;

    void setXmlPath(const char *profilePath, xmlInterface *xml);
    void loadMouseInfo(const QString &modelName);
    // Reads linkStatus of light1 and light2 of the profile and announces both.
    void loadLinkStatus();
    void setLightTypeFrameDisabled(int ledOpenOrClose);
    void changeAppTheme();
    void retranslate();

    QString m_modelName;
    int m_profileIndex = 1;
    QByteArray m_profilePath;
    xmlInterface *m_xmlInterface = nullptr;
    QList<QWidget *> m_ledMarkers;
    bool m_lightTypeFrameDisabled = false;

signals:
    void sigScrollLinkStatus(int);
    void sigLogoLinkStatus(int);
    void sigSelectMouseLightType(int);
};
