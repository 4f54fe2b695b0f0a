/*
 * Sets up the help panel at a fixed 430×470 and styles its labels and dividers from the current
 * theme.
 */
#include "onboardExplainDia.h"

#include "DDataManager.h"
#include "ui_onboardExplainDia.h"

onboardExplainDia::onboardExplainDia(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::onboardExplainDia)
{
    ui->setupUi(this);
    setFixedSize(430, 470);
    const ThemeColor theme = DDataManager::instance()->m_themeColor;
    ui->frame_Bg->setStyleSheet(QStringLiteral("QLabel { color: rgb(%1); font: 75 10pt \"%2\"; }")
                                    .arg(theme.TextCheckedColor, theme.TextFont));
    const QString title = QStringLiteral("color: rgb(%1); font: 75 13pt \"%2\";").arg(theme.TextCheckedColor, theme.TextFont);
    ui->label_Title01->setStyleSheet(title);
    ui->label_Title02->setStyleSheet(title);
    ui->label_Title03->setStyleSheet(title);
    // The #frame and #frame_13 selectors limit the bottom divider to those two frames, so QFrames
    // inside them get no border.
    ui->frame->setStyleSheet(QStringLiteral("QFrame#frame { border: none; border-bottom: 1px solid rgb(%1); }")
                                 .arg(theme.DeviceBorderColor));
    ui->frame_13->setStyleSheet(QStringLiteral("QFrame#frame_13 { border: none; border-bottom: 1px solid rgb(%1); }")
                                    .arg(theme.DeviceBorderColor));
}

onboardExplainDia::~onboardExplainDia() { delete ui; }
