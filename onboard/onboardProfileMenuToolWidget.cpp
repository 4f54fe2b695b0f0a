/*
 * Builds the pop-up menu from its designer labels and hides items by menu kind and by setMenuType.
 * Releases on the labels are caught in eventFilter. setMenuType chooses between the frame_Fast and
 * frame_Normal groups, and setFnItemVisible shows the FN preset only for device type 3.
 */
#include "onboardProfileMenuToolWidget.h"

#include "DDataManager.h"
#include "ui_onboardProfileMenuToolWidget.h"

#include <QEvent>

onboardProfileMenuToolWidget::onboardProfileMenuToolWidget(int menuKind, QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::onboardProfileMenuToolWidget)
{
    ui->setupUi(this);
    // Kind 0 drops Delete and rename.
    if (menuKind == 0) {
        ui->label_Delete->hide();
        ui->label_ModifyNanme->hide();
    }
    // Restore is shown for both kinds, but setMenuType(1) hides it again.
    ui->label_Restore->show();
    // Each label reports to this widget's eventFilter, so plain QLabels can act as menu items.
    for (QWidget *label : { ui->label_CreateNew, ui->label_Export, ui->label_Import, ui->label_Delete,
             ui->label_Restore, ui->label_ModifyNanme, ui->label_QWERTY, ui->label_Mac, ui->label_Dvorak, ui->label_FN,
             ui->label_CleanLayer })
        label->installEventFilter(this);
    const ThemeColor theme = DDataManager::instance()->m_themeColor;
    // Multi-argument arg fills %1 to %5 in order, so the fifth argument, TextFont, becomes the
    // font family.
    setStyleSheet(QStringLiteral("QLabel { color: rgb(%1); font: 75 12pt \"%5\"; background-color: rgb(%2); } "
                                 "QLabel:hover { background-color: rgb(%3); } "
                                 "QLabel:pressed { background-color: rgb(%4); }")
                      .arg(theme.DeviceLeftAreaItemTextDefaultColor, theme.DeviceCenterBgColor,
                          theme.DeviceLeftAreaItemHoverColor, theme.DeviceLeftAreaItemSelectedColor, theme.TextFont));
}

onboardProfileMenuToolWidget::~onboardProfileMenuToolWidget() { delete ui; }

void onboardProfileMenuToolWidget::setMenuType(int type)
{
    // Types 0 and 2 show frame_Fast, and type 1 and any other type show frame_Normal. Only type 1
    // hides Restore.
    switch (type) {
    case 0:
        ui->frame_Fast->show();
        ui->frame_Normal->hide();
        break;
    case 1:
        ui->frame_Normal->show();
        ui->frame_Fast->hide();
        ui->label_Restore->hide();
        break;
    case 2:
        ui->frame_Fast->show();
        ui->frame_Normal->hide();
        ui->label_Mac->hide();
        ui->label_Dvorak->hide();
        break;
    default:
        ui->frame_Normal->show();
        ui->frame_Fast->hide();
        break;
    }
}

void onboardProfileMenuToolWidget::setFnItemVisible(int deviceType) { ui->label_FN->setVisible(deviceType == 3); }

bool onboardProfileMenuToolWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        // The close request is emitted first, on every release over a watched label.
        emit sigCloseMenuWidow();
        if (watched == ui->label_CreateNew)
            emit sigProfileCreateNew();
        else if (watched == ui->label_Export)
            emit sigProfileExport();
        else if (watched == ui->label_Import)
            emit sigProfileImport();
        else if (watched == ui->label_Delete)
            emit sigProfileDelete();
        else if (watched == ui->label_Restore)
            emit sigProfileRestore();
        else if (watched == ui->label_ModifyNanme)
            emit sigProfileModifyName();
        else if (watched == ui->label_QWERTY)
            emit sigConfigQWERTY();
        else if (watched == ui->label_Mac)
            emit sigConfigMac();
        else if (watched == ui->label_Dvorak)
            emit sigConfigDvorak();
        else if (watched == ui->label_FN)
            emit sigConfigFN();
        else if (watched == ui->label_CleanLayer)
            emit sigConfigCleanLayer();
    }
    // The event is passed on rather than consumed, so the label still handles the release itself.
    return QWidget::eventFilter(watched, event);
}
