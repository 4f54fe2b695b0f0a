#pragma once

#include <QLocale>
#include <QMap>
#include <QObject>
#include <QString>
#include <QTranslator>

// Maps the program's language numbers to compiled translation files in the
// "translation" folder of the resources directory and installs the chosen one.
class QtLinguist : public QObject
{
    Q_OBJECT
public:
    enum Language {
        Zh_SM = 1,
        Zh_TR = 2,
        English = 3,
        Japanese = 4,
        Korean = 5,
        Russian = 6,
        Arabic = 7,
        Spanish = 8,
        Portugal = 9,
        German = 10,
        Italian = 11,
        Polish = 12,
        French = 13,
        Ukrainian = 14,
        Czech = 15,
    };
    Q_ENUM(Language)

    QtLinguist();

    // The language that matches the system locale.
    int systemLanguage() const;
    // The language that matches the given locale (English when none does).
    static int languageForLocale(const QLocale &locale);

    bool loadLanguage(int language);
    bool loadLanguageFile(const QString &filePath);

    QTranslator m_translator;
    QMap<int, QString> m_languageFiles;

private:
    bool m_installed = false;
};
