#pragma once

#include "macroEventInfo.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QWidget>

class xmlInterface;

// The MACRO page: the macro list, recording from keyboard and mouse and event
// editing. This is the part the main window drives: the page state it reads
// and writes, the recording switch and the key and mouse streams.
class DMacroPage : public QWidget
{
    Q_OBJECT
public:
    explicit DMacroPage(QWidget *parent = nullptr);

    void setXmlPath(const char *macroFilePath, xmlInterface *xml);
    void loadKeyboardInfo();
    void loadMacroList();
    void switchRecordMacro();
    void updataAllUI();
    void changAppTheme();

    bool m_isRecording = false;
    char m_macroFilePath[256] = {};
    xmlInterface *m_xmlInterface = nullptr;
    QMap<int, int> vkToHidMap;
    QList<macroEventInfo> m_macroInfoList;
    bool m_isMacroPageCurrent = false;
    bool m_keyEditFocused = false;

signals:
    void sigStartRecordMacro(int EventStatus);
    void sigStopRecordMacro();
    void sigEventFilterKeyboardRecviveStream(int vkCode, int modCode, int keyDec, int flag);
    void sigMacroListHaveChanged(QString strMacroIndex, QString strMacroName);
    void sigHookKeyboardRecviveStream(int dataFrom, int keyCode, int flag);

public slots:
    void onKeyboardRecviveStream(int keyCode, int scCode, int flag, int hookFlag);
    void onMouseRecviveStream(int nCode, int mouseSel, int flag);
};
