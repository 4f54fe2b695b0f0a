/*
 * Lets the user give a key a text, held within MaxTextLength UTF-16 units and MaxTextBytes UTF-8
 * bytes. loadKeyInfo shows the key's stored text when its item has operate type "6" and remembers
 * it in m_savedKeyText. Every edit runs on_textEdit_keyText_textChanged, which copies the field
 * into m_keyText and trims what was just entered when a limit is passed. OK writes m_keyText as
 * type "6" and then makes it the saved text.
 */
#include "DKeyWithTextPage.h"

#include "DKeyPageCommon.h"
#include "ui_DKeyWithTextPage.h"

#include <QDebug>
#include <QEvent>
#include <QTextCursor>

#include <cstring>

namespace {

// UTF-8 size of the UTF-16 unit(s) ending at position end (exclusive) and how
// many units they take.
int lastCharacterBytes(const QString &text, int end, int *units)
{
    // Needs end >= 1. A low surrogate after a high surrogate is one character outside the BMP and
    // takes 4 UTF-8 bytes. Otherwise the unit's value decides the size: 'é' (U+00E9) gives 2 and
    // '€' (U+20AC) gives 3.
    const QChar c = text.at(end - 1);
    if (c.isLowSurrogate() && end >= 2 && text.at(end - 2).isHighSurrogate()) {
        *units = 2;
        return 4;
    }
    *units = 1;
    const ushort u = c.unicode();
    if (u < 0x80)
        return 1;
    if (u < 0x800)
        return 2;
    return 3;
}

} // namespace

DKeyWithTextPage::DKeyWithTextPage(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::DKeyWithTextPage)
{
    ui->setupUi(this);
    setFocusPolicy(Qt::StrongFocus);
    ui->textEdit_keyText->installEventFilter(this);
    setThemeStyleSheet();
}

DKeyWithTextPage::~DKeyWithTextPage() { delete ui; }

void DKeyWithTextPage::setThemeStyleSheet()
{
    setStyleSheet(DKeyPageCommon::textEditSheet());
    ui->textEdit_keyText->setStyleSheet(QStringLiteral(
        "QScrollBar:vertical{width: 4px; background: transparent; margin: 3px 0px 3px 0px;}"
        "QScrollBar::handle:vertical{background: rgba(0, 0, 0, 20%); min-height: 20px; border-radius: 1px;}"
        "QScrollBar::handle:vertical:hover{background: rgba(0, 0, 0, 30%);}"
        "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical{height: 0px;}"
        "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical{background: rgb(35, 35, 35); "
        "border-radius: 4px;}"));
    ui->frame->setStyleSheet(DKeyPageCommon::buttonSheet());
}

void DKeyWithTextPage::retranslateUi()
{
    setWindowTitle(QStringLiteral("Form"));
    ui->label_8->setText(tr("Text"));
    ui->textEdit_keyText->setPlaceholderText(tr("Enter text ..."));
    ui->pushButton_OK->setText(tr("OK"));
    ui->pushButton_Cancel->setText(tr("Cancel"));
}

void DKeyWithTextPage::setInterface(MainHidInterFace *hidInterface, xmlInterface *xml)
{
    m_hidInterface = hidInterface;
    m_xmlInterface = xml;
}

void DKeyWithTextPage::setKeyInfo(int keyDec, QString keyCharacter)
{
    m_keyDec = keyDec;
    m_keyCharacter = keyCharacter;
}

void DKeyWithTextPage::setFilePath(const char *macroFilePath, const char *keyFilePath)
{
    DKeyPageCommon::copyPath(m_macroFilePath, macroFilePath);
    DKeyPageCommon::copyPath(m_keyFilePath, keyFilePath);
}

void DKeyWithTextPage::loadKeyInfo()
{
    ui->textEdit_keyText->clear();
    ui->textEdit_keyText->setFocus();
    // What this key stores now: OK skips only a text equal to it, so the same
    // text can still be given to another key.
    m_savedKeyText.clear();
    customKeyInfo info;
    if (DKeyPageCommon::readKeyItem(m_xmlInterface, m_keyFilePath, m_profileIndex, m_keyDec, info)
        && std::strcmp(info.operateType, "6") == 0) {
        // A stored text is shown as it is, never as markup.
        m_savedKeyText = QString::fromUtf8(info.Value);
        ui->textEdit_keyText->setPlainText(m_savedKeyText);
    }
}

bool DKeyWithTextPage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ui->textEdit_keyText) {
        if (event->type() == QEvent::FocusIn)
            qDebug() << "------------------------------ KeyWithText [FocusIn] --------------------------";
        else if (event->type() == QEvent::FocusOut)
            qDebug() << "------------------------------ KeyWithText [FocusOut] --------------------------";
    }
    // The filter only logs, and the event is passed on unchanged, so the field still handles it.
    return QWidget::eventFilter(watched, event);
}

void DKeyWithTextPage::on_textEdit_keyText_textChanged()
{
    m_keyText = ui->textEdit_keyText->toPlainText();
    const int length = m_keyText.length();
    int bytes = m_keyText.toUtf8().size();
    if (length <= MaxTextLength && bytes <= MaxTextBytes)
        return;
    // Cut what was just typed or pasted from its end: the characters that end
    // at the cursor, until the text fits both limits.
    const int end = qBound(0, ui->textEdit_keyText->textCursor().position(), length);
    // Start of the cut that makes the unit count fit. For example, 4998 units with 5 pasted at the
    // end gives length 5003 and cursor 5003, so removeFrom is 5000 and three units go.
    int removeFrom = qMax(0, end - qMax(0, length - MaxTextLength));
    // A cut point between the halves of a surrogate pair moves back one unit, so the pair is
    // removed whole.
    if (removeFrom > 0 && removeFrom < length && m_keyText.at(removeFrom).isLowSurrogate()
        && m_keyText.at(removeFrom - 1).isHighSurrogate())
        --removeFrom;
    // bytes becomes the UTF-8 size of the text once [removeFrom, end) is gone.
    bytes -= m_keyText.mid(removeFrom, end - removeFrom).toUtf8().size();
    // While there are still too many bytes, the cut grows backwards one whole character at a time.
    // For example, 1706 '€' (5118 bytes) plus one '€' typed at the end gives 5121 bytes and no cut
    // for length. One pass takes 3 bytes and moves removeFrom to 1706, so only the new '€' goes.
    while (bytes > MaxTextBytes && removeFrom > 0) {
        int units = 1;
        bytes -= lastCharacterBytes(m_keyText, removeFrom, &units);
        removeFrom -= units;
    }
    QString shortened = m_keyText;
    shortened.remove(removeFrom, end - removeFrom);
    // Nothing left before the cursor to cut: cut from the end instead.
    while (shortened.length() > MaxTextLength || shortened.toUtf8().size() > MaxTextBytes) {
        const int n = shortened.length();
        // A trailing surrogate pair is chopped whole, so no lone high surrogate is left.
        shortened.chop(n >= 2 && shortened.at(n - 1).isLowSurrogate() && shortened.at(n - 2).isHighSurrogate() ? 2 : 1);
    }
    // Setting the text emits textChanged again. That pass finds the text within both limits and
    // returns at once, leaving m_keyText equal to shortened.
    ui->textEdit_keyText->setPlainText(shortened);
    QTextCursor cursor = ui->textEdit_keyText->textCursor();
    // The cursor goes back to where the cut began, clamped to the new length.
    cursor.setPosition(qMin(removeFrom, shortened.length()));
    ui->textEdit_keyText->setTextCursor(cursor);
}

void DKeyWithTextPage::on_pushButton_OK_clicked()
{
    // An empty text, or the text the key already stores, is not written and emits no signal.
    if (m_keyText.isEmpty() || m_keyText == m_savedKeyText)
        return;
    // Type "6" with repeat "1" and mode "1"; the value is UTF-8, which loadKeyInfo decodes.
    if (!DKeyPageCommon::replaceKeyItem(m_xmlInterface, m_keyFilePath, m_profileIndex, m_keyDec, m_keyCharacter, "6",
            "1", "1", m_keyText.toUtf8())) {
        emit sigCustomKeyInfoSaveFailed(QString());
        return;
    }
    // Pressing OK again without an edit now writes nothing.
    m_savedKeyText = m_keyText;
    emit sigShoudUpdateKeyboard(m_keyDec);
    emit sigCustomKeyInfoSaveSuccessful();
}

void DKeyWithTextPage::on_pushButton_Cancel_clicked() { emit sigClickedCancel(); }
