/*
 * Builds and runs the settings dialog, whose declaration is in the header below. The constructor
 * loads the stored choices into the controls while the selectors' signals are blocked, then fills
 * the About page and applies the theme. After that, each control's slot writes one key through
 * writeSetting, and the result is shown as a toast. Language and theme changes also reload
 * translations or colours, restyle the dialog and tell the opener through signals. done() is the
 * single exit and announces the close once.
 */
#include "DSettingsDia.h"
#include "ui_DSettingsDia.h"

#include "AutoStartEntry.h"
#include "CbNotice.h"
#include "DAppllication.h"
#include "DDataManager.h"
#include "DFirwareInfoShow.h"
#include "WebLink.h"

#include <QButtonGroup>
#include <QDateTime>
#include <QDebug>
#include <QMouseEvent>
#include <QPointer>
#include <QSettings>
#include <QTimer>

namespace {

const char *const kDefaultConfig = ":/images/configDir/TavrinDefaultConfig.ini";
const char *const kLogo = ":/images/tavrinLogo.png";

// A toast colour from a theme entry: its first three comma-separated parts
// with the given alpha.
QColor toastColor(const QString &entry, int alpha)
{
    // The entry is expected as "r,g,b". For example, "40, 50, 60" with alpha 200 gives
    // QColor(40,50,60,200). Parts that are not numbers become 0.
    const QStringList parts = entry.split(QLatin1Char(','));
    // Fewer than three parts falls back to black with the requested alpha.
    if (parts.size() < 3)
        return QColor(0, 0, 0, alpha);
    return QColor(parts[0].trimmed().toInt(), parts[1].trimmed().toInt(), parts[2].trimmed().toInt(), alpha);
}

// Fixed addresses of the link buttons and the About link's fallback.
const char *const kMakerSite = "https://www.example.com/";
// The slots open these pages as follows: feedbock opens the shop page, support the download page,
// feedbock02 the feedback page and support02 the support page.
const char *const kShopPage = "https://www.example.com/shop";
const char *const kDownloadPage = "https://www.example.com/download";
const char *const kFeedbackPage = "https://www.example.com/feedback";
const char *const kSupportPage = "https://www.example.com/support";

// Language numbers of the selector rows, in row order.
const int kLanguageValues[] = { 1, 3, 2, 5, 6, 4, 8, 9, 10, 11, 12, 13, 7, 14, 15 };

// The selector's native names, in row order.
QStringList nativeLanguageNames()
{
    // Row i of this list is shown for language number kLanguageValues[i], so both must keep the
    // same length and order.
    return {
        QString::fromUtf8("\xE7\xAE\x80\xE4\xBD\x93\xE4\xB8\xAD\xE6\x96\x87"), // Simplified Chinese
        QStringLiteral("English"),
        QString::fromUtf8("\xE7\xB9\x81\xE9\xAB\x94\xE4\xB8\xAD\xE6\x96\x87"), // Traditional Chinese
        QString::fromUtf8("\xED\x95\x9C\xEA\xB5\xAD\xEC\x96\xB4"), // Korean
        QString::fromUtf8("\xD0\xA0\xD1\x83\xD1\x81\xD1\x81\xD0\xBA\xD0\xB8\xD0\xB9"), // Russian
        QString::fromUtf8("\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E"), // Japanese
        QString::fromUtf8("Espa\xC3\xB1ol"), QString::fromUtf8("Portugu\xC3\xAAs"), QStringLiteral("Deutsch"),
        QStringLiteral("Italiano"), QStringLiteral("Polski"), QString::fromUtf8("Fran\xC3\xA7\x61is"),
        QString::fromUtf8(" \xD8\xB9\xD8\xB1\xD8\xA8\xD9\x8A \xD8\x8C"), // Arabic
        QString::fromUtf8("\xD0\xA3\xD0\xBA\xD1\x80\xD0\xB0\xD1\x97\xD0\xBD\xD0\xB0"), // Ukrainian
        QString::fromUtf8("\xC4\x8C\x65\xC5\xA1tina"), // Czech
    };
}

// Gives the translated selector text for a stored theme index. Index 0 and any value outside 1 to
// 4 give "Dark". selectThemeText searches the selector for this text.
QString themeText(int index)
{
    switch (index) {
    case 1:
        return DSettingsDia::tr("Light");
    case 2:
        return DSettingsDia::tr("Blue");
    case 3:
        return DSettingsDia::tr("Pink");
    case 4:
        return DSettingsDia::tr("Other");
    default:
        return DSettingsDia::tr("Dark");
    }
}

} // namespace

// m_linkUrl starts as the maker site; loadAboutInfo replaces it only when the default config has a
// link.
DSettingsDia::DSettingsDia(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::DSettingsDia)
    , m_languageNames(nativeLanguageNames())
    , m_linkUrl(QString::fromLatin1(kMakerSite))
{
    ui->setupUi(this);
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    setFixedSize(700, 460);
    // The dialog deletes itself when closed, so openers must not keep a plain pointer to it.
    setAttribute(Qt::WA_DeleteOnClose);
    // The translucent background lets the rounded corners drawn by setThemeStyleSheet show
    // through.
    setAttribute(Qt::WA_TranslucentBackground);

    // eventFilter swallows every event sent to this frame.
    ui->frame_CompanyLogo->installEventFilter(this);
    const QString logoStyle = QStringLiteral("QFrame{border-image: url(%1);}").arg(QString::fromLatin1(kLogo));
    ui->frame_CompanyLogo->setStyleSheet(logoStyle);
    ui->frame_LogoSet->setStyleSheet(logoStyle);

    m_notice = new CbNotice(this);

    DDataManager *data = DDataManager::instance();
    // Each write goes to this file through a fresh QSettings; m_settings is kept for reads and is
    // re-synced after each write.
    m_settingsPath = data->m_userConfigPath + QStringLiteral("/TavrinConfig.ini");
    m_settings = new QSettings(m_settingsPath, QSettings::IniFormat);

    // Controls that this platform does not offer.
    ui->frame_15->hide();
    ui->checkBox_Minimize->hide();
    ui->frame_18->hide();
    ui->frame_19->hide();
    ui->checkBox_UsingBgImage->hide();
    ui->frame_6->hide();
    ui->checkBox_AutoStart->hide();
    ui->frame_11->hide();

    {
        // A short-lived handle reads the three check boxes. A missing key counts as unchecked.
        QSettings settings(m_settingsPath, QSettings::IniFormat);
        auto checked = [&settings](const char *key) { return settings.value(QLatin1String(key), false).toBool(); };
        ui->checkBox_AutoStart->setChecked(checked("AutoStart/isAutoStart"));
        ui->checkBox_Minimize->setChecked(checked("MinimizeToTray/isMinimizeToTray"));
        ui->checkBox_Close->setChecked(checked("CloseToTray/isCloseToTray"));
    }
    ui->stackedWidget->setCurrentWidget(ui->page_Settings);
    ui->pushButton_General->setChecked(true);

    // Button ids 0 and 1 become the selIndex of onCurIndexChanged: 0 shows the settings page, 1
    // the About page.
    auto *group = new QButtonGroup(this);
    group->addButton(ui->pushButton_General, 0);
    group->addButton(ui->pushButton_About, 1);
    connect(group, SIGNAL(buttonClicked(int)), this, SLOT(onCurIndexChanged(int)));

    // Signals stay blocked while items are added and the current rows are set. Otherwise the
    // change slots would fire, write settings and reload a language during construction.
    ui->comboBox_Language->blockSignals(true);
    ui->comboBox_Theme->blockSignals(true);
    ui->comboBox_Language->addItems(m_languageNames);
    fillThemeCombo();

    const int language = m_settings->value(QStringLiteral("Language/selectLanguageIndex"), 1).toInt();
    const QList<int> values = languageValues();
    // Maps the stored number back to a row. For example, stored 2 is at position 2 of {1,3,2,…},
    // so row 2 is shown. The default 1 gives row 0, and an unknown number also falls back to row
    // 0.
    const int row = values.indexOf(language);
    ui->comboBox_Language->setCurrentIndex(row < 0 ? 0 : row);

    // A missing key gives 0, which themeText shows as "Dark".
    m_themeIndex = m_settings->value(QStringLiteral("Theme/selectThemeIndex"), 0).toInt();
    selectThemeText();

    ui->comboBox_Language->blockSignals(false);
    ui->comboBox_Theme->blockSignals(false);
    ui->checkBox_UsingBgImage->setChecked(data->m_bgImageIsUsing);

    loadAboutInfo();
    connect(ui->label_Link, SIGNAL(linkActivated(QString)), this, SLOT(onLickActivited(QString)));
    setThemeStyleSheet();

    // The title-bar logo answers double-clicks only once the dialog has settled.
    QTimer::singleShot(500, this, SLOT(onInstallEventFilterOpen()));
}

DSettingsDia::~DSettingsDia()
{
    // The dialog owns both m_settings and ui, so it deletes them here.
    delete m_settings;
    delete ui;
}

// Copies kLanguageValues in row order, which keeps indices aligned with m_languageNames.
QList<int> DSettingsDia::languageValues()
{
    QList<int> values;
    for (int value : kLanguageValues)
        values.append(value);
    return values;
}

void DSettingsDia::setFirmwareInfoMap(const QMap<QString, QString> &map) { m_firmwareBuildTimes = map; }

void DSettingsDia::setLanguageLoader(LanguageLoader loader) { m_languageLoader = std::move(loader); }

void DSettingsDia::showNoUpgradeableDevices()
{
    qDebug() << "--------------------------- None of them ------------------------";
    showNotice(tr("No upgradeable devices found"));
}

void DSettingsDia::showNotice(const QString &text)
{
    // The toast is centred on the dialog. At the fixed width of 700 the x position is (700-1)/2 =
    // 349.
    m_notice->showText(text, QPoint((width() - 1) / 2, (height() - 1) / 2));
}

void DSettingsDia::showSaveResult(bool saved)
{
    showNotice(saved ? tr("Set config success") : tr("Set config failed"));
}

bool DSettingsDia::writeSetting(const QString &key, const QVariant &value)
{
    // A handle of its own, so its status tells about this write only.
    QSettings settings(m_settingsPath, QSettings::IniFormat);
    settings.setValue(key, value);
    // sync() flushes the change to disk first, so status() reflects the write.
    settings.sync();
    const bool saved = settings.status() == QSettings::NoError;
    if (!saved)
        qDebug() << "---------- settings not saved:" << key << m_settingsPath;
    // Keep the dialog's own handle in step with the file.
    m_settings->sync();
    return saved;
}

void DSettingsDia::fillThemeCombo()
{
    // Clearing and refilling makes the selector hold two items, or three when a user config
    // exists. Callers block its signals so the refill does not trigger a theme write.
    ui->comboBox_Theme->clear();
    ui->comboBox_Theme->addItem(tr("Dark"));
    ui->comboBox_Theme->addItem(tr("Light"));
    if (DDataManager::instance()->m_userConfig)
        ui->comboBox_Theme->addItem(tr("Other"));
}

void DSettingsDia::selectThemeText()
{
    // A theme the selector does not offer leaves its first item shown.
    const int row = ui->comboBox_Theme->findText(themeText(m_themeIndex));
    ui->comboBox_Theme->setCurrentIndex(row < 0 ? 0 : row);
}

int DSettingsDia::languageValueForText(const QString &text) const
{
    // Tested in this order; the first name the text contains wins.
    static const int order[] = { 1, 0, 2, 3, 4, 5, 6, 7, 12, 8, 9, 10, 11, 13, 14 };
    // For example, the text "English" is row 1 of the names, so it returns values.at(1) = 3. A
    // text containing no listed name gives 1.
    const QList<int> values = languageValues();
    for (int row : order) {
        if (text.contains(m_languageNames.at(row)))
            return values.at(row);
    }
    return 1;
}

void DSettingsDia::on_comboBox_Language_currentIndexChanged(QString arg1)
{
    qDebug() << "----------------------------------------Language:" << arg1;
    const int value = languageValueForText(arg1);
    // The number is stored even when loading it fails below, so it still applies on a later start.
    writeSetting(QStringLiteral("Language/selectLanguageIndex"), value);

    bool loaded = false;
    // An injected loader takes precedence. Otherwise the application's loader is used, and if the
    // application is not a DAppllication, loaded stays false.
    if (m_languageLoader) {
        loaded = m_languageLoader(value);
    } else if (auto *app = qobject_cast<DAppllication *>(QCoreApplication::instance())) {
        loaded = app->loadLanguage(value);
    }
    // If loading failed, the texts keep their current language.
    if (!loaded)
        return;

    // retranslateUi and the refill change the theme selector's text. Blocking it keeps the theme
    // slot from rewriting the theme while every window is told to update.
    ui->comboBox_Theme->blockSignals(true);
    ui->retranslateUi(this);
    fillThemeCombo();
    selectThemeText();
    emit sigUpdataAllUI();
    ui->comboBox_Theme->blockSignals(false);
}

void DSettingsDia::on_comboBox_Theme_currentIndexChanged(QString arg1)
{
    qDebug() << "---------- Theme ----------AAA111:" << QDateTime::currentMSecsSinceEpoch();
    // The selector text is matched against the translated names in the order listed; the first
    // match wins. Text matching none of them stores 0 (Dark).
    int index = 0;
    if (arg1.contains(tr("Dark")))
        index = 0;
    else if (arg1.contains(tr("Light")))
        index = 1;
    else if (arg1.contains(tr("Blue")))
        index = 2;
    else if (arg1.contains(tr("Pink")))
        index = 3;
    else if (arg1.contains(tr("Other")))
        index = 4;
    writeSetting(QStringLiteral("Theme/selectThemeIndex"), index);
    m_themeIndex = index;

    // The colours must be reloaded before setThemeStyleSheet, because it reads m_themeColor.
    DDataManager::instance()->loadThemeColor(m_themeIndex);
    setThemeStyleSheet();
    qDebug() << "---------- Theme ----------AAA222:" << QDateTime::currentMSecsSinceEpoch();
    emit sigChangAppTheme(m_themeIndex);
}

void DSettingsDia::on_checkBox_UsingBgImage_clicked()
{
    const bool checked = ui->checkBox_UsingBgImage->isChecked();
    writeSetting(QStringLiteral("ThemeBgImage/BgImageIsUsing"), checked);
    DDataManager *data = DDataManager::instance();
    // The shared flag is changed before the colours are reloaded, so loadThemeColor sees the new
    // choice.
    data->m_bgImageIsUsing = checked;
    data->loadThemeColor(m_themeIndex);
    setThemeStyleSheet();
    emit sigChangAppTheme(m_themeIndex);
}

void DSettingsDia::on_checkBox_Minimize_clicked()
{
    showSaveResult(writeSetting(QStringLiteral("MinimizeToTray/isMinimizeToTray"), ui->checkBox_Minimize->isChecked()));
}

void DSettingsDia::on_checkBox_Close_clicked()
{
    showSaveResult(writeSetting(QStringLiteral("CloseToTray/isCloseToTray"), ui->checkBox_Close->isChecked()));
}

void DSettingsDia::on_checkBox_AutoStart_clicked()
{
    const bool checked = ui->checkBox_AutoStart->isChecked();
    const bool stored = writeSetting(QStringLiteral("AutoStart/isAutoStart"), checked);
    // The start entry is written even if the key failed to save. The toast reports success only
    // when both succeeded.
    const bool registered = AutoStartEntry().setEnabled(checked);
    if (!registered)
        qDebug() << "---------- auto start entry not written:" << AutoStartEntry().entryPath();
    showSaveResult(stored && registered);
}

void DSettingsDia::on_pushButton_Close_clicked() { close(); }

void DSettingsDia::done(int result)
{
    // The flag keeps sigSettingsWindowClose to a single emission, even if done() is reached again.
    if (!m_closeAnnounced) {
        m_closeAnnounced = true;
        emit sigSettingsWindowClose();
    }
    QDialog::done(result);
}

void DSettingsDia::on_pushButton_CheckUpdate_clicked() { emit sigUpdateApp(); }

void DSettingsDia::on_pushButton_UpgradeCheck_clicked() { emit sigFirmwareUpgradeCheck(); }

void DSettingsDia::on_pushButton_feedbock_clicked() { WebLink::open(QString::fromLatin1(kShopPage)); }

void DSettingsDia::on_pushButton_support_clicked() { WebLink::open(QString::fromLatin1(kDownloadPage)); }

void DSettingsDia::on_pushButton_feedbock02_clicked() { WebLink::open(QString::fromLatin1(kFeedbackPage)); }

void DSettingsDia::on_pushButton_support02_clicked() { WebLink::open(QString::fromLatin1(kSupportPage)); }

void DSettingsDia::onCurIndexChanged(int selIndex)
{
    if (selIndex == 0) {
        ui->stackedWidget->setCurrentWidget(ui->page_Settings);
    } else {
        // The About page is reloaded each time it is shown, so it reflects the current default
        // config.
        loadAboutInfo();
        ui->stackedWidget->setCurrentWidget(ui->page_TipInfo);
    }
}

void DSettingsDia::onLickActivited(QString str)
{
    Q_UNUSED(str)
    WebLink::open(m_linkUrl);
}

void DSettingsDia::onInstallEventFilterOpen() { ui->frame_LogoSet->installEventFilter(this); }

QString DSettingsDia::linkLabelText() const
{
    const ThemeColor theme = DDataManager::instance()->m_themeColor;
    // arg fills %1 with the HTML-escaped company name (used in both the href and the visible
    // text), %2 with the checked-text colour and %3 with the theme font.
    return tr("<span style=\"font-family:\"%3\";font-size:12pt; color:#ff6666;\"></span><a href=\"Company|%1|\"><span "
              "style=\"font-size:12pt; text-decoration:underline; color:rgb(%2);\">%1</span>")
        .arg(m_companyName.toHtmlEscaped(), theme.TextCheckedColor, theme.TextFont);
}

void DSettingsDia::loadAboutInfo()
{
    QSettings defaults(QString::fromLatin1(kDefaultConfig), QSettings::IniFormat);
    defaults.setIniCodec(DDataManager::codecForName("UTF_8"));
    ui->label_AppVersion->setText(
        defaults.value(QStringLiteral("AppVersion/Version"), QStringLiteral("V_1.00.00")).toString());
    const QString company
        = defaults.value(QStringLiteral("CompanyName/ComName"), QStringLiteral("CompanyName")).toString();
    ui->label_AppName->setText(company);
    QString copyright
        = defaults.value(QStringLiteral("Copyright/CopyrightStr"), QStringLiteral("Copyright")).toString();
    // Each '*' in the stored text is shown as a comma; for example "A* B" is displayed as "A, B".
    copyright.replace(QLatin1Char('*'), QLatin1Char(','));
    ui->label_Copyright->setText(copyright);
    // Without this key, the previous address is kept, which is initially the maker site.
    if (defaults.contains(QStringLiteral("CompanyLink/ComLink")))
        m_linkUrl = defaults.value(QStringLiteral("CompanyLink/ComLink")).toString();
    // The link stays hidden unless the config explicitly sets showStatus to true.
    ui->label_Link->setVisible(defaults.value(QStringLiteral("CompanyLinkFrame/showStatus"), false).toBool());

    m_companyName = company;
    ui->label_Link->setAlignment(Qt::AlignCenter);
    ui->label_Link->setText(linkLabelText());
}

bool DSettingsDia::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ui->frame_CompanyLogo)
        return true;
    // Only a left double-click on this frame does anything. Every event on it is consumed,
    // including those that do nothing.
    if (watched == ui->frame_LogoSet) {
        if (event->type() == QEvent::MouseButtonDblClick
            && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
            showFirmwareInfo();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void DSettingsDia::showFirmwareInfo()
{
    // One dialog per opening, freed when it closes.
    QPointer<DFirwareInfoShow> dialog = new DFirwareInfoShow(this);
    dialog->setFirmwareInfo(m_firmwareBuildTimes);
    dialog->exec();
    // If the dialog is destroyed while exec() is still running, the QPointer becomes null and this
    // delete does nothing.
    delete dialog.data();
}

void DSettingsDia::setThemeStyleSheet()
{
    DDataManager *data = DDataManager::instance();
    const ThemeColor t = data->m_themeColor;

    QFont noticeFont(t.TextFont);
    noticeFont.setPixelSize(14);
    m_notice->setFont(noticeFont);
    // The toast text is opaque; its background uses alpha 200.
    m_notice->setColors(toastColor(t.TextCheckedColor, 255), toastColor(t.AllBgColor, 200));

    // Each rgb(%n) expects the theme entry as an "r,g,b" string; in the button sheet below, the
    // hover entry is placed inside rgba(…,130).
    ui->frame_16->setStyleSheet(
        QStringLiteral("#frame_16{border:1px solid rgb(%1); border-radius:12px;}").arg(t.MainWidgetBorderColor));
    ui->frame_Title->setStyleSheet(
        QStringLiteral("#frame_Title{background-color:rgb(%1); border:none; border-bottom:3px solid rgb(%2);"
                       " border-top-left-radius:12px; border-top-right-radius:12px;}"
                       "#label_Title{color:rgb(%3); font: 75 13pt \"%4\";}")
            .arg(t.SettingsTitleColorStart, t.SettingsBorderColor, t.TextCheckedColor, t.TextFont));
    ui->frame_LogoSet->setStyleSheet(QStringLiteral("QFrame{border-image: url(%1);}").arg(QString::fromLatin1(kLogo)));
    ui->frame_Bg->setStyleSheet(QStringLiteral("#frame_Bg{background-color:rgb(%1); border-bottom-left-radius:12px;"
                                               " border-bottom-right-radius:12px;}")
                                    .arg(t.SettingsBgColor));
    ui->frame_3->setStyleSheet(
        QStringLiteral("#frame_3{border:none; border-right:3px solid rgb(%1);}").arg(t.SettingsBorderColor));
    ui->frame_4->setStyleSheet(
        QStringLiteral("QPushButton{background-color:rgb(%1); color:rgb(%4); border:none; font: 75 11pt \"%6\";}"
                       "QPushButton:hover{background-color:rgb(%2);}"
                       "QPushButton:pressed, QPushButton:checked{background-color:rgb(%3); color:rgb(%5);}")
            .arg(t.SettingsControlDefaultColor, t.SettingsControlHoverBgColor, t.SettingsControlSelectedBgColor,
                t.TextDefaultColor, t.TextCheckedColor, t.TextFont));

    const QString labels
        = QStringLiteral("QLabel{color:rgb(%1); font: 75 10pt \"%2\";}").arg(t.TextCheckedColor, t.TextFont);
    const QString combos = QStringLiteral("QComboBox{background-color:rgb(%1); border:1px solid rgb(%2); color:rgb(%2);"
                                          " font: 75 10pt \"%4\"; padding-left:6px;}"
                                          "QComboBox:hover{border:1px solid rgb(%3);}"
                                          "QComboBox QAbstractItemView::item{height:40px;}"
                                          "QComboBox::drop-down{border:none;}"
                                          "QComboBox::down-arrow{image:url(:/images/publicIco/comboxDef.png);}"
                                          "QComboBox::down-arrow:hover{image:url(:/images/publicIco/comboxSel.png);}")
                               .arg(t.SettingsControlDefaultColor, t.TextDefaultColor, t.TextCheckedColor, t.TextFont);
    // The label and combo rules are joined into one sheet so that both apply to every child of the
    // settings page.
    ui->page_Settings->setStyleSheet(labels + combos);

    const QString checks
        = QStringLiteral("QCheckBox{color:rgb(%1); font: 75 10pt \"%3\";}"
                         "QCheckBox:checked{color:rgb(%2);}"
                         "QCheckBox::indicator{width:13px; height:13px;}"
                         "QCheckBox::indicator:unchecked{image:url(:/images/publicIco/checkBoxDef.png);}"
                         "QCheckBox::indicator:checked{image:url(:/images/publicIco/checkBoxSel.png);}")
              .arg(t.TextDefaultColor, t.TextCheckedColor, t.TextFont);
    ui->frame_7->setStyleSheet(labels + checks);
    ui->checkBox_UsingBgImage->setStyleSheet(checks);

    ui->label_AppName->setStyleSheet(
        QStringLiteral("color:rgb(%1); font: 75 16pt \"%2\";").arg(t.TextCheckedColor, t.TextFont));
    ui->label_APP->setStyleSheet(
        QStringLiteral("color:rgb(%1); font: 75 12pt \"%2\";").arg(t.TextCheckedColor, t.TextFont));
    ui->label_Copyright->setStyleSheet(
        QStringLiteral("color:rgb(%1); font: 75 10pt \"%2\";").arg(t.TextCheckedColor, t.TextFont));
    // The version label uses application font 0 at 12 points; the style sheet below sets only its
    // colour.
    QFont versionFont = data->appFont(0);
    versionFont.setPointSize(12);
    ui->label_AppVersion->setFont(versionFont);
    ui->label_AppVersion->setStyleSheet(QStringLiteral("color:rgb(%1);").arg(t.TextCheckedColor));

    const QString buttons
        = QStringLiteral("QPushButton{border-radius:8px; border:1px solid rgb(%1); background-color:rgb(%2);"
                         " color:rgb(%4); font: 75 10pt \"%6\";}"
                         "QPushButton:hover{background-color:rgba(%3,130); border:1px solid rgb(%5);}"
                         "QPushButton:pressed{color:rgb(%5); border:1px solid rgb(%5); background-color:rgb(%3);}")
              .arg(t.SettingsControlBorderColor, t.SettingsControlDefaultColor, t.SettingsControlHoverBgColor,
                  t.TextDefaultColor, t.TextCheckedColor, t.TextFont);
    // All six link and check buttons share the same sheet.
    for (QPushButton *button : { ui->pushButton_CheckUpdate, ui->pushButton_UpgradeCheck, ui->pushButton_feedbock,
             ui->pushButton_support, ui->pushButton_feedbock02, ui->pushButton_support02 })
        button->setStyleSheet(buttons);

    ui->label_Link->setAlignment(Qt::AlignCenter);
    // The link label is rebuilt so its inline colour and font follow the new theme.
    ui->label_Link->setText(linkLabelText());
}
