/*
 * Shows one macro on a stacked widget with two pages: a default page with the name and an
 * operation button, and a rename page with an edit plus save and cancel buttons. setXmlPath and
 * setMacroInfo must run before a rename is saved, because saving writes the new name through the
 * stored store and path, keyed by the macro index. The operation button builds a bubble menu; its
 * signals come back to slots that open rename mode or forward export and delete requests to the
 * page as signals carrying the index and name. Selection is only a look here: setSelected restyles
 * the frame, and a press merely reports the click.
 */
#include "DMacroListItem.h"
#include "ui_DMacroListItem.h"

#include "ArrowWidget.h"
#include "DDataManager.h"
#include "macroMenuToolWidget.h"
#include "xmlInterface.h"

#include <QMouseEvent>

#include <cstring>

DMacroListItem::DMacroListItem(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::DMacroListItem)
{
    ui->setupUi(this);
    setFixedHeight(45);
    ui->label_BindingStatus->hide();
    ui->stackedWidget->setCurrentWidget(ui->page_Default);

    // The colours are copied once, so the row keeps the theme it was built under until the list is
    // rebuilt.
    const ThemeColor theme = DDataManager::instance()->m_themeColor;
    m_borderColor = theme.MacroBorderColor;
    m_selectedColor = theme.MacroListItemSelectedColor;
    m_hoverColor = theme.MacroListItemHoverColor;
    applyFrameStyle();
    ui->label_MacroName->setStyleSheet(
        QStringLiteral("QLabel{color:rgb(%1);font-weight:75;font-size:10pt;font-family:\"%2\";padding-left:0px;}")
            .arg(theme.MacroListItemTextColor, theme.TextFont));
    ui->pushButton_MacroOperate->setStyleSheet(
        QStringLiteral("QPushButton{image:url(:/images/publicIco/dianDef.png);background:transparent;border:none;}"
                       "QPushButton:hover,QPushButton:pressed{image:url(:/images/publicIco/dianSel.png);}"));
    ui->lineEdit_MacroName->setStyleSheet(
        QStringLiteral("QLineEdit{color:rgb(%1);font-weight:75;font-size:12pt;font-family:\"%2\";"
                       "background-color:rgb(%3);border:1px solid rgb(%4);}"
                       "QLineEdit:hover,QLineEdit:focus{border:1px solid rgb(%5);}")
            .arg(theme.TextDefaultColor, theme.TextFont, theme.MacroCenterBgColor, theme.MacroBorderColor,
                theme.TextCheckedColor));
    ui->pushButton_Save->setStyleSheet(
        QStringLiteral("QPushButton{border-image:url(:/images/macro/sureDef.png);border:none;}"
                       "QPushButton:hover,QPushButton:pressed{border-image:url(:/images/macro/sureSel.png);}"));
    ui->pushButton_Cancel->setStyleSheet(
        QStringLiteral("QPushButton{border-image:url(:/images/macro/cancelDef.png);border:none;}"
                       "QPushButton:hover,QPushButton:pressed{border-image:url(:/images/macro/cancelSel.png);}"));
}

DMacroListItem::~DMacroListItem() { delete ui; }

ArrowWidget *DMacroListItem::menuBubble() const { return m_menuBubble; }

void DMacroListItem::setXmlPath(const char *macroFilePath, xmlInterface *store)
{
    // The buffer is cleared first, so a null or too-long path also drops any earlier path instead
    // of keeping it. The buffer holds 256 bytes, so a path of at most 255 characters is kept.
    m_macroFilePath[0] = '\0';
    // A path that does not fit is not cut to another path: the item then works on none.
    if (macroFilePath && std::strlen(macroFilePath) < sizeof m_macroFilePath)
        std::strcpy(m_macroFilePath, macroFilePath);
    // The store may be null; a rename then reports failure.
    m_xmlInterface = store;
}

void DMacroListItem::setMacroInfo(QString index, QString name)
{
    m_macroIndex = index;
    m_macroName = name;
    ui->label_MacroName->setText(name);
}

void DMacroListItem::setSelected(bool on)
{
    m_selected = on;
    applyFrameStyle();
}

void DMacroListItem::applyFrameStyle()
{
    // An unselected row is transparent and takes the hover colour under the pointer. A selected
    // row has a fixed background and no hover rule, so hovering over it changes nothing.
    QString sheet = QStringLiteral("#frame_5{border:none;border-bottom:1px solid rgb(%1);").arg(m_borderColor);
    if (m_selected)
        sheet += QStringLiteral("background-color:rgb(%1);}").arg(m_selectedColor);
    else
        sheet += QStringLiteral("background:transparent;}#frame_5:hover{background-color:rgb(%1);}").arg(m_hoverColor);
    ui->frame_5->setStyleSheet(sheet);
}

void DMacroListItem::mousePressEvent(QMouseEvent *event)
{
    // The row only reports the press; the page decides which row becomes selected and calls
    // setSelected.
    event->accept();
    emit sigMacroItemMouseClicked(m_macroIndex, m_macroName);
}

void DMacroListItem::mouseDoubleClickEvent(QMouseEvent *event)
{
    event->accept();
    // A double click opens renaming. The press that came before it has already emitted a click, so
    // the macro is also selected.
    enterRenameMode();
}

void DMacroListItem::enterEvent(QEvent *event) { QWidget::enterEvent(event); }

void DMacroListItem::leaveEvent(QEvent *event) { QWidget::leaveEvent(event); }

void DMacroListItem::enterRenameMode()
{
    // The edit always starts from the stored name, so text left by a cancelled edit does not come
    // back.
    ui->lineEdit_MacroName->setText(m_macroName);
    ui->stackedWidget->setCurrentWidget(ui->page_ModifyName);
}

void DMacroListItem::on_pushButton_MacroOperate_clicked()
{
    // Each click builds a new menu and bubble, both owned by this item; m_menuBubble points at the
    // newest one.
    auto *menu = new macroMenuToolWidget(this);
    connect(menu, SIGNAL(sigCloseMenuWidow()), this, SLOT(onCloseMenuWidow()));
    connect(menu, SIGNAL(sigMacroExport()), this, SLOT(onMacroExport()));
    connect(menu, SIGNAL(sigMacroDelete()), this, SLOT(onMacroDelete()));
    connect(menu, SIGNAL(sigMacroModifyNanme()), this, SLOT(onMacroModifyNanme()));

    m_menuBubble = new ArrowWidget(0, this);
    m_menuBubble->setFixedSize(200, 150);
    m_menuBubble->setStartPos(93);
    m_menuBubble->setCenterWidget(menu);

    QPushButton *button = ui->pushButton_MacroOperate;
    // The anchor is the middle of the button, 6 pixels above its bottom edge, in global
    // coordinates. Moving by (100, 20) centres the 200-pixel-wide bubble horizontally on it.
    const QPoint tip = button->mapToGlobal(QPoint(button->width() / 2, button->height() - 6));
    m_menuBubble->move(tip - QPoint(100, 20));
    m_menuBubble->show();
}

void DMacroListItem::on_pushButton_Save_clicked()
{
    const QString name = ui->lineEdit_MacroName->text();
    // An empty name is refused without touching the file, and the rename page stays open.
    if (name.isEmpty()) {
        emit sigModifyMacroItemNameIsEmpty();
        return;
    }
    const QByteArray key = m_macroIndex.toLatin1();
    // A null store counts as a failed write, just like a refused rename.
    const bool written
        = m_xmlInterface && m_xmlInterface->renameElement(m_macroFilePath, key.constData(), name.toUtf8().constData());
    if (!written) {
        // The file keeps the old name; stay in rename mode so the user sees nothing changed.
        emit sigModifyMacroItemNameFailed();
        return;
    }
    // The stored name and the label change only after the file has accepted the new name.
    m_macroName = name;
    ui->label_MacroName->setText(name);
    ui->stackedWidget->setCurrentWidget(ui->page_Default);
    emit sigModifyMacroItemNameSuccess();
}

// Cancelling keeps the old name; the edited text is dropped the next time rename mode opens.
void DMacroListItem::on_pushButton_Cancel_clicked() { ui->stackedWidget->setCurrentWidget(ui->page_Default); }

void DMacroListItem::onCloseMenuWidow()
{
    // m_menuBubble is a QPointer, so it reads null both when no menu was opened and after the
    // bubble has been destroyed.
    if (m_menuBubble)
        m_menuBubble->hide();
}

void DMacroListItem::onMacroExport() { emit sigExportMacroChildList(m_macroIndex, m_macroName); }

void DMacroListItem::onMacroDelete() { emit sigDeleteMacro(m_macroIndex, m_macroName); }

void DMacroListItem::onMacroModifyNanme() { enterRenameMode(); }
