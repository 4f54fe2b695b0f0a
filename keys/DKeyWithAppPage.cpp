/*
 * Lets the user bind a key to launching a program, and starts a stored program. setFilePath,
 * setKeyInfo and setInterface come before loadKeyInfo, which shows the key's path only when its
 * item has operate type "8". A pick from the file dialog sets m_appPath, m_appFileInfo and the
 * text field together. OK saves only while the field still equals m_appPath and the file exists,
 * and it writes type "8" through DKeyPageCommon::replaceKeyItem. startApplication is static and
 * needs no page.
 */
#include "DKeyWithAppPage.h"

#include "DKeyPageCommon.h"
#include "ui_DKeyWithAppPage.h"

#include <QDebug>
#include <QDir>
#include <QFileDialog>
#include <QProcess>

#include <cstring>

DKeyWithAppPage::DKeyWithAppPage(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::DKeyWithAppPage)
{
    ui->setupUi(this);
    // The dialog is held in a replaceable function, so the click handler can run without a real
    // dialog. When the function is empty, the path is empty and the click does nothing.
    m_openFileDialog = [](QWidget *dialogParent, const QString &caption, const QString &folder, const QString &filter) {
        return QFileDialog::getOpenFileName(dialogParent, caption, folder, filter);
    };
    setThemeStyleSheet();
}

DKeyWithAppPage::~DKeyWithAppPage() { delete ui; }

void DKeyWithAppPage::setThemeStyleSheet()
{
    setStyleSheet(DKeyPageCommon::textEditSheet());
    ui->pushButton_selectAppPath->setStyleSheet(DKeyPageCommon::selectButtonSheet());
    ui->frame->setStyleSheet(DKeyPageCommon::buttonSheet());
}

void DKeyWithAppPage::retranslateUi()
{
    setWindowTitle(QStringLiteral("Form"));
    ui->label_10->setText(tr("Select app"));
    ui->textEdit_appPath->setPlaceholderText(tr("App path：C:\\Tools\\app.exe"));
    ui->pushButton_selectAppPath->setText(tr("Select application"));
    ui->pushButton_OK->setText(tr("OK"));
    ui->pushButton_Cancel->setText(tr("Cancel"));
}

void DKeyWithAppPage::setInterface(MainHidInterFace *hidInterface, xmlInterface *xml)
{
    m_hidInterface = hidInterface;
    m_xmlInterface = xml;
}

void DKeyWithAppPage::setKeyInfo(int keyDec, QString keyCharacter)
{
    m_keyDec = keyDec;
    m_keyCharacter = keyCharacter;
}

void DKeyWithAppPage::setFilePath(const char *macroFilePath, const char *keyFilePath)
{
    DKeyPageCommon::copyPath(m_macroFilePath, macroFilePath);
    DKeyPageCommon::copyPath(m_keyFilePath, keyFilePath);
}

QString DKeyWithAppPage::startFolder()
{
    // USERPROFILE is read first. When it is unset or empty, the Qt home path is the base, so the
    // result always ends in /Desktop.
    QString base = qEnvironmentVariable("USERPROFILE");
    if (base.isEmpty())
        base = QDir::homePath();
    return base + QStringLiteral("/Desktop");
}

QString DKeyWithAppPage::fileFilter()
{
#ifdef Q_OS_WIN
    return tr("App(*.exe)");
#else
    // Programs here carry no file-name extension.
    return tr("App(*)");
#endif
}

void DKeyWithAppPage::on_pushButton_selectAppPath_clicked()
{
    qDebug() << "--------------- selectAppPath -----------------";
    const QString path
        = m_openFileDialog ? m_openFileDialog(this, tr("Select exe"), startFolder(), fileFilter()) : QString();
    const QFileInfo info(path);
    // A cancelled dialog gives an empty path. A path that no longer exists or that names a folder
    // is dropped as well, and the previous choice and field stay as they were.
    if (path.isEmpty() || !info.exists() || !info.isFile())
        return;
    m_appPath = path;
    m_appFileInfo = info;
    ui->textEdit_appPath->clear();
    ui->textEdit_appPath->setPlainText(path);
}

void DKeyWithAppPage::loadKeyInfo()
{
    ui->textEdit_appPath->clear();
    // The path kept for OK is this key's, not the one chosen for another key.
    m_appPath.clear();
    m_appFileInfo = QFileInfo();
    customKeyInfo info;
    // Only an item of operate type "8" belongs to this page. A key bound to another function opens
    // with an empty field and nothing to save.
    if (DKeyPageCommon::readKeyItem(m_xmlInterface, m_keyFilePath, m_profileIndex, m_keyDec, info)
        && std::strcmp(info.operateType, "8") == 0) {
        m_appPath = QString::fromUtf8(info.Value);
        m_appFileInfo = QFileInfo(m_appPath);
        ui->textEdit_appPath->setPlainText(m_appPath);
    }
}

void DKeyWithAppPage::on_pushButton_OK_clicked()
{
    // What the field shows is what is stored.
    if (m_appPath.isEmpty() || m_appPath != ui->textEdit_appPath->toPlainText() || !m_appFileInfo.exists())
        return;
    // Type "8" with repeat "1" and mode "1" is what loadKeyInfo recognises. The value is the path
    // in UTF-8, which loadKeyInfo reads back with fromUtf8.
    if (!DKeyPageCommon::replaceKeyItem(m_xmlInterface, m_keyFilePath, m_profileIndex, m_keyDec, m_keyCharacter, "8",
            "1", "1", m_appPath.toUtf8())) {
        // The page keeps its path on failure, so OK can be pressed again.
        emit sigCustomKeyInfoSaveFailed(QString());
        return;
    }
    emit sigShoudUpdateKeyboard(m_keyDec);
    emit sigCustomKeyInfoSaveSuccessful();
}

void DKeyWithAppPage::on_pushButton_Cancel_clicked() { emit sigClickedCancel(); }

bool DKeyWithAppPage::startApplication(const QString &path, qint64 *pid)
{
    const QFileInfo info(path);
    // A path that is empty, missing, a folder or not executable returns false before any process
    // is started.
    if (path.isEmpty() || !info.isFile() || !info.isExecutable())
        return false;
    // The whole path is the program: no argument splitting, no shell.
    return QProcess::startDetached(info.absoluteFilePath(), QStringList(), QString(), pid);
}
