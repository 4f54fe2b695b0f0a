#pragma once

#include "HidListItem.h"
#include "HidSupportItem.h"
#include "LcdProductInfo.h"
#include "LcdScreenParams.h"
#include "ThemeColor.h"

#include <QFont>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>

class LogCollectClass;
class QTextCodec;
class QWidget;

// Process-wide store of what the program knows before any device is opened:
// data directories, settings flags, theme colours and fonts, per-model
// lookups, LCD records and the daily log.
class DDataManager : public QObject
{
    Q_OBJECT
public:
    // The one instance, created on the first call and never destroyed.
    static DDataManager *instance();

    // Runs the whole start-up sequence of the data manager. Public so tests
    // can build fresh instances over a temporary data location; the program
    // itself goes through instance().
    DDataManager();
    ~DDataManager() override;

    void writeLog(const QString &text);
    void loadThemeColor(int themeIndex);
    QString normaliseThemeColor(const QString &text) const;
    QFont appFont(int kind) const;
    static QString elideText(const QFont &font, const QString &text, int width);
    static void numberToChars(int value, char *buffer, int base);
    int getLanguageNum(const QString &modelName) const;
    // The folder of translations and pictures read from disk.
    static QString resourcesDir();
    // The same for a program in programDir (the installed layout or a build tree).
    static QString resourcesDirFor(const QString &programDir);
    static QTextCodec *codecForName(const char *name);
    static bool applyStyleSheetFile(const QString &filePath, QWidget *widget);

    // Path of the theme file for a theme index.
    QString themeFilePath(int themeIndex) const;

    QString m_appDataPath;
    QString m_userConfigPath;
    QString m_gifTempPath;
    QString m_downloadingTempPath;
    QMap<QString, QString> m_likeNameMap;
    QMap<QString, QString> m_productNameMap;
    QMap<QString, int> m_keyNumMap;
    QMap<QString, HidListItem> m_hidListMap;
    QList<HidSupportItem> m_hidSupportList;
    LogCollectClass *m_logCollect = nullptr;
    bool m_useLocalFont = false;
    QFont m_boldTextFont;
    QFont m_normalTextFont;
    QFont m_defaultFont;
    ThemeColor m_themeColor;
    bool m_userConfig = false;
    bool m_bgImageIsUsing = false;
    bool m_versionChanged = false;
    bool m_isSynchronize = false;
    int m_currentAppIndexNum = 0;
    bool m_isSupportAnimation = false;
    LcdScreenParams m_lcdScreenParams;
    LcdProductInfo m_lcdProductInfo;
};
