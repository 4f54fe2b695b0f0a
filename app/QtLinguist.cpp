/*
 * Builds a map from language number to translation file name out of the Language enum's own key
 * names. It also picks a number for a locale and installs the chosen file's translator into the
 * application. loadLanguage turns a number into a path under the resources folder and goes through
 * loadLanguageFile, which accepts any path. One translator object is reused for every language.
 */
#include "QtLinguist.h"

#include "DDataManager.h"

#include <QCoreApplication>
#include <QDebug>
#include <QMetaEnum>

QtLinguist::QtLinguist()
{
    const QMetaEnum languages = QMetaEnum::fromType<Language>();
    for (int i = 0; i < languages.keyCount(); ++i)
        m_languageFiles.insert(languages.value(i), QStringLiteral("%1.qm").arg(QLatin1String(languages.key(i))));
    qDebug() << "--------------------language mapCount:" << m_languageFiles.count();
}

int QtLinguist::systemLanguage() const { return languageForLocale(QLocale::system()); }

int QtLinguist::languageForLocale(const QLocale &locale)
{
    switch (locale.language()) {
    case QLocale::Arabic:
        return Arabic;
    case QLocale::Chinese:
        // Only Chinese for China maps to simplified; any other country, e.g. Taiwan, gives
        // traditional.
        return locale.country() == QLocale::China ? Zh_SM : Zh_TR;
    case QLocale::Czech:
        return Czech;
    case QLocale::French:
        return French;
    case QLocale::German:
        return German;
    case QLocale::Italian:
        return Italian;
    case QLocale::Japanese:
        return Japanese;
    case QLocale::Korean:
        return Korean;
    case QLocale::Polish:
        return Polish;
    case QLocale::Portuguese:
        return Portugal;
    case QLocale::Russian:
        return Russian;
    case QLocale::Spanish:
        return Spanish;
    case QLocale::Ukrainian:
        return Ukrainian;
    default:
        return English;
    }
}

bool QtLinguist::loadLanguage(int language)
{
    const auto it = m_languageFiles.constFind(language);
    if (it == m_languageFiles.constEnd())
        return false;
    // Creates the data manager on first use before the path is built; an unknown number returned
    // false above without creating it.
    DDataManager::instance();
    return loadLanguageFile(DDataManager::resourcesDir() + QStringLiteral("/translation/") + it.value());
}

bool QtLinguist::loadLanguageFile(const QString &filePath)
{
    // A failed load returns false and leaves the installed state as it was.
    const bool ok = m_translator.load(filePath);
    if (ok) {
        // Re-installing moves the translator to the front and makes every
        // widget receive a LanguageChange event.
        if (m_installed)
            QCoreApplication::removeTranslator(&m_translator);
        m_installed = QCoreApplication::installTranslator(&m_translator);
    }
    return ok;
}
