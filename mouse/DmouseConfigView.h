#pragma once

#include <QByteArray>
#include <QWidget>

class xmlInterface;

// The DPI levels of a mouse profile. This first form keeps the profile it reads.
class DmouseConfigView : public QWidget
{
    Q_OBJECT
public:
    explicit DmouseConfigView(QWidget *parent = nullptr);
    ~DmouseConfigView() override;

    void changeAppTheme();
    void retranslate();
    void setXmlPath(const char *profilePath, xmlInterface *xml);
    QByteArray m_profilePath;
    xmlInterface *m_xmlInterface = nullptr;

    int m_profileIndex = 1;

signals:
    void sigDpiConfigChanged();
};
