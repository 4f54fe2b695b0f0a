#pragma once

#include <QDialog>
#include <QMap>
#include <QString>
#include <QStringList>

#include <functional>

class CbNotice;
class QSettings;

namespace Ui {
class DSettingsDia;
}

// The settings and About dialog: language, tray and start options, links and
// the program's About page. Every change is stored at once in the user
// settings file; language and theme also take effect at once.
class DSettingsDia : public QDialog
{
    Q_OBJECT
public:
    explicit DSettingsDia(QWidget *parent = nullptr);
    ~DSettingsDia() override;

    void setFirmwareInfoMap(const QMap<QString, QString> &map);
    void showNoUpgradeableDevices();

    // Loads and installs a translation for a language number; the
    // application's loader unless replaced.
    using LanguageLoader = std::function<bool(int language)>;
    void setLanguageLoader(LanguageLoader loader);

    // The language number of a selector text (1 when none matches).
    int languageValueForText(const QString &text) const;
    // Selector texts in row order, and the language number of each row.
    QStringList languageNames() const { return m_languageNames; }
    static QList<int> languageValues();

    int themeIndex() const { return m_themeIndex; }
    QString linkUrl() const { return m_linkUrl; }
    QString companyName() const { return m_companyName; }
    CbNotice *notice() const { return m_notice; }

signals:
    void sigSettingsWindowClose();
    void sigUpdataAllUI();
    void sigUpdateApp();
    void sigChangAppTheme(int themeIndex);
    void sigFirmwareUpgradeCheck();

public slots:
    void onCurIndexChanged(int selIndex);
    void onLickActivited(QString str);
    void onInstallEventFilterOpen();
    void on_pushButton_Close_clicked();
    void on_checkBox_AutoStart_clicked();
    void on_checkBox_Minimize_clicked();
    void on_checkBox_Close_clicked();
    void on_checkBox_UsingBgImage_clicked();
    void on_pushButton_CheckUpdate_clicked();
    void on_pushButton_feedbock_clicked();
    void on_pushButton_support_clicked();
    void on_pushButton_feedbock02_clicked();
    void on_pushButton_support02_clicked();
    void on_comboBox_Language_currentIndexChanged(QString arg1);
    void on_comboBox_Theme_currentIndexChanged(QString arg1);
    void on_pushButton_UpgradeCheck_clicked();

public:
    // Every way of closing (button, Escape, close()) ends here; the opener is
    // told once through sigSettingsWindowClose.
    void done(int result) override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void loadAboutInfo();
    void setThemeStyleSheet();
    void showFirmwareInfo();
    void fillThemeCombo();
    void selectThemeText();
    QString linkLabelText() const;
    // Writes one key and reports whether it reached the file.
    bool writeSetting(const QString &key, const QVariant &value);
    void showNotice(const QString &text);
    void showSaveResult(bool saved);

    Ui::DSettingsDia *ui;
    QStringList m_languageNames;
    QString m_linkUrl;
    QString m_companyName;
    QString m_settingsPath;
    QSettings *m_settings = nullptr;
    CbNotice *m_notice = nullptr;
    QMap<QString, QString> m_firmwareBuildTimes;
    int m_themeIndex = 0;
    LanguageLoader m_languageLoader;
    bool m_closeAnnounced = false;
};
