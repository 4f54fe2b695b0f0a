// The MACRO page's recording of relayed key and mouse events: each press gets
// a new mark, each release the mark of its own press, and whatever is still
// held when the recording stops is released at the stop time.

#include "DMacroPage.h"

#include "MacroMouseButtons.h"
#include "ui_DMacroPage.h"

#include "CbNotice.h"

#include <QLineEdit>
#include <QSet>

#include <algorithm>

void DMacroPage::onKeyboardRecviveStream(int keyCode, int scCode, int flag, int hookFlag)
{
    Q_UNUSED(scCode)
    Q_UNUSED(hookFlag)
    if (!m_isMacroPageCurrent) {
        emit sigHookKeyboardRecviveStream(0, vkToHidMap.value(keyCode, -1), flag);
        return;
    }
    if (m_recordMacroListDownOperateNum >= maxDownEvents && flag == 1) {
        showNotice(tr("The record of events has reached the limit"));
        return;
    }
    const QString label = vkToLabelMap.value(keyCode);
    const int usage = vkToHidMap.value(keyCode, -1);
    if (m_isRecording) {
        if (flag == 1) {
            ++m_recordMacroListDownOperateNum;
            keyBoardPress(label, usage);
        } else if (m_openKeyMarks.contains(usage)) {
            // The press stays open until its release has a row: one refused
            // at the row limit is left to the stop, which drops the press.
            m_currentMark = m_openKeyMarks.value(usage);
            takeDelay();
            if (addMacroEventItem(
                    m_currentMark, m_currentDelay, QStringLiteral("key"), usage, label, QStringLiteral("up")))
                m_openKeyMarks.remove(usage);
        }
        return;
    }
    strKeyChar = label;
    charDefDec = usage;
    QLineEdit *edit = ui->lineEdit_EnterKey->hasFocus() ? ui->lineEdit_EnterKey : ui->lineEdit_PressKey;
    edit->setMaxLength(std::max(1, label.length()));
    edit->setText(label);
}

void DMacroPage::takeDelay()
{
    const int64_t now = m_now();
    if (m_dwStart != 0) {
        // A clock set back gives no negative delay; a long gap is limited below.
        const int64_t gap = std::max<int64_t>(0, now - m_dwStart);
        m_currentDelay = int(std::min<int64_t>(gap, 65535));
    }
    m_dwStart = now;
}

void DMacroPage::keyBoardPress(QString label, int hidUsage)
{
    m_currentMark = createEventMark();
    takeDelay();
    // A press refused at the row limit leaves the mark of an earlier press
    // of the key open.
    if (addMacroEventItem(
            m_currentMark, m_currentDelay, QStringLiteral("key"), hidUsage, label, QStringLiteral("down")))
        m_openKeyMarks.insert(hidUsage, m_currentMark);
}

void DMacroPage::onMouseRecviveStream(int nCode, int mouseSel, int flag)
{
    Q_UNUSED(nCode)
    Q_UNUSED(flag)
    if (m_ignoreMouseEvents || !m_isRecording)
        return;
    const MouseButtonCodes *button = mouseButtonForCode(mouseSel);
    if (!button)
        return; // back, forward and other buttons record nothing
    if (mouseSel == button->down) {
        m_currentMark = createEventMark();
        takeDelay();
        if (addMacroEventItem(m_currentMark, m_currentDelay, QStringLiteral("mouse"), mouseSel,
                QString::fromLatin1(button->downName), QStringLiteral("down")))
            m_openButtonMarks.insert(button->down, m_currentMark);
        return;
    }
    // A release belongs to the press of the same button, whatever was pressed
    // in between; one whose press was not recorded records nothing.
    if (!m_openButtonMarks.contains(button->down))
        return;
    m_currentMark = m_openButtonMarks.value(button->down);
    takeDelay();
    if (addMacroEventItem(m_currentMark, m_currentDelay, QStringLiteral("mouse"), mouseSel,
            QString::fromLatin1(button->upName), QStringLiteral("up")))
        m_openButtonMarks.remove(button->down);
}

void DMacroPage::releaseHeldAtStop()
{
    QSet<QString> open;
    for (const QString &mark : qAsConst(m_openKeyMarks))
        open.insert(mark);
    for (const QString &mark : qAsConst(m_openButtonMarks))
        open.insert(mark);
    // Nothing stays open past a recording: a key held now is not pressed in
    // the next one, and its release there must not take an old mark.
    m_openKeyMarks.clear();
    m_openButtonMarks.clear();

    // The latest press is released first, all at the stop time.
    bool first = true;
    for (int i = m_macroInfoList.size() - 1; i >= 0 && !open.isEmpty(); --i) {
        const macroEventInfo down = m_macroInfoList.at(i);
        const QString mark = QString::fromLatin1(down.mark);
        if (qstrcmp(down.operateExplain, "down") != 0 || !open.remove(mark))
            continue;
        if (first)
            takeDelay();
        else
            m_currentDelay = 0;
        first = false;

        int code = QByteArray(down.keyCode).toInt();
        QString name = QString::fromUtf8(down.codeName);
        const bool mouse = qstrcmp(down.type, "mouse") == 0;
        if (mouse) {
            const MouseButtonCodes *button = mouseButtonForCode(code);
            if (!button)
                continue;
            code = button->up;
            name = QString::fromLatin1(button->upName);
        }
        if (!addMacroEventItem(
                mark, m_currentDelay, QString::fromLatin1(down.type), code, name, QStringLiteral("up"))) {
            // No room left for the release: a press that is never let go
            // would stay held when the macro plays, so it is not kept.
            m_macroInfoList.removeAt(i);
        }
    }
}
