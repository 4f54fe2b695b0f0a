/*
 * Popup menu whose labels act as buttons. The widget filters mouse releases on its labels; for
 * each label it first asks the host to close the menu, then emits the matching profile action. The
 * rename label is hidden at construction but is still filtered.
 */
#include "proFileOperateMenuToolWidget.h"

#include "DDataManager.h"
#include "ui_proFileOperateMenuToolWidget.h"

#include <QEvent>

proFileOperateMenuToolWidget::proFileOperateMenuToolWidget(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::proFileOperateMenuToolWidget)
{
    ui->setupUi(this);
    ui->label_ModifyNanme->hide();
    ui->label_Export->installEventFilter(this);
    ui->label_Delete->installEventFilter(this);
    ui->label_ModifyNanme->installEventFilter(this);
    const ThemeColor &theme = DDataManager::instance()->m_themeColor;
    // One QLabel rule covers every label: hover and pressed backgrounds come from the shared
    // theme, and the font fills %5.
    setStyleSheet(QStringLiteral("QLabel { color: rgb(%1); font: 75 12pt \"%5\"; background-color: rgb(%2); } "
                                 "QLabel:hover { background-color: rgb(%3); } "
                                 "QLabel:pressed { background-color: rgb(%4); }")
                      .arg(theme.DeviceLeftAreaItemTextDefaultColor, theme.DeviceCenterBgColor,
                          theme.DeviceLeftAreaItemHoverColor, theme.DeviceLeftAreaItemSelectedColor, theme.TextFont));
}

proFileOperateMenuToolWidget::~proFileOperateMenuToolWidget() { delete ui; }

bool proFileOperateMenuToolWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        if (watched == ui->label_Export) {
            emit sigCloseMenuWidow();
            emit sigProfileExport();
        } else if (watched == ui->label_Delete) {
            emit sigCloseMenuWidow();
            emit sigProfileDelete();
        } else if (watched == ui->label_ModifyNanme) {
            emit sigCloseMenuWidow();
            emit sigProfileModifyNanme();
        }
    }
    // Returning the base result leaves each event, the releases included, to the label.
    return QWidget::eventFilter(watched, event);
}
