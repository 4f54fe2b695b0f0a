/*
 * Shows a model's keyboard picture by pointing the frame's style sheet at a PNG named after the
 * model in the resources directory.
 */
#include "keyboardImagePage.h"
#include "ui_keyboardImagePage.h"

#include "DDataManager.h"

keyboardImagePage::keyboardImagePage(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::keyboardImagePage)
{
    ui->setupUi(this);
}

keyboardImagePage::~keyboardImagePage() { delete ui; }

QString keyboardImagePage::imagePath(const QString &modelName)
{
    return DDataManager::resourcesDir() + QStringLiteral("/images/hidImages/Keyboard_") + modelName
        + QStringLiteral(".png");
}

void keyboardImagePage::setKeyboardImage(QString modelName)
{
    // A border-image stretches the picture to fill the frame.
    ui->frame->setStyleSheet(QStringLiteral("QFrame#frame{border-image: url(%1);}").arg(imagePath(modelName)));
}
