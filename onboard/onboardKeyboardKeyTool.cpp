#include "onboardKeyboardKeyTool.h"

#include "ui_onboardKeyboardKeyTool.h"

#include <QFontMetrics>

onboardKeyboardKeyTool::onboardKeyboardKeyTool(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::onboardKeyboardKeyTool)
{
    ui->setupUi(this);
}

onboardKeyboardKeyTool::~onboardKeyboardKeyTool() { delete ui; }

void onboardKeyboardKeyTool::setKeyShowInfo(
    const QString &model, int keyDec, QString caption, const QString &typeName, const QString &label)
{
    ui->label_KeyName->setText(label);
    ui->label_FunctionType->setText(typeName);
    // The Fn key, and Esc of the keyboard that keeps it fixed, never take a function.
    // The notice is shown whole; only a caption is cut to the bubble.
    if (keyDec == -10 || (model == QLatin1String("KBD011RGB") && keyDec == 41)) {
        ui->label_Function->setText(tr("Cannot be remapped"));
        return;
    }
    ui->label_Function->ensurePolished();
    ui->label_Function->setText(elideText(ui->label_Function->font(), caption, 140));
}

void onboardKeyboardKeyTool::setLabelStyleSheet(const QString &styleSheet)
{
    ui->label_KeyName->setStyleSheet(styleSheet);
    ui->label_Function->setStyleSheet(styleSheet);
}

QString onboardKeyboardKeyTool::elideText(const QFont &font, QString text, int width)
{
    const QFontMetrics metrics(font);
    if (metrics.horizontalAdvance(text) >= width)
        return metrics.elidedText(text, Qt::ElideRight, width);
    return text;
}
