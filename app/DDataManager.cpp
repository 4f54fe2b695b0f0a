/*
 * Holds the program-wide data set up before any device is opened. The constructor makes the data
 * folders and opens the daily log. It reads the theme index and background-image flag from the
 * user's settings file and takes feature flags from the built-in default settings. It then loads
 * the chosen theme's colours and fonts, and records whether the built-in version text differs from
 * the one last stored. loadThemeColor can run again later, replacing colours and both text fonts
 * together. normaliseThemeColor depends on the background-image flag read at start-up.
 */
#include "DDataManager.h"

#include "LogCollectClass.h"

#include <QApplication>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QSettings>
#include <QStandardPaths>
#include <QTextCodec>
#include <QWidget>

#include <cstring>

namespace {

const char *const kDefaultConfig = ":/images/configDir/TavrinDefaultConfig.ini";

QFont textFont(const QString &family, int weight)
{
    // Point size 10, not italic; the family comes from the theme file and may be empty.
    QFont font(family, 10, weight, false);
    return font;
}

} // namespace

DDataManager *DDataManager::instance()
{
    // Published only after the constructor has finished.
    static DDataManager *s_instance = nullptr;
    // The first call must come after the application object exists, since the constructor reads
    // the application font and data location.
    if (!s_instance)
        s_instance = new DDataManager();
    return s_instance;
}

DDataManager::DDataManager()
    : QObject(nullptr)
{
    m_defaultFont = QApplication::font();

    m_appDataPath = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(m_appDataPath);
    qDebug() << "-------------------m_appDataPathget:" << m_appDataPath;

    const QString dirs[] = {
        QStringLiteral("%1/UserConfig").arg(m_appDataPath),
        QStringLiteral("%1/UserGifTempDir").arg(m_appDataPath),
        QStringLiteral("%1/UserDownloadingTempDir").arg(m_appDataPath),
        QStringLiteral("%1/LogCollect").arg(m_appDataPath),
    };
    for (const QString &dir : dirs)
        QDir().mkpath(dir);
    m_userConfigPath = dirs[0];
    m_gifTempPath = dirs[1];
    m_downloadingTempPath = dirs[2];

    m_logCollect = new LogCollectClass();
    // Opened enabled in the LogCollect folder, so the start line just below goes into the day's
    // file.
    m_logCollect->openLogFile(dirs[3].toLocal8Bit().constData(), 1);
    writeLog(QStringLiteral("********************--------------------Start collect log:")
        + QDateTime::currentDateTime().toString(QStringLiteral("yyyy/MM/dd hh:mm:ss ddd")));

    QSettings user(m_userConfigPath + QStringLiteral("/TavrinConfig.ini"), QSettings::IniFormat);
    int themeIndex = 0;
    // Missing keys are written with their defaults, so the file holds both after the first start.
    if (user.contains(QStringLiteral("Theme/selectThemeIndex"))) {
        themeIndex = user.value(QStringLiteral("Theme/selectThemeIndex")).toInt();
    } else {
        user.setValue(QStringLiteral("Theme/selectThemeIndex"), 0);
    }
    if (user.contains(QStringLiteral("ThemeBgImage/BgImageIsUsing"))) {
        m_bgImageIsUsing = user.value(QStringLiteral("ThemeBgImage/BgImageIsUsing")).toBool();
    } else {
        user.setValue(QStringLiteral("ThemeBgImage/BgImageIsUsing"), false);
        m_bgImageIsUsing = false;
    }

    QSettings defaults(QString::fromLatin1(kDefaultConfig), QSettings::IniFormat);
    m_userConfig = defaults.value(QStringLiteral("MyselfConfig/userConfig"), false).toBool();

    // Theme 4 is kept only when the default settings turn user config on; otherwise the saved
    // choice falls back to 0 and is overwritten.
    if (!m_userConfig && themeIndex == 4) {
        user.setValue(QStringLiteral("Theme/selectThemeIndex"), 0);
        themeIndex = 0;
    }

    loadThemeColor(themeIndex);
    m_boldTextFont = textFont(m_themeColor.TextFont, QFont::Bold);
    m_normalTextFont = textFont(m_themeColor.TextFont, QFont::Normal);
    // Changes only the family of the copy taken from the application font; size and weight stay.
    m_defaultFont.setFamily(QStringLiteral("Microsoft YaHei"));

    const QString version
        = defaults.value(QStringLiteral("AppVersion/Version"), QStringLiteral("V_1.00.00")).toString();
    QString stored;
    // On a first start the key is missing, so stored stays empty and the run normally counts as a
    // version change.
    if (user.contains(QStringLiteral("oldVersion/VersionInfo"))) {
        stored = user.value(QStringLiteral("oldVersion/VersionInfo")).toString();
    } else {
        user.setValue(QStringLiteral("oldVersion/VersionInfo"), version);
    }
    if (version == stored) {
        m_versionChanged = false;
    } else {
        user.setValue(QStringLiteral("oldVersion/VersionInfo"), version);
        m_versionChanged = true;
    }

    m_isSynchronize = defaults.value(QStringLiteral("LightSynchronize/isSynchronize"), false).toBool();
    m_currentAppIndexNum = defaults.value(QStringLiteral("AppIndexNum/CurrentAppIndexNum"), 0).toInt();
    m_isSupportAnimation = defaults.value(QStringLiteral("SupportAnimation/isSupportAnimation"), false).toBool();

    // Writes the keys added above to disk before the constructor returns.
    user.sync();
}

DDataManager::~DDataManager() { delete m_logCollect; }

void DDataManager::writeLog(const QString &text)
{
    if (m_logCollect)
        m_logCollect->writeLogLine(text.toLocal8Bit().constData());
}

QString DDataManager::themeFilePath(int themeIndex) const
{
    // Indexes 1 to 4 pick a named theme; 0 and any other number, negative or too big, give the
    // black theme.
    switch (themeIndex) {
    case 1:
        return QStringLiteral(":/images/StyleQss/LightThemeConfig.ini");
    case 2:
        return QStringLiteral(":/images/StyleQss/BlueThemeConfig.ini");
    case 3:
        return QStringLiteral(":/images/StyleQss/PinkThemeConfig.ini");
    case 4:
        // With user config on, theme 4 is read from the resources folder on disk instead of the
        // built-in copy.
        if (m_userConfig)
            return resourcesDir() + QStringLiteral("/configDir/OtherThemeConfig.ini");
        return QStringLiteral(":/images/StyleQss/OtherThemeConfig.ini");
    default:
        return QStringLiteral(":/images/StyleQss/BlackThemeConfig.ini");
    }
}

void DDataManager::loadThemeColor(int themeIndex)
{
    QSettings file(themeFilePath(themeIndex), QSettings::IniFormat);
    file.setIniCodec(codecForName("UTF_8"));
    file.beginGroup(QStringLiteral("ThemeColor"));

    ThemeColor theme;
    auto colour = [&](const char *key) {
        QString value = file.value(QLatin1String(key)).toString();
        value.replace(QLatin1Char('.'), QLatin1Char(','));
        return normaliseThemeColor(value);
    };
#define THEME_COLOR_READ(name) theme.name = colour(#name);
    // The key list ends with TextFont, so this also sets it through colour(); the next line
    // overwrites it with the raw text, keeping any dots in a family name.
    THEME_COLOR_KEYS(THEME_COLOR_READ)
#undef THEME_COLOR_READ
    // The font family is taken as it stands.
    theme.TextFont = file.value(QStringLiteral("TextFont")).toString();
    m_themeColor = theme;

    // The fonts follow the new family at once, so appFont reflects a theme loaded later.
    m_boldTextFont = textFont(m_themeColor.TextFont, QFont::Bold);
    m_normalTextFont = textFont(m_themeColor.TextFont, QFont::Normal);
}

QString DDataManager::normaliseThemeColor(const QString &text) const
{
    // With a background image the fourth part is kept; without one "10,20,30,255" gives
    // "10,20,30", while "10,20,30" stays as it is.
    if (m_bgImageIsUsing)
        return text;
    if (text.count(QLatin1Char(',')) == 3)
        return text.left(text.lastIndexOf(QLatin1Char(',')));
    return text;
}

QFont DDataManager::appFont(int kind) const
{
    // With the local-font flag clear every kind gets the default font; otherwise 0 is bold, 1
    // normal, any other number the default.
    if (!m_useLocalFont)
        return m_defaultFont;
    if (kind == 0)
        return m_boldTextFont;
    if (kind == 1)
        return m_normalTextFont;
    return m_defaultFont;
}

QString DDataManager::elideText(const QFont &font, const QString &text, int width)
{
    QFontMetrics metrics(font);
    // Text exactly as wide as the limit is elided too, because of the >= test.
    if (metrics.horizontalAdvance(text) >= width)
        return metrics.elidedText(text, Qt::ElideRight, width);
    return text;
}

void DDataManager::numberToChars(int value, char *buffer, int base)
{
    // E.g. 255 in base 16 writes "ff" and a terminator, -5 in base 10 writes "-5"; the buffer must
    // hold the digits plus one byte.
    const QByteArray digits = QString::number(value, base).toLatin1();
    std::memcpy(buffer, digits.constData(), static_cast<size_t>(digits.size()));
    buffer[digits.size()] = '\0';
}

int DDataManager::getLanguageNum(const QString &modelName) const
{
    const auto it = m_hidListMap.constFind(modelName);
    // An unknown model name gives 31; only names in the model map return their own number.
    if (it == m_hidListMap.constEnd())
        return 31;
    return it.value().LanguageNum;
}

QString DDataManager::resourcesDir()
{
    // Computed once on the first call and kept for the process, so the application object must
    // exist by then.
    static const QString dir = resourcesDirFor(QCoreApplication::applicationDirPath());
    return dir;
}

QString DDataManager::resourcesDirFor(const QString &programDir)
{
    QString prefix = programDir;
    const int cut = prefix.lastIndexOf(QLatin1Char('/'));
    // Drops the last path part: "/opt/x/bin" gives "/opt/x"; a path without a slash is used whole.
    if (cut >= 0)
        prefix.truncate(cut);
    // A build tree and a self-contained folder keep Resources beside bin/; an
    // installation under a prefix keeps them in the prefix's data folder.
    const QString beside = prefix + QStringLiteral("/Resources");
    const QString installed = prefix + QLatin1Char('/') + QStringLiteral(TAVRIN_INSTALL_DATA_SUBDIR);
    // The installed folder is chosen only when Resources beside it is missing and the installed
    // one exists; otherwise the beside path is returned even if neither exists.
    if (!QFileInfo(beside).isDir() && QFileInfo(installed).isDir())
        return installed;
    return beside;
}

QTextCodec *DDataManager::codecForName(const char *name)
{
    // Qt knows the UTF-8 codec as "UTF-8"; callers spell it "UTF_8".
    QTextCodec *codec = QTextCodec::codecForName(name);
    // E.g. "utf_8" becomes "utf-8" and matches case-insensitively; other unknown names still give
    // null.
    if (!codec && name && QByteArray(name).replace('_', '-').compare("UTF-8", Qt::CaseInsensitive) == 0)
        codec = QTextCodec::codecForName("UTF-8");
    return codec;
}

bool DDataManager::applyStyleSheetFile(const QString &filePath, QWidget *widget)
{
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QByteArray bytes = file.readAll();
    // Content after the first zero byte is dropped, and the rest is read as Latin-1, one character
    // per byte.
    const int nul = bytes.indexOf('\0');
    if (nul >= 0)
        bytes.truncate(nul);
    // A readable file returns true even with a null widget; false comes only when opening fails,
    // leaving the widget untouched.
    if (widget)
        widget->setStyleSheet(QString::fromLatin1(bytes));
    file.close();
    return true;
}
