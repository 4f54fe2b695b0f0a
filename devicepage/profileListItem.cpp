/*
 * Profile row widget. setProfileInfo stores the index and name that every signal of the row
 * carries. setSelected swaps the frame between a fixed selected background and a hover-only style.
 * The operate button builds a fresh proFileOperateMenuToolWidget inside an ArrowWidget bubble; the
 * menu's export and delete come back through onProfileExport and onProfileDelete, which re-emit
 * them with the row's stored index and name.
 */
#include "profileListItem.h"

#include "ArrowWidget.h"
#include "DDataManager.h"
#include "proFileOperateMenuToolWidget.h"
#include "ui_profileListItem.h"

#include <QMouseEvent>

profileListItem::profileListItem(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::profileListItem)
{
    ui->setupUi(this);
    // Profile names come from files, imported ones too: shown as plain text.
    ui->label_ProfileName->setTextFormat(Qt::PlainText);
    const ThemeColor &theme = DDataManager::instance()->m_themeColor;
    // The colours are copied once here, so setSelected keeps using the theme that was active when
    // the row was made.
    m_borderColor = theme.MacroBorderColor;
    m_selectedColor = theme.MacroListItemSelectedColor;
    m_hoverColor = theme.MacroListItemHoverColor;
    ui->label_ProfileName->setStyleSheet(
        QStringLiteral("QLabel#label_ProfileName{ color: rgb(%1); font: 75 10pt \"%2\"; }")
            .arg(theme.MacroListItemTextColor, theme.TextFont));
    // Starts unselected, so the frame has its hover style from the first paint.
    setSelected(false);
}

profileListItem::~profileListItem() { delete ui; }

void profileListItem::setProfileInfo(const QString &index, const QString &name)
{
    m_strProfileIndex = index;
    m_strProfileName = name;
    ui->label_ProfileName->setText(name);
}

void profileListItem::setSelected(bool selected)
{
    m_selected = selected;
    if (selected)
        ui->frame->setStyleSheet(QStringLiteral("QFrame#frame{ border: none; border-bottom: 1px solid rgb(%1);} "
                                                "QFrame#frame{background-color: rgb(%2); }")
                                     .arg(m_borderColor, m_selectedColor));
    else
        ui->frame->setStyleSheet(QStringLiteral("QFrame#frame{ border: none; border-bottom: 1px solid rgb(%1);} "
                                                "QFrame#frame:hover{background-color: rgb(%2); }")
                                     .arg(m_borderColor, m_hoverColor));
}

void profileListItem::onCloseMenuWidow()
{
    if (m_operateMenu)
        m_operateMenu->hide();
}

void profileListItem::onProfileExport() { emit sigExportProfileChildList(m_strProfileIndex, m_strProfileName); }

void profileListItem::onProfileDelete() { emit sigDeleteProfile(m_strProfileIndex, m_strProfileName); }

void profileListItem::onProfileModifyNanme() { }

void profileListItem::on_pushButton_ProfileOperate_clicked()
{
    auto *menu = new proFileOperateMenuToolWidget(this);
    menu->setWindowOpacity(1.0);
    connect(menu, SIGNAL(sigCloseMenuWidow()), this, SLOT(onCloseMenuWidow()));
    connect(menu, SIGNAL(sigProfileExport()), this, SLOT(onProfileExport()));
    connect(menu, SIGNAL(sigProfileDelete()), this, SLOT(onProfileDelete()));

    // m_operateMenu points at the newest bubble, which is the one onCloseMenuWidow hides.
    m_operateMenu = new ArrowWidget(0, this);
    m_operateMenu->setFixedSize(200, 120);
    m_operateMenu->setStartPos(93);
    m_operateMenu->setCenterWidget(menu);

    QPushButton *button = ui->pushButton_ProfileOperate;
    // The anchor is the button's horizontal centre, 15px above its bottom edge, in screen
    // coordinates; moving by -100 centres the 200px-wide bubble on it, and -10 raises it.
    const QPoint anchor = button->mapToGlobal(QPoint(button->width() / 2, button->height() - 15));
    m_operateMenu->move(anchor.x() - 100, anchor.y() - 10);
    m_operateMenu->show();
}

void profileListItem::mousePressEvent(QMouseEvent *event)
{
    // Any mouse button selects the row, and the event is not passed to the base class.
    Q_UNUSED(event)
    emit sigProfileItemMouseClicked(m_strProfileIndex, m_strProfileName);
}

void profileListItem::mouseDoubleClickEvent(QMouseEvent *event) { Q_UNUSED(event) }
