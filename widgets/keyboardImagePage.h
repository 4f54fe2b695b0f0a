#pragma once

#include <QWidget>

namespace Ui {
class keyboardImagePage;
}

// Shows the photograph of the current keyboard model.
class keyboardImagePage : public QWidget
{
    Q_OBJECT
public:
    explicit keyboardImagePage(QWidget *parent = nullptr);
    ~keyboardImagePage() override;

    void setKeyboardImage(QString modelName);
    // Path of the picture shown for a model.
    static QString imagePath(const QString &modelName);

private:
    Ui::keyboardImagePage *ui;
};
