#pragma once

#include <QWidget>

namespace Ui {
class DLoginWidget;
}

// The start-up form. It is never shown: it reports success at once and fades out.
class DLoginWidget : public QWidget
{
    Q_OBJECT
public:
    explicit DLoginWidget(QWidget *parent = nullptr);
    ~DLoginWidget() override;

    void fadeOut();

signals:
    void sigLoginFinished(bool);

private slots:
    void on_pushButton_Login_clicked();

private:
    Ui::DLoginWidget *ui;
};
